// A study compared with a reference: the reference evaluated at the study's points is what a
// Calculate of the reference's inputs over those points stores; the comparison tables hold both
// studies' figures as they are and their differences; studies of other units or modes refuse.

#include "results/Comparison.h"

#include "analysis/Sensitivity.h"
#include "engine/Calculate.h"
#include "results/CurveTable.h"
#include "results/NumberTable.h"
#include "results/ResultExport.h"
#include "study/StudyFile.h"
#include "support/CaseNames.h"
#include "support/CsvRecords.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Checks the comparison of a current study with a reference. Most tests read the default study,
// change a few inputs, calculate the current study into a state and the reference through
// calculateReference, and then compare the result with an independent route to the same figures: a
// full calculation, the tables of each study alone, or figuresAtDesignPoint. Expected and actual
// tables are often compared as CSV text or read back from it. The refusal cases need no
// calculation, only each study's name, unit system and mode.
Study defaults() {
    return readStudyFile(std::string(ORVAN_EXAMPLES_DIR) + "/defaults.orvan");
}

// The defaults with another core nozzle: every thrust and consumption differs.
Study nozzleStudy() {
    Study study = defaults();
    study.numbers["epn"] = 0.95;
    return study;
}

// The inputs that place a study's points: its mode, range rows, Mach number and bypass ratio.
constexpr const char* kPointKeys[] = {"cmbCond",    "eloop1min", "eloop1max",
                                      "eloop1step", "eloop2min", "eloop2max",
                                      "eloop2step", "emo",       "ealpha"};

struct PointsCase {
    const char* name;
    const char* mode;
    std::array<const char*, 6> ranges; // upper row, then lower row: start, end, step
};

class ReferenceAtPoints : public testing::TestWithParam<PointsCase> {
protected:
    // The defaults over other points than the reference's, at another design point.
    TableInputSource currentInputs() const {
        // Starts from the plain defaults and not from the nozzle study, so that a result computed
        // with the current study's inputs instead of the reference's would show in the figures.
        TableInputSource source = studyInputSource(defaults());
        source.texts["cmbCond"] = GetParam().mode;
        const char* const names[] = {"eloop1min", "eloop1max", "eloop1step",
                                     "eloop2min", "eloop2max", "eloop2step"};
        // The order of the names matches that of the ranges in a case, upper row before lower row,
        // so one index serves both.
        for (int i = 0; i < 6; ++i)
            source.texts[names[i]] = GetParam().ranges[i];
        source.texts["emo"] = "0.7";
        source.texts["ealpha"] = "1.3";
        return source;
    }

    // The tables take the mode as an enumeration while the input source takes it as text; both
    // come from the same field of the case, so they cannot disagree.
    StudyMode mode() const { return studyModeFromText(GetParam().mode); }
};

TEST_P(ReferenceAtPoints, AreWhatACalculateOfItsInputsOverThosePointsStores) {
    const TableInputSource current = currentInputs();
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, current);
    const ReferenceStudy reference = calculateReference(nozzleStudy(), "nozzle", ".");

    // The yardstick: the reference's inputs with only the point-placing keys replaced by the
    // current study's. The nozzle value and the rest stay the reference's, so a full calculation
    // gives its figures at the other study's points.
    TableInputSource overThePoints = studyInputSource(nozzleStudy());
    for (const char* key : kPointKeys)
        overThePoints.texts[key] = current.texts.at(key);
    auto expected = std::make_unique<AnalysisState>();
    calculate(*expected, overThePoints);

    const std::unique_ptr<AnalysisState> atPoints = reference.atPointsOf(*study, mode());
    // Two empty tables would also compare equal, so the grid must have rows before the comparison
    // means anything.
    ASSERT_GT(gridTable(*expected, mode()).rowCount, 0u);
    // Comparing text is strict here, as numbers are written in the shortest form that reads back
    // to the same double. Two finite figures that differ in the last bit give different text.
    EXPECT_EQ(numberTableCsv(gridTable(*atPoints, mode())),
              numberTableCsv(gridTable(*expected, mode())));
    EXPECT_EQ(numberTableCsv(sweepTable(*atPoints, mode())),
              numberTableCsv(sweepTable(*expected, mode())));
    // Only the points move. The design-point figures stay those of the reference's own Mach number
    // and bypass ratio, not those at the current study's 0.7 and 1.3, which is why the yardstick
    // above is not used here.
    EXPECT_EQ(designPointCsv(*atPoints), designPointCsv(reference.state()));
}

// The sweep's reference columns are the reference's figures at each row's point, evaluated
// point by point with its inputs; over both variables there is no sweep.
TEST_P(ReferenceAtPoints, SweepComparisonAddsTheReferencesFiguresAtEachRowsPoint) {
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, currentInputs());
    const ReferenceStudy reference = calculateReference(nozzleStudy(), "nozzle", ".");
    const NumberTable table = sweepComparisonTable(*study, mode(), reference);
    const NumberTable own = sweepTable(*study, mode());

    std::vector<std::string> header = own.header;
    // The first two columns are the coordinates, bypass ratio and Mach number. They are shared by
    // both studies, so only the figures from column 2 on are repeated under the reference's name.
    for (std::size_t c = 2; c < own.header.size(); ++c)
        header.push_back("nozzle: " + own.header[c]);
    EXPECT_EQ(table.header, header);
    // The order has to be that of the sweep's figure columns, because entry q is compared with the
    // cell q places after the study's own columns.
    GridMatrix AnalysisState::*const quantities[] = {
        &AnalysisState::gridfmo, &AnalysisState::gridfcmc, &AnalysisState::gridffmf,
        &AnalysisState::gridm9,  &AnalysisState::gridm19,  &AnalysisState::gridf,
        &AnalysisState::grids};
    ASSERT_EQ(table.rowCount, own.rowCount);
    // Over both variables the table must be empty, and the loop below then has nothing to check.
    ASSERT_EQ(table.rowCount > 0, mode() != StudyMode::Both) << "a sweep but over both variables";
    // A row is written into a span that the caller provides, so each buffer is as wide as its
    // table's header.
    std::vector<double> cells(table.header.size()), ownCells(own.header.size());
    for (std::size_t m = 0; m < table.rowCount; ++m) {
        table.row(m, cells);
        own.row(m, ownCells);
        for (std::size_t c = 0; c < ownCells.size(); ++c)
            EXPECT_TRUE(sameDouble(ownCells[c], cells[c])) << "row " << m << ", column " << c;
        const double alpha = ownCells[0], m0 = ownCells[1];
        // The coordinates are taken from the row itself. Note the order: the row holds bypass
        // ratio first, while valueAt takes the Mach number first.
        for (std::size_t q = 0; q < std::size(quantities); ++q)
            EXPECT_TRUE(
                sameDouble(reference.valueAt(quantities[q], m0, alpha), cells[ownCells.size() + q]))
                << "row " << m << ", quantity " << q;
    }
}

// The range ends do not fall on a step: from 0.75, seven steps of 0.2 reach 2.15 and not 2.16, and
// from 0.025, nineteen steps of 0.05 reach 0.975 and not 1. The case over bypass ratio gives its
// two rows the other way round, small numbers first.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceAtPoints,
    testing::Values(PointsCase{"OverMach", "Mo", {"0.75", "2.16", "0.2", "0.025", "1", "0.05"}},
                    PointsCase{
                        "OverBypassRatio", "Alpha", {"0.025", "1", "0.1", "0.75", "2.16", "0.1"}},
                    PointsCase{"OverBoth", "Both", {"0.75", "2.16", "0.1", "0.025", "1", "0.05"}}),
    ByCaseName());

// Where the reference's sweep ran over the very points of the study's, its columns are the
// sweep it stored.
TEST(SweepComparison, AtTheReferencesOwnPointsHoldsItsSweep) {
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, studyInputSource(defaults()));
    const ReferenceStudy reference = calculateReference(nozzleStudy(), "nozzle", ".");
    const NumberTable table = sweepComparisonTable(*study, StudyMode::Mach, reference);
    const NumberTable theirs = sweepTable(reference.state(), StudyMode::Mach);
    // The rows are matched by index, which is sound only because the two studies differ in the
    // nozzle value alone and so have the same points.
    ASSERT_EQ(table.rowCount, theirs.rowCount);
    std::vector<double> cells(table.header.size()), theirCells(theirs.header.size());
    for (std::size_t m = 0; m < table.rowCount; ++m) {
        table.row(m, cells);
        theirs.row(m, theirCells);
        // Column 2 is the first figure. Its counterpart stands right after the study's own
        // columns, at index theirCells.size(), hence the offset of c - 2.
        for (std::size_t c = 2; c < theirCells.size(); ++c)
            EXPECT_TRUE(sameDouble(theirCells[c], cells[theirCells.size() + c - 2]))
                << "row " << m << ", column " << c;
    }
}

// Each study's curve rows as curveTable writes them, under the name of their study.
TEST(CurveComparison, HoldsTheCurvesOfBothStudiesByName) {
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, studyInputSource(defaults()));
    const ReferenceStudy reference = calculateReference(nozzleStudy(), "nozzle", ".");
    const std::vector<CsvRecord> records =
        readCsv(numberTableCsv(curveComparisonTable(*study, StudyMode::Mach, "S", reference)));

    const std::vector<CsvRecord> own =
        readCsv(numberTableCsv(curveTable(*study, StudyMode::Mach, "S")));
    const std::vector<CsvRecord> theirs =
        readCsv(numberTableCsv(curveTable(reference.state(), StudyMode::Mach, "S")));
    // The expected table is built by hand from the two single tables: one header with the study
    // column put in front, then the rows.
    std::vector<CsvRecord> expected{{"Study"}};
    expected[0].insert(expected[0].end(), own[0].begin(), own[0].end());
    for (const auto& [name, part] : {std::pair{"current", &own}, std::pair{"nozzle", &theirs}})
        for (std::size_t r = 1; r < part->size(); ++r) {
            expected.push_back({name});
            expected.back().insert(expected.back().end(), (*part)[r].begin(), (*part)[r].end());
        }
    // Makes sure that the study has curve rows at all; otherwise matching headers would be enough
    // to pass.
    ASSERT_GT(own.size(), 1u);
    EXPECT_EQ(records, expected);
}

// The band's two columns follow each of the study's rows, the rows' own fields unchanged; a
// reference's rows after them have none.
TEST(CurveBandColumns, FollowTheStudysRowsAndLeaveTheReferencesEmpty) {
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, studyInputSource(defaults()));
    const ReferenceStudy reference = calculateReference(nozzleStudy(), "nozzle", ".");
    const NumberTable curves = curveComparisonTable(*study, StudyMode::Mach, "S", reference);
    // The number of rows of the study alone. It marks where the reference's rows begin in the
    // joined table, and the band vectors have just this length.
    const std::size_t rows = curveTable(*study, StudyMode::Mach, "S").rowCount;
    std::vector<double> low(rows), high(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        // Each row gets its own pair, row 3 for instance 3.5 and 3.75, so a shifted row or swapped
        // columns would show. Halves and quarters are exact doubles, so plain equality is enough
        // after reading back.
        low[r] = 0.5 + double(r);
        high[r] = 0.75 + double(r);
    }
    const std::vector<CsvRecord> plain = readCsv(numberTableCsv(curves));
    const std::vector<CsvRecord> banded =
        readCsv(numberTableCsv(withPercentileColumns(curves, low, high)));
    ASSERT_GT(rows, 1u);
    ASSERT_EQ(banded.size(), plain.size());
    std::vector<std::string> header = plain.front();
    // The new columns take the name of the last column, the plotted figure, with the percentile
    // added.
    header.push_back(plain.front().back() + " P2.5");
    header.push_back(plain.front().back() + " P97.5");
    EXPECT_EQ(banded.front(), header);
    // Here r counts data rows, so record 1 + r belongs to it and the header is left out.
    for (std::size_t r = 0; r + 1 < banded.size(); ++r) {
        const CsvRecord& record = banded[1 + r];
        // Dropping the last two fields must give back the record without a band, for the
        // reference's rows as well as for the study's.
        EXPECT_EQ(CsvRecord(record.begin(), record.end() - 2), plain[1 + r]);
        if (r < rows) {
            EXPECT_EQ(csvDouble(record[record.size() - 2]), low[r]);
            EXPECT_EQ(csvDouble(record.back()), high[r]);
        } else {
            // A missing band is written as not-a-number, not as a blank field, so each record
            // keeps the same number of fields.
            EXPECT_EQ(record[record.size() - 2], "nan");
            EXPECT_EQ(record.back(), "nan");
        }
    }
}

TEST(DesignComparison, GivesTheDifferenceAndItsShareOfTheReference) {
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, studyInputSource(defaults()));
    Study other = defaults();
    other.numbers["lpt25"] = 70; // the high-pressure compressor's ratio 233/70, not 233/60
    other.numbers["emo"] = 0;    // at rest: no flight speed V0
    const ReferenceStudy reference = calculateReference(other, "slower", ".");
    const std::vector<CsvRecord> records =
        readCsv(numberTableCsv(designComparisonTable(*study, reference)));

    ASSERT_EQ(records.size(), 1 + kSensitivityFigures.size());
    EXPECT_EQ(records[0],
              CsvRecord({"Symbol", "Unit", "current", "slower", "difference", "difference (%)"}));
    // Finds a row by its symbol, so the checks do not depend on the order of the rows. An unknown
    // symbol gives an empty record, which the size assertion after each call stops before a field
    // is read.
    const auto figure = [&records](const char* symbol) {
        for (const CsvRecord& record : records)
            if (record[0] == symbol)
                return record;
        return CsvRecord{};
    };
    const CsvRecord pch = figure("πch");
    ASSERT_EQ(pch.size(), 6u);
    EXPECT_EQ(csvDouble(pch[2]), study->pch);
    EXPECT_EQ(csvDouble(pch[3]), reference.state().pch);
    EXPECT_EQ(csvDouble(pch[4]), study->pch - reference.state().pch);
    // The share is the difference divided by the reference. The current ratio is 233/60 and the
    // reference's 233/70, so their quotient is 70/60 and the share about 16.67 %. The tolerance
    // allows for rounding, as the expected value takes a different route.
    EXPECT_NEAR(csvDouble(pch[5]), (70.0 / 60 - 1) * 100, 1e-9);

    const CsvRecord speed = figure("V0");
    ASSERT_EQ(speed.size(), 6u);
    EXPECT_EQ(speed[1], "ft/sec");
    EXPECT_EQ(csvDouble(speed[3]), 0);
    EXPECT_EQ(csvDouble(speed[4]), study->vor);
    // The reference's speed is 0, so there is no share to give: the cell is not-a-number and not
    // infinity, while the plain difference is still given.
    EXPECT_EQ(speed[5], "nan");

    // Equal figures give a plain 0 in both difference columns, and the two studies' texts are
    // identical.
    const CsvRecord burner = figure("πb"); // 220/233 either way
    ASSERT_EQ(burner.size(), 6u);
    EXPECT_EQ(burner[3], burner[2]);
    EXPECT_EQ(burner[4], "0");
    EXPECT_EQ(burner[5], "0");
}

// Row by row the figures the sensitivity lists, each study's as figuresAtDesignPoint evaluates
// it for that study (the very doubles), whether or not the study's axes hold its design point:
// the grid quantities too, F/mo, S, f and the efficiencies among them.
TEST(DesignComparison, ListsTheFiguresOfTheSensitivity) {
    Study own = defaults();
    own.numbers["emo"] = 0.83; // between the Mach axis's points, 0.8 and 0.85
    Study other = nozzleStudy();
    other.numbers["ealpha"] = 1.25; // between the bypass-ratio curves
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, studyInputSource(own));
    const ReferenceStudy reference = calculateReference(other, "nozzle", ".");
    const NumberTable table = designComparisonTable(*study, reference);
    // Evaluated directly from the inputs, with no calculated grid involved. A design comparison
    // that took the nearest grid point would differ from this, since neither design point lies on
    // its study's axes.
    const SensitivityFigures ours = figuresAtDesignPoint(own);
    const SensitivityFigures theirs = figuresAtDesignPoint(other);

    ASSERT_EQ(table.rowCount, kSensitivityFigures.size());
    // The callback gets no row number, so it is counted here. The check after the loop makes sure
    // that the callback ran once per figure.
    std::size_t row = 0;
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double> cells) {
        SCOPED_TRACE(std::string(kSensitivityFigures[row]));
        EXPECT_EQ(words[0], kSensitivityFigures[row]);
        EXPECT_TRUE(sameDouble(cells[0], ours[row]));
        EXPECT_TRUE(sameDouble(cells[1], theirs[row]));
        // The difference must be that of the unrounded doubles, current minus reference.
        EXPECT_TRUE(sameDouble(cells[2], ours[row] - theirs[row]));
        ++row;
    });
    EXPECT_EQ(row, kSensitivityFigures.size());
}

struct FigureUnitCase {
    const char* name;
    bool metric;
    std::string_view figure;
    std::string_view unit;
};

class DesignComparisonUnit : public testing::TestWithParam<FigureUnitCase> {};

// Each row's unit as the tables and labels give it, in the study's unit system.
TEST_P(DesignComparisonUnit, IsTheFiguresOwn) {
    Study study = defaults();
    study.metric = GetParam().metric;
    auto state = std::make_unique<AnalysisState>();
    calculate(*state, studyInputSource(study));
    // The study is its own reference, since only the unit column matters here.
    const ReferenceStudy reference = calculateReference(study, "same", ".");
    const NumberTable table = designComparisonTable(*state, reference);
    // A start value that no figure has as its unit. Ratios have an empty unit, so starting from an
    // empty text would let a missing row pass for one of them.
    std::string_view unit = "(no row)";
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double>) {
        if (words[0] == GetParam().figure)
            unit = words[1];
    });
    EXPECT_EQ(unit, GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Table, DesignComparisonUnit,
                         testing::Values(FigureUnitCase{"SpeedOfSound", false, "a0", "ft/sec"},
                                         FigureUnitCase{"SpeedOfSoundMetric", true, "a0", "m/sec"},
                                         FigureUnitCase{"Ratio", false, "πcl", ""},
                                         FigureUnitCase{"Thrust", false, "F/mo", "lbf/lbm.s"},
                                         FigureUnitCase{"ThrustMetric", true, "F/mo", "N/kg.s"},
                                         FigureUnitCase{"Consumption", false, "S", "lbm/lbf.hr"},
                                         FigureUnitCase{"ConsumptionMetric", true, "S", "mg/N.s"},
                                         FigureUnitCase{"FuelAirRatio", false, "f", ""},
                                         FigureUnitCase{"ExitMach", false, "M19", ""},
                                         FigureUnitCase{"Efficiency", false, "Etta_o", ""}),
                         ByCaseName());

struct RefusalCase {
    const char* name;
    ComparedStudy current;
    ComparedStudy reference;
    // Empty when the two studies can be compared; otherwise the whole message, word for word.
    std::string refusal;
};

class ComparisonRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ComparisonRefusal, NamesWhatDiffers) {
    EXPECT_EQ(comparisonRefusal(GetParam().current, GetParam().reference), GetParam().refusal);
}

// Different names alone are no reason to refuse. The last case differs in both unit system and
// mode, and its message speaks of the units only, so that check comes before the one on modes.
INSTANTIATE_TEST_SUITE_P(
    Table, ComparisonRefusal,
    testing::Values(
        RefusalCase{"Comparable", {"a.orvan", true, "Mo"}, {"b.orvan", true, "Mo"}, ""},
        RefusalCase{"UnitSystems",
                    {"a.orvan", false, "Mo"},
                    {"b.orvan", true, "Mo"},
                    "The studies are in different unit systems: \"a.orvan\" is British, "
                    "\"b.orvan\" is metric."},
        RefusalCase{"StudyModes",
                    {"a.orvan", true, "Both"},
                    {"b.orvan", true, "Alpha"},
                    "The studies are in different study modes: \"a.orvan\" is in mode Both, "
                    "\"b.orvan\" in mode Alpha."},
        RefusalCase{"UnitSystemsFirst",
                    {"a.orvan", true, "Mo"},
                    {"b.orvan", false, "Both"},
                    "The studies are in different unit systems: \"a.orvan\" is metric, "
                    "\"b.orvan\" is British."}),
    ByCaseName());

} // namespace
