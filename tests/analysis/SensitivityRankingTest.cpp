/*
 * Checks how the effects of inputs on a figure are sized and ordered, on small hand-made tables
 * instead of a computed study. The cell helpers build smooth and kinked cells, which go to
 * effectSize directly or fill the first figure's column of a table for inputsByEffect.
 */
#include "analysis/SensitivityRanking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

SensitivityCell plain(double value) {
    return {value, value, value, false};
}

SensitivityCell kink(double below, double above) {
    return {kNaN, below, above, true};
}

// A table whose first figure holds `column` row by row, every other figure 0.
SensitivityTable tableWithFirstFigure(const std::vector<SensitivityCell>& column) {
    SensitivityTable table;
    for (std::size_t row = 0; row < column.size(); ++row) {
        // Rows borrow the first input keys in order, so a column can be no longer than
        // kSensitivityInputs.
        table.inputs.push_back({kSensitivityInputs[row], "", 1.0, 1e-5,
                                SensitivityMeasure::Elasticity, SensitivitySides::Both});
        // Cells go in row by row, all figures of one input together.
        for (std::size_t figure = 0; figure < kSensitivityFigures.size(); ++figure)
            table.cells.push_back(figure == 0 ? column[row] : plain(0.0));
    }
    return table;
}

TEST(SensitivityRanking, EffectIsTheMagnitudeOrAtAKinkTheLargerSide) {
    EXPECT_EQ(effectSize(plain(-0.25)), 0.25);
    EXPECT_EQ(effectSize(kink(-0.00001, -1.0)), 1.0);
    EXPECT_EQ(effectSize(kink(2.0, kNaN)), 2.0); // one side refused
    EXPECT_TRUE(std::isnan(effectSize(plain(kNaN))));
}

TEST(SensitivityRanking, LargestEffectFirstTiesInTableOrderNoneLast) {
    // The effects are 0.1, none, 3, 0.5, 0.1 and 0.5: row 2 leads, the ties 3 and 5, then 0 and 4,
    // keep table order, and row 1 ends.
    const SensitivityTable table = tableWithFirstFigure(
        {plain(0.1), plain(kNaN), plain(-3.0), kink(0.0, 0.5), plain(0.1), plain(-0.5)});
    EXPECT_EQ(inputsByEffect(table, 0), (std::vector<std::size_t>{2, 3, 5, 0, 4, 1}));
    // Another figure, every effect 0: the table's own order.
    EXPECT_EQ(inputsByEffect(table, 1), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
}

} // namespace
