/*
 * Adds up, for each figure, the squared changes that the uncertain inputs cause, row by row, and
 * takes the roots at the end.
 */
#include "analysis/LinearUncertainty.h"

#include "study/Uncertainties.h"

#include <cmath>

namespace {

// dF/dx of one input's cell, from its measure.
double slope(const SensitivityInput& input, const SensitivityCell& cell, double figure) {
    // fmax passes over a NaN side if the other is a number; the lost sign is harmless, as the
    // change gets squared.
    const double effect =
        cell.kink ? std::fmax(std::abs(cell.below), std::abs(cell.above)) : cell.value;
    // An effect of 2 per unit on a figure of 50 gives 1; an elasticity of 0.5 at input 10 gives
    // 2.5.
    return input.measure == SensitivityMeasure::PerUnit ? effect * figure / 100
                                                        : effect * figure / input.value;
}

} // namespace

SensitivityFigures linearHalfWidths(const SensitivityTable& sensitivity, const Study& study) {
    SensitivityFigures sumOfSquares{};
    for (std::size_t row = 0; row < sensitivity.inputs.size(); ++row) {
        const SensitivityInput& input = sensitivity.inputs[row];
        if (!uncertainInputIndex(input.key))
            continue;
        const double u = uncertaintyOf(study, input.key);
        // Without this skip a NaN slope times 0 would still turn the figure's sum into NaN.
        if (u == 0)
            continue;
        for (std::size_t q = 0; q < sumOfSquares.size(); ++q) {
            const double change = slope(input, sensitivity.at(row, q), sensitivity.figures[q]) * u;
            sumOfSquares[q] += change * change;
        }
    }
    SensitivityFigures halfWidths{};
    for (std::size_t q = 0; q < halfWidths.size(); ++q)
        halfWidths[q] = std::sqrt(sumOfSquares[q]);
    return halfWidths;
}
