// The sweep, grid and design-point exports read back (std::from_chars) to the very doubles
// Calculate stored, row by row and column by column, in both unit systems and every study mode.

#include "results/ResultExport.h"
#include "results/NumberTable.h"

#include "engine/Calculate.h"
#include "support/CaseNames.h"
#include "support/CsvRecords.h"
#include "support/DefaultInputs.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs one study per case, exports it as CSV and compares the text, read back, with the doubles
// left in the AnalysisState. A StudyCase holds its inputs as texts; SetUp lays them over the
// defaults and calculates, and each test then makes its own export from that state. The
// member-pointer tables and header records fix the column order, so a correct value in the wrong
// column fails too. No expected figures are written down: the tests check the export against the
// state, not the calculation itself.
struct StudyCase {
    const char* name;
    bool metric;
    const char* mode;
    // Range rows: start, end, step of the upper, then of the lower row.
    std::array<const char*, 6> ranges;
    // The fan nozzle's pressure ratio; at 0.5 the fan exit figures of low Mach numbers take the
    // root of a negative number: not-a-number.
    const char* epfn = "0.99";
};

// The sweep's arrays and the grid's matrices in the column order the exports promise.
constexpr AxisArray AnalysisState::*kSweepArrays[] = {
    &AnalysisState::sweepfmo, &AnalysisState::sweepfcmc, &AnalysisState::sweepffmf,
    &AnalysisState::sweepm9,  &AnalysisState::sweepm19,  &AnalysisState::sweepf,
    &AnalysisState::sweeps,
};
// Entry q belongs to CSV field 2 + q, after the bypass ratio and the Mach number, so a reordered
// entry breaks the grid test.
constexpr GridMatrix AnalysisState::*kGridMatrices[] = {
    &AnalysisState::gridfmo,   &AnalysisState::gridfcmc,  &AnalysisState::gridffmf,
    &AnalysisState::gridm9,    &AnalysisState::gridm19,   &AnalysisState::gridf,
    &AnalysisState::grids,     &AnalysisState::gridettap, &AnalysisState::gridettat,
    &AnalysisState::gridettao,
};

// Compared text for text, the run of spaces after "S" included. Nine names: the two axes, then one
// for each entry of kSweepArrays.
const CsvRecord kBritishSweepHeader{
    "Alpha", "Mo", "F/mo (lbf/lbm.s)", "Fc/mc (lbf/lbm.s)", "Ff/mf (lbf/lbm.s)", "M9",
    "M19",   "f",  "S   (lbm/lbf.hr)"};
const CsvRecord kMetricSweepHeader{"Alpha",          "Mo", "F/mo (N/kg.s)", "Fc/mc (N/kg.s)",
                                   "Ff/mf (N/kg.s)", "M9", "M19",           "f",
                                   "S   (mg/N.s)"};

class ResultExport : public testing::TestWithParam<StudyCase> {
protected:
    // Runs before each test body on a fixture of its own, so no test sees a state that another has
    // changed.
    void SetUp() override {
        TableInputSource source = GetParam().metric ? metricDefaultInputs() : defaultInputs();
        source.texts["cmbCond"] = GetParam().mode;
        // In the order of StudyCase::ranges, since the loop pairs the two lists by index.
        const char* names[] = {"eloop1min", "eloop1max", "eloop1step",
                               "eloop2min", "eloop2max", "eloop2step"};
        for (int i = 0; i < 6; ++i)
            source.texts[names[i]] = GetParam().ranges[i];
        source.texts["epfn"] = GetParam().epfn;
        // Comes after every override: texts set later would not be part of the results under test.
        calculate(*s, source);
        // The table functions take the mode as an argument of their own, so it must come from the
        // same text that went into "cmbCond".
        mode = studyModeFromText(GetParam().mode);
    }

    // Every record after the header, each field read back as a double.
    static std::vector<std::vector<double>> body(const std::vector<CsvRecord>& records) {
        std::vector<std::vector<double>> rows;
        // Starts at 1 to skip the header; with no records at all the loop does not run and the
        // result is empty.
        for (std::size_t r = 1; r < records.size(); ++r) {
            rows.emplace_back();
            for (const std::string& field : records[r])
                rows.back().push_back(csvDouble(field));
        }
        return rows;
    }

    std::unique_ptr<AnalysisState> s = std::make_unique<AnalysisState>();
    StudyMode mode = StudyMode::Unknown;
};

TEST_P(ResultExport, SweepReadsBackToTheStoredDoubles) {
    const std::vector<CsvRecord> records = readCsv(numberTableCsv(sweepTable(*s, mode)));
    // An ASSERT, because records[0] is read next.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], GetParam().metric ? kMetricSweepHeader : kBritishSweepHeader);
    const auto rows = body(records);
    // A study over both variables has no sweep: its table must be the header alone, with zero
    // rows.
    const bool sweeps = mode != StudyMode::Both;
    ASSERT_EQ(rows.size(), sweeps ? static_cast<std::size_t>(pointCount(s->loop2count)) : 0u);
    for (std::size_t m = 0; m < rows.size(); ++m) {
        ASSERT_EQ(rows[m].size(), 9u);
        const bool overMach = mode == StudyMode::Mach;
        // The variable that is swept comes from its axis array, the other is one fixed value
        // repeated in each row. sameDouble stands in for EXPECT_EQ because not-a-number never
        // equals itself.
        EXPECT_TRUE(sameDouble(overMach ? s->alpha : s->alphaaxis[m], rows[m][0])) << m;
        EXPECT_TRUE(sameDouble(overMach ? s->moaxis[m] : s->mo, rows[m][1])) << m;
        // Array c is field 2 + c: sweepfmo is compared with field 2 and sweeps, at c = 6, with
        // field 8.
        for (int c = 0; c < 7; ++c)
            EXPECT_TRUE(sameDouble((s.get()->*kSweepArrays[c])[m], rows[m][2 + c]))
                << "row " << m << ", column " << 2 + c;
    }
}

TEST_P(ResultExport, GridReadsBackToTheStoredDoubles) {
    const std::vector<CsvRecord> records = readCsv(numberTableCsv(gridTable(*s, mode)));
    ASSERT_FALSE(records.empty());
    // Two axis columns and the ten quantities of kGridMatrices.
    ASSERT_EQ(records[0].size(), 12u);
    EXPECT_EQ(records[0][2], GetParam().metric ? "F/mo (N/kg.s)" : "F/mo (lbf/lbm.s)");
    EXPECT_EQ(records[0][11], "Etta_o");
    const auto rows = body(records);
    const int k = pointCount(s->loop1count);
    const int l = pointCount(s->loop2count);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(k * l));
    // Without this an empty grid would pass, as the loops below would compare nothing.
    ASSERT_GT(rows.size(), 0u);
    // In "Alpha" loop 1 runs over the Mach numbers; the columns stay bypass ratio, Mach number.
    const bool machOuter = mode == StudyMode::BypassRatio;
    for (int row = 0; row < k; ++row)
        for (int column = 0; column < l; ++column) {
            // The rows are written with loop 2 running fastest: with l = 21, row 2 and column 3
            // are record 2 * 21 + 3 = 45.
            const std::vector<double>& fields = rows[row * l + column];
            ASSERT_EQ(fields.size(), 12u);
            // `row` counts loop 1 and `column` loop 2, so the index into each axis swaps with the
            // mode while the field number stays.
            EXPECT_TRUE(
                sameDouble(machOuter ? s->alphaaxis[column] : s->alphaaxis[row], fields[0]));
            EXPECT_TRUE(sameDouble(machOuter ? s->moaxis[row] : s->moaxis[column], fields[1]));
            for (int q = 0; q < 10; ++q)
                EXPECT_TRUE(sameDouble((s.get()->*kGridMatrices[q])[row][column], fields[2 + q]))
                    << "cell " << row << ", " << column << ", quantity " << q;
        }
}

TEST_P(ResultExport, DesignPointReadsBackWithSymbolsAndUnits) {
    const std::vector<CsvRecord> records = readCsv(designPointCsv(*s));
    // The figures of the result page, in the order the window writes them.
    const std::pair<const char*, double AnalysisState::*> figures[] = {
        {"πcl", &AnalysisState::pcl},    {"τcl", &AnalysisState::tawcl},
        {"πch", &AnalysisState::pch},    {"τch", &AnalysisState::tawch},
        {"πb", &AnalysisState::pb},      {"τb", &AnalysisState::tawb},
        {"πt", &AnalysisState::pt},      {"τt", &AnalysisState::tawt},
        {"πf", &AnalysisState::pf},      {"τf", &AnalysisState::tawf},
        {"a0", &AnalysisState::ao},      {"V0", &AnalysisState::vor},
        {"τλ", &AnalysisState::tawlmr},  {"τr", &AnalysisState::tawrr},
        {"P0/P9", &AnalysisState::po9r}, {"P0/P19", &AnalysisState::po19r},
    };
    // The header and the 16 figures.
    ASSERT_EQ(records.size(), 17u);
    EXPECT_EQ(records[0], CsvRecord({"Symbol", "Value", "Unit"}));
    const std::string speedUnit = GetParam().metric ? "m/sec" : "ft/sec";
    for (int i = 0; i < 16; ++i) {
        // Record 0 is the header, so figure i stands one further on.
        const CsvRecord& record = records[i + 1];
        EXPECT_EQ(record[0], figures[i].first);
        EXPECT_TRUE(sameDouble(s.get()->*figures[i].second, csvDouble(record[1])));
        // Figures 10 and 11 are the speeds a0 and V0; the others must have an empty unit field.
        EXPECT_EQ(record[2], i == 10 || i == 11 ? speedUnit : "") << record[0];
    }
}

// Each study's records are those of its own design point, led by the study's name.
TEST_P(ResultExport, DesignPointsOfSeveralStudiesLeadWithTheirNames) {
    // Halved so that the second study's values differ from the first's and a mix-up of the two
    // shows.
    DesignPointValues halves = designPointValues(*s);
    for (double& value : halves)
        value /= 2;
    // The comma in "a,b" makes the export quote the name; unquoted, it would read back as two
    // fields and the record would have five instead of four.
    const NamedDesignPoint points[] = {{"current", designPointValues(*s)}, {"a,b", halves}};
    const std::vector<CsvRecord> records = readCsv(designPointsCsv(points, s->metric));
    const std::vector<CsvRecord> own = readCsv(designPointCsv(*s));

    // One header and 16 records for each of the two studies.
    ASSERT_EQ(records.size(), 33u);
    EXPECT_EQ(records[0], CsvRecord({"Study", "Symbol", "Value", "Unit"}));
    // Starts after the header of `own`. The first study fills records 1 to 16 and the second 17 to
    // 32, so own[1] is matched with records[1] and records[17].
    for (std::size_t i = 1; i < own.size(); ++i) {
        CsvRecord current{"current"};
        current.insert(current.end(), own[i].begin(), own[i].end());
        EXPECT_EQ(records[i], current);
        const CsvRecord& half = records[16 + i];
        ASSERT_EQ(half.size(), 4u);
        EXPECT_EQ(half[0], "a,b");
        EXPECT_EQ(half[1], own[i][0]);
        EXPECT_TRUE(sameDouble(csvDouble(own[i][1]) / 2, csvDouble(half[2]))) << half[1];
        EXPECT_EQ(half[3], own[i][2]);
    }
}

// "Mo" and "Both" put the bypass ratios on the upper row and "Alpha" the Mach numbers, hence its
// exchanged ranges. "Both" covers the sweep without rows, and the last case alone replaces the
// default epfn.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultExport,
    testing::Values(
        StudyCase{"BritishMo", false, "Mo", {"0.7", "2.1", "0.2", "0", "1", "0.05"}},
        StudyCase{"MetricMo", true, "Mo", {"0.7", "2.1", "0.2", "0", "1", "0.05"}},
        StudyCase{"BritishAlpha", false, "Alpha", {"0", "1", "0.2", "0.7", "2.1", "0.05"}},
        StudyCase{"MetricBoth", true, "Both", {"0.7", "2.1", "0.05", "0", "1", "0.05"}},
        StudyCase{
            "BritishMoNotANumber", false, "Mo", {"0.7", "2.1", "0.2", "0", "1", "0.05"}, "0.5"}),
    ByCaseName());

} // namespace
