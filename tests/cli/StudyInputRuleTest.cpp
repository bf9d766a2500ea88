// One rule for a study's inputs, whether they come in a study file, through orvan-study's --set or
// through its --sweep: a value the window's checks would replace and station data the Engine data
// checks refuse are refused by key, with exit status 2 and nothing written. With the opt-out
// (StudyCheck::ModelOnly, --unchecked) the window's ranges are skipped, the station data still
// checked.

#include "results/ResultExport.h"
#include "study/InputSweep.h"
#include "study/StudyChecks.h"
#include "study/StudyFile.h"

#include "engine/NumberText.h"
#include "support/Examples.h"
#include "support/StudyCliRun.h"
#include "support/StudyErrorMessage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct RuleCase {
    const char* name;
    const char* key;
    double value;
    // The message after the study's name: "<name>": <problem>.
    std::string problem;
    // orvan-study's exit status with --unchecked: 0 where the model calculates past the window's
    // ranges, 2 where the study stays refused, Calculate's own status where it refuses.
    int uncheckedExit;
};

std::string messageOf(const std::string& studyName, const std::string& problem) {
    return StudyFileError::quoted(studyName) + ": " + problem;
}

std::string settingOf(const RuleCase& c) {
    return std::string(c.key) + "=" + formatRoundTrip(c.value, ".");
}

class StudyInputRule : public testing::TestWithParam<RuleCase> {};

TEST_P(StudyInputRule, RefusesTheStudyFileByKey) {
    const RuleCase& c = GetParam();
    const std::string file = defaultsWith(c.key, c.value);
    EXPECT_EQ(studyErrorMessage([&] { readStudy(file, "rule.orvan"); }),
              messageOf("rule.orvan", c.problem));
    const std::string unchecked =
        studyErrorMessage([&] { readStudy(file, "rule.orvan", StudyCheck::ModelOnly); });
    EXPECT_EQ(unchecked, c.uncheckedExit == 2 ? messageOf("rule.orvan", c.problem) : "(no error)");
}

TEST_P(StudyInputRule, RefusesTheFileAndTheSettingInOrvanStudy) {
    const RuleCase& c = GetParam();
    const WrittenStudy file(defaultsWith(c.key, c.value));
    const std::string defaults = examplePath("defaults.orvan");
    const struct {
        std::vector<std::string> args;
        std::string studyName;
    } runs[] = {{{file.path()}, file.path()}, {{defaults, "--set", settingOf(c)}, defaults}};
    for (const auto& refused : runs) {
        const ProgramRun run = runStudy(refused.args);
        EXPECT_EQ(run.exitStatus, 2) << refused.studyName;
        EXPECT_EQ(run.err, "orvan-study: " + messageOf(refused.studyName, c.problem) + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_P(StudyInputRule, UncheckedCalculatesPastTheWindowsRangesOnly) {
    const RuleCase& c = GetParam();
    const std::string defaults = examplePath("defaults.orvan");
    const ProgramRun run =
        runStudy({defaults, "--unchecked", "--set", settingOf(c), "--output", "design"});
    ASSERT_EQ(run.exitStatus, c.uncheckedExit) << run.err;
    if (c.uncheckedExit == 2)
        EXPECT_EQ(run.err, "orvan-study: " + messageOf(defaults, c.problem) + "\n");
    if (c.uncheckedExit != 0)
        return;
    Study study = readStudyFile(defaults);
    study.numbers[c.key] = c.value;
    const Calculated reference = calculated(studyInputSource(study));
    expectSameFigures(designPointCsv(*reference.state), run.out);
}

// The fan's temperature ratio has the compressor's efficiency in its exponent's denominator:
// Pt2.5 a rounding above Pt2 makes that efficiency about 1e-300 (see StationChecksTest).
const double kPressureJustAboveInlet = 14.7 * (1 + std::numeric_limits<double>::epsilon());

INSTANTIATE_TEST_SUITE_P(
    Table, StudyInputRule,
    testing::Values(
        RuleCase{"MachNumberAboveOne", "emo", 1.5, "\"emo\" must be a number from 0 to 1, not 1.5.",
                 0},
        RuleCase{"BypassRatioAboveItsRange", "ealpha", 3,
                 "\"ealpha\" must be a number from 0.3 to 2.1, not 3.", 0},
        RuleCase{"NozzleRatioAboveOne", "epn", 1.02,
                 "\"epn\" must be a number from 0 to 1, not 1.02.", 0},
        RuleCase{"RangeOfMorePointsThanAnAxisHolds", "eloop2step", 0.001,
                 "\"eloop2step\" must be a step above 0 that gives at most 100 points from 0 to 1 "
                 "(the window would put 0.0101010101010101), not 0.001.",
                 5},
        RuleCase{"EqualCompressorPressures", "lpt25", 14.7,
                 "\"lpt25\" fails the Engine data checks: Pt2.5 must differ from Pt2: equal "
                 "pressures give the low-pressure compressor no efficiency.",
                 2},
        RuleCase{"PressureOfZero", "lpt4", 0,
                 "\"lpt4\" fails the Engine data checks: Pt4 must be above 0 psia, not 0.", 2},
        RuleCase{"TemperatureBelowAbsoluteZero", "ltt3", -500,
                 "\"ltt3\" fails the Engine data checks: Tt3 must be above absolute zero, -458.69 "
                 "F as the model counts it in British units, not -500.",
                 2},
        RuleCase{"FigureOfSeveralStations", "lpt25", kPressureJustAboveInlet,
                 "the station data fail the Engine data checks: These station values give the "
                 "fan temperature ratio no finite value (Floating point overflow).",
                 2}),
    ByCaseName());

// The station data are checked with the study's own constants: the same stations pass in the
// example and fail where a constant makes a figure of them none.
TEST(StudyInputRule, ChecksStationsWithTheStudysConstants) {
    EXPECT_EQ(studyErrorMessage([] { readStudy(defaultsWith("egamac", 1), "rule.orvan"); }),
              "\"rule.orvan\": the station data fail the Engine data checks: These station "
              "values give the fan temperature ratio no finite value (Invalid floating point "
              "operation).");
}

TEST(StudyInputRule, NoStudyFileHoldsANumberThatIsNotFiniteOrAnEmptyName) {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    const auto refusal = [](const Study& changed) {
        return studyErrorMessage([&] { writeStudy(changed, "out.orvan"); });
    };
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        Study changed = study;
        changed.numbers["ehpr"] = value;
        EXPECT_EQ(refusal(changed), "\"out.orvan\": \"ehpr\" must be a finite number, not " +
                                        formatRoundTrip(value, ".") + ".");
        EXPECT_EQ(studyErrorMessage(
                      [&] { checkStudyInputs(changed, "out.orvan", StudyCheck::ModelOnly); }),
                  refusal(changed));
    }
    study.engine.clear();
    EXPECT_EQ(refusal(study),
              "\"out.orvan\": \"engine\" must name the engine in a text, not \"\".");
}

// A sweep's values pass the rule, each as --set with it would, before the first is calculated.
TEST(StudyInputRule, SweepPastTheWindowsRangeRunsOnlyUnchecked) {
    const std::string defaults = examplePath("defaults.orvan");
    const ProgramRun refused = runStudy({defaults, "--sweep", "emo=0.9:1.3:0.2"});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err, "orvan-study: emo=1.1: " +
                               messageOf(defaults, "\"emo\" must be a number from 0 to 1, not "
                                                   "1.1.") +
                               "\n");
    EXPECT_EQ(refused.out, "");

    const ProgramRun run = runStudy({defaults, "--unchecked", "--sweep", "emo=0.9:1.3:0.2"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    Study study = readStudyFile(defaults);
    std::vector<SweptDesignPoint> designs;
    for (const double mach : sweepValues(*readInputSweep("emo=0.9:1.3:0.2").sweep)) {
        study.numbers["emo"] = mach;
        const Calculated reference = calculated(studyInputSource(study));
        designs.push_back({mach, designPointValues(*reference.state)});
    }
    expectSameFigures(sweptDesignPointsCsv("emo", designs, false), run.out);
}

} // namespace
