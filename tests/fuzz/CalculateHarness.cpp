// Calculate fed with arbitrary texts for every input and range edit and an arbitrary study-mode
// text, in either unit system and decimal separator: no crash, no undefined behaviour, never
// more than 100 points, every failure one of the messages the user may see.

#include "FuzzInput.h"
#include "Harnesses.h"
#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/InputSource.h"
#include "engine/StudyAxes.h"
#include "support/DefaultInputs.h"

#include <cstdlib>
#include <memory>

namespace {

const char* const kControls[] = {"cmbCond",   "eloop1min",  "eloop1max", "eloop1step", "eloop2min",
                                 "eloop2max", "eloop2step", "emo",       "ealpha",     "eto",
                                 "egamac",    "egamat",     "ecpc",      "ecpt",       "ehpr",
                                 "eettab",    "epd",        "epn",       "epfn"};

} // namespace

void fuzzCalculate(const std::uint8_t* data, std::size_t size) {
    static auto state = std::make_unique<AnalysisState>();
    if (size < 1)
        return;
    TableInputSource source = defaultInputs();
    source.isMetric = data[0] & 1;
    source.separator = (data[0] & 2) ? "," : ".";
    const auto texts = splitTexts(data + 1, size - 1);
    for (std::size_t i = 0; i < texts.size() && i < std::size(kControls); ++i)
        source.texts[kControls[i]] = texts[i];
    try {
        calculate(*state, source);
    } catch (const EngineError& e) {
        if (!isSystemMessage(e.what()))
            std::abort();
    }
    // Whatever happened, the stored counts stay within the capacity of the axes.
    if (state->loop1count >= kAxisCapacity + 1 || state->loop2count >= kAxisCapacity + 1)
        std::abort();
}
