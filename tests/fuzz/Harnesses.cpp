/*
 * Finds a harness by its target's exact, case-sensitive name; callers must check for nullptr
 * before calling it.
 */
#include "Harnesses.h"

FuzzHarness harnessOfTarget(std::string_view target) {
    if (target == "ParseFuzz")
        return fuzzNumberTexts;
    if (target == "CalculateFuzz")
        return fuzzCalculate;
    if (target == "StudyFileFuzz")
        return fuzzStudyFile;
    if (target == "StudyCommandFuzz")
        return fuzzStudyCommand;
    return nullptr;
}
