#pragma once

// The fuzz harnesses. Each takes one input of arbitrary bytes and aborts on a fault it finds. The
// libFuzzer targets call them through LLVMFuzzerTestOneInput, and the corpus replay of the test
// suite calls them on every committed input, so that a past crash stays fixed without clang.

#include <cstddef>
#include <cstdint>
#include <string_view>

using FuzzHarness = void (*)(const std::uint8_t* data, std::size_t size);

// The number parser and the two number-text forms.
void fuzzNumberTexts(const std::uint8_t* data, std::size_t size);

// Calculate with arbitrary texts in every input and range edit and the study-mode box.
void fuzzCalculate(const std::uint8_t* data, std::size_t size);

// The study-file reader on arbitrary bytes.
void fuzzStudyFile(const std::uint8_t* data, std::size_t size);

// orvan-study's option handling and run on arbitrary command-line words.
void fuzzStudyCommand(const std::uint8_t* data, std::size_t size);

// The harness of a target by the name of its corpus folder ("ParseFuzz", "CalculateFuzz",
// "StudyFileFuzz", "StudyCommandFuzz"), or nullptr for a name no target has.
FuzzHarness harnessOfTarget(std::string_view target);
