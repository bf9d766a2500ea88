/*
 * Resolves the uncertainty of a study's input: the study's own entry wins, otherwise a default is
 * worked out from the input's kind and present value.
 */
#include "study/Uncertainties.h"

#include <algorithm>
#include <cmath>

std::optional<std::size_t> uncertainInputIndex(std::string_view key) {
    const auto found = std::find(kUncertainInputs.begin(), kUncertainInputs.end(), key);
    if (found == kUncertainInputs.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - kUncertainInputs.begin());
}

double defaultUncertainty(std::string_view key, double value) {
    // value() throws std::bad_optional_access for a key outside kUncertainInputs, so callers must
    // pass one of those.
    const StudyKey& input = *findStudyKey(kUncertainInputs[uncertainInputIndex(key).value()]);
    if (!input.station)
        return 0;
    // fabs keeps the half-width from going negative: a reading of 20 gives 0.1.
    if (*input.station == StationQuantity::Pressure)
        return kPressureUncertaintyFraction * std::fabs(value);
    return kTemperatureUncertainty;
}

double uncertaintyOf(const Study& study, std::string_view key) {
    const auto set = study.uncertainties.find(key);
    if (set != study.uncertainties.end())
        return set->second;
    return defaultUncertainty(key, study.numbers.at(std::string(key)));
}
