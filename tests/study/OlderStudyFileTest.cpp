// Study files written before a key existed: a key the file lacks has its default, in the unit
// system the file sets, and the study is written back with every key.

#include "study/NumberInputs.h"
#include "study/StudyFile.h"

#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/Examples.h"
#include "support/StudyErrorMessage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

std::string without(const std::string& text, const std::string& key) {
    Json study = Json::parse(text);
    EXPECT_EQ(study.erase(key), 1u) << key;
    return study.dump(4);
}

// Every key a study file may lack: the engine's name and the inputs (those left out at their
// default, as the cycle model, the example lacks already).
std::vector<std::string> keysOfAStudy() {
    std::vector<std::string> keys{std::string(kEngineKey)};
    for (const StudyKey& key : kStudyKeys)
        if (!key.omittedAtDefault)
            keys.emplace_back(key.name);
    return keys;
}

std::string keyName(const testing::TestParamInfo<std::string>& info) {
    return nameOfText(info.param);
}

class KeyLacking : public testing::TestWithParam<std::string> {};

// The defaults example holds the defaults of a fresh window (StudyFile's
// DefaultsExampleHoldsTheWindowsDefaultTexts): without any one key it is the same study, and it is
// written back as the very bytes of the example.
TEST_P(KeyLacking, FromTheDefaultsExampleGivesTheExampleBack) {
    const std::string example = exampleText("defaults.orvan");
    EXPECT_EQ(writeStudy(readStudy(without(example, GetParam()), "older.orvan")), example);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyLacking, testing::ValuesIn(keysOfAStudy()), keyName);

class MetricKeyLacking : public testing::TestWithParam<std::string> {};

// A metric study lacking an input Calculate reads has the default the unit switch writes in
// metric units (tests/support/DefaultInputs.h): 20 km, not 30.
TEST_P(MetricKeyLacking, HasTheMetricDefault) {
    const std::string metricStudy = defaultsWith(std::string(kMetricKey), true);
    const TableInputSource read =
        studyInputSource(readStudy(without(metricStudy, GetParam()), "older.orvan"));
    EXPECT_TRUE(read.isMetric);
    EXPECT_EQ(read.text(GetParam()), metricDefaultInputs().text(GetParam()));
}

std::vector<std::string> keysCalculateReads() {
    std::vector<std::string> keys;
    for (const auto& [key, text] : metricDefaultInputs().texts)
        keys.push_back(key);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(EveryInputCalculateReads, MetricKeyLacking,
                         testing::ValuesIn(keysCalculateReads()), keyName);

TEST(OlderStudyFile, OfItsVersionAloneIsTheDefaultStudy) {
    EXPECT_EQ(writeStudy(readStudy("{\"version\": 1}", "older.orvan")),
              exampleText("defaults.orvan"));
    const TableInputSource metric =
        studyInputSource(readStudy("{\"version\": 1, \"metric\": true}", "older.orvan"));
    EXPECT_TRUE(metric.isMetric);
    for (const auto& [key, text] : metricDefaultInputs().texts)
        EXPECT_EQ(metric.text(key), text) << key;
}

// A value the file holds is still checked whatever it lacks, and a default it takes is checked
// with the values it holds: "Alpha" puts the bypass ratios on the lower row, where the default
// start of 0 is none.
TEST(OlderStudyFile, IsCheckedWithTheDefaultsItTakes) {
    EXPECT_EQ(studyErrorMessage(
                  [] { readStudy(without(defaultsWith("emo", 1.5), "ealpha"), "older.orvan"); }),
              "\"older.orvan\": \"emo\" must be a number from 0 to 1, not 1.5.");
    EXPECT_EQ(studyErrorMessage([] {
                  readStudy(without(defaultsWith(std::string(kModeKey), "Alpha"), "eloop2min"),
                            "older.orvan");
              }),
              "\"older.orvan\": \"eloop2min\" must be a bypass ratio from 0.3 to 2.1 and at "
              "most \"eloop2max\" (1), not 0.");
}

// What the writer leaves out of a file for a key omitted at its default
// (StudyKey::omittedAtDefault) must read back as the very value: the default of the study's unit
// system, and not -0 for 0.
TEST(StudyDefaults, AreHeldExactlyWhereTheStudyHasTheDefaultValue) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "British");
        for (const StudyKey& key : kStudyKeys) {
            SCOPED_TRACE(key.name);
            if (key.kind == StudyValueKind::Choice && key.choices.size() < 2)
                continue; // a choice of one text holds nothing else
            Study study = defaultStudy(metric);
            // A metric study holds every default of its system, but not British units.
            const bool held = holdsDefault(study, key);
            EXPECT_EQ(held, key.kind != StudyValueKind::Switch || !metric);
            const std::string name(key.name);
            switch (key.kind) {
            case StudyValueKind::Number: {
                double& value = study.numbers.at(name);
                value = value == 0 ? -0.0 : std::nextafter(value, 0.0);
                break;
            }
            case StudyValueKind::Choice:
                study.choices.at(name) = std::string(key.choices.back());
                break;
            case StudyValueKind::Switch:
                study.metric = !study.metric;
                break;
            }
            EXPECT_NE(holdsDefault(study, key), held);
        }
    }
}

} // namespace
