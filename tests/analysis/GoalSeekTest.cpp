// Goal seek against targets whose answers are known: each target is the figure at a chosen value
// of the input (figuresAtDesignPoint), sought back from the study's own value.

#include "analysis/GoalSeek.h"
#include "engine/NumberText.h"
#include "study/NumberInputs.h"
#include "study/StudyFileError.h"

#include "support/CaseNames.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
            EXPECT_EQ(goalSeekReport(result).back(),
                      "goal seek: the checks refuse the study at lpt25 = 16, where πcl crosses "
                      "the target");
        else
            EXPECT_NEAR(result.solution->value, chosen, 1e-8 * chosen);
    }
}

// At Mach 0 with Pt13 of 14.8 psia the defaults give S no value (no finite number) at any bypass
// ratio: said as such, not as a refusal or a fault.
TEST(GoalSeek, SaysWhereTheFigureHasNoValue) {
    Study study = defaultStudy(false);
    study.numbers.at("emo") = 0;
    study.numbers.at("lpt13") = 14.8;
    const GoalSeekResult result = goalSeek(study, {{figureIndexOf("S"), 1}});
    EXPECT_EQ(result.status, GoalSeekStatus::NoSolution);
    ASSERT_EQ(result.faulted.size(), 1u);
    EXPECT_TRUE(result.faulted[0].noValue);
    EXPECT_FALSE(result.faulted[0].refused || result.faulted[0].faulted);
    EXPECT_EQ(
        goalSeekReport(result),
        (std::vector<std::string>{"goal seek: no ealpha from 0.3 to 2.1 gives S = 1: S has no "
                                  "value at any ealpha tried, 65 evaluations",
                                  "goal seek: S has no value at ealpha from 0.3 to 2.1"}));
}

// The overall efficiency over the Mach number peaks at 0.1113528577 near Mach 0.77 (found by
// scanning 0.7 to 0.8), inside the scan's interval from 0.765625 to 0.78125: a target just below
// the peak is reached twice within that one interval, between two scanned values below it.
TEST(GoalSeek, FindsTheTwoSolutionsOfAPeakWithinOneInterval) {
    const Study study = defaultStudy(false);
    const std::size_t efficiency = figureIndexOf("Etta_o");
    const double target = 0.1113508574683754;
    const GoalSeekResult result = goalSeek(study, {{efficiency, target}, {"emo", {}}});
    ASSERT_EQ(result.status, GoalSeekStatus::SeveralSolutions) << goalSeekReport(result).front();
    ASSERT_EQ(result.otherSolutions.size(), 1u);
    // The finer scan over 0.7 to 0.8 sees both crossings on its own. So near the peak the figure
    // is flat: 1e-10 of it is some 1e-9 of the Mach number.
    const GoalSeekResult narrow =
        goalSeek(study, {{efficiency, target}, {"emo", InputRange{0.7, 0.8}}});
    ASSERT_EQ(narrow.status, GoalSeekStatus::SeveralSolutions);
    EXPECT_NEAR(result.otherSolutions[0].value, narrow.otherSolutions[0].value, 1e-8);
    EXPECT_NEAR(result.solution->value, narrow.solution->value, 1e-8);
    EXPECT_LT(result.otherSolutions[0].value, result.solution->value);
    for (const double value : {result.otherSolutions[0].value, result.solution->value}) {
        EXPECT_GT(value, 0.765625);
        EXPECT_LT(value, 0.78125);
        EXPECT_NEAR(figureAt(study, "emo", value, efficiency), target, target * kGoalSeekTolerance);
    }
}

// Beyond the peak no Mach number reaches the target: the figure's highest value told is the
// peak's, not the highest of the scanned values, whether the peak heads toward the target (0.12
// above it) or away from it (-1 below the whole figure).
TEST(GoalSeek, TellsThePeakAsTheFiguresHighestValue) {
    const Study study = defaultStudy(false);
    const std::size_t efficiency = figureIndexOf("Etta_o");
    double scanned = 0; // the highest of the scan's values, at Mach 0.78125
    for (std::size_t i = 0; i <= kGoalSeekIntervals; ++i)
        scanned = std::max(scanned, figureAt(study, "emo", double(i) / 64, efficiency));
    // The highest of a fine sampling about the peak: its steps of 1e-5 in Mach number fall short
    // of the peak by some 1e-11 (the figure drops by 2e-6 over 3e-3 from the peak).
    double sampled = 0;
    for (int i = 0; i <= 2000; ++i)
        sampled = std::max(sampled, figureAt(study, "emo", 0.76 + 0.02 * i / 2000, efficiency));
    for (const double target : {0.12, -1.0}) {
        const GoalSeekResult result = goalSeek(study, {{efficiency, target}, {"emo", {}}});
        ASSERT_EQ(result.status, GoalSeekStatus::NoSolution) << target;
        EXPECT_GT(result.highest, scanned + 1e-7) << target;
        EXPECT_GE(result.highest, sampled) << target;
        EXPECT_LT(result.highest - sampled, 1e-11) << target;
        EXPECT_EQ(result.lowest, 0) << target; // at Mach 0
    }
}

struct MetTarget {
    const char* name;
    const char* figure;
    std::vector<InputRange> held; // the stretches where the figure meets the target throughout
    std::size_t others;           // solutions but the study's own
};

// The defaults at Mach 0.8, the target the figure there: P0/P19 is 1 at every Mach number (the
// fan nozzle chokes over the whole range), the overall efficiency reaches its value a second time
// below its peak.
const MetTarget kMetTargets[] = {
    {"FlatFigure", "P0/P19", {{0, 1}}, 0},
    {"FigureThroughIt", "Etta_o", {}, 1},
};

class GoalSeekMetTarget : public testing::TestWithParam<MetTarget> {};

TEST_P(GoalSeekMetTarget, KeepsTheStudysOwnValue) {
    const MetTarget& c = GetParam();
    const Study study = defaultStudy(false);
    ASSERT_EQ(study.numbers.at("emo"), 0.8);
    const std::size_t figure = figureIndexOf(c.figure);
    const double own = figuresAtDesignPoint(study)[figure];
    const GoalSeekResult result = goalSeek(study, {{figure, own}, {"emo", {}}});
    ASSERT_TRUE(result.solution);
    EXPECT_EQ(result.solution->value, 0.8);
    EXPECT_TRUE(sameDouble(result.solution->figure, own));
    EXPECT_EQ(result.otherSolutions.size(), c.others);
    ASSERT_EQ(result.held.size(), c.held.size());
    for (std::size_t i = 0; i < c.held.size(); ++i) {
        EXPECT_EQ(result.held[i].low, c.held[i].low);
        EXPECT_EQ(result.held[i].high, c.held[i].high);
    }
    if (!c.held.empty())
        EXPECT_EQ(goalSeekReport(result).back(),
                  "goal seek: " + std::string(c.figure) +
                      " meets the target at every emo tried from 0 to 1");
}

INSTANTIATE_TEST_SUITE_P(Table, GoalSeekMetTarget, testing::ValuesIn(kMetTargets), ByCaseName());

struct RefusedRequest {
    const char* name;
    double target;
    InputRange range;
    const char* message;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// F/mo by Pt13, whose check sets no upper end: what no scan can take, refused by the library
// whoever calls it.
const RefusedRequest kRefusedRequests[] = {
    {"InfiniteTarget", kInfinity, {20, 40}, "the target of F/mo must be a finite number, not INF"},
    {"TargetNoNumber",
     std::nan(""),
     {20, 40},
     "the target of F/mo must be a finite number, not NAN"},
    {"InfiniteHighEnd",
     35,
     {20, kInfinity},
     "the range of 'lpt13' runs from 20 to INF: its ends must be finite numbers"},
    {"LowEndNoNumber",
     35,
     {std::nan(""), 40},
     "the range of 'lpt13' runs from NAN to 40: its ends must be finite numbers"},
    {"LowEndAboveHighEnd",
     35,
     {40, 20},
     "the range of 'lpt13' runs from 40 to 20: its low end must lie below its high end"},
    {"EmptyRange",
     35,
     {30, 30},
     "the range of 'lpt13' runs from 30 to 30: its low end must lie below its high end"},
};

class GoalSeekRefusal : public testing::TestWithParam<RefusedRequest> {};

TEST_P(GoalSeekRefusal, RefusesWhatNoScanCanTake) {
    const RefusedRequest& c = GetParam();
    for (const StudyCheck check : {StudyCheck::Window, StudyCheck::ModelOnly}) {
        try {
            goalSeek(defaultStudy(false),
                     {{figureIndexOf("F/mo"), c.target}, {"lpt13", c.range}, check});
            ADD_FAILURE() << "the request was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GoalSeekRefusal, testing::ValuesIn(kRefusedRequests), ByCaseName());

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
    // A pressure's check accepts any value above 0, with no upper end to name.
    try {
        goalSeek(study, {{figureIndexOf("F/mo"), 35}, {"lpt13", InputRange{0, 40}}}, "s.orvan");
        FAIL() << "the range was taken";
    } catch (const StudyFileError& e) {
        EXPECT_STREQ(e.what(), "\"s.orvan\": \"lpt13\" is taken from 0 to 40, past the values "
                               "its check accepts: above 0.");
    }
}

} // namespace
