// orvan-study --output sensitivity against the library's studySensitivity for the same study,
// bit for bit, a kink among them; failures as the other outputs fail.

#include "analysis/Sensitivity.h"
#include "analysis/SensitivityOutput.h"
#include "engine/NumberText.h"
#include "results/CsvWriter.h"
#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// One row of kCases. The settings reach the study by two routes, as --set options through
// argumentsOf and directly into its numbers through libraryTable, so program and library work on
// the same inputs. The flag `kink` is what the JSON test expects of the table, not something
// passed to either side.
struct SensitivityCase {
    const char* name;
    const char* example;
    std::vector<std::string> settings; // NAME=VALUE
    bool kink = false;                 // whether the study has one
};

// The defaults with the core nozzle exactly at the edge of choking (see SensitivityTest).
std::string nozzleAtEdge() {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    const auto exitRatio =
        std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), "P0/P9");
    // The figures stand in the order of kSensitivityFigures, so the position of the name is the
    // index of its value. "P0/P9" has to be among the names, as the search result is used without
    // a check.
    const double choked = figuresAtDesignPoint(study)[exitRatio - kSensitivityFigures.begin()];
    // The study's own epn is scaled by the ratio just calculated. It is returned as NAME=VALUE
    // text because program and library then both read the number from the same characters.
    return "epn=" + csvNumber(study.numbers.at("epn") * choked);
}

// nozzleAtEdge runs while this array is initialised, before main, so the defaults are read and
// calculated even when the NozzleAtEdge tests are filtered out.
const SensitivityCase kCases[] = {
    {"Defaults", "defaults.orvan", {}},
    {"MetricAtRest", "metric.orvan", {"emo=0", "eto=0"}},
    {"NozzleAtEdge", "defaults.orvan", {nozzleAtEdge()}, true},
};

// The study file comes first and each setting gets a --set of its own: MetricAtRest ends in `--set
// emo=0 --set eto=0`.
std::vector<std::string> argumentsOf(const SensitivityCase& c, const char* format) {
    std::vector<std::string> args{examplePath(c.example), "--output", "sensitivity", "--format",
                                  format};
    for (const std::string& setting : c.settings)
        args.insert(args.end(), {"--set", setting});
    return args;
}

SensitivityTable libraryTable(const SensitivityCase& c) {
    Study study = readStudyFile(examplePath(c.example));
    for (const std::string& setting : c.settings) {
        // The text is cut at the first equals sign: "emo=0" gives the key "emo" and the number 0.
        const auto equals = setting.find('=');
        study.numbers[setting.substr(0, equals)] = parseFloatText(setting.substr(equals + 1), ".");
    }
    // argumentsOf never passes --unchecked, so the library is asked for the window's check too.
    return studySensitivity(study, StudyCheck::Window);
}

class SensitivityThroughCli : public testing::TestWithParam<SensitivityCase> {};

TEST_P(SensitivityThroughCli, JsonHoldsTheLibrarysDoubles) {
    const SensitivityTable table = libraryTable(GetParam());
    const ProgramRun run = runStudy(argumentsOf(GetParam(), "json"));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);

    const nlohmann::json& figures = document.at("figures");
    // The sizes are asserted before each loop because the loops index the document and the table
    // by the same positions.
    ASSERT_EQ(figures.size(), kSensitivityFigures.size());
    for (std::size_t q = 0; q < figures.size(); ++q) {
        EXPECT_EQ(figures[q].at("name"), kSensitivityFigures[q]);
        EXPECT_TRUE(sameDouble(table.figures[q], jsonDouble(figures[q].at("value"))));
    }
    const nlohmann::json& inputs = document.at("inputs");
    ASSERT_EQ(inputs.size(), table.inputs.size());
    // Counts the kinks met so far and is also the index of the next entry expected in the
    // document's "kinks" list.
    std::size_t kinks = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const SensitivityInput& input = table.inputs[i];
        EXPECT_EQ(inputs[i].at("key"), input.key);
        EXPECT_EQ(inputs[i].at("caption"), input.caption);
        EXPECT_EQ(inputs[i].at("measure"), measureName(input.measure));
        EXPECT_EQ(inputs[i].at("sides"), sidesName(input.sides));
        EXPECT_TRUE(sameDouble(input.step, jsonDouble(inputs[i].at("step"))));
        const nlohmann::json& values = inputs[i].at("values");
        ASSERT_EQ(values.size(), kSensitivityFigures.size());
        for (std::size_t q = 0; q < values.size(); ++q) {
            EXPECT_TRUE(sameDouble(table.at(i, q).value, jsonDouble(values[q])))
                << input.key << " on " << kSensitivityFigures[q];
            if (!table.at(i, q).kink)
                continue;
            // The list has to follow the table input by input and, within an input, figure by
            // figure: the first kink met is compared with entry 0, the next with entry 1. If the
            // list is too short, at() throws and the test fails.
            const nlohmann::json& kink = document.at("kinks").at(kinks++);
            EXPECT_EQ(kink.at("key"), input.key);
            EXPECT_EQ(kink.at("figure"), kSensitivityFigures[q]);
            EXPECT_TRUE(sameDouble(table.at(i, q).below, jsonDouble(kink.at("below"))));
            EXPECT_TRUE(sameDouble(table.at(i, q).above, jsonDouble(kink.at("above"))));
        }
    }
    // Catches entries left over in the list, which the loop above would never look at.
    EXPECT_EQ(document.at("kinks").size(), kinks);
    // Keeps the cases honest: if NozzleAtEdge lost its kink, the comparisons of below and above
    // would be skipped without a failure.
    EXPECT_EQ(kinks > 0, GetParam().kink);
}

TEST_P(SensitivityThroughCli, CsvHoldsTheLibrarysDoubles) {
    std::ostringstream library;
    // The library's table goes through writeSensitivity into a string, and expectSameFigures
    // compares the two texts instead of a plain string comparison.
    writeSensitivity(libraryTable(GetParam()), ResultFormat::Csv, library);
    const ProgramRun run = runStudy(argumentsOf(GetParam(), "csv"));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectSameFigures(library.str(), run.out);
}

INSTANTIATE_TEST_SUITE_P(Table, SensitivityThroughCli, testing::ValuesIn(kCases), ByCaseName());

// A study that cannot be calculated fails with the status and message the design point gives.
struct FailingStudy {
    const char* name;
    std::vector<std::string> args;
};

class SensitivityCliFailure : public testing::TestWithParam<FailingStudy> {};

// The expected status and message come from a second run of the program with --output design, so
// this test holds no wording of its own to keep up to date.
TEST_P(SensitivityCliFailure, FailsAsTheDesignPointFails) {
    std::vector<std::string> args{examplePath("defaults.orvan")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // Copied before either --output is added, so the two runs differ in that option alone.
    std::vector<std::string> design = args;
    design.insert(design.end(), {"--output", "design"});
    args.insert(args.end(), {"--output", "sensitivity"});
    const ProgramRun expected = runStudy(design);
    const ProgramRun run = runStudy(args);
    // A study that calculated would make the comparison pointless, so the design run has to fail
    // first.
    ASSERT_NE(expected.exitStatus, 0);
    EXPECT_EQ(run.exitStatus, expected.exitStatus);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(run.out, "");
}

// RangeRefused passes --unchecked, so its failure is one that remains with the check off.
// CheckRefused sets emo to 1.5, above the 1 its check accepts.
INSTANTIATE_TEST_SUITE_P(Table, SensitivityCliFailure,
                         testing::Values(FailingStudy{"ModelFault", {"--set", "ehpr=0"}},
                                         FailingStudy{"RangeRefused",
                                                      {"--unchecked", "--set", "eloop2step=0.001"}},
                                         FailingStudy{"CheckRefused", {"--set", "emo=1.5"}}),
                         ByCaseName());

// The study is compared with itself, so the refusal has to come from the options and not from a
// difference between two studies.
TEST(SensitivityCli, IsOfTheStudyAlone) {
    const std::string path = examplePath("defaults.orvan");
    const ProgramRun compared = runStudy({path, "--compare", path, "--output", "sensitivity"});
    EXPECT_EQ(compared.exitStatus, 1);
    EXPECT_EQ(compared.err, "orvan-study: --output sensitivity writes the effects of the study's "
                            "own inputs, not a comparison; leave out --compare.\n");
    const ProgramRun swept =
        runStudy({path, "--sweep", "emo=0.5:0.7:0.1", "--output", "sensitivity"});
    EXPECT_EQ(swept.exitStatus, 1);
    EXPECT_NE(swept.err.find("not --output sensitivity"), std::string::npos) << swept.err;
    EXPECT_EQ(swept.out, "");
}

} // namespace
