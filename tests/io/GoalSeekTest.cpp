// Goal seek against targets whose answers are known: each target is the figure at a chosen value
// of the input (figuresAtDesignPoint), sought back from the study's own value.

#include "io/GoalSeek.h"
#include "engine/NumberText.h"
#include "io/NumberInputs.h"
#include "io/StudyFileError.h"

#include "SameDouble.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

double figureAt(Study study, const std::string& key, double value, std::size_t figure) {
    study.numbers.at(key) = value;
    return figuresAtDesignPoint(study)[figure];
}

struct KnownAnswer {
    const char* name;
    const char* key;
    const char* figure;
    double chosen; // the input's value that gives the target; the defaults' own is the start
};

// Inputs across the kinds (bypass ratio, station pressure and temperature, flight condition)
// and figures across the kinds (a grid quantity, a design-point symbol).
const KnownAnswer kKnownAnswers[] = {
    {"BypassRatioToThrust", "ealpha", "F/mo", 1.7},
    {"BypassRatioToConsumption", "ealpha", "S", 0.5},
    {"FanExitPressureToFanThrust", "lpt13", "Ff/mf", 31},
    {"BurnerExitTemperatureToThrust", "ltt4", "F/mo", 2000},
    {"MachNumberToFlightSpeed", "emo", "V0", 0.55},
    {"AltitudeToSpeedOfSound", "eto", "a0", 12},
};

class GoalSeekKnownAnswer : public testing::TestWithParam<KnownAnswer> {};

TEST_P(GoalSeekKnownAnswer, FindsTheChosenValueBack) {
    const KnownAnswer& c = GetParam();
    const Study study = defaultStudy(false);
    const std::size_t figure = figureIndexOf(c.figure);
    const double target = figureAt(study, c.key, c.chosen, figure);
    const GoalSeekResult result = goalSeek(study, {{figure, target}, {c.key, std::nullopt}});

    ASSERT_TRUE(result.solution) << goalSeekReport(result).front();
    EXPECT_NEAR(result.solution->value, c.chosen, 1e-8 * std::abs(c.chosen));
    EXPECT_NEAR(result.solution->figure, target, kGoalSeekTolerance * std::abs(target));
    // The figure reported is the one the study so changed calculates.
    const Study solved = *solvedStudy(study, result);
    EXPECT_TRUE(sameDouble(result.solution->figure, figuresAtDesignPoint(solved)[figure]));
    // The scan and a handful of solver steps.
    EXPECT_LE(result.evaluations, kGoalSeekIntervals + 1 + 40);
}

INSTANTIATE_TEST_SUITE_P(Table, GoalSeekKnownAnswer, testing::ValuesIn(kKnownAnswers),
                         ByCaseName());

// F/mo rises with the bypass ratio over 0.3 to 2.1 (from 19.9 to 38.3): 40 lies beyond it.
TEST(GoalSeek, TellsTheFiguresRangeWhereNoValueReachesTheTarget) {
    const Study study = defaultStudy(false);
    const std::size_t thrust = figureIndexOf("F/mo");
    const GoalSeekResult result = goalSeek(study, {{thrust, 40}});
    EXPECT_EQ(result.status, GoalSeekStatus::NoSolution);
    EXPECT_FALSE(result.solution);
    EXPECT_FALSE(solvedStudy(study, result));
    EXPECT_TRUE(sameDouble(result.lowest, figureAt(study, "ealpha", 0.3, thrust)));
    EXPECT_TRUE(sameDouble(result.highest, figureAt(study, "ealpha", 2.1, thrust)));
    EXPECT_EQ(goalSeekReport(result),
              std::vector<std::string>{
                  "goal seek: no ealpha from 0.3 to 2.1 gives F/mo = 40: F/mo lies from " +
                  formatRoundTrip(result.lowest, ".") + " to " +
                  formatRoundTrip(result.highest, ".") + " there, 65 evaluations"});
}

// The overall efficiency peaks near Mach 0.77 (0.1113): 0.105 is reached below and above it.
TEST(GoalSeek, TakesTheSolutionNearestTheStudysOwnValueOfSeveral) {
    Study study = defaultStudy(false);
    const std::size_t efficiency = figureIndexOf("Etta_o");
    for (const double own : {0.8, 0.6}) {
        study.numbers.at("emo") = own;
        const GoalSeekResult result = goalSeek(study, {{efficiency, 0.105}, {"emo", {}}});
        ASSERT_EQ(result.status, GoalSeekStatus::SeveralSolutions);
        ASSERT_EQ(result.otherSolutions.size(), 1u);
        const double below = own == 0.8 ? result.otherSolutions[0].value : result.solution->value;
        const double above = own == 0.8 ? result.solution->value : result.otherSolutions[0].value;
        EXPECT_GT(below, 0.5);
        EXPECT_LT(below, 0.77);
        EXPECT_GT(above, 0.77);
        for (const double value : {below, above})
            EXPECT_NEAR(figureAt(study, "emo", value, efficiency), 0.105, 0.105 * 1e-10);
    }
}

// The Engine data checks refuse Pt2.5 equal to Pt2. With Pt2 at 16 psia, the scan of Pt2.5 over
// 8 to 24 psia in steps of 0.25 meets 16 exactly: it is skipped, a solution beside it stands, and
// one between its neighbours is reported as hidden there.
TEST(GoalSeek, SkipsTheValuesTheChecksRefuseAndTellsWhere) {
    Study study = defaultStudy(false);
    study.numbers.at("lpt2") = 16;
    const std::size_t figure = figureIndexOf("πcl"); // Pt2.5 / Pt2, smooth through the point
    for (const double chosen : {20.0, 16.1}) {
        const double target = figureAt(study, "lpt25", chosen, figure);
        const GoalSeekResult result =
            goalSeek(study, {{figure, target}, {"lpt25", InputRange{8, 24}}});
        ASSERT_EQ(result.faulted.size(), 1u);
        EXPECT_EQ(result.faulted[0].from, 16);
        EXPECT_EQ(result.faulted[0].to, 16);
        const bool hidden = chosen < 16.25;
        EXPECT_EQ(result.faulted[0].crossed, hidden);
        EXPECT_EQ(result.solution.has_value(), !hidden);
        if (hidden)
            EXPECT_EQ(goalSeekReport(result).back(), "goal seek: the study is refused or the model "
                                                     "faults at lpt25 = 16, where πcl crosses "
                                                     "the target");
        else
            EXPECT_NEAR(result.solution->value, chosen, 1e-8 * chosen);
    }
}

TEST(GoalSeek, RefusesARangePastWhatTheCheckAccepts) {
    const Study study = defaultStudy(false);
    const GoalSeekRequest request{{figureIndexOf("F/mo"), 40}, {"ealpha", InputRange{0.3, 3}}};
    try {
        goalSeek(study, request, "s.orvan");
        FAIL() << "the range was taken";
    } catch (const StudyFileError& e) {
        EXPECT_STREQ(e.what(), "\"s.orvan\": \"ealpha\" is taken from 0.3 to 3, past the values "
                               "its check accepts: from 0.3 to 2.1.");
    }
    // Past the window's ends the model still calculates: 40 is reached below 3.
    GoalSeekRequest unchecked = request;
    unchecked.check = StudyCheck::ModelOnly;
    EXPECT_EQ(goalSeek(study, unchecked).status, GoalSeekStatus::Found);
    EXPECT_THROW(goalSeek(study, {{0, 1}, {"eettam", {}}}), std::invalid_argument);
}

} // namespace
