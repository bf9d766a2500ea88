// orvan-study --sweep and --list-inputs run as a user runs them: each value's design point and
// sweep read back to the very doubles the library's Calculate stores with the input at that
// value, a sweep that cannot run refuses as the same --set would, and the list of inputs holds
// every number key of a study once with the default study's values.

#include "results/CsvWriter.h"
#include "results/ResultExport.h"
#include "study/InputSweep.h"
#include "study/StudyFile.h"

#include "engine/NumberText.h"
#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

// Calculates each case twice, once in process through sweptByLibrary and once as a run of
// orvan-study, and compares the figures of the two. Sweeps that are refused go through two further
// tables: one spells out the whole message, the other derives it from a --set run with the same
// value. The two tests of --list-inputs at the end need no study argument; the first holds the CSV
// against kStudyKeys and defaults.orvan, the second holds the JSON against that CSV.
struct SweepCase {
    const char* name;
    const char* study;
    std::string sweep; // NAME=START:END:STEP
};

// The study of `c` calculated by the library at each value of its sweep.
struct SweptByLibrary {
    // The part of the sweep text before "=", such as emo. It heads the added CSV column and names
    // the member that holds the input in the JSON.
    std::string key;
    bool metric = false;
    // In the order of sweepValues; the JSON test finds a point by its position here.
    std::vector<SweptDesignPoint> designs;
    // A single header record, then the rows of the first value, those of the second, and so on.
    std::vector<CsvRecord> sweepRows; // each led by its value
};

// Puts one sweep value after another into the same input source and runs a full calculation for
// each, so that nothing but the swept key differs between two passes.
SweptByLibrary sweptByLibrary(const SweepCase& c) {
    // The result is dereferenced at once, so a case used here must hold a sweep that can be read.
    // Sweeps meant to be refused belong in the tables of StudySweepFailure and
    // StudySweepRefusedValue.
    const InputSweep sweep = *readInputSweep(c.sweep).sweep;
    TableInputSource source = studyInputSource(readStudyFile(examplePath(c.study)));
    SweptByLibrary swept{sweep.key, source.isMetric, {}, {}};
    for (double value : sweepValues(sweep)) {
        // The source holds its inputs as texts, so the value has to survive the way through text;
        // a shorter form could read back as a neighbouring double and shift the figures compared
        // later.
        source.texts[sweep.key] = formatRoundTrip(value, ".");
        const Calculated reference = calculated(source);
        swept.designs.push_back({value, designPointValues(*reference.state)});
        // Written as CSV and read back, so that each row is a list of text fields to which the
        // swept input can be added in front.
        const std::vector<CsvRecord> rows =
            readCsv(numberTableCsv(sweepTable(*reference.state, reference.mode)));
        // Each calculation brings its own header. The first one is kept, with the key put before
        // its first column, and the others are dropped.
        if (swept.sweepRows.empty()) {
            swept.sweepRows.push_back(rows.front());
            swept.sweepRows.back().insert(swept.sweepRows.back().begin(), sweep.key);
        }
        // Starts at 1 because record 0 is the header. For emo=0.5:0.9:0.1 the rows led by 0.5 come
        // first, then those led by 0.6.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            swept.sweepRows.push_back(rows[r]);
            swept.sweepRows.back().insert(swept.sweepRows.back().begin(), csvNumber(value));
        }
    }
    return swept;
}

// The reverse of readCsv: turns the records extended by sweptByLibrary into CSV text again, the
// form in which expectSameFigures takes both of its sides.
std::string csvText(const std::vector<CsvRecord>& records) {
    std::string text;
    CsvWriter csv(text);
    for (const CsvRecord& record : records) {
        for (const std::string& field : record)
            csv.text(field);
        csv.endRecord();
    }
    return text;
}

class StudySweepThroughCli : public testing::TestWithParam<SweepCase> {};

// Passes no --output, so this also fixes the design point as what a sweep writes by default.
TEST_P(StudySweepThroughCli, DesignPointsAreCalculatesAtEachValue) {
    const SweptByLibrary swept = sweptByLibrary(GetParam());
    const ProgramRun run = runStudy({examplePath(GetParam().study), "--sweep", GetParam().sweep});
    // Stops here on a failed run and shows its error text, rather than comparing figures with an
    // output that holds none.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectSameFigures(sweptDesignPointsCsv(swept.key, swept.designs, swept.metric), run.out);
}

TEST_P(StudySweepThroughCli, SweepsAreCalculatesAtEachValue) {
    const SweptByLibrary swept = sweptByLibrary(GetParam());
    const ProgramRun run =
        runStudy({examplePath(GetParam().study), "--sweep", GetParam().sweep, "--output", "sweep"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    expectSameFigures(csvText(swept.sweepRows), run.out);
}

// The JSON lists the design figures flat, one object for each pair of value and figure, with the
// swept input repeated in each object.
TEST_P(StudySweepThroughCli, JsonHoldsTheSameFigures) {
    const SweptByLibrary swept = sweptByLibrary(GetParam());
    const ProgramRun run = runStudy({examplePath(GetParam().study), "--sweep", GetParam().sweep,
                                     "--output", "design", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json design = nlohmann::json::parse(run.out).at("design");
    ASSERT_EQ(design.size(), swept.designs.size() * kDesignPointFigures.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        // With n figures to a design point, entries 0 to n-1 belong to the first value and entry n
        // is the first figure of the second: the quotient picks the value, the remainder the
        // figure. The size check above keeps both indices in range.
        const SweptDesignPoint& point = swept.designs[i / kDesignPointFigures.size()];
        // get<double> throws unless the input is a JSON number, so an input written as a string
        // fails the test.
        EXPECT_TRUE(sameDouble(point.input, design[i].at(swept.key).get<double>()));
        EXPECT_TRUE(sameDouble(point.values[i % kDesignPointFigures.size()],
                               jsonDouble(design[i].at("value"))));
    }
}

// The cases cover rising and falling sweeps: 40:80:5 gives nine values, 1720:1500:-55 gives five
// (1720, 1665, 1610, 1555, 1500). Sweeping eloop2step changes the step of the Mach range itself,
// so the number of sweep rows can differ from one value to the next.
INSTANTIATE_TEST_SUITE_P(
    Table, StudySweepThroughCli,
    testing::Values(SweepCase{"MachNumber", "defaults.orvan", "emo=0.5:0.9:0.1"},
                    SweepCase{"StationPressure", "defaults.orvan", "lpt25=40:80:5"},
                    SweepCase{"StationTemperatureDownwards", "metric.orvan", "ltt4=1720:1500:-55"},
                    SweepCase{"RangeStepWithinCapacity", "metric.orvan", "eloop2step=0.1:0.5:0.2"}),
    ByCaseName());

struct SweepFailureCase {
    const char* name;
    // Follows the path of defaults.orvan, which the test puts first.
    std::vector<std::string> args;
    int exitStatus;
    // The whole of standard error, compared for equality. A std::string, since some messages
    // contain a path built at run time.
    std::string message;
};

class StudySweepFailure : public testing::TestWithParam<SweepFailureCase> {};

TEST_P(StudySweepFailure, ExitsWithItsStatusAndSaysWhy) {
    std::vector<std::string> args{examplePath("defaults.orvan")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramRun run = runStudy(args);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.err, GetParam().message);
    // A refused sweep leaves standard output empty, so a script reading it gets no partial table.
    EXPECT_EQ(run.out, "");
}

// Ends the messages of refused command lines. It starts with a line break because it is appended
// directly to the sentence before it.
const std::string kRunWithHelp = "\nRun with --help for more information.\n";

// Status 1 stands for a refused command line, 2 for station data that fail the checks. The limit
// on values counts both ends: 0 to 20000 in steps of 10 is 20000 / 10 + 1 = 2001. The case with
// the equal pressures is named by emo=0.5, the first value of the sweep, although lpt25 is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Table, StudySweepFailure,
    testing::Values(
        SweepFailureCase{"ZeroStep",
                         {"--sweep", "emo=0:1:0"},
                         1,
                         "--sweep: 'emo=0:1:0' has a STEP of 0; choose a step that leads to "
                         "END." +
                             kRunWithHelp},
        SweepFailureCase{"StepAwayFromTheEnd",
                         {"--sweep", "emo=0:1:-0.1"},
                         1,
                         "--sweep: 'emo=0:1:-0.1' steps away from END; give STEP the sign of END "
                         "- START." +
                             kRunWithHelp},
        SweepFailureCase{"MoreThanAThousandValues",
                         {"--sweep", "ehpr=0:20000:10"},
                         1,
                         "--sweep: 'ehpr=0:20000:10' asks for 2001 values; at most 1000 are "
                         "possible. Choose a larger STEP." +
                             kRunWithHelp},
        SweepFailureCase{"NoNumberInput",
                         {"--sweep", "chart1y=0:1:1"},
                         1,
                         "--sweep: 'chart1y' is not a number input (orvan-study --list-inputs "
                         "lists them)" +
                             kRunWithHelp},
        SweepFailureCase{"WithCompare",
                         {"--sweep", "emo=0:1:0.5", "--compare", examplePath("defaults.orvan")},
                         1,
                         "--compare excludes --sweep" + kRunWithHelp},
        // The station data are checked with the first value even where the swept input does
        // not enter their checks.
        SweepFailureCase{"StationsRefusedWithAnotherInputSwept",
                         {"--set", "lpt25=14.7", "--sweep", "emo=0.5:0.6:0.1"},
                         2,
                         "orvan-study: emo=0.5: \"" + examplePath("defaults.orvan") +
                             "\": \"lpt25\" fails the Engine data checks: Pt2.5 must differ "
                             "from Pt2: equal pressures give the low-pressure compressor no "
                             "efficiency.\n"},
        SweepFailureCase{"WithTheGrid",
                         {"--sweep", "emo=0:1:0.5", "--output", "grid"},
                         1,
                         "orvan-study: --sweep writes the design point (--output design, its "
                         "default) or the sweep (--output sweep) at each value, not --output "
                         "grid.\n"}),
    ByCaseName());

// A value that the checks or Calculate refuse fails as --set with that value does, named by it.
struct RefusedValueCase {
    const char* name;
    // Has to pass through the refused value, with accepted values before it.
    const char* sweep;
    // Serves both as the argument of --set and as the text expected in the sweep's message, so it
    // must be spelled as the program prints the value.
    const char* refusedSetting;
};

class StudySweepRefusedValue : public testing::TestWithParam<RefusedValueCase> {};

TEST_P(StudySweepRefusedValue, FailsAsTheSameSetting) {
    const std::string path = examplePath("defaults.orvan");
    const ProgramRun set = runStudy({path, "--set", GetParam().refusedSetting});
    // Without a refusal here there would be no message to compare with, and the substr below needs
    // an error text at least as long as the prefix.
    ASSERT_NE(set.exitStatus, 0);
    const ProgramRun run = runStudy({path, "--sweep", GetParam().sweep});
    EXPECT_EQ(run.exitStatus, set.exitStatus);
    const std::string prefix = "orvan-study: ";
    // The setting goes between the program's name and the rest of the message: "orvan-study: X"
    // from --set emo=1.2 becomes "orvan-study: emo=1.2: X".
    EXPECT_EQ(run.err, prefix + GetParam().refusedSetting + ": " + set.err.substr(prefix.size()));
    // Stays empty although the sweep has accepted values before the refused one, such as 0.8 and 1
    // before 1.2.
    EXPECT_EQ(run.out, "");
}

// Each sweep meets its refused value after the first: 10, then 14.7; 0.8, 1, then 1.2; 0.05,
// 0.038, 0.026, 0.014, then 0.002.
INSTANTIATE_TEST_SUITE_P(
    Table, StudySweepRefusedValue,
    testing::Values(RefusedValueCase{"FaultOnEqualPressures", "lpt25=10:20:4.7", "lpt25=14.7"},
                    RefusedValueCase{"MachNumberAboveOne", "emo=0.8:1.2:0.2", "emo=1.2"},
                    RefusedValueCase{"RangeOverCapacity", "eloop2step=0.05:0.002:-0.012",
                                     "eloop2step=0.002"}),
    ByCaseName());

TEST(StudyInputList, ListsEveryNumberInputOnceWithTheDefaultStudysValues) {
    const ProgramRun run = runStudy({"--list-inputs"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<CsvRecord> records = readCsv(run.out);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), (CsvRecord{"Key", "Meaning", "British unit", "Metric unit",
                                          "British default", "Metric default"}));
    const Study defaults = readStudyFile(examplePath("defaults.orvan"));
    // Views into the first fields of `records`, which is const and outlives them.
    std::vector<std::string_view> listed;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& input = records[r];
        // The checks below index fields 0 to 5, so a record of another length has to end the test
        // here.
        ASSERT_EQ(input.size(), 6u) << "record " << r;
        listed.push_back(input[0]);
        EXPECT_FALSE(input[1].empty()) << input[0];
        // at() throws for a key that defaults.orvan does not hold as a number, so a listed key
        // unknown to the study fails too.
        EXPECT_TRUE(sameDouble(defaults.numbers.at(input[0]), csvDouble(input[4]))) << input[0];
        // The unit switch writes its own default where the unit changes, and only there.
        EXPECT_EQ(input[2] == input[3], csvDouble(input[4]) == csvDouble(input[5])) << input[0];
    }
    std::vector<std::string_view> numberKeys;
    for (const StudyKey& key : kStudyKeys)
        if (key.kind == StudyValueKind::Number)
            numberKeys.push_back(key.name);
    // Equality of the two vectors covers missing keys, repeated keys and the order of kStudyKeys
    // at once.
    EXPECT_EQ(listed, numberKeys);
}

TEST(StudyInputList, JsonListsWhatTheCsvLists) {
    const std::vector<CsvRecord> records = readCsv(runStudy({"--list-inputs"}).out);
    const ProgramRun run = runStudy({"--list-inputs", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json inputs = nlohmann::json::parse(run.out).at("inputs");
    // The CSV has a header record on top of its inputs, hence the 1 here and the i + 1 below.
    ASSERT_EQ(inputs.size() + 1, records.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const CsvRecord& record = records[i + 1];
        EXPECT_EQ(inputs[i].at("key"), record[0]);
        EXPECT_EQ(inputs[i].at("meaning"), record[1]);
        EXPECT_EQ(inputs[i].at("unit").at("british"), record[2]);
        EXPECT_EQ(inputs[i].at("unit").at("metric"), record[3]);
        EXPECT_TRUE(sameDouble(csvDouble(record[4]), inputs[i].at("default").at("british")));
        EXPECT_TRUE(sameDouble(csvDouble(record[5]), inputs[i].at("default").at("metric")));
    }
}

} // namespace
