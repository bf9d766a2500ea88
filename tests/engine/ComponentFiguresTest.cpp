#include "engine/ComponentFigures.h"
#include "engine/AnalysisState.h"
#include "engine/EngineError.h"
#include "engine/InputStage.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/EveryModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Component figures of the default engine, to six significant digits.
struct ComponentCase {
    const char* name;
    // A pointer to the member lets one test body read whichever figure the row names.
    double AnalysisState::*member;
    double british;
    double metric;
};

// Each model's figures of the default engine.
std::vector<ComponentCase> componentCases(CycleModel model) {
    switch (model) {
    case CycleModel::Classic:
        // Source: worked from the station captions (made absolute as T + 458.69 and
        // 1.8 T + 273.15) and the component formulas apart from this code, in double precision,
        // rounded to six digits.
        return {ComponentCase{"pcl", &AnalysisState::pcl, 4.08163, 4.08163},
                ComponentCase{"tawcl", &AnalysisState::tawcl, 1.57177, 2.40451},
                ComponentCase{"ecl", &AnalysisState::ecl, 0.888664, 0.458037},
                ComponentCase{"ef", &AnalysisState::ef, 0.888664, 0.458037},
                ComponentCase{"pch", &AnalysisState::pch, 3.88333, 3.88333},
                ComponentCase{"tawch", &AnalysisState::tawch, 1.54689, 1.87815},
                ComponentCase{"pb", &AnalysisState::pb, 0.944206, 0.944206},
                ComponentCase{"tawb", &AnalysisState::tawb, 1.73092, 1.96664},
                ComponentCase{"pt", &AnalysisState::pt, 0.131818, 0.131818},
                ComponentCase{"tawt", &AnalysisState::tawt, 0.619037, 0.556565},
                ComponentCase{"et", &AnalysisState::et, 0.953888, 1.16548},
                ComponentCase{"pf", &AnalysisState::pf, 1.90476, 1.90476},
                ComponentCase{"tawf", &AnalysisState::tawf, 1.23019, 1.49472},
                ComponentCase{"tawn", &AnalysisState::tawn, 0.997133, 0.997133}};
    case CycleModel::Cpg:
        // Source: the station captions made absolute as T + 459.67 (R; K the same over 1.8, so
        // that every ratio is the same in both systems) and the textbook's polytropic forms,
        // worked apart from this code in double precision, rounded to six digits; Tt13 190 F.
        return {ComponentCase{"pcl", &AnalysisState::pcl, 4.08163, 4.08163},
                ComponentCase{"ecl", &AnalysisState::ecl, 0.890017, 0.890017},
                ComponentCase{"ef", &AnalysisState::ef, 0.817516, 0.817516},
                ComponentCase{"pch", &AnalysisState::pch, 3.88333, 3.88333},
                ComponentCase{"pb", &AnalysisState::pb, 0.944206, 0.944206},
                ComponentCase{"pt", &AnalysisState::pt, 0.131818, 0.131818},
                ComponentCase{"et", &AnalysisState::et, 0.953338, 0.953338},
                ComponentCase{"pf", &AnalysisState::pf, 1.90476, 1.90476}};
    case CycleModel::Tpg:
        // The station ratios, as for the textbook model; the efficiencies of the entropy
        // function are the real-gas cycle's own tests' (tests/engine/RealGasCycle*).
        return {ComponentCase{"pcl", &AnalysisState::pcl, 4.08163, 4.08163},
                ComponentCase{"pch", &AnalysisState::pch, 3.88333, 3.88333},
                ComponentCase{"pb", &AnalysisState::pb, 0.944206, 0.944206},
                ComponentCase{"pt", &AnalysisState::pt, 0.131818, 0.131818},
                ComponentCase{"pf", &AnalysisState::pf, 1.90476, 1.90476}};
    }
    return {};
}

// The component stage of the model the inputs choose.
class ComponentFigures : public testing::TestWithParam<ModelRow<ComponentCase>> {
protected:
    static double figure(TableInputSource source, double AnalysisState::*member) {
        source.cycleModel = std::get<0>(GetParam()).model;
        auto s = std::make_unique<AnalysisState>();
        runInputStage(*s, source);
        runComponentStage(*s);
        return (*s).*member;
    }
};

TEST_P(ComponentFigures, MatchInBothUnitSystems) {
    const ComponentCase& c = std::get<1>(GetParam());
    EXPECT_NEAR(figure(defaultInputs(), c.member), c.british, c.british * 5e-6) << c.name;
    EXPECT_NEAR(figure(metricDefaultInputs(), c.member), c.metric, c.metric * 5e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ComponentFigures,
                         testing::ValuesIn(rowsOfEveryModel<ComponentCase>(componentCases)),
                         ByModelAndCaseName());

// A record the classic model calculated keeps none of its station temperature ratios when a sound
// model's stage runs on it: that model has none.
TEST(SoundModelComponents, LeaveNoClassicTemperatureRatio) {
    for (CycleModel model : {CycleModel::Cpg, CycleModel::Tpg}) {
        TableInputSource source = defaultInputs();
        auto s = std::make_unique<AnalysisState>();
        runInputStage(*s, source);
        runComponentStage(*s);
        source.cycleModel = model;
        runInputStage(*s, source);
        runComponentStage(*s);
        for (double AnalysisState::*ratio :
             {&AnalysisState::tawcl, &AnalysisState::tawch, &AnalysisState::tawb,
              &AnalysisState::tawt, &AnalysisState::tawf, &AnalysisState::tawn})
            EXPECT_TRUE(std::isnan((*s).*ratio)) << static_cast<int>(model);
    }
}

struct FaultCase {
    const char* control;
    const char* text;
    const char* message;
    double AnalysisState::*lastStored; // computed before the fault, must be kept
    double AnalysisState::*notStored;  // the figure at the fault
};

// The classic model's stage stops at a floating-point fault.
class ComponentFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ComponentFault, StopsWithTheFiguresBeforeItKept) {
    const FaultCase& c = GetParam();
    TableInputSource source = defaultInputs();
    source.texts[c.control] = c.text;
    auto s = std::make_unique<AnalysisState>();
    // Reading the inputs must succeed: an error thrown here, outside the try block, fails the test
    // and cannot pass for the component fault.
    runInputStage(*s, source);
    try {
        runComponentStage(*s);
        FAIL() << "no fault";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    // Figures start at 0, so another value was stored by this run. A row must therefore name a
    // last figure that is not 0 by its own formula; with gamac = 1, ecl and ef would not do.
    EXPECT_NE((*s).*c.lastStored, 0);
    EXPECT_EQ((*s).*c.notStored, 0);
}

// The message separates the two kinds of fault: a nonzero figure over 0 is a division by zero,
// while 0/0 is an invalid operation.
INSTANTIATE_TEST_SUITE_P(Table, ComponentFault,
                         testing::Values(
                             // gamat = 1: (gamat - 1) = 0 divides the turbine efficiency.
                             FaultCase{"egamat", "1", "Floating point division by zero",
                                       &AnalysisState::tawt, &AnalysisState::et},
                             // gamac = 1: ecl = ef = 0 and the fan exponent becomes 0/0.
                             FaultCase{"egamac", "1", "Invalid floating point operation",
                                       &AnalysisState::pf, &AnalysisState::tawf},
                             // gamac = 0: -ln(pcl)/0 in the compressor efficiency.
                             FaultCase{"egamac", "0", "Floating point division by zero",
                                       &AnalysisState::tawcl, &AnalysisState::ecl}),
                         ByInput());

} // namespace
