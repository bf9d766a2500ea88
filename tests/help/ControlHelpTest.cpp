// The help catalog of the window's controls: complete for every control it names, units that
// follow the unit system, accepted values that are the checks' own bounds.

#include "help/ControlHelp.h"
#include "engine/EngineStations.h"
#include "engine/InputChecks.h"
#include "engine/NumberText.h"
#include "results/ResultColumns.h"
#include "study/Study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

// GoogleTest accepts only letters, digits and underscores in a parameterised case's name, so every
// other character becomes an underscore: "a-b" gives "a_b". Case names within a suite must also be
// unique, so two controls that differ only in such characters would clash.
std::string caseName(std::string_view name) {
    std::string text(name);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(c); }, '_');
    return text;
}

// The parameter is a view, not a copy of the name, so the characters behind helpedControls() must
// outlive the test run.
class EveryHelpedControl : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryHelpedControl, HasNameToolTipAndWhatsThisInBothUnitSystems) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "British");
        const std::optional<ControlHelp> help = controlHelp(GetParam(), metric);
        // An assertion rather than an expectation, because the lines below dereference the
        // optional.
        ASSERT_TRUE(help);
        EXPECT_FALSE(help->name.empty());
        EXPECT_FALSE(help->whatsThis.empty());
        ASSERT_FALSE(help->toolTip.empty());
        // Two line breaks at most, so a tool tip has no more than three lines.
        EXPECT_LE(std::count(help->toolTip.begin(), help->toolTip.end(), '\n'), 2) << help->toolTip;
    }
    // The parameter itself comes from this list, so the count is at least 1 and the check can fail
    // only on a duplicate.
    const std::vector<std::string_view> names = helpedControls();
    EXPECT_EQ(std::count(names.begin(), names.end(), GetParam()), 1) << "named twice";
}

// The cases come from the catalog's own list, so a control added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Catalog, EveryHelpedControl, testing::ValuesIn(helpedControls()),
                         [](const auto& info) { return caseName(info.param); });

// Units as the window captions them in each system.
struct UnitCase {
    // Both unit texts are searched for as plain substrings, so neither may occur by chance in the
    // other system's tool tip.
    const char* control;
    const char* british;
    const char* metric;
};

class UnitOfControl : public testing::TestWithParam<UnitCase> {};

// Each tip must hold its own unit and lack the other one, so a tip that names both systems at once
// fails too. An unknown control makes value() throw, which fails the case.
TEST_P(UnitOfControl, ToolTipFollowsTheUnitSystem) {
    const UnitCase& c = GetParam();
    const std::string british = controlHelp(c.control, false).value().toolTip;
    const std::string metric = controlHelp(c.control, true).value().toolTip;
    EXPECT_NE(british.find(c.british), std::string::npos) << british;
    EXPECT_EQ(british.find(c.metric), std::string::npos) << british;
    EXPECT_NE(metric.find(c.metric), std::string::npos) << metric;
    EXPECT_EQ(metric.find(c.british), std::string::npos) << metric;
}

// The space in " km" makes the unit match only as the start of a word.
INSTANTIATE_TEST_SUITE_P(Controls, UnitOfControl,
                         testing::Values(UnitCase{"eto", "kft", " km"},
                                         UnitCase{"ecpc", "Btu/(lbm R)", "kJ/(kg K)"},
                                         UnitCase{"ehpr", "Btu/lbm", "kJ/kg"},
                                         UnitCase{"Label60", "Btu/(lbm R)", "kJ/(kg K)"},
                                         UnitCase{"laor", "ft/sec", "m/sec"},
                                         UnitCase{"StringGrid1", "lbf/(lbm/s)", "N/(kg/s)"},
                                         UnitCase{"StringGrid3", "lbm/(lbf h)", "mg/(N s)"}),
                         [](const auto& info) { return caseName(info.param.control); });

// Every "A to B" the tool tip quotes, as numbers.
std::vector<ValueBounds> quotedBounds(const std::string& text) {
    // A digit, point or minus sign must stand directly before " to " and directly after it: "-1 to
    // 2.5" gives the pair -1 and 2.5, while "up to 5" gives nothing. Text without a match yields
    // an empty list.
    static const std::regex bounds(R"(([-0-9.]+) to ([-0-9.]+))");
    std::vector<ValueBounds> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), bounds);
         match != std::sregex_iterator(); ++match)
        found.push_back(
            {parseFloatText((*match)[1].str(), "."), parseFloatText((*match)[2].str(), ".")});
    return found;
}

// The comparison is exact, so a tip that rounds a bound fails. Both ends must come from the same
// quoted pair.
bool quotes(const std::string& text, ValueBounds expected) {
    const std::vector<ValueBounds> found = quotedBounds(text);
    return std::any_of(found.begin(), found.end(), [&](ValueBounds b) {
        return b.lower == expected.lower && b.upper == expected.upper;
    });
}

TEST(AcceptedValues, SingleValuesQuoteTheirRuleAndReplacement) {
    for (const char* control : {"emo", "ealpha", "eettam", "eettab", "epd", "epn", "epfn"}) {
        SCOPED_TRACE(control);
        // The result is dereferenced at once, so the list above may name only controls that have a
        // single-value rule.
        const SingleValueRule& rule = *singleValueRule(control);
        const ControlHelp help = controlHelp(control, false).value();
        const std::vector<ValueBounds> found = quotedBounds(help.toolTip);
        // Guards found[0] below and also rejects a tip that quotes a second range.
        ASSERT_EQ(found.size(), 1u) << help.toolTip;
        EXPECT_EQ(found[0].lower, rule.bounds.lower);
        EXPECT_EQ(found[0].upper, rule.bounds.upper);
        // The replacement is put into text by formatGeneral with a decimal point, so the help must
        // show the number in that same form.
        EXPECT_NE(help.whatsThis.find("replaced by " + formatGeneral(rule.replacement, ".")),
                  std::string::npos)
            << help.whatsThis;
    }
}

TEST(AcceptedValues, AltitudeQuotesTheBoundsOfEachUnitSystem) {
    for (bool metric : {false, true}) {
        const std::string toolTip = controlHelp("eto", metric).value().toolTip;
        const std::vector<ValueBounds> found = quotedBounds(toolTip);
        // One pair only: a tip that listed the bounds of both unit systems would give two and
        // fail.
        ASSERT_EQ(found.size(), 1u) << toolTip;
        EXPECT_EQ(found[0].lower, altitudeBounds(metric).lower);
        EXPECT_EQ(found[0].upper, altitudeBounds(metric).upper);
    }
}

TEST(AcceptedValues, RangeEndsQuoteBothKindsOfRange) {
    for (const char* control : {"eloop1min", "eloop1max", "eloop2min", "eloop2max"}) {
        SCOPED_TRACE(control);
        const std::string toolTip = controlHelp(control, false).value().toolTip;
        // Exactly two pairs, then one search for each kind, so the order in which the tip quotes
        // them does not matter.
        EXPECT_EQ(quotedBounds(toolTip).size(), 2u) << toolTip;
        EXPECT_TRUE(quotes(toolTip, rangeFigures(RangeKind::Mach).bounds)) << toolTip;
        EXPECT_TRUE(quotes(toolTip, rangeFigures(RangeKind::BypassRatio).bounds)) << toolTip;
    }
}

// The upper row holds the bypass ratios in "Mo" and "Both": its tool tip names them first.
TEST(AcceptedValues, RangeRowsSayWhatTheyHoldInEachMode) {
    // The two literals join into one phrase, which must stand in the tip unbroken: a line break
    // within it would fail. One control stands for each row.
    EXPECT_NE(controlHelp("eloop1min", false)
                  ->toolTip.find("bypass ratios in the modes Mo and "
                                 "Both, Mach numbers in Alpha"),
              std::string::npos);
    EXPECT_NE(controlHelp("eloop2step", false)
                  ->toolTip.find("Mach numbers in the modes Mo and "
                                 "Both, bypass ratios in Alpha"),
              std::string::npos);
}

TEST(StationCaptions, ThoseTheModelDoesNotReadSaySo) {
    for (const Station& station : kStations) {
        SCOPED_TRACE(station.key);
        const std::string toolTip = controlHelp(station.key, true).value().toolTip;
        // Compares two truth values, so it fails both when an unread station lacks the note and
        // when a station the model reads carries it.
        EXPECT_EQ(toolTip.find("not used") != std::string::npos, !station.calculated) << toolTip;
        // The help is requested in metric, yet psia and °F are expected: station captions keep
        // these units in either system.
        const char* unit = station.quantity == StationQuantity::Pressure ? "psia" : "°F";
        EXPECT_NE(toolTip.find(unit), std::string::npos) << toolTip;
    }
}

TEST(UnknownNames, GiveNothing) {
    // Near misses of real names, such as another case or a trailing space, show that the lookup is
    // exact and gives an empty result instead of the closest match.
    for (const char* name : {"", "EMO", "emo ", "Button9", "GroupBox4"})
        EXPECT_FALSE(controlHelp(name, false)) << name;
    for (const char* symbol : {"", "mo", "F/m0", "Etta"})
        EXPECT_FALSE(quantityHelp(symbol, false)) << symbol;
}

TEST(Quantities, EverySymbolOfTheBoxesAndTablesHasHelp) {
    std::vector<std::string_view> symbols(kQuantityTexts.begin(), kQuantityTexts.end());
    for (const GridColumn& column : kGridColumns)
        symbols.push_back(column.name);
    // The two axis captions are looked up by their British text in both unit systems, as the loop
    // below passes the same symbol for each.
    symbols.push_back(kMachCaption.british);
    symbols.push_back(kBypassRatioCaption.british);
    for (std::string_view symbol : symbols)
        for (bool metric : {false, true}) {
            const std::optional<ControlHelp> help = quantityHelp(symbol, metric);
            // Ends the whole test at the first symbol without help, so later symbols go unchecked
            // until that one is mended.
            ASSERT_TRUE(help) << symbol;
            EXPECT_FALSE(help->name.empty() || help->toolTip.empty() || help->whatsThis.empty())
                << symbol;
        }
}

} // namespace
