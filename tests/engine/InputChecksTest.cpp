// The rules of the checks that run when the user leaves an edit, on plain texts: which texts
// stand, what replaces the others, when a range end warns, and the step that keeps a range within
// 100 points. Every row runs with a decimal point and with a decimal comma: '.' in a row's texts
// stands for the separator in use and '#' for the other one.

#include "engine/InputChecks.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace {

// Writes a row's text for the separator in use. The swap goes through the placeholder '\x01'
// because both characters may trade places: with a comma, "0#5" becomes "0.5". Replacing '#' by
// '.' directly would let the next step turn it into "0,5", a valid number, and the rows on the
// other separator would test nothing.
std::string inForm(std::string text, const std::string& separator) {
    const char own = separator == "," ? ',' : '.';
    const char other = own == ',' ? '.' : ',';
    std::replace(text.begin(), text.end(), '#', '\x01');
    std::replace(text.begin(), text.end(), '.', own);
    std::replace(text.begin(), text.end(), '\x01', other);
    return text;
}

// The text an edit shows after its check: its own when the check lets it stand.
std::string shownAfter(const std::string& typed, std::optional<double> replacement,
                       const std::string& separator) {
    // A text that stands is compared exactly as typed, blanks and exponent included (" 5e-1 ");
    // only a replacement is formatted.
    return replacement ? formatGeneral(*replacement, separator) : typed;
}

// Test names may hold only letters, digits and underscores, so the separator itself cannot appear
// in them.
std::string separatorName(const std::string& separator) {
    return separator == "," ? "Comma" : "Point";
}

// Works for any case type with a name member and gives names such as "AlphaAbove_Comma". The
// suffix keeps the two runs of a row apart, as names within a suite must be unique.
template <class Case>
std::string caseName(const testing::TestParamInfo<std::tuple<Case, std::string>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + separatorName(std::get<1>(info.param));
}

// Combined with the rows of a suite, this runs each row twice.
const auto kSeparators = testing::Values(std::string("."), std::string(","));

// --- Single values: the bounded edits and the altitude ---

struct SingleValueCase {
    const char* name;
    const char* control;
    const char* typed;
    const char* shown; // after the check
    // Read for the altitude only, where it moves the upper limit from 180 (kft) to 55 (km).
    bool metric = false;
};

class SingleValueCheck : public testing::TestWithParam<std::tuple<SingleValueCase, std::string>> {};

TEST_P(SingleValueCheck, ReplacesWhatFallsOutside) {
    const auto& [c, separator] = GetParam();
    const std::string typed = inForm(c.typed, separator);
    std::optional<double> replacement;
    // The altitude has a check of its own because its limit depends on the unit system; the other
    // edits take their bounds and replacement from a rule looked up by control name.
    if (std::string_view(c.control) == "eto") {
        replacement = checkAltitude(typed, separator, c.metric);
    } else {
        const SingleValueRule* rule = singleValueRule(c.control);
        // An unknown control has no rule. ASSERT_NE ends the test here, before the null pointer is
        // dereferenced below.
        ASSERT_NE(rule, nullptr) << c.control;
        replacement = checkSingleValue(typed, separator, rule->bounds, rule->replacement);
    }
    EXPECT_EQ(shownAfter(typed, replacement, separator), inForm(c.shown, separator));
}

// The bounds belong to the allowed range: a bypass ratio of 2.1 stands, while 2.11 becomes 1.1.
// The replacement is a fixed value of the edit and not the nearest bound, so a Mach number of
// 1.0001 becomes 0.8 and not 1. The altitude falls back to the number 30 in both unit systems.
const SingleValueCase kSingleValueCases[] = {
    {"AlphaAtUpperBound", "ealpha", "2.1", "2.1"},
    {"AlphaAtLowerBound", "ealpha", "0.3", "0.3"},
    {"AlphaAbove", "ealpha", "2.11", "1.1"},
    {"AlphaBelow", "ealpha", "0.29", "1.1"},
    {"AlphaLetters", "ealpha", "abc", "1.1"},
    {"MachWithin", "emo", "0.5", "0.5"},
    {"MachZero", "emo", "0", "0"},
    {"MachOne", "emo", "1", "1"},
    {"MachAbove", "emo", "1.0001", "0.8"},
    {"MachEmpty", "emo", "", "0.8"},
    {"MachWithBlanksAndExponent", "emo", " 5e-1 ", " 5e-1 "},
    {"MachWithTheOtherSeparator", "emo", "0#5", "0.8"},
    {"MachNotANumberText", "emo", "nan", "0.8"},
    {"PdAboveGetsItsOwnReplacement", "epd", "1.2", "0.96"},
    {"PnBelowGetsItsOwnReplacement", "epn", "-0.1", "0.97"},
    {"PnWithin", "epn", "0.95", "0.95"},
    {"PfnAbove", "epfn", "1.01", "0.99"},
    {"EttaMAbove", "eettam", "2", "0.99"},
    {"EttaMAtOne", "eettam", "1", "1"},
    {"EttaBBelow", "eettab", "-0.5", "0.99"},
    {"EttaBLetters", "eettab", "x", "0.99"},
    {"AltitudeZero", "eto", "0", "0"},
    {"Altitude180Kft", "eto", "180", "180"},
    {"AltitudeAbove180Kft", "eto", "180.5", "30"},
    {"AltitudeBelowZero", "eto", "-1", "30"},
    {"AltitudeLetters", "eto", "high", "30"},
    {"Altitude100KftIsTooHighInKm", "eto", "100", "30", true},
    {"Altitude55Km", "eto", "55", "55", true},
    {"AltitudeAbove55Km", "eto", "56", "30", true},
    {"AltitudeBelowZeroKm", "eto", "-0.5", "30", true},
};

INSTANTIATE_TEST_SUITE_P(Rules, SingleValueCheck,
                         testing::Combine(testing::ValuesIn(kSingleValueCases), kSeparators),
                         caseName<SingleValueCase>);

TEST(SingleValueRules, OnlyTheBoundedEditsHaveOne) {
    for (const char* bounded : {"emo", "ealpha", "eettam", "eettab", "epd", "epn", "epfn"})
        EXPECT_NE(singleValueRule(bounded), nullptr) << bounded;
    // The altitude is checked, but not through a rule. "EMO" shows that control names are matched
    // with their case.
    for (const char* free : {"eto", "egamac", "ehpr", "eloop1min", "", "EMO"})
        EXPECT_EQ(singleValueRule(free), nullptr) << free;
}

// --- Starts and ends of the range rows ---

enum class RangeEdge { Start, End };

struct RangeEdgeCase {
    const char* name;
    const char* mode;
    // Together with the mode this decides whether the bounds are those of Mach numbers or of
    // bypass ratios.
    RangeRow row;
    RangeEdge edge;
    const char* start;
    const char* end;
    // Equal to the typed text when the check lets it stand, also when it warns.
    const char* shown; // the checked edge after the check
    bool warned = false;
};

class RangeEdgeCheck : public testing::TestWithParam<std::tuple<RangeEdgeCase, std::string>> {};

TEST_P(RangeEdgeCheck, ReplacesOrWarns) {
    const auto& [c, separator] = GetParam();
    const std::string start = inForm(c.start, separator);
    const std::string end = inForm(c.end, separator);
    // In Mo and Both the upper row holds bypass ratios; in Alpha, and for a mode text that is none
    // of the three, it holds Mach numbers.
    const RangeFigures figures = rangeFigures(rangeOfRow(c.row, c.mode));
    if (c.edge == RangeEdge::Start) {
        // The edge under check comes first and the opposite edge second, so the two texts change
        // places between this call and the one for the maximum.
        EXPECT_EQ(shownAfter(start, checkRangeMinimum(start, end, separator, figures), separator),
                  inForm(c.shown, separator));
        return;
    }
    const MaximumCheck check = checkRangeMaximum(end, start, separator, figures);
    EXPECT_EQ(shownAfter(end, check.replacement, separator), inForm(c.shown, separator));
    // Checked for every end, so a row without the flag also proves that no warning is given.
    EXPECT_EQ(check.warnAboveUpperBound, c.warned);
}

constexpr auto kUpper = RangeRow::Upper;
constexpr auto kLower = RangeRow::Lower;
constexpr auto kStart = RangeEdge::Start;
constexpr auto kEnd = RangeEdge::End;

// An end above its upper bound only warns and stays, provided the start is a number: 1.5 after 0
// stands, but 5 after "x" becomes 1. An end below its lower bound or its start is replaced by the
// upper bound, so 0.25 after 0.2 becomes 2.1. A start above the end or outside the bounds falls
// back to the lower bound: 2 before 3 is in order but above Mach 1, and becomes 0. Equal edges
// stand.
const RangeEdgeCase kRangeEdgeCases[] = {
    {"MachEndAboveItsBoundWarnsAndStays", "Mo", kLower, kEnd, "0", "1.5", "1.5", true},
    {"MachEndBelowZero", "Mo", kLower, kEnd, "0", "-1", "1"},
    {"MachEndAtItsBound", "Mo", kLower, kEnd, "0", "1", "1"},
    {"MachEndBelowTheStart", "Mo", kLower, kEnd, "0.5", "0.4", "1"},
    {"MachEndEqualToTheStart", "Mo", kLower, kEnd, "0.5", "0.5", "0.5"},
    {"MachEndLetters", "Mo", kLower, kEnd, "0", "x", "1"},
    {"MachEndAboveItsBoundStartNoNumber", "Mo", kLower, kEnd, "x", "5", "1"},
    {"BypassRatioEndAboveItsBoundWarns", "Mo", kUpper, kEnd, "0.7", "2.2", "2.2", true},
    {"BypassRatioEndAtItsBound", "Mo", kUpper, kEnd, "0.7", "2.1", "2.1"},
    {"BypassRatioEndBelowItsBound", "Mo", kUpper, kEnd, "0.2", "0.25", "2.1"},
    {"AlphaModeUpperRowHoldsMachNumbers", "Alpha", kUpper, kEnd, "0", "1.2", "1.2", true},
    {"AlphaModeLowerRowHoldsBypassRatios", "Alpha", kLower, kEnd, "0.7", "-1", "2.1"},
    {"BothModeLowerRowHoldsMachNumbers", "Both", kLower, kEnd, "0", "1.01", "1.01", true},
    {"BothModeUpperRowHoldsBypassRatios", "Both", kUpper, kEnd, "0.7", "2.5", "2.5", true},
    {"StartAboveTheEndBypassRatios", "Mo", kUpper, kStart, "2.5", "2.1", "0.3"},
    {"StartAboveTheEndMachInAlpha", "Alpha", kUpper, kStart, "2.5", "2.1", "0"},
    {"StartAboveTheMachBoundEndAboveToo", "Mo", kLower, kStart, "2", "3", "0"},
    {"StartAtTheBypassRatioBound", "Mo", kUpper, kStart, "0.3", "2.1", "0.3"},
    {"StartBelowTheBypassRatioBound", "Both", kUpper, kStart, "0.29", "2.1", "0.3"},
    {"StartBelowZeroMach", "Mo", kLower, kStart, "-0.1", "1", "0"},
    {"StartEqualToTheEnd", "Mo", kLower, kStart, "0.6", "0.6", "0.6"},
    {"StartLetters", "Mo", kUpper, kStart, "a", "2.1", "0.3"},
    {"StartFineButTheEndIsNoNumber", "Mo", kUpper, kStart, "1", "x", "0.3"},
    {"StartWithTheOtherSeparator", "Mo", kLower, kStart, "0#5", "1", "0"},
    {"ModeTypedInLowerCaseCountsAsAlpha", "mo", kUpper, kStart, "-1", "1", "0"},
    {"PartialModeTextCountsAsAlpha", "B", kUpper, kStart, "1.5", "2.1", "0"},
};

INSTANTIATE_TEST_SUITE_P(Rules, RangeEdgeCheck,
                         testing::Combine(testing::ValuesIn(kRangeEdgeCases), kSeparators),
                         caseName<RangeEdgeCase>);

// --- Steps ---

struct StepCase {
    const char* name;
    RangeRow row;
    const char* start;
    const char* end;
    const char* step;
    const char* shown;
};

class StepCheck : public testing::TestWithParam<std::tuple<StepCase, std::string>> {};

TEST_P(StepCheck, KeepsTheRowWithin100Points) {
    const auto& [c, separator] = GetParam();
    const std::string step = inForm(c.step, separator);
    // The row is needed because the two rows limit the largest step differently.
    const std::optional<double> replacement = checkRangeStep(
        inForm(c.start, separator), inForm(c.end, separator), step, separator, c.row);
    EXPECT_EQ(shownAfter(step, replacement, separator), inForm(c.shown, separator));
}

const StepCase kStepCases[] = {
    {"DefaultUpperStep", kUpper, "0.7", "2.1", "0.2", "0.2"},
    {"UpperStepOf140Intervals", kUpper, "0.7", "2.1", "0.01", "0.0141414141414141"},
    {"UpperLimitIsTheWholePartOfTheRange", kUpper, "0.7", "1.5", "0.2", "0.00808080808080808"},
    {"UpperStepEqualToItsWholeRange", kUpper, "0.5", "2.5", "2", "2"},
    {"LowerLimitIsTheRangeItself", kLower, "0.2", "1", "0.2", "0.2"},
    {"LowerStepEqualToTheRange", kLower, "0.2", "1", "0.8", "0.8"},
    {"LowerStepAboveTheRange", kLower, "0.2", "1", "0.81", "0.00808080808080808"},
    {"ZeroStep", kLower, "0", "1", "0", "0.0101010101010101"},
    {"NegativeStep", kLower, "0", "1", "-0.05", "0.0101010101010101"},
    {"StepLetters", kLower, "0", "1", "q", "0.0101010101010101"},
    {"EmptyStep", kLower, "0", "1", "", "0.0101010101010101"},
    {"StepWithTheOtherSeparator", kLower, "0", "1", "0#05", "0.0101010101010101"},
    {"Step100Intervals", kLower, "0", "1", "0.01", "0.0101010101010101"},
    {"Step99Intervals", kLower, "0", "0.99", "0.01", "0.01"},
    {"TheWrittenFallbackPasses", kLower, "0", "1", "0.0101010101010101", "0.0101010101010101"},
    {"TinyStepHugeQuotient", kLower, "0", "1", "1e-300", "0.0101010101010101"},
    {"DenormalStepInfiniteQuotient", kLower, "0", "1", "1e-320", "0.0101010101010101"},
    {"StartEqualToTheEndGivesZero", kUpper, "1", "1", "0.1", "0"},
    {"HugeRangeNeverOverflowsACount", kUpper, "0", "1e308", "1e-10", "1.01010101010101E306"},
    {"HugeRangeWithAFittingStep", kUpper, "0", "1e308", "1e307", "1e307"},
};

INSTANTIATE_TEST_SUITE_P(Rules, StepCheck,
                         testing::Combine(testing::ValuesIn(kStepCases), kSeparators),
                         caseName<StepCase>);

// Texts for which no step can be worked out, with the error expected in place of a replacement.
struct FailingStepCase {
    const char* name;
    const char* start;
    const char* end;
    const char* message;
};

class FailingStepCheck : public testing::TestWithParam<FailingStepCase> {};

TEST_P(FailingStepCheck, ThrowsTheMessage) {
    const FailingStepCase& c = GetParam();
    try {
        // A step that is no number is replaced, but a start or end that is none throws, as the
        // fallback is computed from both. The separator is a point here, which makes "2,1" no
        // number.
        checkRangeStep(c.start, c.end, "5", ".", RangeRow::Upper);
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// In the last row both ends are valid doubles, but their difference of 2e308 is above the largest
// double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Rules, FailingStepCheck,
    testing::Values(
        FailingStepCase{"StartNoNumber", "a", "2.1", "'a' is not a valid floating point value"},
        FailingStepCase{"EndNoNumber", "0.7", "2,1", "'2,1' is not a valid floating point value"},
        FailingStepCase{"EndEmpty", "0.7", "", "'' is not a valid floating point value"},
        FailingStepCase{"RangeBeyondDoubles", "-1e308", "1e308", "Floating point overflow"}),
    [](const testing::TestParamInfo<FailingStepCase>& info) { return info.param.name; });

} // namespace
