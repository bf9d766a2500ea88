// The input catalogue against what Calculate does: an input it says Calculate reads moves a figure
// when it changes; any other input, changed, leaves the whole record as it was.

#include "engine/InputCatalogue.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/RecordCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Calculated {
    std::unique_ptr<AnalysisState> record = std::make_unique<AnalysisState>();
    std::string fault; // empty: none
};

Calculated calculated(const TableInputSource& source) {
    Calculated result;
    try {
        calculate(*result.record, source);
    } catch (const EngineError& e) {
        result.fault = e.what();
    }
    return result;
}

// The window's inputs as a fresh window holds them (tests/support/DefaultInputs.h), with one input
// changed: a number by 1 % (by 0.01 from 0), a choice to the next of its texts, the unit system
// to metric. An input the window holds no text of (a figure shown only) is given one.
TableInputSource withChanged(const StudyKey& key) {
    TableInputSource source = defaultInputs();
    const std::string name(key.name);
    switch (key.kind) {
    case StudyValueKind::Switch:
        source.isMetric = !source.isMetric;
        break;
    case StudyValueKind::Choice: {
        const std::string& shown = source.texts.try_emplace(name, key.defaultChoice).first->second;
        const auto next = std::find(key.choices.begin(), key.choices.end(), shown) + 1;
        source.texts[name] = next == key.choices.end() ? key.choices.front() : *next;
        break;
    }
    case StudyValueKind::Number: {
        const auto shown = source.texts.find(name);
        const double value =
            shown == source.texts.end() ? key.britishDefault : parseFloatText(shown->second, ".");
        source.texts[name] = formatRoundTrip(value == 0 ? 0.01 : value * 1.01, ".");
        break;
    }
    }
    return source;
}

// What Calculate computes from its inputs: the axes' point counts, the grids, the sweeps and the
// design point.
bool sameFigures(const AnalysisState& a, const AnalysisState& b) {
    using S = AnalysisState;
    for (GridMatrix S::*grid :
         {&S::gridm9, &S::gridm19, &S::gridf, &S::gridfcmc, &S::gridffmf, &S::gridfmo, &S::grids,
          &S::gridettap, &S::gridettat, &S::gridettao})
        if (std::memcmp(a.*grid, b.*grid, sizeof(GridMatrix)) != 0)
            return false;
    for (AxisArray S::*sweep : {&S::sweepm9, &S::sweepm19, &S::sweepf, &S::sweepfcmc, &S::sweepffmf,
                                &S::sweepfmo, &S::sweeps, &S::alphaaxis, &S::moaxis})
        if (std::memcmp(a.*sweep, b.*sweep, sizeof(AxisArray)) != 0)
            return false;
    for (double S::*figure : {&S::vor, &S::tawrr, &S::prr, &S::tawlmr, &S::po9r, &S::po19r,
                              &S::loop1count, &S::loop2count})
        if (std::memcmp(&(a.*figure), &(b.*figure), sizeof(double)) != 0)
            return false;
    return true;
}

std::vector<std::string> everyKey() {
    std::vector<std::string> keys;
    for (const StudyKey& key : kStudyKeys)
        keys.emplace_back(key.name);
    return keys;
}

class CatalogueInput : public testing::TestWithParam<std::string> {};

TEST_P(CatalogueInput, MovesAFigureExactlyWhenCalculateReadsIt) {
    const StudyKey& key = studyKey(GetParam());
    const Calculated before = calculated(defaultInputs());
    ASSERT_EQ(before.fault, "");
    const Calculated after = calculated(withChanged(key));
    ASSERT_EQ(after.fault, "") << "a change of 1 % should calculate";
    if (key.read == CalculateRead::No)
        EXPECT_TRUE(sameBytes(*after.record, *before.record)) << "shown only, yet it moved";
    else
        EXPECT_FALSE(sameFigures(*after.record, *before.record)) << "read, yet it moves nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryKey, CatalogueInput, testing::ValuesIn(everyKey()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return nameOfText(info.param);
                         });

} // namespace
