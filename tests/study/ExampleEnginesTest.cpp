// The engines of examples/ (the measured one and two derived from stated component ratios): each
// one's station data pass the window's station checks without a warning, and its study
// calculates a finite design point and grid.

#include "engine/Calculate.h"
#include "engine/StationChecks.h"
#include "study/StudyFile.h"
#include "support/Examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr const char* kExampleEngines[] = {"defaults.orvan", "civil-high-bypass.orvan",
                                           "military-low-bypass.orvan"};

class ExampleEngines : public testing::TestWithParam<const char*> {};

TEST_P(ExampleEngines, StationsPassTheChecksAndTheStudyCalculates) {
    const Study study = readStudyFile(examplePath(GetParam()));
    StationValues values{};
    for (std::size_t i = 0; i < kStations.size(); ++i)
        values[i] = study.numbers.at(std::string(kStations[i].key));
    const StationVerdict verdict =
        checkStations(values, {study.metric, study.numbers.at("egamac"), study.numbers.at("egamat"),
                               study.numbers.at("epn")});
    EXPECT_TRUE(verdict.accepted()) << verdict.refusal;
    EXPECT_TRUE(verdict.warnings.empty()) << verdict.warnings.front();

    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputSource(study));
    EXPECT_TRUE(std::isfinite(s->pb) && std::isfinite(s->pt));
    EXPECT_TRUE(std::isfinite(s->gridfmo[0][0]) && s->gridfmo[0][0] > 0);
    EXPECT_TRUE(std::isfinite(s->grids[0][0]) && s->grids[0][0] > 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleEngines, testing::ValuesIn(kExampleEngines),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return nameOfText(info.param);
                         });

} // namespace
