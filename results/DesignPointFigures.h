#pragma once

#include "engine/AnalysisState.h"
#include "engine/UnitText.h"

#include <array>
#include <string_view>

// The sixteen figures under the result tables: the component figures, the speed of sound and the
// design point, in the order the window writes them. Shared by the window's labels, its copy
// command and the exports.
struct DesignPointFigure {
    std::string_view label;  // the window's label
    std::string_view symbol; // as the result page shows it, UTF-8
    double AnalysisState::*value;
    UnitText unit; // empty for a ratio
    int decimals;  // of the label's text
};

inline constexpr UnitText kNoUnit{"", ""};
inline constexpr UnitText kSpeedUnit{"ft/sec", "m/sec"};

inline constexpr std::array<DesignPointFigure, 16> kDesignPointFigures{{
    {"lpclr", "πcl", &AnalysisState::pcl, kNoUnit, 4},
    {"ltawclr", "τcl", &AnalysisState::tawcl, kNoUnit, 4},
    {"lpchr", "πch", &AnalysisState::pch, kNoUnit, 4},
    {"ltawchr", "τch", &AnalysisState::tawch, kNoUnit, 4},
    {"lpbr", "πb", &AnalysisState::pb, kNoUnit, 4},
    {"ltawbr", "τb", &AnalysisState::tawb, kNoUnit, 4},
    {"lptr", "πt", &AnalysisState::pt, kNoUnit, 4},
    {"ltawtr", "τt", &AnalysisState::tawt, kNoUnit, 4},
    {"lpfr", "πf", &AnalysisState::pf, kNoUnit, 4},
    {"ltawfr", "τf", &AnalysisState::tawf, kNoUnit, 4},
    {"laor", "a0", &AnalysisState::ao, kSpeedUnit, 1},
    {"lvor", "V0", &AnalysisState::vor, kSpeedUnit, 1},
    {"ltawlmr", "τλ", &AnalysisState::tawlmr, kNoUnit, 4},
    {"ltawrr", "τr", &AnalysisState::tawrr, kNoUnit, 4},
    {"lpo9r", "P0/P9", &AnalysisState::po9r, kNoUnit, 4},
    {"lpo19r", "P0/P19", &AnalysisState::po19r, kNoUnit, 4},
}};

// The figures of one design point, in the order of kDesignPointFigures.
using DesignPointValues = std::array<double, kDesignPointFigures.size()>;

inline DesignPointValues designPointValues(const AnalysisState& s) {
    DesignPointValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = s.*kDesignPointFigures[i].value;
    return values;
}
