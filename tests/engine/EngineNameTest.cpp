// The name station data carry: the measured engine's name only with its own values, any name
// the user gave kept as given.

#include "engine/EngineName.h"

#include "support/CaseNames.h"
#include "support/MeasuredEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

struct NameCase {
    const char* name;
    std::string shownName;
    std::map<std::string_view, double> changes;
    std::string expected;
};

class EngineName : public testing::TestWithParam<NameCase> {};

TEST_P(EngineName, FollowsTheData) {
    const NameCase& c = GetParam();
    EXPECT_EQ(engineNameFor(c.shownName, measuredWith(c.changes)), c.expected);
}

const std::string kMeasured(kMeasuredEngineName);
const std::string kEdited(kEditedEngineName);

INSTANTIATE_TEST_SUITE_P(
    Table, EngineName,
    testing::Values(
        NameCase{"MeasuredData", kMeasured, {}, kMeasured},
        NameCase{"OneStationChanged", kMeasured, {{"lpt25", 65}}, kEdited},
        // Stations shown only, which enter no figure, are data of the engine all the same.
        NameCase{"ShownOnlyStationChanged", kMeasured, {{"ltt13", 191}}, kEdited},
        NameCase{"LastBitChanged", kMeasured, {{"ltt4", std::nextafter(1720.0, 0.0)}}, kEdited},
        NameCase{"ProposalBackToMeasuredData", kEdited, {}, kMeasured},
        NameCase{"ProposalKeptForChangedData", kEdited, {{"lpt3", 240}}, kEdited},
        NameCase{"UsersNameForChangedData", "Rig engine", {{"lpt3", 240}}, "Rig engine"},
        NameCase{"UsersNameForMeasuredData", "Rig engine", {}, "Rig engine"}),
    ByCaseName());

} // namespace
