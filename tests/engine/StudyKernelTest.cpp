#include "engine/StudyKernel.h"
#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/OperatingPoint.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/EveryModel.h"
#include "support/RecordCopies.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The message of the EngineError the evaluation throws, or "" when it completes.
std::string outcome(const std::function<void()>& evaluation) {
    try {
        evaluation();
    } catch (const EngineError& e) {
        return e.what();
    }
    return "";
}

struct KernelCase {
    const char* name;
    std::function<void(TableInputSource&)> change;
};

void PrintTo(const KernelCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case with every model.
class StudyKernel : public testing::TestWithParam<ModelRow<KernelCase>> {
protected:
    static CycleModel model() { return std::get<0>(GetParam()).model; }
    // The default inputs changed as the case has it, with the model.
    static TableInputSource inputs() {
        TableInputSource source = defaultInputs();
        std::get<1>(GetParam()).change(source);
        source.cycleModel = model();
        return source;
    }
};

// The fast evaluation must leave the very same record as evaluating every point in order, from
// the same starting record: every cell, every scratch figure, bit for bit, faults included.
TEST_P(StudyKernel, StoresTheSameDoublesAsPointByPoint) {
    // Start from a record that an earlier metric 100 x 100 study filled.
    auto earlier = std::make_unique<AnalysisState>();
    TableInputSource first = metricDefaultInputs();
    first.cycleModel = model();
    first.texts["cmbCond"] = "Both";
    first.texts["eloop1min"] = "0.3", first.texts["eloop1max"] = "2.28";
    first.texts["eloop1step"] = "0.02";
    first.texts["eloop2min"] = "0", first.texts["eloop2max"] = "0.99";
    first.texts["eloop2step"] = "0.01";
    calculate(*earlier, first);

    const StudyPlan plan = prepareStudy(*earlier, inputs());

    auto fast = cloneOf(*earlier);
    auto reference = cloneOf(*earlier);
    const std::string fastOutcome =
        outcome([&] { evaluateStudy(*fast, plan.mode, plan.loop1Points, plan.loop2Points); });
    const std::string referenceOutcome = outcome([&] {
        evaluateStudyPointByPoint(*reference, plan.mode, plan.loop1Points, plan.loop2Points);
    });
    EXPECT_EQ(fastOutcome, referenceOutcome);
    EXPECT_TRUE(sameBytes(*fast, *reference));
}

constexpr std::array<GridMatrix AnalysisState::*, 10> kGridMatrices{
    &AnalysisState::gridm9,   &AnalysisState::gridm19,   &AnalysisState::gridf,
    &AnalysisState::gridfcmc, &AnalysisState::gridffmf,  &AnalysisState::gridfmo,
    &AnalysisState::grids,    &AnalysisState::gridettap, &AnalysisState::gridettat,
    &AnalysisState::gridettao};

// Points given one by one, a grid row at a time, must give each row's cells as the grid's own
// checked evaluation stores them, and fail where it fails with its message.
TEST_P(StudyKernel, PointsGivenOneByOneGiveTheGridsDoubles) {
    auto reference = std::make_unique<AnalysisState>();
    const StudyPlan plan = prepareStudy(*reference, inputs());
    auto points = cloneOf(*reference);

    const bool machAlongRows = plan.mode == StudyMode::BypassRatio;
    for (int k = 0; k < plan.loop1Points; ++k) {
        std::vector<double> m0, alpha;
        for (int l = 0; l < plan.loop2Points; ++l) {
            m0.push_back(machAlongRows ? reference->moaxis[k] : reference->moaxis[l]);
            alpha.push_back(machAlongRows ? reference->alphaaxis[l] : reference->alphaaxis[k]);
        }
        const std::string referenceOutcome = outcome([&] {
            for (int l = 0; l < plan.loop2Points; ++l)
                evaluateGridPoint(*reference, m0[l], alpha[l], k, l);
        });
        const std::string pointsOutcome = outcome([&] { evaluateGridPoints(*points, m0, alpha); });
        ASSERT_EQ(pointsOutcome, referenceOutcome) << "row " << k;
        if (!referenceOutcome.empty())
            return;
        for (GridMatrix AnalysisState::*matrix : kGridMatrices)
            ASSERT_EQ(std::memcmp((*points.*matrix)[0], (*reference.*matrix)[k],
                                  sizeof(double) * plan.loop2Points),
                      0)
                << "row " << k;
    }
}

struct PointCountCase {
    const char* name;
    std::size_t machNumbers, bypassRatios;
};

class PointsBeyondTheMatrices : public testing::TestWithParam<PointCountCase> {};

// More points than the matrices' 100 x 100 cells, or fewer bypass ratios than Mach numbers, would
// be written over the next matrix or read past the ratios: refused before any cell is written.
TEST_P(PointsBeyondTheMatrices, AreRefusedWithTheRecordUntouched) {
    auto record = std::make_unique<AnalysisState>();
    prepareStudy(*record, defaultInputs());
    const auto before = cloneOf(*record);
    const std::vector<double> m0(GetParam().machNumbers, 0.5);
    const std::vector<double> alpha(GetParam().bypassRatios, 1);
    EXPECT_ANY_THROW(evaluateGridPoints(*record, m0, alpha));
    EXPECT_TRUE(sameBytes(*record, *before));
}

INSTANTIATE_TEST_SUITE_P(Counts, PointsBeyondTheMatrices,
                         testing::Values(PointCountCase{"OneMoreThanTheGrid", 10001, 10001},
                                         PointCountCase{"ManyMore", 20000, 20000},
                                         PointCountCase{"FewerBypassRatios", 10, 9},
                                         PointCountCase{"MoreBypassRatios", 10, 11}),
                         ByCaseName());

void setStudy(TableInputSource& s, const char* mode, const char* min1, const char* max1,
              const char* step1, const char* min2, const char* max2, const char* step2) {
    s.texts["cmbCond"] = mode;
    s.texts["eloop1min"] = min1, s.texts["eloop1max"] = max1, s.texts["eloop1step"] = step1;
    s.texts["eloop2min"] = min2, s.texts["eloop2max"] = max2, s.texts["eloop2step"] = step2;
}

// The change of a table row that sets the study's mode and ranges alone.
std::function<void(TableInputSource&)> studyOf(const char* mode, const char* min1, const char* max1,
                                               const char* step1, const char* min2,
                                               const char* max2, const char* step2) {
    return [=](TableInputSource& s) { setStudy(s, mode, min1, max1, step1, min2, max2, step2); };
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudyKernel,
    testing::Combine(
        everyModel(),
        testing::Values(
            KernelCase{"DefaultMach", [](TableInputSource&) {}},
            KernelCase{"AlphaSweep",
                       [](TableInputSource& s) {
                           setStudy(s, "Alpha", "0", "1", "0.2", "0.7", "2.1", "0.05");
                       }},
            KernelCase{"FullGridBoth",
                       [](TableInputSource& s) {
                           setStudy(s, "Both", "0.3", "2.28", "0.02", "0", "0.99", "0.01");
                       }},
            KernelCase{"FullGridAlphaMetric",
                       [](TableInputSource& s) {
                           s = metricDefaultInputs();
                           setStudy(s, "Alpha", "0", "0.99", "0.01", "0.3", "2.28", "0.02");
                       }},
            KernelCase{"NotANumberFromAnUnchokedFan",
                       [](TableInputSource& s) {
                           s.texts["epd"] = "0.7", s.texts["epfn"] = "0.7";
                           setStudy(s, "Mo", "0.3", "2.1", "0.1", "0", "1", "0.02");
                       }},
            KernelCase{"FaultInTheGridEfficiencies",
                       [](TableInputSource& s) { s.texts["ehpr"] = "0"; }},
            KernelCase{
                "FaultAtOneMachNumber",
                // At alpha = -1 (row 2) the weights of F/mo divide by zero.
                [](TableInputSource& s) { setStudy(s, "Mo", "-2", "0", "0.5", "0", "1", "0.05"); }},
            KernelCase{"FaultInTheSweepOnly",
                       [](TableInputSource& s) {
                           s.texts["ealpha"] = "-1";
                           setStudy(s, "Mo", "0.7", "2.1", "0.2", "0", "1", "0.05");
                       }},
            // With gamac = 0.6 the ram temperature ratio at the design Mach number 5 is
            // negative, and its power in step 3 is invalid: the sweep over alpha faults
            // at its first point, when most scratch figures still hold the last grid
            // point's.
            KernelCase{"FaultEarlyInTheAlphaSweep",
                       [](TableInputSource& s) {
                           s.texts["egamac"] = "0.6", s.texts["emo"] = "5";
                           s.texts["cmbCond"] = "Alpha";
                       }},
            KernelCase{
                "NoRows",
                [](TableInputSource& s) { setStudy(s, "Mo", "2", "1", "0.2", "0", "1", "0.05"); }},
            KernelCase{"UnknownMode", [](TableInputSource& s) { s.texts["cmbCond"] = "Mo "; }})),
    ByModelAndCaseName());

// A row's cells run two at a time, with a one-cell remainder for an odd count: rows of 1, 2, 3, 7
// and 99 Mach numbers or bypass ratios (100 above), and a fault in a pair or in the remainder.
// Each step is a binary fraction, or the range ends half a step beyond the last point, so that
// every count is exact.
INSTANTIATE_TEST_SUITE_P(
    PairsAndRemainders, StudyKernel,
    testing::Combine(
        everyModel(),
        testing::Values(
            KernelCase{"RowsOfOneCell",
                       studyOf("Both", "0.3", "2.28", "0.02", "0.5", "0.5", "0.1")},
            KernelCase{"RowsOfTwoCells", studyOf("Both", "0.3", "2.28", "0.02", "0.5", "1", "0.5")},
            KernelCase{"RowsOfThreeCells", studyOf("Mo", "0", "1", "0.25", "0", "1", "0.5")},
            KernelCase{"RowsOfSevenCells",
                       studyOf("Alpha", "0.5", "2", "0.25", "0", "1.5", "0.25")},
            KernelCase{"RowsOfNinetyNineCells",
                       studyOf("Both", "0.3", "2.28", "0.02", "0", "0.985", "0.01")},
            // Along a row of bypass ratios -2, -1.5, ... the weights of F/mo divide by zero at
            // alpha = -1: in the third cell, within the second pair...
            KernelCase{"FaultInAPairOfCells",
                       studyOf("Alpha", "0.5", "2", "0.25", "-2", "1", "0.5")},
            // ...and in the seventh, the remainder of an odd row.
            KernelCase{"FaultInTheLastCellOfAnOddRow",
                       studyOf("Alpha", "0.5", "2", "0.25", "-4", "-1", "0.5")})),
    ByModelAndCaseName());

} // namespace
