#include "analysis/LinearUncertainty.h"
#include "analysis/UncertaintyStudy.h"
#include "study/NumberInputs.h"
#include "study/StudyChecks.h"
#include "study/Uncertainties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

SensitivityCell plain(double value) {
    return {value, value, value, false};
}

// One row per input, every figure with the same cell and the same value at the design point.
SensitivityTable tableOf(const std::vector<std::pair<SensitivityInput, SensitivityCell>>& rows,
                         double figure) {
    SensitivityTable table;
    table.figures.fill(figure);
    for (const auto& [input, cell] : rows) {
        table.inputs.push_back(input);
        for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
            table.cells.push_back(cell);
    }
    return table;
}

// By hand, for a figure F = 5: Tt4 at 1720 F (elasticity 2, u = 2 F) moves it by 2 x 5 / 1720 x
// 2; the altitude at 0 (1 % per unit) has no uncertainty and adds nothing; Pt2.5 at a kink
// (slopes 0.1 and -0.4 %/%, u = 0.3 psia at 60 psia) adds its larger slope, 0.4 x 5 / 60 x 0.3.
TEST(LinearUncertainty, AddsEachInputsChangeInQuadrature) {
    Study study = defaultStudy(false);
    study.numbers["lpt25"] = 60;
    study.uncertainties["ltt4"] = 2;
    study.uncertainties["lpt25"] = 0.3;
    for (std::string_view key : kUncertainInputs)
        if (key != "ltt4" && key != "lpt25")
            study.uncertainties[std::string(key)] = 0;
    const SensitivityTable table = tableOf(
        {{{"ltt4", "Tt4", 1720, 1e-3, SensitivityMeasure::Elasticity, SensitivitySides::Both},
          plain(2)},
         {{"eto", "h", 0, 1e-5, SensitivityMeasure::PerUnit, SensitivitySides::AboveOnly},
          plain(1)},
         {{"lpt25", "Pt2.5", 60, 1e-4, SensitivityMeasure::Elasticity, SensitivitySides::Both},
          {std::nan(""), 0.1, -0.4, true}}},
        5);
    const double tt4 = 2 * 5 / 1720.0 * 2, pt25 = 0.4 * 5 / 60 * 0.3;
    const SensitivityFigures halfWidths = linearHalfWidths(table, study);
    for (double halfWidth : halfWidths)
        EXPECT_DOUBLE_EQ(halfWidth, std::sqrt(tt4 * tt4 + pt25 * pt25));
}

// Tt4 alone uncertain by ±2 F: the model is close to linear over that spread, so the Monte Carlo
// interval of every design-point figure that moves matches the linear one within the Monte Carlo
// error (each end of 4000 samples about 0.04 standard deviations, 2 % of the half-width).
TEST(LinearUncertainty, MatchesTheMonteCarloIntervalOfANearlyLinearCase) {
    Study study = defaultStudy(false);
    for (std::string_view key : kUncertainInputs)
        study.uncertainties[std::string(key)] = 0;
    study.uncertainties["ltt4"] = 2;
    const SensitivityTable sensitivity = studySensitivity(study, StudyCheck::Window);
    const SensitivityFigures linear = linearHalfWidths(sensitivity, study);
    UncertaintyOptions options;
    options.samples = 4000;
    const UncertaintyResults results = runUncertainty(study, options);
    int compared = 0;
    for (std::size_t q = 0; q < kDesignPointFigures.size(); ++q) {
        const PercentileBand& band = results.figures[q].band;
        const double monteCarlo = (band.high - band.low) / 2;
        if (linear[q] == 0) {
            EXPECT_EQ(monteCarlo, 0) << kSensitivityFigures[q];
            continue;
        }
        EXPECT_NEAR(monteCarlo, linear[q], 0.06 * linear[q]) << kSensitivityFigures[q];
        ++compared;
    }
    EXPECT_GE(compared, 3); // τb, πt, τt at least follow Tt4
}

} // namespace
