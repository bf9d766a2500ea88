#include "Harnesses.h"

FuzzHarness harnessOfTarget(std::string_view target) {
    if (target == "ParseFuzz")
        return fuzzNumberTexts;
    if (target == "CalculateFuzz")
        return fuzzCalculate;
    return nullptr;
}
