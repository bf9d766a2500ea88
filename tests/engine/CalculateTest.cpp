/*
 * Runs whole calculations from a table of input texts and compares the counts, axes, grid and
 * sweep they leave in the analysis state. The fixture owns one state and one set of inputs; a test
 * changes texts between runs, so what a second run overwrites, keeps or refuses shows in the same
 * state. The parameterised suites derive from that fixture and check the errors of refused ranges
 * and faulty inputs.
 */
#include "engine/Calculate.h"
#include "engine/AnalysisState.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/StudyAxes.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/RecordCopies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class CalculateTest : public testing::Test {
protected:
    // Each test gets a new state; the checks for 0 rely on no earlier run having written to the
    // figure.
    std::unique_ptr<AnalysisState> s = std::make_unique<AnalysisState>();
    TableInputSource source = defaultInputs();

    // Takes minimum, maximum and step of the upper row, then those of the lower row. The mode
    // decides what a row holds: Mach numbers are on the lower row in Mo and Both, and on the upper
    // row in Alpha.
    void setRanges(const char* mode, const char* min1, const char* max1, const char* step1,
                   const char* min2, const char* max2, const char* step2) {
        source.texts["cmbCond"] = mode;
        source.texts["eloop1min"] = min1;
        source.texts["eloop1max"] = max1;
        source.texts["eloop1step"] = step1;
        source.texts["eloop2min"] = min2;
        source.texts["eloop2max"] = max2;
        source.texts["eloop2step"] = step2;
    }

    // Returns the message of the engine's error, or an empty string when the run succeeds, so a
    // test that expects a message also fails if nothing is thrown. Exceptions of another type pass
    // through to the test framework.
    std::string failureOf() {
        try {
            calculate(*s, source);
        } catch (const EngineError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(CalculateTest, DefaultStudyOverMachNumbers) {
    calculate(*s, source);
    // From 0.7 to 2.1 in steps of 0.2 there are 7 intervals and so 8 bypass ratios; from 0 to 1 in
    // steps of 0.05 there are 21 Mach numbers.
    EXPECT_EQ(pointCount(s->loop1count), 8);
    EXPECT_EQ(pointCount(s->loop2count), 21);
    EXPECT_EQ(s->alphamin, 0.7);
    EXPECT_EQ(s->momax, 1);
    EXPECT_DOUBLE_EQ(s->alphaaxis[1], 0.9);
    EXPECT_DOUBLE_EQ(s->alphaaxis[7], 2.1);
    EXPECT_NEAR(s->moaxis[16], 0.8, 1e-12);
    // Row k is the bypass ratio, column l the Mach number; the sweep runs at alpha = 1.1.
    EXPECT_NEAR(s->gridfmo[2][16], 32.0014, 5e-4);
    EXPECT_NEAR(s->sweepfmo[16], s->gridfmo[2][16], 1e-9); // alphaaxis[2] is 1.1 give or take
    EXPECT_NEAR(s->sweepfcmc[16], 49.0707, 5e-4);
    EXPECT_NEAR(s->sweepffmf[16], 16.4838, 5e-4);
    EXPECT_NEAR(s->sweeps[16], 1.005195, 5e-7);
    EXPECT_NEAR(s->vor, 795.17, 0.01);
    EXPECT_EQ(s->po19r, 1);
    // The scratch figures are those of the last point evaluated: sweep point 20 (Mach 1).
    EXPECT_EQ(s->vo, s->ao * s->moaxis[20]);
}

TEST_F(CalculateTest, AlphaModePutsMachNumbersOnTheRows) {
    setRanges("Alpha", "0", "1", "0.2", "0.7", "2.1", "0.05");
    calculate(*s, source);
    // 1 / 0.2 gives 5 intervals and 6 rows; 1.4 / 0.05 gives 28 intervals and 29 columns.
    EXPECT_EQ(pointCount(s->loop1count), 6);
    EXPECT_EQ(pointCount(s->loop2count), 29);
    EXPECT_EQ(s->momin, 0);
    EXPECT_EQ(s->momax, 1);
    EXPECT_EQ(s->mostep, 0.2);
    EXPECT_EQ(s->alphamin, 0.7);
    EXPECT_EQ(s->alphastep, 0.05);
    // Row k = Mach moaxis[k], column l = alpha alphaaxis[l]: at row 4 (Mach 0.8), column 8
    // (alpha 1.1) the grid holds the reference point.
    EXPECT_DOUBLE_EQ(s->moaxis[4], 0.8);
    EXPECT_NEAR(s->alphaaxis[8], 1.1, 1e-12);
    EXPECT_NEAR(s->gridfmo[4][8], 32.0014, 5e-4);
    // The sweep runs over the 29 bypass ratios at Mach mo = 0.8.
    EXPECT_NEAR(s->sweepfmo[8], 32.0014, 5e-4);
}

TEST_F(CalculateTest, BothModeEvaluatesTheGridButNoSweep) {
    calculate(*s, source); // fills the sweep
    // The first run puts a real figure here. Without it the last check would only compare an
    // untouched cell with itself.
    const double sweepBefore = s->sweepfmo[3];
    setRanges("Both", "0.7", "2.1", "0.05", "0", "1", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 29);
    EXPECT_EQ(pointCount(s->loop2count), 21);
    // The last cell of the 29 by 21 grid. The first run filled only 8 rows, so a figure in row 28
    // must come from the second.
    EXPECT_NE(s->gridfmo[28][20], 0);
    EXPECT_EQ(s->sweepfmo[3], sweepBefore);
}

TEST_F(CalculateTest, UnknownModeKeepsTheRangesAndEvaluatesOnlyTheDesignPoint) {
    // Mode texts are matched with their case, so "mo" is no mode. The lower range is still
    // counted, 21 points, but the axes, grid and sweep stay at 0, while vor shows that the design
    // point was evaluated.
    setRanges("mo", "0.7", "2.1", "0.2", "0", "1", "0.05");
    calculate(*s, source);
    EXPECT_EQ(s->alphamax, 0);
    EXPECT_EQ(s->momax, 0);
    for (int i = 0; i < kAxisCapacity; ++i)
        EXPECT_EQ(s->moaxis[i], 0);
    EXPECT_EQ(s->gridfmo[0][0], 0);
    EXPECT_EQ(s->sweepfmo[0], 0);
    EXPECT_NEAR(s->vor, 795.17, 0.01);
    EXPECT_EQ(pointCount(s->loop2count), 21);
}

TEST_F(CalculateTest, FewerPointsLeaveEarlierCellsBeyondTheNewCounts) {
    calculate(*s, source);
    // This is the last cell of the 8 by 21 grid. The second run has 3 rows and 11 columns and
    // leaves it alone, so whoever reads the grid must go by the counts and not by which cells are
    // filled.
    const double beyond = s->gridfmo[7][20];
    setRanges("Mo", "0.7", "1.1", "0.2", "0", "0.5", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 3);
    EXPECT_EQ(s->gridfmo[7][20], beyond);
}

TEST_F(CalculateTest, FullCapacityStudy) {
    // 0.99 / 0.01 gives 99 intervals and so 100 points on both axes, the largest count that is not
    // refused.
    setRanges("Both", "0", "0.99", "0.01", "0", "0.99", "0.01");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 100);
    EXPECT_EQ(pointCount(s->loop2count), 100);
}

// A range that gives no usable count (a step of 0) or more points than an axis holds.
struct RefusalCase {
    const char* name;
    const char* mode;
    // The six texts stand in the order in which setRanges takes them.
    const char *min1, *max1, *step1, *min2, *max2, *step2;
    const char* message;
};

class RangeRefusal : public CalculateTest, public testing::WithParamInterface<RefusalCase> {};

// A refused range is read like every input; nothing after it changes: no count, no axis, no
// figure, no result of the run before.
TEST_P(RangeRefusal, NamesTheRangeAndChangesNothingElse) {
    calculate(*s, source);
    const RefusalCase& c = GetParam();
    setRanges(c.mode, c.min1, c.max1, c.step1, c.min2, c.max2, c.step2);
    // The copy is made after the first run and so carries its counts, axes and results. Only the
    // six range inputs are then replaced, parsed from the same texts that the refused run will
    // read.
    auto expected = cloneOf(*s);
    expected->loop1min = parseFloatText(c.min1, ".");
    expected->loop1max = parseFloatText(c.max1, ".");
    expected->loop1step = parseFloatText(c.step1, ".");
    expected->loop2min = parseFloatText(c.min2, ".");
    expected->loop2max = parseFloatText(c.max2, ".");
    expected->loop2step = parseFloatText(c.step2, ".");

    // The refused run has to come before the comparison, because it is what stores the new range
    // inputs in the state.
    EXPECT_EQ(failureOf(), c.message);
    EXPECT_TRUE(sameBytes(*s, *expected));
}

constexpr const char* kZeroStepOfMach = "The Mach range has a step of 0; choose a step above 0.";
constexpr const char* kZeroStepOfBypassRatio =
    "The bypass-ratio range has a step of 0; choose a step above 0.";

// The point counts in the messages are range / step + 1: 1 / 0.001 + 1 is 1001 and 1.4 / 0.01 + 1
// is 141. An unknown mode gives a row no quantity, so its message speaks of the lower row instead.
// With both steps 0, the upper row is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeRefusal,
    testing::Values(
        // The step check writes the step 0 for a range whose start equals its end: 0/0.
        RefusalCase{"EmptyBypassRatioRangeInMo", "Mo", "0.7", "0.7", "0", "0", "1", "0.05",
                    "The bypass-ratio range has a step of 0 because its minimum equals its "
                    "maximum; choose a maximum above the minimum."},
        RefusalCase{"ZeroStepOverTheMachRangeInMo", "Mo", "0.7", "2.1", "0.2", "0", "1", "0",
                    kZeroStepOfMach},
        RefusalCase{"EmptyMachRangeInAlpha", "Alpha", "1", "1", "0", "0.7", "2.1", "0.05",
                    "The Mach range has a step of 0 because its minimum equals its maximum; "
                    "choose a maximum above the minimum."},
        RefusalCase{"NegativeZeroStepInBoth", "Both", "0.7", "2.1", "-0", "0", "1", "0.05",
                    kZeroStepOfBypassRatio},
        RefusalCase{"BothStepsZeroNamesTheUpperRow", "Alpha", "0", "1", "0", "0.7", "2.1", "0",
                    kZeroStepOfMach},
        RefusalCase{"ZeroStepOfAnUnknownMode", "mo", "0.7", "2.1", "0.2", "0.5", "0.5", "0",
                    "The range of the lower row has a step of 0 because its minimum equals its "
                    "maximum; choose a maximum above the minimum."},
        RefusalCase{"TooManyMachNumbersInMo", "Mo", "0.7", "2.1", "0.2", "0", "1", "0.001",
                    "The Mach range asks for 1001 points; at most 100 are possible. Choose a "
                    "larger step."},
        RefusalCase{"TooManyBypassRatiosInMo", "Mo", "0.7", "2.1", "0.01", "0", "1", "0.05",
                    "The bypass-ratio range asks for 141 points; at most 100 are possible. "
                    "Choose a larger step."},
        RefusalCase{"TooManyMachNumbersInAlpha", "Alpha", "0.7", "2.1", "0.01", "0", "1", "0.05",
                    "The Mach range asks for 141 points; at most 100 are possible. Choose a "
                    "larger step."},
        RefusalCase{"HugeCountInBoth", "Both", "0.7", "2.1", "1e-300", "0", "1", "0.05",
                    "The bypass-ratio range asks for 1.4E300 points; at most 100 are possible. "
                    "Choose a larger step."}),
    ByCaseName());

TEST_F(CalculateTest, NegativeStepOrReversedRangeEvaluatesNoPoint) {
    // Going from 1 to 0 in steps of 0.05 is -20 intervals. That counts as no points and is not
    // refused, unlike a step of 0.
    setRanges("Mo", "0.7", "2.1", "0.2", "1", "0", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop2count), 0);
    EXPECT_EQ(s->gridfmo[0][0], 0);
    // 1.4 / -0.2 is -7 intervals, so the grid has no rows. The sweep depends on the Mach range
    // alone and still runs.
    setRanges("Mo", "0.7", "2.1", "-0.2", "0", "1", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 0);
    EXPECT_EQ(s->gridfmo[0][0], 0);
    EXPECT_NE(s->sweepfmo[0], 0); // the sweep still runs over the Mach numbers
}

struct FaultCase {
    const char* control;
    const char* text;
    const char* message;
};

class CalculateFault : public CalculateTest, public testing::WithParamInterface<FaultCase> {};

// Changes a single text of the default inputs, so the fault comes from that control.
TEST_P(CalculateFault, ReportsTheFault) {
    source.texts[GetParam().control] = GetParam().text;
    EXPECT_EQ(failureOf(), GetParam().message);
}

// Only "abc" fails as a text. The others are valid numbers that fail in the arithmetic: 1e40 is
// read without trouble and overflows later.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculateFault,
    testing::Values(FaultCase{"eloop2min", "abc", "'abc' is not a valid floating point value"},
                    FaultCase{"epd", "0", "Floating point division by zero"},
                    FaultCase{"egamat", "1", "Floating point division by zero"},
                    FaultCase{"egamac", "1", "Invalid floating point operation"},
                    FaultCase{"ehpr", "0", "Floating point division by zero"},
                    FaultCase{"eto", "1e40", "Floating point overflow"}),
    ByInput());

// A text that is no number names its control, so that the window can take the user there;
// every control Calculate reads as a number, in the order it reads them. A fault of the
// arithmetic names none: no one control holds its cause.
TEST_F(CalculateTest, TextThatIsNoNumberNamesItsControl) {
    for (const char* control :
         {"lpt2",      "lpt25",      "lpt3",      "lpt4",      "lpt6a",     "lpt13",
          "ltt2",      "ltt25",      "ltt3",      "ltt4",      "ltt6a",     "eto",
          "egamac",    "egamat",     "ecpc",      "ecpt",      "ehpr",      "eettab",
          "epd",       "epn",        "epfn",      "emo",       "ealpha",    "eloop1max",
          "eloop1min", "eloop1step", "eloop2max", "eloop2min", "eloop2step"}) {
        SCOPED_TRACE(control);
        // Fresh inputs for each control keep the bad text of an earlier pass from being reported
        // in place of this one.
        TableInputSource bad = defaultInputs();
        bad.texts[control] = "abc";
        try {
            calculate(*s, bad);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining controls,
            // where FAIL would leave the test.
            ADD_FAILURE() << "calculated with abc";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), EngineFailure::InvalidNumber);
            EXPECT_EQ(e.control(), control);
            EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
        }
    }
    source.texts["epd"] = "0";
    try {
        calculate(*s, source);
        ADD_FAILURE() << "calculated with epd 0";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.kind(), EngineFailure::FloatingPointFault);
        EXPECT_EQ(e.control(), "");
    }
}

TEST_F(CalculateTest, ZeroPressureRatioStopsAtTheFirstPointWithEarlierResultsKept) {
    calculate(*s, source);
    // The second point of the first row. Stopping at the first point leaves this figure of the
    // earlier run in place.
    const double earlier = s->gridfmo[0][1];
    source.texts["epfn"] = "0";
    EXPECT_EQ(failureOf(), "Floating point division by zero");
    EXPECT_EQ(s->gridfmo[0][1], earlier);
    // The inputs are stored before the points are evaluated, so the state now holds the new
    // pressure ratio beside figures of the run before.
    EXPECT_EQ(s->pfn, 0);
}

} // namespace

// The mode's text reads back to the mode, and any other text is no mode at all.
TEST(StudyModeText, ReadsBackToTheMode) {
    for (std::string_view text : {"Mo", "Alpha", "Both"})
        EXPECT_EQ(studyModeText(studyModeFromText(text)), text);
    // The match depends on case, and an unknown mode has an empty text, so "mo" does not read
    // back.
    EXPECT_EQ(studyModeFromText("mo"), StudyMode::Unknown);
    EXPECT_EQ(studyModeText(StudyMode::Unknown), "");
}
