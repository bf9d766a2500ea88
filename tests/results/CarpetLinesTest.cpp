// The carpet of a study over both variables: which evenly spread lines it keeps, which grid
// points each line runs through, and its table.

#include "results/CarpetLines.h"

#include "engine/Calculate.h"
#include "support/CaseNames.h"
#include "support/CsvRecords.h"
#include "support/DefaultInputs.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Checks how a study over bypass ratio and Mach number is turned into carpet lines and their
// table. The thinning of an axis is tested on its own, first against listed indices and then over
// a range of counts. Each carpet case then calculates a state from text inputs before its test
// runs, and the expected nodes are rebuilt from that state's axes and grids, so the lines are
// compared with their source instead of with stored figures. The table is checked against the
// lines in turn, after a trip through CSV text.
struct ThinningCase {
    const char* name;
    int count;
    std::vector<int> indices; // of at most 11
};

class Thinning : public testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, KeepsEvenlySpreadIndices) {
    EXPECT_EQ(thinnedIndices(GetParam().count, 11), GetParam().indices);
}

// Beyond 11 each index is i (count - 1) / 10 rounded, half up.
INSTANTIATE_TEST_SUITE_P(
    Table, Thinning,
    testing::Values(ThinningCase{"None", 0, {}}, ThinningCase{"One", 1, {0}},
                    ThinningCase{"FewerThanMost", 5, {0, 1, 2, 3, 4}},
                    ThinningCase{"AsManyAsMost", 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    ThinningCase{"OneMore", 12, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
                    ThinningCase{"EveryOther", 21, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
                    ThinningCase{"UnevenSteps", 29, {0, 3, 6, 8, 11, 14, 17, 20, 22, 25, 28}},
                    ThinningCase{"FullAxis", 100, {0, 10, 20, 30, 40, 50, 59, 69, 79, 89, 99}}),
    ByCaseName());

TEST(Thinning, KeepsBothEndsAndStepsThatDifferByOneAtMost) {
    // The limit starts at 2 because a single index could not be both the first and the last.
    // Counts start one above the limit, so each pair really has to drop something.
    for (int most : {2, 3, 6, 11})
        for (int count = most + 1; count <= kAxisCapacity; ++count) {
            const std::vector<int> kept = thinnedIndices(count, most);
            ASSERT_EQ(int(kept.size()), most) << count << " of " << most;
            EXPECT_EQ(kept.front(), 0);
            EXPECT_EQ(kept.back(), count - 1);
            // Both start beyond what a step can be: a step is at most count - 1, so the first one
            // replaces the shortest, and a positive one replaces the longest.
            int shortest = count, longest = 0;
            for (std::size_t i = 1; i < kept.size(); ++i) {
                shortest = std::min(shortest, kept[i] - kept[i - 1]);
                longest = std::max(longest, kept[i] - kept[i - 1]);
            }
            // A shortest step of 1 or more means the indices strictly rise, so rounding never
            // keeps a point twice.
            EXPECT_GE(shortest, 1) << count << " of " << most;
            // For 12 points thinned to 11 the steps are all 1 but the one from 4 to 6, which is 2:
            // the difference of 1 allowed here.
            EXPECT_LE(longest - shortest, 1) << count << " of " << most;
        }
}

struct CarpetCase {
    const char* name;
    bool metric;
    // Range rows of mode "Both": bypass ratios, then Mach numbers.
    std::array<const char*, 6> ranges;
    // Indices into the calculated axis, not Mach numbers: with a step of 0.05 from 0, index 2
    // stands for Mach 0.1.
    std::vector<int> machLines;        // the Mach points l the lines hold
    std::vector<int> bypassRatioLines; // the bypass-ratio points k
    // With this value the cases expect every grid point to have finite figures; a case that sets
    // another one expects gaps.
    const char* epfn = "0.99";
};

class Carpet : public testing::TestWithParam<CarpetCase> {
protected:
    // The epfn text has to be in the source before calculate runs, since the grids are computed
    // from the source there.
    void SetUp() override {
        TableInputSource source = studyInputs(
            "Both", GetParam().ranges, GetParam().metric ? metricDefaultInputs() : defaultInputs());
        source.texts["epfn"] = GetParam().epfn;
        calculate(*s, source);
    }

    std::unique_ptr<AnalysisState> s = std::make_unique<AnalysisState>();
};

// Each line runs through the grid points of its value in the order of the other axis, with the
// very figures of the grid, and leaves out the points that have no finite F/mo or S.
TEST_P(Carpet, LinesRunThroughTheirGridPoints) {
    const CarpetCase& c = GetParam();
    const std::vector<CarpetLine> lines = carpetLines(*s, StudyMode::Both, ",");
    const int bypassRatios = pointCount(s->loop1count), machNumbers = pointCount(s->loop2count);
    // The loop below picks its expected index by position, so a surplus line would read past the
    // end of the lists; the assertion stops the test first.
    ASSERT_EQ(lines.size(), c.machLines.size() + c.bypassRatioLines.size());
    int leftOut = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CarpetLine& line = lines[i];
        const bool constantMach = i < c.machLines.size();
        const int held = constantMach ? c.machLines[i] : c.bypassRatioLines[i - c.machLines.size()];
        EXPECT_EQ(line.family,
                  constantMach ? CarpetFamily::ConstantMach : CarpetFamily::ConstantBypassRatio);
        EXPECT_EQ(line.value, constantMach ? s->moaxis[held] : s->alphaaxis[held]);
        std::vector<std::pair<int, int>> expected;
        for (int other = 0; other < (constantMach ? bypassRatios : machNumbers); ++other) {
            // Grids are indexed by bypass ratio first and Mach number second, so the held index
            // changes place with the family while the other one runs.
            const int k = constantMach ? other : held, l = constantMach ? held : other;
            // One figure that is not finite is enough to drop the node, as a carpet point needs
            // both coordinates.
            if (std::isfinite(s->gridfmo[k][l]) && std::isfinite(s->grids[k][l]))
                expected.emplace_back(k, l);
            else
                ++leftOut;
        }
        // Equal sizes are needed before the nodes are read by the index of the expected list.
        ASSERT_EQ(line.nodes.size(), expected.size()) << line.label;
        for (std::size_t n = 0; n < expected.size(); ++n) {
            const CarpetNode& node = line.nodes[n];
            EXPECT_EQ(std::make_pair(node.k, node.l), expected[n]) << line.label;
            EXPECT_EQ(node.machNumber, s->moaxis[node.l]);
            EXPECT_EQ(node.bypassRatio, s->alphaaxis[node.k]);
            EXPECT_TRUE(sameDouble(s->gridfmo[node.k][node.l], node.specificThrust));
            EXPECT_TRUE(sameDouble(s->grids[node.k][node.l], node.consumption));
        }
    }
    // Keeps the test from passing without its purpose: the case with another epfn must really lose
    // points, and the others must lose none. A point on two kept lines counts twice, which does
    // not matter as only zero or more is asked.
    EXPECT_EQ(leftOut > 0, std::string_view(c.epfn) != "0.99") << "points left out";
}

TEST_P(Carpet, TableHoldsEachLinesNodesUnderItsLabel) {
    const std::vector<CarpetLine> lines = carpetLines(*s, StudyMode::Both, ".");
    // The table takes no decimal separator, so its labels are compared with lines made with a
    // point.
    const std::vector<CsvRecord> records =
        readCsv(numberTableCsv(carpetTable(*s, StudyMode::Both)));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0],
              GetParam().metric
                  ? CsvRecord({"Line", "Alpha", "Mo", "F/mo (N/kg.s)", "S   (mg/N.s)"})
                  : CsvRecord({"Line", "Alpha", "Mo", "F/mo (lbf/lbm.s)", "S   (lbm/lbf.hr)"}));
    // Record 0 is the header. The counter runs on across lines, which makes the table one block of
    // rows in the order of the lines and of the nodes within them.
    std::size_t record = 1;
    for (const CarpetLine& line : lines)
        for (const CarpetNode& node : line.nodes) {
            ASSERT_LT(record, records.size());
            const CsvRecord& fields = records[record++];
            ASSERT_EQ(fields.size(), 5u);
            EXPECT_EQ(fields[0], line.label);
            EXPECT_TRUE(sameDouble(s->alphaaxis[node.k], csvDouble(fields[1])));
            EXPECT_TRUE(sameDouble(s->moaxis[node.l], csvDouble(fields[2])));
            EXPECT_TRUE(sameDouble(node.specificThrust, csvDouble(fields[3])));
            EXPECT_TRUE(sameDouble(node.consumption, csvDouble(fields[4])));
        }
    // Catches rows left over after the last node, which the loop alone would not notice.
    EXPECT_EQ(record, records.size());
}

// In the metric case the bypass ratios run from 0.7 to 2.1 in 28 steps of 0.05, which makes 29
// points. Thinned to 11, they are the indices of the UnevenSteps case above. The British cases
// have only 7 steps of 0.2, so all 8 points stay.
INSTANTIATE_TEST_SUITE_P(
    Table, Carpet,
    testing::Values(
        // 8 bypass ratios, all kept; 21 Mach numbers, every other kept.
        CarpetCase{"BritishFewBypassRatios",
                   false,
                   {"0.7", "2.1", "0.2", "0", "1", "0.05"},
                   {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
                   {0, 1, 2, 3, 4, 5, 6, 7}},
        CarpetCase{"MetricBothThinned",
                   true,
                   {"0.7", "2.1", "0.05", "0", "1", "0.05"},
                   {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
                   {0, 3, 6, 8, 11, 14, 17, 20, 22, 25, 28}},
        // The fan nozzle's ratio 0.5 leaves low Mach numbers without a fan exit: not-a-number.
        CarpetCase{"BritishPointsWithoutFigures",
                   false,
                   {"0.7", "2.1", "0.2", "0", "1", "0.05"},
                   {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
                   {0, 1, 2, 3, 4, 5, 6, 7},
                   "0.5"}),
    ByCaseName());

// A plain TEST does not use the fixture of the same name, so it calculates its own state.
TEST(Carpet, LabelsNameTheValueWithTheDecimalSeparator) {
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputs("Both", {"0.7", "2.1", "0.2", "0", "1", "0.05"}));
    const std::vector<CarpetLine> lines = carpetLines(*s, StudyMode::Both, ",");
    // 11 Mach lines and 8 bypass-ratio lines, so indices 0 to 10 are Mach numbers and 11 is the
    // first bypass ratio. Label 1 reads 0,1 and not 0,05 because every other Mach point is kept.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0].label, "Mo = 0");
    EXPECT_EQ(lines[1].label, "Mo = 0,1");
    EXPECT_EQ(lines[10].label, "Mo = 1");
    EXPECT_EQ(lines[11].label, "alpha = 0,7");
    EXPECT_EQ(lines[12].label, "alpha = 0,9");
}

// A 100 x 100 grid's axes, filled by steps of 0.01 and 0.014, name their lines as the range rows
// meant them, not with the steps' rounding ("Mo = 0.990000000000001").
TEST(Carpet, LabelsLeaveOutTheStepsRounding) {
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputs("Both", {"0.7", "2.1", "0.01414", "0", "1", "0.0101"}));
    // 99 steps of 0.0101 reach 0.9999 and 99 steps of 0.01414 reach 1.39986, both just inside
    // their ranges, so each axis has 100 points with its start.
    ASSERT_EQ(pointCount(s->loop1count), 100);
    ASSERT_EQ(pointCount(s->loop2count), 100);
    for (const CarpetLine& line : carpetLines(*s, StudyMode::Both, ".")) {
        // Skips the equals sign and the blank after it, leaving the number alone. The limit below
        // counts its characters, the decimal point included.
        const std::string digits = line.label.substr(line.label.find('=') + 2);
        EXPECT_LE(digits.size(), 14u) << line.label;
    }
}

TEST(Carpet, OnlyAStudyOverBothVariablesHasOne) {
    // The same state is calculated twice, so the second mode also runs over whatever the first one
    // left in it.
    auto s = std::make_unique<AnalysisState>();
    for (const char* mode : {"Mo", "Alpha"}) {
        calculate(*s, studyInputs(mode, {"0.7", "2.1", "0.2", "0", "1", "0.05"}));
        EXPECT_TRUE(carpetLines(*s, studyModeFromText(mode), ".").empty()) << mode;
        EXPECT_EQ(carpetTable(*s, studyModeFromText(mode)).rowCount, 0u) << mode;
    }
}

} // namespace
