#include "engine/Calculate.h"
#include "engine/AnalysisState.h"
#include "engine/EngineError.h"
#include "engine/StudyAxes.h"
#include "support/DefaultInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

class CalculateTest : public testing::Test {
protected:
    std::unique_ptr<AnalysisState> s = std::make_unique<AnalysisState>();
    TableInputSource source = defaultInputs();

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
    const double sweepBefore = s->sweepfmo[3];
    setRanges("Both", "0.7", "2.1", "0.05", "0", "1", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 29);
    EXPECT_EQ(pointCount(s->loop2count), 21);
    EXPECT_NE(s->gridfmo[28][20], 0);
    EXPECT_EQ(s->sweepfmo[3], sweepBefore);
}

TEST_F(CalculateTest, UnknownModeKeepsTheRangesAndEvaluatesOnlyTheDesignPoint) {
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
    const double beyond = s->gridfmo[7][20];
    setRanges("Mo", "0.7", "1.1", "0.2", "0", "0.5", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 3);
    EXPECT_EQ(s->gridfmo[7][20], beyond);
}

TEST_F(CalculateTest, FullCapacityStudy) {
    setRanges("Both", "0", "0.99", "0.01", "0", "0.99", "0.01");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop1count), 100);
    EXPECT_EQ(pointCount(s->loop2count), 100);
}

struct CapacityCase {
    const char* mode;
    const char* step1;
    const char* step2;
    const char* message;
};

class CapacityRefusal : public CalculateTest, public testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityRefusal, LeavesCountsAndResultsIntact) {
    calculate(*s, source);
    const double count1 = s->loop1count;
    const double count2 = s->loop2count;
    const double result = s->gridfmo[2][16];
    const double sweep = s->sweepfmo[16];
    const CapacityCase& c = GetParam();
    source.texts["cmbCond"] = c.mode;
    source.texts["eloop1step"] = c.step1;
    source.texts["eloop2step"] = c.step2;
    EXPECT_EQ(failureOf(), c.message);
    EXPECT_EQ(s->loop1count, count1);
    EXPECT_EQ(s->loop2count, count2);
    EXPECT_EQ(s->gridfmo[2][16], result);
    EXPECT_EQ(s->sweepfmo[16], sweep);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapacityRefusal,
    testing::Values(
        CapacityCase{"Mo", "0.2", "0.001",
                     "The Mach range asks for 1001 points; at most 100 are possible. Choose a "
                     "larger step."},
        CapacityCase{"Mo", "0.01", "0.05",
                     "The bypass-ratio range asks for 141 points; at most 100 are possible. "
                     "Choose a larger step."},
        CapacityCase{"Alpha", "0.01", "0.05",
                     "The Mach range asks for 141 points; at most 100 are possible. Choose a "
                     "larger step."},
        CapacityCase{"Both", "1e-300", "0.05",
                     "The bypass-ratio range asks for 1.4E300 points; at most 100 are possible. "
                     "Choose a larger step."}));

TEST_F(CalculateTest, NegativeStepOrReversedRangeEvaluatesNoPoint) {
    setRanges("Mo", "0.7", "2.1", "0.2", "1", "0", "0.05");
    calculate(*s, source);
    EXPECT_EQ(pointCount(s->loop2count), 0);
    EXPECT_EQ(s->gridfmo[0][0], 0);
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

TEST_P(CalculateFault, ReportsTheFault) {
    source.texts[GetParam().control] = GetParam().text;
    EXPECT_EQ(failureOf(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateFault,
    testing::Values(FaultCase{"eloop1step", "0", "Floating point division by zero"},
                    FaultCase{"eloop2step", "0", "Floating point division by zero"},
                    FaultCase{"eloop2min", "abc", "'abc' is not a valid floating point value"},
                    FaultCase{"epd", "0", "Floating point division by zero"},
                    FaultCase{"egamat", "1", "Floating point division by zero"},
                    FaultCase{"egamac", "1", "Invalid floating point operation"},
                    FaultCase{"ehpr", "0", "Floating point division by zero"},
                    FaultCase{"eto", "1e40", "Floating point overflow"}));

TEST_F(CalculateTest, ZeroStepOverAnEmptyRangeIsAnInvalidOperation) {
    setRanges("Mo", "0.7", "0.7", "0", "0", "1", "0.05");
    EXPECT_EQ(failureOf(), "Invalid floating point operation");
    // Inputs and the loop members were read; nothing after them changed.
    EXPECT_EQ(s->mo, 0.8);
    EXPECT_EQ(s->loop1step, 0);
    EXPECT_EQ(s->loop1count, 0);
    EXPECT_EQ(s->pcl, 0);
}

TEST_F(CalculateTest, ZeroPressureRatioStopsAtTheFirstPointWithEarlierResultsKept) {
    calculate(*s, source);
    const double earlier = s->gridfmo[0][1];
    source.texts["epfn"] = "0";
    EXPECT_EQ(failureOf(), "Floating point division by zero");
    EXPECT_EQ(s->gridfmo[0][1], earlier);
    EXPECT_EQ(s->pfn, 0);
}

} // namespace
