// The registry of cycle models and the choice of one: a key names one model, Calculate's record
// takes the source's model, and every stage after it dispatches on the record's.

#include "engine/CycleModel.h"
#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/ComponentFigures.h"
#include "engine/CycleModels.h"
#include "engine/InputStage.h"
#include "engine/OperatingPoint.h"
#include "engine/StationChecks.h"
#include "engine/StudyKernel.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/EveryModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(CycleModelRegistry, EachKeyFindsItsOwnModel) {
    std::set<CycleModel> models;
    for (const CycleModelEntry& entry : kCycleModels) {
        EXPECT_EQ(findCycleModel(entry.key), entry.model) << entry.key;
        EXPECT_FALSE(entry.caption.empty()) << entry.key;
        models.insert(entry.model);
    }
    EXPECT_EQ(models.size(), kCycleModels.size());
    EXPECT_EQ(kCycleModels.front().model, CycleModel{}) << "the default is the value-initialised";
}

// Keys are compared exactly: a caption, another case or a blank names no model.
TEST(CycleModelRegistry, FindsNoModelForAnyOtherText) {
    for (const char* text : {"Classic", "CLASSIC", "classic ", " classic", "", "textbook"})
        EXPECT_EQ(findCycleModel(text), std::nullopt) << '"' << text << '"';
}

// A value no enumerator has: a record or a source that was never set up.
constexpr auto kNoModel = static_cast<CycleModel>(-1);

struct EntryPoint {
    const char* name;
    std::function<void(AnalysisState&)> run;
};

class ModelDispatch : public testing::TestWithParam<EntryPoint> {};

// Every stage and evaluation that callers reach goes by the model the record holds, or the
// checks' constants name: a value no model has is refused rather than calculated by any.
TEST_P(ModelDispatch, GoesByTheRecordsModel) {
    auto s = std::make_unique<AnalysisState>();
    prepareStudy(*s, defaultInputs());
    s->model = kNoModel;
    EXPECT_THROW(GetParam().run(*s), std::invalid_argument);
}

const std::vector<double> kOnePoint{0.8};

INSTANTIATE_TEST_SUITE_P(
    Table, ModelDispatch,
    testing::Values(
        EntryPoint{"runComponentStage", runComponentStage}, EntryPoint{"runGasStage", runGasStage},
        EntryPoint{"evaluateGridPoint",
                   [](AnalysisState& s) { evaluateGridPoint(s, 0.8, 1.1, 0, 0); }},
        EntryPoint{"evaluateSweepPoint",
                   [](AnalysisState& s) { evaluateSweepPoint(s, 0.8, 1.1, 0); }},
        EntryPoint{"evaluateDesignPoint", [](AnalysisState& s) { evaluateDesignPoint(s, 0.8); }},
        EntryPoint{"evaluateStudy",
                   [](AnalysisState& s) { evaluateStudy(s, StudyMode::Mach, 8, 21); }},
        EntryPoint{"evaluateStudyPointByPoint",
                   [](AnalysisState& s) { evaluateStudyPointByPoint(s, StudyMode::Mach, 8, 21); }},
        EntryPoint{"evaluateGridPoints",
                   [](AnalysisState& s) { evaluateGridPoints(s, kOnePoint, kOnePoint); }},
        EntryPoint{"checkStations",
                   [](AnalysisState& s) {
                       ComponentConstants constants;
                       constants.model = kNoModel;
                       checkStations(StationValues{}, constants, s);
                   }},
        EntryPoint{"calculate",
                   [](AnalysisState& s) {
                       TableInputSource source = defaultInputs();
                       source.cycleModel = kNoModel;
                       calculate(s, source);
                   }}),
    ByCaseName());

struct Preparation {
    const char* name;
    std::function<void(AnalysisState&, const TableInputSource&)> run;
};

class ModelChosen : public testing::TestWithParam<ModelRow<Preparation>> {};

// Starting from a record whose model no enumerator has, each way of reading the inputs leaves the
// source's model there, which every later point evaluation dispatches on.
TEST_P(ModelChosen, IsTheRecordsAfterTheInputsAreRead) {
    const auto& [entry, preparation] = GetParam();
    TableInputSource source = defaultInputs();
    source.cycleModel = entry.model;
    auto s = std::make_unique<AnalysisState>();
    s->model = kNoModel;
    preparation.run(*s, source);
    EXPECT_EQ(s->model, entry.model);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModelChosen,
    testing::Combine(everyModel(),
                     testing::Values(Preparation{"calculate", calculate},
                                     Preparation{"prepareStudy",
                                                 [](AnalysisState& s, const TableInputSource& in) {
                                                     prepareStudy(s, in);
                                                 }},
                                     Preparation{"prepareOperatingPoints", prepareOperatingPoints},
                                     Preparation{"runInputStage", runInputStage})),
    ByModelAndCaseName());

} // namespace
