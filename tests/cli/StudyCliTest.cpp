// orvan-study run as a user runs it: for each example its CSV reads back to the very doubles
// Calculate stores for the same study; an override changes only what it names; failures give
// the window's messages and their own exit statuses.

#include "results/NumberTable.h"
#include "results/ResultExport.h"
#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace {

// What orvan-study writes by default: the design point, the sweep, the grid.
std::string allResultsCsv(const Calculated& reference) {
    // Tests that pass no --output compare with this text, so a change to the default results or to
    // their order has to be made here as well.
    return designPointCsv(*reference.state) + "\n" +
           numberTableCsv(sweepTable(*reference.state, reference.mode)) + "\n" +
           numberTableCsv(gridTable(*reference.state, reference.mode));
}

class ExampleThroughCli : public testing::TestWithParam<const char*> {};

// Calculates the example once in process and holds two separate runs of the program against that
// one reference, one for the grid and one for the sweep.
TEST_P(ExampleThroughCli, GridAndSweepAreCalculatesDoubles) {
    const std::string path = examplePath(GetParam());
    const Calculated reference = calculated(studyInputSource(readStudyFile(path)));
    for (const char* output : {"grid", "sweep"}) {
        const ProgramRun run = runStudy({path, "--output", output});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // The std::string makes this a comparison of characters; == on two const char* would
        // compare addresses. The row check that follows admits an empty table in mode Both alone:
        // there the comparison adds 1 and 0 + 1 passes, while in the other modes 0 + 0 fails.
        const NumberTable table = std::string(output) == "grid"
                                      ? gridTable(*reference.state, reference.mode)
                                      : sweepTable(*reference.state, reference.mode);
        // The reference is checked against the stored doubles by the export tests.
        ASSERT_GT(table.rowCount + (reference.mode == StudyMode::Both), 0u);
        expectSameFigures(numberTableCsv(table), run.out);
    }
}

// Takes its cases from kExampleStudies, so a study added to that list is tested here without
// further change.
INSTANTIATE_TEST_SUITE_P(Table, ExampleThroughCli, testing::ValuesIn(kExampleStudies),
                         ByExampleName());

TEST(StudyCli, JsonHoldsCalculatesDoubles) {
    // The fan nozzle ratio 0.5 puts not-a-number figures into the grid.
    const std::string path = examplePath("metric.orvan");
    TableInputSource source = studyInputSource(readStudyFile(path));
    // The same text as in the --set below. The library and the program must get the same override,
    // or the figures compared would belong to two different studies.
    source.texts["epfn"] = "0.5";
    const Calculated reference = calculated(source);

    // Without --output the document holds all three results, so one run serves the checks of
    // sweep, grid and design.
    const ProgramRun run = runStudy({path, "--set", "epfn=0.5", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    expectSameRows(sweepTable(*reference.state, reference.mode), document.at("sweep"));
    expectSameRows(gridTable(*reference.state, reference.mode), document.at("grid"));
    const nlohmann::json& design = document.at("design");
    // The design point is compared by way of its CSV, whose records hold symbol, value and unit in
    // fields 0, 1 and 2.
    const std::vector<CsvRecord> figures = readCsv(designPointCsv(*reference.state));
    // The CSV has a header record that the JSON has not, so entry i of the JSON matches record i +
    // 1.
    ASSERT_EQ(design.size() + 1, figures.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        EXPECT_EQ(design[i].at("symbol"), figures[i + 1][0]);
        EXPECT_TRUE(sameDouble(csvDouble(figures[i + 1][1]), jsonDouble(design[i].at("value"))));
        EXPECT_EQ(design[i].at("unit"), figures[i + 1][2]);
    }
}

// "-" as the study makes the program read standard input, which the second argument of runStudy
// connects to the same file. The outputs are compared as raw text, so the source of the study must
// leave no trace in them.
TEST(StudyCli, StandardInputGivesWhatTheFileGives) {
    const std::string path = examplePath("metric.orvan");
    const ProgramRun fromFile = runStudy({path});
    const ProgramRun fromInput = runStudy({"-"}, path);
    ASSERT_EQ(fromInput.exitStatus, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
}

// Describes one change twice, as options for the program and as an edit of the library's input
// source. The two must stay in step, or the test compares different studies.
struct OverrideCase {
    const char* name;
    std::vector<std::string> options;
    // The same change made to the texts Calculate reads.
    std::function<void(TableInputSource&)> change;
};

class StudyOverride : public testing::TestWithParam<OverrideCase> {};

// Uses three results: the library's before the change, the library's after it, and the program's
// with the options. The last two must agree and the first two must differ.
TEST_P(StudyOverride, ChangesOnlyWhatItNames) {
    const std::string path = examplePath("defaults.orvan");
    TableInputSource source = studyInputSource(readStudyFile(path));
    // Has to be calculated before `change` edits the source, which is the same object for both
    // calculations.
    const std::string unchanged = designPointCsv(*calculated(source).state);
    GetParam().change(source);
    const Calculated reference = calculated(source);

    std::vector<std::string> args{path};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const ProgramRun run = runStudy(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Compares all three results, so an option that disturbed some input besides those it names
    // would show in the figures.
    expectSameFigures(allResultsCsv(reference), run.out);
    // Guards against a case that proves nothing, such as one setting an input to the value it
    // already has. It looks at the design point alone, so a change that reaches only the sweep or
    // the grid fails here.
    EXPECT_NE(designPointCsv(*reference.state), unchanged) << "the override changed nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudyOverride,
    testing::Values(OverrideCase{"MachNumber",
                                 {"--set", "emo=0.7"},
                                 [](TableInputSource& s) { s.texts["emo"] = "0.7"; }},
                    OverrideCase{"TwoInputs",
                                 {"--set", "eto=35", "--set", "ealpha=1.5"},
                                 [](TableInputSource& s) {
                                     s.texts["eto"] = "35";
                                     s.texts["ealpha"] = "1.5";
                                 }},
                    OverrideCase{"ModeAndUnits",
                                 {"--mode", "Both", "--metric"},
                                 [](TableInputSource& s) {
                                     s.texts["cmbCond"] = "Both";
                                     // The texts stay as they are: --metric has the numbers of the
                                     // study taken as metric ones and does not convert them.
                                     s.isMetric = true;
                                 }},
                    OverrideCase{"Model",
                                 {"--model", "cpg"},
                                 [](TableInputSource& s) { s.cycleModel = CycleModel::Cpg; }}),
    ByCaseName());

// --set can be repeated, yet each one takes a single value. If it took all that follows, the path
// here would be read as a second NAME=VALUE and the run would have no study.
TEST(StudyCli, StudyMayFollowASetAmongOptions) {
    const std::string path = examplePath("defaults.orvan");
    const ProgramRun expected = runStudy({path, "--set", "emo=0.7", "--output", "design"});
    const ProgramRun run = runStudy({"--set", "emo=0.7", path, "--output", "design"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, expected.out);
}

struct ExactNumberCase {
    const char* name;
    const char* key;
    // Goes into the written study file as a JSON number, while `typed` goes to the library as
    // text.
    double value;
    // A text of that very double, as a user would type it.
    const char* typed;
};

class StudyNumberThroughCli : public testing::TestWithParam<ExactNumberCase> {};

// Sends the number along two ways, through a study file read by the program and as typed text
// straight to the library. Equal figures show that writing and reading the file lose no bit of it.
TEST_P(StudyNumberThroughCli, CalculatesAsStored) {
    const ExactNumberCase& c = GetParam();
    TableInputSource source = studyInputSource(readStudyFile(examplePath("defaults.orvan")));
    source.texts[c.key] = c.typed;
    const Calculated reference = calculated(source);
    // Lives until the end of the test, and so beyond the run that reads its path.
    const WrittenStudy file(defaultsWith(c.key, c.value));

    const ProgramRun run = runStudy({file.path()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    expectSameFigures(allResultsCsv(reference), run.out);
}

// Both numbers suffer if cut to 15 digits: 0.7000000000000001 would become 0.7, a different
// double, and the largest double would round up to 1.79769313486232e308, which is beyond the range
// of a double.
INSTANTIATE_TEST_SUITE_P(Table, StudyNumberThroughCli,
                         testing::Values(ExactNumberCase{"BeyondFifteenDigits", "emo",
                                                         0.7000000000000001, "0.7000000000000001"},
                                         ExactNumberCase{"LargestDouble", "ehpr",
                                                         std::numeric_limits<double>::max(),
                                                         "1.7976931348623157e308"}),
                         ByCaseName());

// One run that has to fail, with its exit status and the exact text of standard error.
struct FailureCase {
    const char* name;
    // Added after the path of defaults.orvan; an empty list runs the plain study.
    std::vector<std::string> args;
    int exitStatus;
    const char* message;
    // Where standard output goes. The default lets the cases that are not about writing leave it
    // out.
    OutputTarget output = {};
};

// On Linux each write to /dev/full fails with "No space left on device", which gives a full disk
// without filling one.
const OutputTarget kFullDisk{OutputTarget::Kind::File, "/dev/full"};

class StudyCliFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StudyCliFailure, ExitsWithItsStatusAndTheWindowsMessage) {
    std::vector<std::string> args{examplePath("defaults.orvan")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // Standard input is named only because the output target comes after it; /dev/null gives the
    // program an empty one.
    const ProgramRun run = runStudy(args, "/dev/null", GetParam().output);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.err, GetParam().message);
    EXPECT_EQ(run.out, "");
}

// The statuses tell the kinds of failure apart: 1 a refused command line, 2 a refused study, 3 a
// text that is no number, 4 a division by zero, 5 a range Calculate refuses, 6 results that cannot
// be written. Control characters must appear as escapes in the messages. In the C++ literals \x
// takes all hex digits that follow, so the character after \x1b must not be one, as "[" and "o"
// are not.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCliFailure,
    testing::Values(FailureCase{"UnknownOption",
                                {"--colour"},
                                1,
                                "The following argument was not expected: --colour\n"
                                "Run with --help for more information.\n"},
                    FailureCase{
                        "SetWithoutValue",
                        {"--set", "emo"},
                        1,
                        "--set: 'emo' is not NAME=VALUE\nRun with --help for more information.\n"},
                    FailureCase{"ControlCharacterInSetName",
                                {"--set", "e\x1b[2Jmo=1"},
                                1,
                                "--set: 'e\\x1b[2Jmo' is not a number input (egamac, emo, eto, "
                                "eloop1step, ...)\nRun with --help for more information.\n"},
                    FailureCase{"ControlCharacterInMode",
                                {"--mode", "M\x1bo"},
                                1,
                                "--mode: M\\x1bo not in {Mo,Alpha,Both}\nRun with --help for more "
                                "information.\n"},
                    FailureCase{"ControlCharacterInSetValue",
                                {"--set", "emo=0.7\n"},
                                3,
                                "orvan-study: '0.7\\n' is not a valid floating point value\n"},
                    FailureCase{"InvalidNumber",
                                {"--set", "egamac=1,4"},
                                3,
                                "orvan-study: '1,4' is not a valid floating point value\n"},
                    FailureCase{"DivisionByZero",
                                {"--set", "ehpr=0"},
                                4,
                                "orvan-study: Floating point division by zero\n"},
                    // The stations' figures are checked with the study's constants first.
                    FailureCase{"RatioOfSpecificHeatsOfZero",
                                {"--set", "egamac=0"},
                                2,
                                "orvan-study: \"" ORVAN_EXAMPLES_DIR
                                "/defaults.orvan\": the station data fail the Engine data "
                                "checks: These station values give the low-pressure compressor "
                                "polytropic efficiency no finite value (Floating point division "
                                "by zero).\n"},
                    // Past the window's checks, Calculate's own refusals of a range.
                    FailureCase{"CapacityRefusal",
                                {"--unchecked", "--set", "eloop2step=0.001"},
                                5,
                                "orvan-study: The Mach range asks for 1001 points; at most 100 are "
                                "possible. Choose a larger step.\n"},
                    FailureCase{"ZeroStep",
                                {"--unchecked", "--set", "eloop2step=0"},
                                5,
                                "orvan-study: The Mach range has a step of 0; choose a step above "
                                "0.\n"},
                    FailureCase{"ResultsToAFullDisk",
                                {},
                                6,
                                "orvan-study: cannot write to standard output: No space left on "
                                "device.\n",
                                kFullDisk},
                    FailureCase{"ResultsToAClosedOutput",
                                {"--output", "design"},
                                6,
                                "orvan-study: cannot write to standard output: Bad file "
                                "descriptor.\n",
                                {OutputTarget::Kind::Closed, ""}},
                    FailureCase{"HelpToAFullDisk",
                                {"--help"},
                                6,
                                "orvan-study: cannot write to standard output: No space left on "
                                "device.\n",
                                kFullDisk}),
    ByCaseName());

// A file that cannot be opened shares status 2 with a study whose content is refused; the system's
// reason stands at the end of the message.
TEST(StudyCli, BadStudyFileExitsWithTwo) {
    const ProgramRun run = runStudy({"/nonexistent/study.orvan"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "orvan-study: \"/nonexistent/study.orvan\": cannot be opened: No such file "
                       "or directory.\n");
}

// One entry put into the default study so that the file is refused, with the control characters in
// either the key or the value.
struct ShownStudyCase {
    const char* name;
    const char* key;
    // A JSON value rather than a string, since one case stores a number and the other a text.
    nlohmann::ordered_json value;
    // What follows the file's name in the message.
    const char* problem;
};

class StudyCliShownStudy : public testing::TestWithParam<ShownStudyCase> {};

// The file holds the raw characters, and the message has to show them as visible escapes, so that
// a study from elsewhere cannot send control sequences to the user's terminal.
TEST_P(StudyCliShownStudy, ShowsControlCharactersAsEscapes) {
    const WrittenStudy file(defaultsWith(GetParam().key, GetParam().value));
    const ProgramRun run = runStudy({file.path()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "orvan-study: \"" + file.path() + "\": " + GetParam().problem + "\n");
}

// The first case is refused for its key, whatever the value. The second shows that a choice is not
// trimmed: "Mo" followed by a line end is not taken as "Mo".
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCliShownStudy,
    testing::Values(ShownStudyCase{"InAKey", "e\x1b[2Jmo", 0.8,
                                   "\"e\\x1b[2Jmo\" is not a key of a study file."},
                    ShownStudyCase{"InAChoice", "cmbCond", "Mo\r\n",
                                   "\"cmbCond\" must be one of \"Mo\", \"Alpha\", \"Both\", not "
                                   "\"Mo\\r\\n\"."}),
    ByCaseName());

struct BadStudyPathCase {
    const char* name;
    // Passed to the program as its sole argument, so the failure can come from nothing but the
    // path.
    std::string path;
    // The whole of standard error. A std::string, as the folder's message is joined at run time.
    std::string message;
};

class StudyCliBadStudyPath : public testing::TestWithParam<BadStudyPathCase> {};

TEST_P(StudyCliBadStudyPath, ExitsWithTwoAndSaysWhy) {
    const ProgramRun run = runStudy({GetParam().path});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, GetParam().message);
}

// The line break in the name is shown as \n, which keeps the message on one line. A folder gets a
// message of its own instead of a system error from opening or reading it.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCliBadStudyPath,
    testing::Values(BadStudyPathCase{"NewlineInTheName", "/nonexistent/a\nb.orvan",
                                     "orvan-study: \"/nonexistent/a\\nb.orvan\": cannot be "
                                     "opened: No such file or directory.\n"},
                    BadStudyPathCase{"Folder", ORVAN_EXAMPLES_DIR,
                                     "orvan-study: \"" + std::string(ORVAN_EXAMPLES_DIR) +
                                         "\": is a folder, not a study file.\n"}),
    ByCaseName());

} // namespace
