// libFuzzer's entry point for one target, named by ORVAN_FUZZ_TARGET at compile time.

#include "Harnesses.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzHarness harness = harnessOfTarget(ORVAN_FUZZ_TARGET);
    if (!harness)
        std::abort(); // the build named a target that has no harness
    harness(data, size);
    return 0;
}
