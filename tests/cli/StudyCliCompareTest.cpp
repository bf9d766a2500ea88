// orvan-study --compare and --output carpet run as a user runs them: their CSV and JSON read back
// to the very doubles of the library's tables for the same studies, the differences are the
// reference evaluated at the study's points, and studies that cannot be compared refuse.

#include "results/CarpetLines.h"
#include "results/CombinedTables.h"
#include "results/Comparison.h"
#include "results/ResultExport.h"
#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

// A study compared through orvan-study: the study's file and options, the same options made to
// the texts Calculate reads, and the compared study, calculated as its file holds it.
struct ComparedCase {
    const char* name;
    // File name inside the examples. Both sides resolve it through examplePath: the library to
    // calculate the expected tables, and the program as its first argument.
    const char* study;
    std::vector<std::string> options;
    // Has to say the same as `options`, only in the texts that Calculate reads. Nothing checks
    // that the two agree: with an override in one and not in the other, the expected tables and
    // the program's output belong to different studies.
    std::function<void(TableInputSource&)> change;
    std::string reference; // the text of its file
};

// The study and its reference as the test calculates them with the library.
struct ComparedStudies {
    Calculated current;
    ReferenceStudy reference;
    // The reference's inputs evaluated at the study's points. The differences need it because the
    // reference's own points can differ in place and in number, so its own rows cannot be paired
    // with the study's.
    std::unique_ptr<AnalysisState> referenceAtCurrentPoints;
};

// Builds the expected side without the program. `change` is applied to the study's texts only; the
// reference is calculated from its file as written, which is the rule that the override case
// tests.
ComparedStudies calculatedPair(const ComparedCase& c, const std::string& referencePath) {
    TableInputSource source = studyInputSource(readStudyFile(examplePath(c.study)));
    c.change(source);
    Calculated current = calculated(source);
    ReferenceStudy reference = calculateReference(readStudyFile(referencePath), "reference", ".");
    // Has to come before the return statement, which moves `current` and `reference` away while
    // this call still reads the state of both.
    auto atPoints = reference.atPointsOf(*current.state, current.mode);
    return {std::move(current), std::move(reference), std::move(atPoints)};
}

// One part as the comparison lays it out: the study's rows, the reference's own, then the
// differences at the study's points after the two coordinates.
NumberTable comparedRows(NumberTable current, NumberTable reference,
                         NumberTable referenceAtCurrentPoints) {
    // Made before the stacking below, which moves `current` away. The 2 keeps the leading
    // coordinate columns out of the subtraction, so a difference row still says at which point it
    // stands.
    NumberTable difference = differenceTable(current, std::move(referenceAtCurrentPoints), 2);
    return stackedTable("Study", {{"current", std::move(current)},
                                  {"reference", std::move(reference)},
                                  {"difference", std::move(difference)}});
}

// The design point does not depend on the points of the sweep or the grid, so the difference is
// taken from the reference's own state and not from referenceAtCurrentPoints.
std::string comparedDesignCsv(const ComparedStudies& pair) {
    const DesignPointValues own = designPointValues(*pair.current.state);
    const DesignPointValues theirs = designPointValues(pair.reference.state());
    const NamedDesignPoint points[] = {{"current", own},
                                       {"reference", theirs},
                                       {"difference", designPointDifference(own, theirs)}};
    // One unit flag serves all three rows, since studies in different unit systems are refused
    // before anything is written.
    return designPointsCsv(points, pair.current.state->metric);
}

// The sweep's or the grid's comparison.
NumberTable comparedTable(const ComparedStudies& pair,
                          NumberTable (*table)(const AnalysisState&, StudyMode)) {
    // The study's mode also lays out the re-evaluated reference, because that state holds the
    // study's points. Only the reference's own rows are laid out by the reference's mode.
    const StudyMode mode = pair.current.mode;
    return comparedRows(table(*pair.current.state, mode),
                        table(pair.reference.state(), pair.reference.mode()),
                        table(*pair.referenceAtCurrentPoints, mode));
}

NumberTable comparedCarpet(const ComparedStudies& pair) {
    // The lines are chosen once, from the study, and used for both tables that are subtracted, so
    // that a row means the same line and point in both. The reference's own rows get lines of
    // their own.
    const std::vector<CarpetLine> lines = carpetLines(*pair.current.state, pair.current.mode, ".");
    return comparedRows(carpetTable(lines, *pair.current.state),
                        carpetTable(pair.reference.state(), pair.reference.mode()),
                        carpetTable(lines, *pair.referenceAtCurrentPoints));
}

// The defaults with another core nozzle and other points: Mach numbers between the study's,
// another bypass ratio for the sweep.
std::string nozzleReference(const char* study = "defaults.orvan") {
    // An ordered document keeps the keys in the order of the example file, so the text differs
    // from it only in the values set below.
    nlohmann::ordered_json text = nlohmann::ordered_json::parse(exampleText(study));
    text["epn"] = 0.95;
    // Only the lower bound moves. With the step and the upper bound as they were, the points are
    // shifted and fewer of them fit, which gives the reference the different row count that a test
    // below insists on. Loop 2 holds the Mach numbers except in mode Alpha, where this shifts the
    // bypass ratios instead.
    text["eloop2min"] = text["eloop2min"].get<double>() + 0.025;
    text["ealpha"] = 1.3;
    return text.dump(4);
}

// For cases whose options leave the study's inputs as the file has them.
const auto kUnchanged = [](TableInputSource&) {};

class CompareThroughCli : public testing::TestWithParam<ComparedCase> {
protected:
    // The case's options stand between the study and --compare, and act on the study alone. CSV is
    // asked for by name here, while the carpet tests further down rely on it as the default.
    ProgramRun run(const std::string& output, const std::string& format = "csv") const {
        std::vector<std::string> args{examplePath(GetParam().study)};
        args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
        args.insert(args.end(),
                    {"--compare", reference.path(), "--output", output, "--format", format});
        return runStudy(args);
    }

    ComparedStudies pair() const { return calculatedPair(GetParam(), reference.path()); }

    // Written anew for each test, from the parameter, which GoogleTest sets before it constructs
    // the fixture. `run` and `pair` use the same path, so program and library read the same file.
    const WrittenStudy reference{GetParam().reference};
};

TEST_P(CompareThroughCli, WritesBothStudiesAndTheirDifferences) {
    const ComparedStudies expected = pair();
    const bool overBoth = expected.current.mode == StudyMode::Both;
    // A carpet needs a study over both variables; the program refuses it in mode Mo. The other
    // modes compare design point, sweep and grid, joined by blank lines. `this->` is needed
    // because the new variable `run` already hides the method in its own initialiser.
    const ProgramRun run = this->run(overBoth ? "carpet" : "all");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string want = overBoth
                                 ? numberTableCsv(comparedCarpet(expected))
                                 : comparedDesignCsv(expected) + "\n" +
                                       numberTableCsv(comparedTable(expected, sweepTable)) + "\n" +
                                       numberTableCsv(comparedTable(expected, gridTable));
    expectSameFigures(want, run.out);
}

TEST_P(CompareThroughCli, JsonHoldsTheSameTables) {
    const ComparedStudies expected = pair();
    // Asks for everything in mode Both as well, so this is where the sweep of the study over both
    // variables is compared; the CSV test above takes only its carpet.
    const ProgramRun run = this->run("all", "json");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    expectSameRows(comparedTable(expected, sweepTable), document.at("sweep"));
    expectSameRows(comparedTable(expected, gridTable), document.at("grid"));
    const nlohmann::json& design = document.at("design");
    // The expected design point goes through its CSV text and back, so record 0 is the header and
    // entry i of the JSON matches record i + 1. The fields are study, symbol, value and unit.
    const std::vector<CsvRecord> figures = readCsv(comparedDesignCsv(expected));
    ASSERT_EQ(design.size() + 1, figures.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        const CsvRecord& figure = figures[i + 1];
        EXPECT_EQ(design[i].at("study"), figure[0]);
        EXPECT_EQ(design[i].at("symbol"), figure[1]);
        // Compared as doubles, since the two formats need not spell a number alike.
        EXPECT_TRUE(sameDouble(csvDouble(figure[2]), jsonDouble(design[i].at("value"))));
        EXPECT_EQ(design[i].at("unit"), figure[3]);
    }
}

// Each difference row is the study's row less the reference's figures at its point, evaluated
// point by point with the reference's inputs; the reference's own rows keep its own points.
TEST_P(CompareThroughCli, DifferencesAreAtTheStudysPoints) {
    const ComparedStudies expected = pair();
    const std::vector<CsvRecord> records = readCsv(this->run("grid").out);
    const std::size_t points = gridTable(*expected.current.state, expected.current.mode).rowCount;
    const std::size_t referencePoints =
        gridTable(expected.reference.state(), expected.reference.mode()).rowCount;
    // The header, the study's rows, the reference's own, then one difference for each study row.
    // With 15 study points and 12 of the reference that is 1 + 2 * 15 + 12 = 43 records, and the
    // differences start at record 1 + 15 + 12 = 28.
    ASSERT_EQ(records.size(), 1 + 2 * points + referencePoints);
    // With equal counts, differences wrongly paired by row number with the reference's own rows
    // would be harder to tell from right ones.
    ASSERT_NE(points, referencePoints) << "the reference has points of its own";
    // A sample of the rows keeps the 100 x 100 study quick: 1429 of its 10,000. As 7 and 100 have
    // no common factor, the sample does not stay in a few columns of the grid.
    for (std::size_t row = 0; row < points; row += 7) {
        const CsvRecord& current = records[1 + row];
        const CsvRecord& difference = records[1 + points + referencePoints + row];
        ASSERT_EQ(current[0], "current");
        ASSERT_EQ(difference[0], "difference");
        EXPECT_EQ(difference[1], current[1]);
        EXPECT_EQ(difference[2], current[2]);
        // The record holds the bypass ratio first and the Mach number second, while valueAt takes
        // them the other way round. Both are doubles, so a swap would compile.
        const double alpha = csvDouble(current[1]), m0 = csvDouble(current[2]);
        for (std::size_t q = 0; q < kGridColumns.size(); ++q) {
            const double theirs = expected.reference.valueAt(kGridColumns[q].values, m0, alpha);
            // Field 0 names the study and fields 1 and 2 are the coordinates, so figure q stands
            // in field 3 + q. The sign is study less reference.
            EXPECT_TRUE(
                sameDouble(csvDouble(current[3 + q]) - theirs, csvDouble(difference[3 + q])))
                << "row " << row << ", " << kGridColumns[q].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompareThroughCli,
    testing::Values(ComparedCase{"OverMach", "defaults.orvan", {}, kUnchanged, nozzleReference()},
                    // The overrides change the study, never the reference: its own file.
                    ComparedCase{"OverridesChangeTheStudyOnly",
                                 "defaults.orvan",
                                 {"--set", "epn=0.95", "--set", "eloop2min=0.025"},
                                 [](TableInputSource& s) {
                                     // The same texts as after the equals signs of the two --set
                                     // options. The reference is the unchanged example, so the
                                     // differences in this case come from the overrides alone.
                                     s.texts["epn"] = "0.95";
                                     s.texts["eloop2min"] = "0.025";
                                 },
                                 exampleText("defaults.orvan")},
                    ComparedCase{"MetricOverBypassRatio",
                                 "metric.orvan",
                                 {},
                                 kUnchanged,
                                 nozzleReference("metric.orvan")},
                    ComparedCase{"CarpetOverBoth",
                                 "both-100x100.orvan",
                                 {},
                                 kUnchanged,
                                 nozzleReference("both-100x100.orvan")}),
    ByCaseName());

struct CarpetCase {
    const char* name;
    const char* study;
    std::vector<std::string> options;
    // As in ComparedCase, has to make the same change to the texts as `options` makes on the
    // command line.
    std::function<void(TableInputSource&)> change;
};

class CarpetThroughCli : public testing::TestWithParam<CarpetCase> {};

TEST_P(CarpetThroughCli, WritesTheLinesOfTheCarpet) {
    TableInputSource source = studyInputSource(readStudyFile(examplePath(GetParam().study)));
    GetParam().change(source);
    const Calculated expected = calculated(source);
    std::vector<std::string> args{examplePath(GetParam().study), "--output", "carpet"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());

    const ProgramRun run = runStudy(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The mode is fixed because a carpet exists only over both variables; metric.orvan gets there
    // by its --mode option.
    const NumberTable table = carpetTable(*expected.state, StudyMode::Both);
    // Without rows the comparisons below would have no figures to check.
    ASSERT_GT(table.rowCount, 0u);
    expectSameFigures(numberTableCsv(table), run.out);

    args.insert(args.end(), {"--format", "json"});
    // The exit status is not looked at in this second run: if it failed and printed nothing, the
    // parser would throw and fail the test.
    expectSameRows(table, nlohmann::json::parse(runStudy(args).out).at("carpet"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CarpetThroughCli,
    testing::Values(CarpetCase{"British", "both-100x100.orvan", {}, kUnchanged},
                    // The study's rows, made for mode Alpha, are past the window's checks in
                    // mode Both.
                    CarpetCase{"Metric",
                               "metric.orvan",
                               {"--mode", "Both", "--unchecked"},
                               [](TableInputSource& s) { s.texts["cmbCond"] = "Both"; }}),
    ByCaseName());

struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // after the defaults example
    // In these tests 1 stands for arguments or studies that do not go together, 2 for a file that
    // cannot be opened or fails its checks, and 4 for a fault in the calculation.
    int exitStatus;
    // Without the program's name in front and the line end, which the test adds.
    std::string message;
};

// The messages quote a path as it was given, so arguments and expected texts are built from this
// one string.
const std::string kDefaults = examplePath("defaults.orvan");

class CompareCliRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CompareCliRefusal, ExitsWithItsStatusAndSaysWhy) {
    std::vector<std::string> args{kDefaults};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramRun run = runStudy(args);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.err, "orvan-study: " + GetParam().message + "\n");
    // A refused run writes nothing to standard output, so a reader of its output never gets part
    // of a table.
    EXPECT_EQ(run.out, "");
}

// Two cases compare the defaults with themselves. As --metric and --mode change only the study,
// the message names the same path twice, with two unit systems or two modes.
INSTANTIATE_TEST_SUITE_P(
    Table, CompareCliRefusal,
    testing::Values(
        RefusalCase{"UnitSystems",
                    {"--compare", examplePath("metric.orvan")},
                    1,
                    "The studies are in different unit systems: \"" + kDefaults +
                        "\" is British, \"" + examplePath("metric.orvan") + "\" is metric."},
        RefusalCase{"UnitSystemOfTheStudyAlone",
                    {"--metric", "--compare", kDefaults},
                    1,
                    "The studies are in different unit systems: \"" + kDefaults +
                        "\" is metric, \"" + kDefaults + "\" is British."},
        RefusalCase{"StudyModes",
                    {"--mode", "Both", "--compare", kDefaults},
                    1,
                    "The studies are in different study modes: \"" + kDefaults +
                        "\" is in mode Both, \"" + kDefaults + "\" in mode Mo."},
        RefusalCase{"CarpetOverMach",
                    {"--output", "carpet"},
                    1,
                    "--output carpet draws a study over both variables, and \"" + kDefaults +
                        "\" is in mode Mo; --mode Both calculates it so."},
        RefusalCase{"ReferenceMissing",
                    {"--compare", "/nonexistent/b.orvan"},
                    2,
                    "\"/nonexistent/b.orvan\": cannot be opened: No such file or directory."}),
    ByCaseName());

TEST(CompareCli, OnlyOneStudyComesFromStandardInput) {
    const ProgramRun run = runStudy({"-", "--compare", "-"}, kDefaults);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "orvan-study: Only one of the studies can come from standard input.\n");
}

// The reference's calculation fails as the study's would, named by its file: a fuel without
// heating value divides the fuel-air ratio by zero.
TEST(CompareCli, ReferenceFaultIsNamedByItsFile) {
    const WrittenStudy reference(defaultsWith("ehpr", 0));
    const ProgramRun run = runStudy({kDefaults, "--compare", reference.path()});
    // Not 2: a heating value of 0 passes the checks of a study file, and the fault appears only
    // when the reference is calculated.
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_EQ(run.err,
              "orvan-study: \"" + reference.path() + "\": Floating point division by zero\n");
    EXPECT_EQ(run.out, "");
}

// The reference passes the checks of a study file before anything is calculated: its
// low-pressure compressor ends at the fan's pressure, which the Engine data checks refuse.
TEST(CompareCli, ReferenceIsCheckedAsAStudyFile) {
    const WrittenStudy reference(defaultsWith("lpt25", 14.7));
    // --unchecked makes no difference here: it lifts the checks for the study, while the reference
    // is refused with the same status and message either way.
    for (const bool unchecked : {false, true}) {
        std::vector<std::string> args{kDefaults, "--compare", reference.path()};
        if (unchecked)
            args.push_back("--unchecked");
        const ProgramRun run = runStudy(args);
        EXPECT_EQ(run.exitStatus, 2) << "unchecked: " << unchecked;
        EXPECT_EQ(run.err, "orvan-study: \"" + reference.path() +
                               "\": \"lpt25\" fails the Engine data checks: Pt2.5 must differ "
                               "from Pt2: equal pressures give the low-pressure compressor no "
                               "efficiency.\n");
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
