/*
 * Checks how short texts become a figure index with a value, a side or a direction, and how a
 * limit is written back and applied. Accepted texts are compared field by field, with names looked
 * up through kSensitivityFigures so that no index is fixed here. Refused texts come from one
 * table, whose rows pick the parser and give the start of the expected message.
 */
#include "analysis/FigureExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(FigureExpression, ReadsTargetsLimitsAndObjectives) {
    const FigureTarget target = parseFigureTarget(" F/mo = 40 ");
    EXPECT_EQ(kSensitivityFigures[target.figure], "F/mo");
    EXPECT_EQ(target.value, 40);
    const FigureLimit atLeast = parseFigureLimit("F/mo>=30");
    EXPECT_EQ(kSensitivityFigures[atLeast.figure], "F/mo");
    EXPECT_EQ(atLeast.side, LimitSide::AtLeast);
    EXPECT_EQ(atLeast.value, 30);
    const FigureLimit atMost = parseFigureLimit("M19 <= 1e0");
    EXPECT_EQ(kSensitivityFigures[atMost.figure], "M19");
    EXPECT_EQ(atMost.side, LimitSide::AtMost);
    // The name starts with a character of several bytes in UTF-8, which must survive the split at
    // the operator.
    EXPECT_EQ(parseFigureLimit("πcl>=4.5").figure, figureIndexOf("πcl"));
    const FigureObjective lowest = parseFigureObjective("min S");
    EXPECT_EQ(kSensitivityFigures[lowest.figure], "S");
    EXPECT_FALSE(lowest.highest);
    EXPECT_TRUE(parseFigureObjective(" max  Etta_o").highest);
}

TEST(FigureExpression, LimitTextAndWhatKeepsIt) {
    const FigureLimit limit = parseFigureLimit("F/mo>=30");
    EXPECT_EQ(limitText(limit), "F/mo ≥ 30");
    EXPECT_EQ(limitText(parseFigureLimit("M19<=0.95")), "M19 ≤ 0.95");
    // The limit's own value keeps it: 30 passes and 29.999 does not.
    EXPECT_TRUE(keepsLimit(limit, 30));
    EXPECT_FALSE(keepsLimit(limit, 29.999));
    // NaN compares false with every number, so a test written as "not below 30" would wrongly let
    // it through.
    EXPECT_FALSE(keepsLimit(limit, std::nan("")));
}

enum class Reading { Target, Limit, Objective };

struct Refusal {
    Reading reading;
    const char* text;
    const char* message; // its beginning
};

class RefusedExpression : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedExpression, SaysWhatIsWrong) {
    const Refusal& refusal = GetParam();
    const auto read = [&] {
        switch (refusal.reading) {
        case Reading::Target:
            parseFigureTarget(refusal.text);
            break;
        case Reading::Limit:
            parseFigureLimit(refusal.text);
            break;
        case Reading::Objective:
            parseFigureObjective(refusal.text);
            break;
        }
    };
    // Only std::invalid_argument counts as a refusal; any other exception leaves the body and
    // fails the test.
    try {
        read();
        FAIL() << "no refusal for " << refusal.text;
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with(refusal.message)) << error.what();
    }
}

// "M19<=" has the form of a limit and fails only at its empty number, while "M19=1" already fails
// on the form.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedExpression,
    testing::Values(
        Refusal{Reading::Target, "F/mo40", "'F/mo40' is no target: FIGURE=VALUE, as F/mo=40"},
        Refusal{Reading::Target, "F/mo>=40", "'F/mo>=40' is no target"},
        Refusal{Reading::Target, "F/mo=forty", "'F/mo=forty': 'forty' is not a number"},
        Refusal{Reading::Target, "thrust=40",
                "'thrust' names no figure of the design point (πcl, "},
        Refusal{Reading::Limit, "M19<=", "'M19<=': '' is not a number"},
        Refusal{Reading::Limit, "M19=1", "'M19=1' is no limit: FIGURE>=VALUE or FIGURE<=VALUE"},
        Refusal{Reading::Objective, "min thrust", "'thrust' names no figure of the design point"},
        Refusal{Reading::Objective, "max", "'max' is no objective: min FIGURE or max FIGURE"},
        Refusal{Reading::Objective, "lowest S", "'lowest S' is no objective"}));

} // namespace
