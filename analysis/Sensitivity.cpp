#include "analysis/Sensitivity.h"

#include "analysis/FigureProbe.h"
#include "engine/Calculate.h"
#include "study/NumberInputs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Step h = cbrt(eps) · max(|x|, 1). The central difference errs by h² |F'''| / 6 from the
// curvature and by about eps_F |F| / h from the rounding of the figures, smallest at
// h = cbrt(3 eps_F |F| / |F'''|): cbrt(eps) · x for a figure that varies on the scale of the input
// itself, with an error near eps^(2/3), ten significant digits. The inputs reach the model
// exactly (a study's texts read back to the very doubles), so eps_F is the few ulps of the
// model's own arithmetic; six digits leave a factor of a hundred for it and for curvature. Inputs
// below 1 (efficiencies, ratios, Mach numbers, an altitude of 0) vary on the scale of one unit.
const double kRelativeStep = std::cbrt(std::numeric_limits<double>::epsilon());

// The one-sided slopes of a figure differ at a kink by a share of the figure per unit of the
// input's scale; smooth, they agree within the curvature and rounding of the step, near 1e-10.
constexpr double kKinkTolerance = 1e-6;

// An evaluation one input away from the study's own; `offset` is the change as the changed input
// rounds, so that no rounding of x + h enters the differences as an error of the step.
struct Sample {
    double offset;
    FigureEvaluation at;
};

// The study with one input changed at a time; nothing where the rule of the study's inputs
// refuses it or the model faults there.
std::optional<Sample> sampleAt(FigureProbe& probe, std::string_view key, double x, double step) {
    const double input = x + step;
    if (std::optional<FigureEvaluation> evaluation = probe.at(key, input))
        return Sample{input - x, *evaluation};
    return std::nullopt;
}

// The slope at 0 of the parabola through (a, fa), (0, f0) and (b, fb): the central difference for
// a = -b, the second-order one-sided difference for b = 2a.
double parabolaSlope(double a, double fa, double f0, double b, double fb) {
    return (b * b * (fa - f0) - a * a * (fb - f0)) / (a * b * (b - a));
}

SensitivityFigures slopes(const FigureEvaluation& base, const std::optional<Sample>& a,
                          const std::optional<Sample>& b) {
    SensitivityFigures slope;
    for (std::size_t q = 0; q < slope.size(); ++q)
        slope[q] = a && b ? parabolaSlope(a->offset, a->at.figures[q], base.figures[q], b->offset,
                                          b->at.figures[q])
                          : kNaN;
    return slope;
}

SensitivityFigures noSlopes() {
    SensitivityFigures slope;
    slope.fill(kNaN);
    return slope;
}

struct RowSlopes {
    SensitivitySides sides;
    SensitivityFigures value;
    // The one-sided slopes where a nozzle changes state within one step; empty elsewhere.
    std::optional<std::pair<SensitivityFigures, SensitivityFigures>> belowAndAbove;
};

RowSlopes rowSlopes(FigureProbe& probe, std::string_view key, double x, double h,
                    const FigureEvaluation& base) {
    const std::optional<Sample> above = sampleAt(probe, key, x, h);
    const std::optional<Sample> below = sampleAt(probe, key, x, -h);
    if (above && below) {
        RowSlopes row{SensitivitySides::Both, slopes(base, below, above), std::nullopt};
        if (above->at.choked != base.choked || below->at.choked != base.choked)
            row.belowAndAbove.emplace(slopes(base, below, sampleAt(probe, key, x, -2 * h)),
                                      slopes(base, above, sampleAt(probe, key, x, 2 * h)));
        return row;
    }
    if (above)
        return {SensitivitySides::AboveOnly, slopes(base, above, sampleAt(probe, key, x, 2 * h)),
                std::nullopt};
    if (below)
        return {SensitivitySides::BelowOnly, slopes(base, below, sampleAt(probe, key, x, -2 * h)),
                std::nullopt};
    return {SensitivitySides::Neither, noSlopes(), std::nullopt};
}

// A slope dF/dx as the row measures it; not a number for a figure of 0. A figure the input does
// not reach reads 0, not -0 (which the signs of the offsets, x and F would give).
double measured(double slope, double figure, double x, SensitivityMeasure measure) {
    if (figure == 0)
        return kNaN;
    return (measure == SensitivityMeasure::PerUnit ? slope * 100 / figure : slope * x / figure) +
           0.0;
}

} // namespace

SensitivityFigures figuresAtDesignPoint(const Study& study) {
    auto s = std::make_unique<AnalysisState>();
    prepareOperatingPoints(*s, studyInputSource(study));
    return evaluateFigures(*s).figures;
}

SensitivityTable studySensitivity(const Study& study, StudyCheck check) {
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputSource(study));
    const FigureEvaluation base = evaluateFigures(*s);

    SensitivityTable table;
    table.figures = base.figures;
    table.inputs.reserve(kSensitivityInputs.size());
    table.cells.reserve(kSensitivityInputs.size() * kSensitivityFigures.size());
    const std::vector<NumberInput> described = numberInputs();
    FigureProbe probe(study, check);
    for (std::string_view key : kSensitivityInputs) {
        const std::string name(key);
        const double x = study.numbers.at(name);
        const double scale = std::max(std::abs(x), 1.0);
        const double h = kRelativeStep * scale;
        const SensitivityMeasure measure =
            x == 0 ? SensitivityMeasure::PerUnit : SensitivityMeasure::Elasticity;
        const RowSlopes row = rowSlopes(probe, key, x, h, base);
        const auto input = std::find_if(described.begin(), described.end(),
                                        [key](const NumberInput& d) { return d.key == key; });
        table.inputs.push_back({key, std::string(input->caption), x, h, measure, row.sides});

        for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q) {
            const double figure = base.figures[q];
            const double value = measured(row.value[q], figure, x, measure);
            SensitivityCell cell{value, value, value, false};
            if (row.belowAndAbove && figure != 0) {
                const double below = row.belowAndAbove->first[q];
                const double above = row.belowAndAbove->second[q];
                if (!(std::abs(above - below) * scale <= kKinkTolerance * std::abs(figure)))
                    cell = {kNaN, measured(below, figure, x, measure),
                            measured(above, figure, x, measure), true};
            }
            table.cells.push_back(cell);
        }
    }
    return table;
}
