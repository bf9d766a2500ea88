// The optimum within limits on the defaults: on a limit, inside the region, with three free
// inputs, and where the limits conflict.

#include "analysis/Optimise.h"
#include "analysis/GoalSeek.h"
#include "engine/NumberText.h"
#include "study/NumberInputs.h"

#include "support/CaseNames.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
    const SensitivityFigures own = figuresAtDesignPoint(*optimisedStudy(study, result));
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

// At Mach 0 with Pt13 of 14.8 psia the defaults give S no value at any bypass ratio: no optimum
// and no closest point, said as such.
TEST(Optimise, SaysWhereNoPointTriedHasAValue) {
    Study study = defaultStudy(false);
    study.numbers.at("emo") = 0;
    study.numbers.at("lpt13") = 14.8;
    for (const char* limit : {"F/mo>=20", "S<=2"}) {
        const OptimumResult result = optimise(
            study, {parseFigureObjective("min S"), {input("ealpha")}, {parseFigureLimit(limit)}});
        EXPECT_EQ(result.status, OptimumStatus::NoValue);
        EXPECT_TRUE(result.inputs.empty());
        EXPECT_TRUE(std::isnan(result.figures[figureIndexOf("S")]));
        EXPECT_FALSE(optimisedStudy(study, result));
        EXPECT_EQ(optimumReport(result),
                  std::vector<std::string>{"optimum: the checks refuse the study or the model has "
                                           "no answer at every point tried, " +
                                           std::to_string(result.evaluations) + " evaluations"});
        EXPECT_GT(result.evaluations, 0u);
        EXPECT_EQ(result.history.size(), result.evaluations);
        EXPECT_TRUE(std::all_of(result.history.begin(), result.history.end(),
                                [](double v) { return std::isnan(v); }));
    }
}

// F/mo held at the study's own value from both sides: the study's own bypass ratio keeps both
// limits, as do the ratios within some 1e-11 of it, and it is the first point tried: recorded,
// and an optimum at least as low in S as its own.
TEST(Optimise, TakesTheStudysOwnPointAsTheFirstEvaluation) {
    const Study study = defaultStudy(false);
    const SensitivityFigures own = figuresAtDesignPoint(study);
    const std::size_t thrust = figureIndexOf("F/mo");
    const std::size_t consumption = figureIndexOf("S");
    const OptimumResult result = optimise(study, {parseFigureObjective("min S"),
                                                  {input("ealpha")},
                                                  {{thrust, LimitSide::AtLeast, own[thrust]},
                                                   {thrust, LimitSide::AtMost, own[thrust]}}});
    ASSERT_EQ(result.status, OptimumStatus::Found) << optimumReport(result).front();
    EXPECT_NEAR(result.inputs[0], study.numbers.at("ealpha"), 1e-9);
    EXPECT_LE(result.figures[consumption], own[consumption]);
    ASSERT_FALSE(result.history.empty());
    EXPECT_TRUE(sameDouble(result.history.front(), own[consumption]));
    EXPECT_TRUE(result.historyKeepsLimits.front());
}

// The search's course is every evaluation the report counts, over every start, each marked by
// whether it keeps the limits: none that keeps them is below the optimum, some that break one are.
TEST(Optimise, RecordsEveryEvaluationAndWhetherItKeepsTheLimits) {
    const Study study = defaultStudy(false);
    const OptimumResult result =
        optimise(study, {parseFigureObjective("min S"),
                         {input("ealpha"), {"lpt13", InputRange{20, 40}}},
                         {parseFigureLimit("F/mo>=30"), parseFigureLimit("M19<=1")}});
    ASSERT_EQ(result.status, OptimumStatus::Found);
    EXPECT_EQ(result.history.size(), result.evaluations);
    ASSERT_EQ(result.historyKeepsLimits.size(), result.evaluations);
    const double optimum = result.figures[figureIndexOf("S")];
    std::size_t kept = 0, belowOptimum = 0;
    for (std::size_t i = 0; i < result.history.size(); ++i) {
        if (result.historyKeepsLimits[i]) {
            ++kept;
            EXPECT_GE(result.history[i], optimum) << i;
        } else if (result.history[i] < optimum) {
            ++belowOptimum;
        }
    }
    EXPECT_GT(kept, 0u);
    EXPECT_GT(belowOptimum, 0u);
}

// The least S over the bypass ratio and Pt13 with M19 ≤ 1 ends on M19 = 1.0000000000029348: past
// the bound by less than the limits' tolerance, told as holding to it.
TEST(Optimise, TellsAnActiveLimitHeldToItsTolerance) {
    const Study study = defaultStudy(false);
    const OptimumResult result =
        optimise(study, {parseFigureObjective("min S"),
                         {input("ealpha"), {"lpt13", InputRange{20, 40}}},
                         {parseFigureLimit("F/mo>=30"), parseFigureLimit("M19<=1")}});
    ASSERT_EQ(result.status, OptimumStatus::Found);
    ASSERT_EQ(result.activeLimits, std::vector<std::size_t>{1});
    ASSERT_GT(result.figures[figureIndexOf("M19")], 1);
    EXPECT_EQ(optimumReport(result).back(),
              "optimum: active limits: M19 ≤ 1 (M19 = 1, held to its tolerance of 1E-11)");
    // An active limit kept is told with its figure.
    OptimumResult inside = result;
    inside.figures[figureIndexOf("M19")] = 0.9999999999;
    EXPECT_EQ(optimumReport(inside).back(), "optimum: active limits: M19 ≤ 1 (M19 = 0.9999999999)");
}

struct RefusedOptimum {
    const char* name;
    InputRange range; // of Pt13
    const char* limit;
    double bound;
    const char* message;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What no search can scale, refused by the library whoever calls it.
const RefusedOptimum kRefusedOptima[] = {
    {"InfiniteHighEnd",
     {20, kInfinity},
     "F/mo",
     30,
     "the range of 'lpt13' runs from 20 to INF: its ends must be finite numbers"},
    {"LowEndAboveHighEnd",
     {40, 20},
     "F/mo",
     30,
     "the range of 'lpt13' runs from 40 to 20: its low end must lie below its high end"},
    {"InfiniteBound",
     {20, 40},
     "F/mo",
     kInfinity,
     "the limit F/mo ≥ INF must have a bound that is a finite number"},
    {"BoundNoNumber",
     {20, 40},
     "S",
     std::nan(""),
     "the limit S ≥ NAN must have a bound that is a finite number"},
};

class OptimiseRefusal : public testing::TestWithParam<RefusedOptimum> {};

TEST_P(OptimiseRefusal, RefusesWhatNoSearchCanTake) {
    const RefusedOptimum& c = GetParam();
    for (const StudyCheck check : {StudyCheck::Window, StudyCheck::ModelOnly}) {
        const OptimumRequest request{parseFigureObjective("min S"),
                                     {{"lpt13", c.range}},
                                     {{figureIndexOf(c.limit), LimitSide::AtLeast, c.bound}},
                                     check};
        try {
            optimise(defaultStudy(false), request);
            ADD_FAILURE() << "the request was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OptimiseRefusal, testing::ValuesIn(kRefusedOptima), ByCaseName());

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
