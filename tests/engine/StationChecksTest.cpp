// The checks of an engine's station data: each refusal names its station(s) in plain words, a
// figure that calculates but is physically odd is accepted with a warning, and the measured
// engine passes without one.

#include "engine/StationChecks.h"

#include "engine/NumberText.h"
#include "support/CaseNames.h"
#include "support/MeasuredEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Changes to the measured engine and the verdict expected of them. A case expects a refusal or
// warnings but not both; with neither, the engine passes without remark.
struct StationCase {
    const char* name;
    // New values by station key, laid over the measured ones; empty leaves the engine as measured.
    // The keys are views that own no characters, so they must refer to text that outlives the
    // case, as string literals do.
    std::map<std::string_view, double> changes;
    bool metric;
    std::string refusal; // empty: accepted
    std::vector<std::string> warnings;
    // Left empty when the refusal concerns a calculated ratio rather than a station's own value.
    std::string_view station = {}; // the station a refusal names by its key
};

class StationCheck : public testing::TestWithParam<StationCase> {};

// Compares the whole verdict, so a refusal that also brought unexpected warnings would fail.
TEST_P(StationCheck, GivesItsVerdict) {
    const StationCase& c = GetParam();
    const StationVerdict verdict = checkStations(measuredWith(c.changes), {.metric = c.metric});
    EXPECT_EQ(verdict.refusal, c.refusal);
    EXPECT_EQ(verdict.warnings, c.warnings);
    EXPECT_EQ(verdict.station, c.station);
}

// Divided by 1e-300 this gives about 1.8e608, far beyond a double, though both pressures are
// finite and above 0 and so pass as single stations.
constexpr double kLargest = std::numeric_limits<double>::max();

// The efficiencies are quotients of logarithms, which is why equality is refused: equal stations
// give ln(1) = 0. The limits themselves are refused too: a pressure of 0, and -458.69 F, which
// converts to 0. The unit rule changes the temperature ratio: the turbine's is 1348.69 / 2178.69 =
// 0.619 in British units and 1875.15 / 3369.15 = 0.557 in metric, so its efficiency ln(ratio) x
// (1.33 / 0.33) / ln(0.131818) rises from 0.954 to 1.165.
INSTANTIATE_TEST_SUITE_P(
    Table, StationCheck,
    testing::Values(
        StationCase{"MeasuredEngine", {}, false, "", {}},
        // The metric rule makes the turbine's efficiency 1.16548 for the same captions.
        StationCase{"MeasuredEngineInMetricUnits",
                    {},
                    true,
                    "",
                    {"The turbine's polytropic efficiency is 1.1655, above 1."}},
        // Source: ln(10 / 14.7) (0.4 / 1.4) / ln(813.69 / 517.69) = -0.243419.
        StationCase{"LowPressureCompressorThatExpands",
                    {{"lpt25", 10}},
                    false,
                    "",
                    {"The low-pressure compressor's polytropic efficiency is -0.2434, not above "
                     "0."}},
        StationCase{"EqualCompressorPressures",
                    {{"lpt25", 14.7}},
                    false,
                    "Pt2.5 must differ from Pt2: equal pressures give the low-pressure "
                    "compressor no efficiency.",
                    {},
                    "lpt25"},
        StationCase{"EqualCompressorTemperatures",
                    {{"ltt25", 59}},
                    false,
                    "Tt2.5 must differ from Tt2: equal temperatures give the low-pressure "
                    "compressor no efficiency.",
                    {},
                    "ltt25"},
        StationCase{"EqualTurbinePressures",
                    {{"lpt6a", 220}},
                    false,
                    "Pt6a must differ from Pt4: equal pressures give the turbine no efficiency.",
                    {},
                    "lpt6a"},
        StationCase{
            "ZeroPressure", {{"lpt4", 0}}, false, "Pt4 must be above 0 psia, not 0.", {}, "lpt4"},
        StationCase{"NegativePressureOfAStationShownOnly",
                    {{"lpt7", -1}},
                    false,
                    "Pt7 must be above 0 psia, not -1.",
                    {},
                    "lpt7"},
        StationCase{"AbsoluteZeroInBritishUnits",
                    {{"ltt4", -458.69}},
                    false,
                    "Tt4 must be above absolute zero, -458.69 F as the model counts it in British "
                    "units, not -458.69.",
                    {},
                    "ltt4"},
        // 1.8 T + 273.15 is below 0 from -151.75 F, although -200 F is above -459.67 F.
        StationCase{"BelowAbsoluteZeroInMetricUnits",
                    {{"ltt13", -200}},
                    true,
                    "Tt13 must be above absolute zero, -151.75 F as the model counts it in metric "
                    "units, not -200.",
                    {},
                    "ltt13"},
        StationCase{"RatioBeyondADouble",
                    {{"lpt25", kLargest}, {"lpt2", 1e-300}},
                    false,
                    "These station values give the low-pressure compressor pressure ratio "
                    "(Pt2.5 / Pt2) no finite value (Floating point overflow).",
                    {}},
        // An efficiency of about 1e-300 gives the fan temperature ratio an exponent beyond any
        // double.
        StationCase{"FanTemperatureRatioOverflows",
                    {{"lpt25", 14.7 * (1 + std::numeric_limits<double>::epsilon())}},
                    false,
                    "These station values give the fan temperature ratio no finite value "
                    "(Floating point overflow).",
                    {}}),
    ByCaseName());

// An empty text takes the key out of the table instead of storing an empty string, and an empty
// refusal means that the texts are accepted.
struct StationTextCase {
    const char* name;
    std::string key;
    std::string text;
    std::string separator;
    std::string refusal;
};

class StationTextCheck : public testing::TestWithParam<StationTextCase> {};

TEST_P(StationTextCheck, ReadsEveryStationFirst) {
    const StationTextCase& c = GetParam();
    // Starts from a complete set written with the case's own separator, so that just the station
    // under test can be at fault; a point left in another station's text would be refused under a
    // decimal comma.
    std::map<std::string, std::string, std::less<>> texts;
    for (const Station& station : kStations)
        texts[std::string(station.key)] = formatGeneral(station.measured, c.separator);
    if (c.text.empty())
        texts.erase(c.key);
    else
        texts[c.key] = c.text;
    // A station missing from the table is reported like an empty text, with '' in the refusal.
    EXPECT_EQ(checkStationTexts(texts, c.separator, {}).refusal, c.refusal);
}

// In the last case 14.7 reads well as a number and is refused because it equals Pt2, which shows
// that the texts go on to the checks of the values.
INSTANTIATE_TEST_SUITE_P(
    Table, StationTextCheck,
    testing::Values(
        StationTextCase{"DecimalComma", "lpt2", "14,7", ",", ""},
        StationTextCase{"NoNumber", "lpt3", "abc", ".", "Pt3 must be a number, not 'abc'."},
        StationTextCase{"PointWhereTheSeparatorIsAComma", "lpt2", "14.7", ",",
                        "Pt2 must be a number, not '14.7'."},
        StationTextCase{"Missing", "ltt6a", "", ".", "Tt6a must be a number, not ''."},
        StationTextCase{"CheckedAsNumbers", "lpt25", "14.7", ".",
                        "Pt2.5 must differ from Pt2: equal pressures give the low-pressure "
                        "compressor no efficiency."}),
    ByCaseName());

} // namespace
