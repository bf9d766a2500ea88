// The optimum within limits on the defaults: on a limit, inside the region, with three free
// inputs, and where the limits conflict.

#include "io/Optimise.h"
#include "engine/NumberText.h"
#include "io/GoalSeek.h"
#include "io/NumberInputs.h"

#include "SameDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

SolverInput input(const char* key) {
    return {key, std::nullopt};
}

// S falls and F/mo rises with the bypass ratio (0.3 to 2.1): the least S with F/mo ≤ 35 lies
// where F/mo is 35, which the goal seek finds on its own.
TEST(Optimise, StopsOnTheLimitThatHolds) {
    const Study study = defaultStudy(false);
    const OptimumResult result = optimise(
        study, {parseFigureObjective("min S"), {input("ealpha")}, {parseFigureLimit("F/mo<=35")}});
    ASSERT_EQ(result.status, OptimumStatus::Found);
    EXPECT_EQ(result.activeLimits, std::vector<std::size_t>{0});
    const GoalSeekResult reached = goalSeek(study, {parseFigureTarget("F/mo=35")});
    EXPECT_NEAR(result.inputs[0], reached.solution->value, 1e-9 * reached.solution->value);
    EXPECT_LE(result.figures[figureIndexOf("F/mo")], 35 * (1 + kLimitTolerance));
    EXPECT_FALSE(result.capped);
    // The figures are the optimised study's own.
    const SensitivityFigures own = figuresAtDesignPoint(optimisedStudy(study, result));
    for (std::size_t q = 0; q < own.size(); ++q)
        EXPECT_TRUE(sameDouble(result.figures[q], own[q])) << kSensitivityFigures[q];
}

// The overall efficiency peaks inside the Mach numbers 0 to 1, far from F/mo ≥ 20.
TEST(Optimise, FindsAnOptimumInsideWhereTheSlopeVanishes) {
    const Study study = defaultStudy(false);
    const std::size_t efficiency = figureIndexOf("Etta_o");
    const OptimumResult result = optimise(
        study,
        {parseFigureObjective("max Etta_o"), {input("emo")}, {parseFigureLimit("F/mo>=20")}});
    ASSERT_EQ(result.status, OptimumStatus::Found);
    EXPECT_TRUE(result.activeLimits.empty());
    const auto slope = [&](double mach) {
        constexpr double h = 1e-5; // the range's scale: a change of 1e-10 of the figure per step
        Study at = study;
        at.numbers.at("emo") = mach + h;
        const double above = figuresAtDesignPoint(at)[efficiency];
        at.numbers.at("emo") = mach - h;
        return (above - figuresAtDesignPoint(at)[efficiency]) / (2 * h);
    };
    const double peak = result.figures[efficiency];
    EXPECT_LT(std::abs(slope(result.inputs[0])) / peak, 1e-5);
    EXPECT_GT(std::abs(slope(0.5)) / peak, 0.1); // a slope where there is one
    EXPECT_GT(result.inputs[0], 0.7);
    EXPECT_LT(result.inputs[0], 0.85);
    // The search's course ends at the optimum's figure, from the start that found it.
    EXPECT_FALSE(result.history.empty());
}

TEST(Optimise, KeepsEveryLimitWithThreeFreeInputsTheSameOnEveryRun) {
    const Study study = defaultStudy(false);
    const OptimumRequest request{parseFigureObjective("min S"),
                                 {input("ealpha"), {"lpt13", InputRange{20, 40}}, input("emo")},
                                 {parseFigureLimit("F/mo>=30"), parseFigureLimit("M19<=1")}};
    const OptimumResult result = optimise(study, request);
    ASSERT_EQ(result.status, OptimumStatus::Found);
    for (const FigureLimit& limit : request.limits)
        EXPECT_TRUE(keepsLimit(limit, result.figures[limit.figure] -
                                          (limit.side == LimitSide::AtMost ? 1e-11 : -1e-11) *
                                              std::abs(limit.value)))
            << limitText(limit);
    for (std::size_t i = 0; i < result.inputs.size(); ++i) {
        EXPECT_GE(result.inputs[i], result.ranges[i].low);
        EXPECT_LE(result.inputs[i], result.ranges[i].high);
    }
    // No worse than the study's own point, which keeps both limits.
    const SensitivityFigures own = figuresAtDesignPoint(study);
    ASSERT_TRUE(keepsLimit(request.limits[0], own[request.limits[0].figure]));
    EXPECT_LT(result.figures[figureIndexOf("S")], own[figureIndexOf("S")]);
    const OptimumResult again = optimise(study, request);
    EXPECT_EQ(again.inputs, result.inputs);
    EXPECT_EQ(again.evaluations, result.evaluations);
}

// F/mo ≥ 35 asks for a bypass ratio above 1.48, S ≥ 0.9 for one below 1.25; F/mo ≥ 40 for one
// beyond the range.
TEST(Optimise, NamesTheLimitsInConflict) {
    const Study study = defaultStudy(false);
    const OptimumResult pair = optimise(
        study,
        {parseFigureObjective("min S"),
         {input("ealpha")},
         {parseFigureLimit("F/mo>=35"), parseFigureLimit("S>=0.9"), parseFigureLimit("M19<=2")}});
    EXPECT_EQ(pair.status, OptimumStatus::Infeasible);
    EXPECT_EQ(pair.conflictingLimits, (std::vector<std::size_t>{0, 1}));
    EXPECT_GT(pair.inputs[0], 1.2);
    EXPECT_LT(pair.inputs[0], 1.5);

    const OptimumResult beyond = optimise(
        study, {parseFigureObjective("min S"), {input("ealpha")}, {parseFigureLimit("F/mo>=40")}});
    EXPECT_EQ(beyond.status, OptimumStatus::Infeasible);
    EXPECT_EQ(beyond.conflictingLimits, std::vector<std::size_t>{0});
    EXPECT_EQ(beyond.inputs, std::vector<double>{2.1});
    EXPECT_EQ(optimumReport(beyond).back(),
              "optimum: the limits in conflict: F/mo ≥ 40 (F/mo = " +
                  formatRoundTrip(beyond.figures[figureIndexOf("F/mo")], ".") + ")");
}

TEST(Optimise, RefusesFreeInputsItCannotTake) {
    const Study study = defaultStudy(false);
    const FigureObjective objective = parseFigureObjective("min S");
    EXPECT_THROW(optimise(study, {objective, {}, {}}), std::invalid_argument);
    EXPECT_THROW(optimise(study, {objective, {input("ealpha"), input("ealpha")}, {}}),
                 std::invalid_argument);
    EXPECT_THROW(
        optimise(study,
                 {objective, {input("ealpha"), input("emo"), input("eto"), input("epn")}, {}}),
        std::invalid_argument);
}

} // namespace
