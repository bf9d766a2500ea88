// Replays the committed corpus of one fuzz target through its harness, without libFuzzer:
//   fuzz_replay TARGET CORPUS_FOLDER
// Inputs run in name order through the same state, as one fuzzing run would feed them. Each one is
// named on stderr before it runs, so that the last name before a crash report is the culprit.
// A missing or empty folder fails: a replay of nothing must not pass.

#include "Harnesses.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET CORPUS_FOLDER\n");
        return 2;
    }
    const FuzzHarness harness = harnessOfTarget(argv[1]);
    if (!harness) {
        std::fprintf(stderr, "fuzz_replay: no fuzz target is named %s\n", argv[1]);
        return 2;
    }
    std::error_code error;
    if (!fs::is_directory(argv[2], error)) {
        std::fprintf(stderr, "fuzz_replay: %s is not a folder\n", argv[2]);
        return 1;
    }
    const std::vector<fs::path> inputs = inputsIn(argv[2]);
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: %s holds no input\n", argv[2]);
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::fprintf(stderr, "input %s\n", input.filename().c_str());
        const std::vector<std::uint8_t> bytes = bytesOf(input);
        harness(bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", argv[1], inputs.size());
    return 0;
}
