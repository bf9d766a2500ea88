// Which levels a line chart draws for a list of limits: every limit on the chart's quantity, in
// the order typed, limits of one value on one level under a joint label, the other quantities'
// limits left to their own charts.

#include "analysis/FigureExpression.h"
#include "present/ChartLimitLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LevelsCase {
    const char* name;
    std::vector<const char*> limits; // as typed in the list
    const char* quantity;            // the chart's
    QList<ChartLimit> levels;
};

void PrintTo(const LevelsCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartLimitLevels : public testing::TestWithParam<LevelsCase> {};

TEST_P(ChartLimitLevels, AreEveryLimitOnTheQuantity) {
    std::vector<FigureLimit> limits;
    for (const char* text : GetParam().limits)
        limits.push_back(parseFigureLimit(text));
    const QList<ChartLimit> levels = chartLimitsOn(limits, GetParam().quantity);
    ASSERT_EQ(levels.size(), GetParam().levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].value, GetParam().levels[i].value) << "level " << i;
        EXPECT_EQ(levels[i].label.toStdString(), GetParam().levels[i].label.toStdString())
            << "level " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LimitLists, ChartLimitLevels,
    testing::Values(
        LevelsCase{"OneLimit", {"F/mo >= 26"}, "F/mo", {{26, QStringLiteral("F/mo ≥ 26")}}},
        LevelsCase{"TwoOnTheQuantity",
                   {"F/mo >= 26", "F/mo <= 31"},
                   "F/mo",
                   {{26, QStringLiteral("F/mo ≥ 26")}, {31, QStringLiteral("F/mo ≤ 31")}}},
        LevelsCase{"AnotherQuantitysAmongThem",
                   {"S <= 1.2", "F/mo <= 31", "M19 <= 1", "F/mo >= 26"},
                   "F/mo",
                   {{31, QStringLiteral("F/mo ≤ 31")}, {26, QStringLiteral("F/mo ≥ 26")}}},
        LevelsCase{"OnlyAnotherQuantitys", {"S <= 1.2"}, "F/mo", {}},
        LevelsCase{"TheOtherChartsQuantity",
                   {"F/mo >= 26", "S <= 1.2"},
                   "S",
                   {{1.2, QStringLiteral("S ≤ 1.2")}}},
        LevelsCase{"EqualValuesShareALevel",
                   {"F/mo >= 30", "F/mo <= 30"},
                   "F/mo",
                   {{30, QStringLiteral("F/mo ≥ 30, F/mo ≤ 30")}}},
        LevelsCase{"TheSameLimitTwice",
                   {"F/mo >= 30", "F/mo >= 30.0"},
                   "F/mo",
                   {{30, QStringLiteral("F/mo ≥ 30")}}},
        LevelsCase{"NoLimits", {}, "F/mo", {}}),
    [](const testing::TestParamInfo<LevelsCase>& info) { return std::string(info.param.name); });

} // namespace
