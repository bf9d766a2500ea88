// The parts of the analysis record copied and cleared member by member: each reaches every member
// of its stretch of the record, checked against a record whose every byte holds a pattern.

#include "engine/RecordParts.h"
#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/StudyKernel.h"
#include "support/DefaultInputs.h"
#include "support/EveryModel.h"
#include "support/RecordCopies.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr unsigned char kPattern = 0xA5;

// A record of no calculation: every byte the pattern (each double -3.1e-261, the model a value
// no enumerator has).
std::unique_ptr<AnalysisState> patterned() {
    auto s = std::make_unique<AnalysisState>();
    std::memset(static_cast<void*>(s.get()), kPattern, sizeof *s);
    return s;
}

const unsigned char* bytesOf(const AnalysisState& s) {
    return reinterpret_cast<const unsigned char*>(&s);
}

// The first byte of [from, to) that is not `value`; `to` where all are.
std::size_t firstOther(const AnalysisState& s, std::size_t from, std::size_t to,
                       unsigned char value) {
    while (from < to && bytesOf(s)[from] == value)
        ++from;
    return from;
}

class PointFiguresOf : public testing::TestWithParam<CycleModelEntry> {};

// Given the point figures of a calculated record, a record of nothing but the pattern holds the
// very bytes of the members before the axes and evaluates points into the same doubles.
TEST_P(PointFiguresOf, GiveAnotherRecordTheCalculatedPoints) {
    for (TableInputSource source : {defaultInputs(), metricDefaultInputs()}) {
        source.cycleModel = GetParam().model;
        auto calculated = std::make_unique<AnalysisState>();
        calculate(*calculated, source);
        auto given = patterned();
        setPointFigures(*given, pointFigures(*calculated));

        const std::size_t scalars = offsetof(AnalysisState, alphaaxis);
        EXPECT_EQ(std::memcmp(given.get(), calculated.get(), scalars), 0);
        EXPECT_EQ(given->metric, calculated->metric);
        EXPECT_EQ(given->model, calculated->model);

        const std::vector<double> m0{0, 0.35, 0.8, 1}, alpha{0.3, 1.1, 1.1, 2.1};
        auto reference = cloneOf(*calculated);
        evaluateGridPoints(*reference, m0, alpha);
        evaluateGridPoints(*given, m0, alpha);
        EXPECT_EQ(std::memcmp(given->gridfmo[0], reference->gridfmo[0], sizeof(double) * 4), 0);
        EXPECT_EQ(std::memcmp(given->grids[0], reference->grids[0], sizeof(double) * 4), 0);
        EXPECT_EQ(std::memcmp(given->gridettao[0], reference->gridettao[0], sizeof(double) * 4), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, PointFiguresOf, everyModel(),
                         [](const testing::TestParamInfo<CycleModelEntry>& info) {
                             return std::string(info.param.key);
                         });

// Every member but the grid matrices and the sweep arrays as in a value-initialised record; the
// matrices and arrays, which lie between the axes and the counts, untouched.
TEST(ClearAllButResults, LeavesEveryOtherMemberAsInAFreshRecord) {
    auto s = patterned();
    clearAllButResults(*s);
    const std::size_t results = offsetof(AnalysisState, gridm9);
    const std::size_t counts = offsetof(AnalysisState, loop1count);
    const std::size_t tail = offsetof(AnalysisState, metric);
    EXPECT_EQ(firstOther(*s, 0, results, 0), results) << "before the matrices";
    EXPECT_EQ(firstOther(*s, results, counts, kPattern), counts) << "the matrices and arrays";
    EXPECT_EQ(firstOther(*s, counts, tail, 0), tail) << "the counts";
    EXPECT_FALSE(s->metric);
    EXPECT_EQ(s->model, CycleModel{});
}

} // namespace
