// The study file: the examples open and are written back as stored; the window's texts go to a
// file and come back the same, with a decimal point or a decimal comma, in both unit systems.

#include "study/StudyFile.h"

#include "engine/NumberText.h"
#include "support/DefaultInputs.h"
#include "support/Examples.h"
#include "support/SameDouble.h"
#include "support/StudyErrorMessage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace {

class ExampleStudy : public testing::TestWithParam<const char*> {};

TEST_P(ExampleStudy, OpensAndIsWrittenBackAsStored) {
    EXPECT_EQ(writeStudy(readStudyFile(examplePath(GetParam()))), exampleText(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, ExampleStudy, testing::ValuesIn(kExampleStudies), ByExampleName());

TEST(StudyFile, DefaultsExampleHoldsTheWindowsDefaultTexts) {
    const TableInputSource source = studyInputSource(readStudyFile(examplePath("defaults.orvan")));
    EXPECT_FALSE(source.isMetric);
    for (const auto& [control, text] : defaultInputs().texts)
        EXPECT_EQ(source.text(control), text) << control;
}

struct EngineNameCase {
    const char* name;
    // What the defaults example holds under "engine"; null: no such key, as in older files.
    nlohmann::ordered_json engine;
    std::string expected;
};

class StudyEngineName : public testing::TestWithParam<EngineNameCase> {};

TEST_P(StudyEngineName, IsReadAndWrittenBackWithTheSameStudy) {
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(exampleText("defaults.orvan"));
    if (GetParam().engine.is_null())
        file.erase("engine");
    else
        file["engine"] = GetParam().engine;
    const Study study = readStudy(file.dump(4), "named.orvan");
    EXPECT_EQ(study.engine, GetParam().expected);

    const Study written = readStudy(writeStudy(study), "named.orvan");
    EXPECT_EQ(written.engine, GetParam().expected);
    // Calculate reads the same texts whatever the engine is called.
    const TableInputSource example = studyInputSource(readStudyFile(examplePath("defaults.orvan")));
    EXPECT_EQ(studyInputSource(study).texts, example.texts);
    EXPECT_EQ(studyInputSource(written).texts, example.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudyEngineName,
    testing::Values(EngineNameCase{"FileWithoutAName", nullptr, std::string(kMeasuredEngineName)},
                    EngineNameCase{"NamedEngine", "Rig engine 2, \"cold\" build",
                                   "Rig engine 2, \"cold\" build"}),
    ByCaseName());

// A file from before the cycle model's key reads as the classic model, and a study of the
// classic model is written without the key, as such a file.
TEST(StudyModel, FileWithoutTheKeyIsOfTheClassicModel) {
    const Study study = readStudyFile(examplePath("defaults.orvan"));
    EXPECT_EQ(study.choices.at("model"), "classic");
    EXPECT_EQ(studyModel(study), CycleModel::Classic);
    EXPECT_EQ(studyInputSource(study).model(), CycleModel::Classic);
}

TEST(StudyModel, StudyWithoutTheChoiceIsOfTheClassicModel) {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    study.choices.erase("model");
    EXPECT_EQ(studyModel(study), CycleModel::Classic);
    EXPECT_EQ(writeStudy(study), exampleText("defaults.orvan"));
}

// The window has no box of the model: its texts leave the key out.
TEST(StudyModel, WindowTextsWithoutTheKeyAreOfTheClassicModel) {
    const Study example = readStudyFile(examplePath("defaults.orvan"));
    StudyTexts texts = studyTexts(example, ",");
    texts.erase("model");
    const Study study = studyFromTexts(texts, example.metric, ",", "window");
    EXPECT_EQ(studyModel(study), CycleModel::Classic);
    EXPECT_EQ(writeStudy(study), exampleText("defaults.orvan"));
}

class StudyOfModel : public testing::TestWithParam<CycleModelEntry> {};

// Each model's key is read, chosen for Calculate and written back; the default model's file is
// the file without the key, byte for byte.
TEST_P(StudyOfModel, IsReadAndWrittenBackByItsKey) {
    const CycleModelEntry& entry = GetParam();
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(exampleText("defaults.orvan"));
    file["model"] = entry.key;
    const Study study = readStudy(file.dump(4), "model.orvan");
    EXPECT_EQ(studyModel(study), entry.model);
    EXPECT_EQ(studyInputSource(study).model(), entry.model);

    const std::string written = writeStudy(study);
    EXPECT_EQ(studyModel(readStudy(written, "model.orvan")), entry.model);
    if (entry.model == CycleModel{})
        EXPECT_EQ(written, exampleText("defaults.orvan"));
    else
        EXPECT_EQ(nlohmann::ordered_json::parse(written).at("model"), entry.key);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, StudyOfModel, testing::ValuesIn(kCycleModels),
                         [](const testing::TestParamInfo<CycleModelEntry>& info) {
                             return std::string(info.param.key);
                         });

struct RoundTripCase {
    const char* name;
    const char* example;
    const char* separator;
    // Texts as a user might leave them in the window, over the example's.
    std::vector<std::pair<const char*, const char*>> edits;
    // A line the file must hold: numbers are stored with '.'.
    const char* storedLine;
};

class StudyRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(StudyRoundTrip, TextsComeBackFromTheFile) {
    const RoundTripCase& c = GetParam();
    const Study example = readStudyFile(examplePath(c.example));
    StudyTexts texts = studyTexts(example, c.separator);
    for (const auto& [control, text] : c.edits)
        texts[control] = text;

    const std::string file =
        writeStudy(studyFromTexts(texts, example.metric, c.separator, "round.orvan"));
    EXPECT_NE(file.find(c.storedLine), std::string::npos) << file;
    const Study read = readStudy(file, "round.orvan");
    EXPECT_EQ(studyTexts(read, c.separator), texts);
    EXPECT_EQ(read.metric, example.metric);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudyRoundTrip,
    testing::Values(
        RoundTripCase{"BritishPoint",
                      "defaults.orvan",
                      ".",
                      {{"emo", "0.85"}, {"eloop1step", "0.0141414141414141"}, {"chart2y", "S"}},
                      "\"eloop1step\": 0.0141414141414141,"},
        RoundTripCase{"BritishComma",
                      "defaults.orvan",
                      ",",
                      {{"emo", "0,85"},
                       {"ltt13", "-40,5"},
                       {"cmbCond", "Alpha"},
                       {"eloop1min", "0"},
                       {"eloop1max", "1"},
                       {"eloop1step", "0,25"},
                       {"eloop2min", "0,7"},
                       {"eloop2max", "2,1"},
                       {"eloop2step", "0,05"}},
                      "\"ltt13\": -40.5,"},
        RoundTripCase{"MetricComma",
                      "metric.orvan",
                      ",",
                      {{"eto", "12,5"}, {"ehpr", "43100"}, {"egamat", "1,3333"}},
                      "\"eto\": 12.5,"},
        RoundTripCase{"FullGridComma", "both-100x100.orvan", ",", {}, "\"eloop1min\": 0.318,"}),
    ByCaseName());

struct ExactNumberCase {
    const char* name;
    const char* key;
    double value;
    // How the file holds it.
    const char* storedLine;
};

class ExactStudyNumber : public testing::TestWithParam<ExactNumberCase> {};

// The window, the file and the calculation hold the very same double: the text Calculate reads,
// the text the window shows and saves again (with either separator), the file written anew.
TEST_P(ExactStudyNumber, IsTheSameDoubleEverywhere) {
    const ExactNumberCase& c = GetParam();
    const Study study = readStudy(defaultsWith(c.key, c.value), "exact.orvan");

    const TableInputSource source = studyInputSource(study);
    EXPECT_TRUE(sameDouble(c.value, parseFloatText(source.text(c.key), source.separator)));
    for (const char* separator : {".", ","}) {
        const Study saved =
            studyFromTexts(studyTexts(study, separator), false, separator, "exact.orvan");
        EXPECT_TRUE(sameDouble(c.value, saved.numbers.at(c.key))) << separator;
    }
    const std::string file = writeStudy(study);
    EXPECT_NE(file.find(c.storedLine), std::string::npos) << file;
    EXPECT_TRUE(sameDouble(c.value, readStudy(file, "exact.orvan").numbers.at(c.key)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactStudyNumber,
    testing::Values(ExactNumberCase{"BeyondFifteenDigits", "emo", 0.7000000000000001,
                                    "\"emo\": 0.7000000000000001,"},
                    ExactNumberCase{"NegativeZero", "emo", -0.0, "\"emo\": -0.0,"},
                    ExactNumberCase{"LargestDouble", "ehpr", std::numeric_limits<double>::max(),
                                    "\"ehpr\": 1.7976931348623157e+308,"}),
    ByCaseName());

struct WriteFailureCase {
    const char* name;
    const char* control;
    const char* text;
    const char* message;
};

class StudyWriteFailure : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(StudyWriteFailure, NamesTheFileAndTheKey) {
    StudyTexts texts = studyTexts(readStudyFile(examplePath("defaults.orvan")), ",");
    texts[GetParam().control] = GetParam().text;
    EXPECT_EQ(studyErrorMessage([&] { studyFromTexts(texts, false, ",", "study.orvan"); }),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudyWriteFailure,
    testing::Values(
        WriteFailureCase{"NoNumber", "egamac", "1.4",
                         "\"study.orvan\": \"egamac\" must be a number, not '1.4'."},
        WriteFailureCase{"OutOfRange", "emo", "1,5",
                         "\"study.orvan\": \"emo\" must be a number from 0 to 1, not 1.5."},
        WriteFailureCase{"UnknownMode", "cmbCond", "mo",
                         "\"study.orvan\": \"cmbCond\" must be one of \"Mo\", \"Alpha\", "
                         "\"Both\", not \"mo\"."}),
    ByCaseName());

} // namespace
