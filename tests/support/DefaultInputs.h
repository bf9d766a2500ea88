#pragma once

#include "engine/InputSource.h"

#include <array>

// The texts a freshly opened window holds, as a table input source (British units, mode "Mo").
inline TableInputSource defaultInputs() {
    TableInputSource source;
    source.texts = {
        {"lpt2", "14.7"},     {"lpt25", "60"},        {"lpt3", "233"},       {"lpt4", "220"},
        {"lpt6a", "29"},      {"lpt13", "28"},        {"ltt2", "59"},        {"ltt25", "355"},
        {"ltt3", "800"},      {"ltt4", "1720"},       {"ltt6a", "890"},      {"eto", "30"},
        {"egamac", "1.4"},    {"egamat", "1.33"},     {"ecpc", "0.24"},      {"ecpt", "0.276"},
        {"ehpr", "18400"},    {"eettab", "0.99"},     {"epd", "0.99"},       {"epn", "0.99"},
        {"epfn", "0.99"},     {"emo", "0.8"},         {"ealpha", "1.1"},     {"cmbCond", "Mo"},
        {"eloop1min", "0.7"}, {"eloop1max", "2.1"},   {"eloop1step", "0.2"}, {"eloop2min", "0"},
        {"eloop2max", "1"},   {"eloop2step", "0.05"}, {"eettam", "0.99"},    {"ltt13", "190"},
    };
    return source;
}

// The metric defaults the unit switch writes: altitude 20 km, cp 1.004 and 1.24, hpr 42800.
inline TableInputSource metricDefaultInputs() {
    TableInputSource source = defaultInputs();
    source.isMetric = true;
    source.texts["eto"] = "20";
    source.texts["ecpc"] = "1.004";
    source.texts["ecpt"] = "1.24";
    source.texts["ehpr"] = "42800";
    return source;
}

// The same inputs with the study mode and both range rows given: start, end and step of the upper
// row, then of the lower row.
inline TableInputSource studyInputs(const char* mode, const std::array<const char*, 6>& ranges,
                                    TableInputSource source = defaultInputs()) {
    source.texts["cmbCond"] = mode;
    const char* const names[] = {"eloop1min", "eloop1max", "eloop1step",
                                 "eloop2min", "eloop2max", "eloop2step"};
    for (std::size_t i = 0; i < ranges.size(); ++i)
        source.texts[names[i]] = ranges[i];
    return source;
}
