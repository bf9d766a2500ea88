// The tornado's panels for a sensitivity table: inputs of value 0, measured per unit of them,
// apart from the elasticities, each panel ranked by size; in the window's default study (Mo 0.8,
// h 30 kft) every row is an elasticity and there is one panel.

#include "present/TornadoPanels.h"
#include "analysis/Sensitivity.h"
#include "analysis/SensitivityRanking.h"
#include "study/NumberInputs.h"
#include "study/StudyChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::size_t figureIndex(std::string_view name) {
    return std::size_t(std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), name) -
                       kSensitivityFigures.begin());
}

QStringList labelsOf(const TornadoChart::Panel& panel) {
    QStringList labels;
    for (const TornadoChart::Bar& bar : panel.bars)
        labels << bar.label;
    return labels;
}

struct PanelsCase {
    const char* name;
    std::vector<std::pair<const char*, double>> inputs; // set over the window's defaults
    const char* figure;
    QStringList perUnit; // the inputs of the per-unit panel, sorted; none: no such panel
};

void PrintTo(const PanelsCase& c, std::ostream* os) {
    *os << c.name;
}

class TornadoPanels : public testing::TestWithParam<PanelsCase> {};

TEST_P(TornadoPanels, KeepPerUnitRowsOffTheElasticitiesScale) {
    Study study = defaultStudy(false);
    for (const auto& [key, value] : GetParam().inputs)
        study.numbers[key] = value;
    const SensitivityTable table = studySensitivity(study, StudyCheck::Window);
    const std::size_t figure = figureIndex(GetParam().figure);
    const QList<TornadoChart::Panel> panels = tornadoPanels(table, figure);

    ASSERT_EQ(panels.size(), GetParam().perUnit.isEmpty() ? 1 : 2);
    EXPECT_EQ(panels[0].heading.toStdString(), "% per %");
    if (panels.size() == 2) {
        EXPECT_EQ(panels[1].heading.toStdString(), "% per unit");
        QStringList perUnit = labelsOf(panels[1]);
        perUnit.sort();
        EXPECT_EQ(perUnit, GetParam().perUnit);
    }
    // Each row with an effect in the panel of its measure, in the table's order of size.
    for (qsizetype p = 0; p < panels.size(); ++p) {
        const SensitivityMeasure measure =
            p == 0 ? SensitivityMeasure::Elasticity : SensitivityMeasure::PerUnit;
        QStringList expected;
        for (std::size_t input : inputsByEffect(table, figure))
            if (table.inputs[input].measure == measure &&
                !std::isnan(effectSize(table.at(input, figure))))
                expected << QString::fromStdString(captionedKey(table.inputs[input].key));
        EXPECT_EQ(labelsOf(panels[p]), expected) << "panel " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Studies, TornadoPanels,
    testing::Values(
        PanelsCase{"Defaults", {}, "F/mo", {}},
        PanelsCase{"StaticMachNumber", {{"emo", 0}}, "F/mo", {"Mo (emo)"}},
        PanelsCase{"StaticMachNumberOnS", {{"emo", 0}}, "S", {"Mo (emo)"}},
        PanelsCase{"SeaLevel", {{"eto", 0}}, "F/mo", {"h (eto)"}},
        PanelsCase{"StaticAtSeaLevel", {{"emo", 0}, {"eto", 0}}, "F/mo", {"Mo (emo)", "h (eto)"}}),
    [](const testing::TestParamInfo<PanelsCase>& info) { return std::string(info.param.name); });

} // namespace
