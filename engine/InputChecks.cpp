/*
 * Judges the texts of checked edits and answers with a replacement number or with nothing. Single
 * values go through one parse-and-bounds test, whose bounds come from a table built out of the
 * input catalogue or, for the altitude, from the unit system. For a range row, the caller takes
 * the row's kind from rangeOfRow, its figures from rangeFigures, and passes those to the minimum
 * and maximum checks; the step check needs only the row. No state is kept between calls.
 */
#include "engine/InputChecks.h"

#include "engine/EngineError.h"
#include "engine/InputCatalogue.h"
#include "engine/NumberText.h"

#include <array>
#include <cmath>

namespace {

constexpr ValueBounds kBritishAltitude{0, 180}; // kft
constexpr ValueBounds kMetricAltitude{0, 55};   // km
constexpr double kDefaultAltitude = 30;

// A step may divide its range into this many intervals at most: 100 points, an axis's capacity.
constexpr double kMostIntervals = 99;

constexpr bool hasSingleValueCheck(const StudyKey& key) {
    return key.check.kind == InputCheckKind::SingleValue;
}

// Built at compile time: the number of matching catalogue keys becomes the array size, so a key
// gains a rule once its check kind is SingleValue.
constexpr auto kSingleValueRules = [] {
    constexpr auto checked = studyKeysWhere<hasSingleValueCheck>();
    std::array<SingleValueRule, checked.size()> rules{};
    for (std::size_t i = 0; i < checked.size(); ++i)
        rules[i] = {checked[i]->name, checked[i]->check.bounds, checked[i]->check.replacement};
    return rules;
}();

// A NaN fails both comparisons and so counts as outside.
bool within(double value, ValueBounds bounds) {
    return value >= bounds.lower && value <= bounds.upper;
}

} // namespace

const SingleValueRule* singleValueRule(std::string_view control) {
    for (const SingleValueRule& rule : kSingleValueRules)
        if (rule.control == control)
            return &rule;
    return nullptr;
}

std::optional<double> checkSingleValue(std::string_view text, std::string_view separator,
                                       ValueBounds bounds, double replacement) {
    const std::optional<double> value = tryParseFloatText(text, separator);
    if (value && within(*value, bounds))
        return std::nullopt;
    return replacement;
}

// The unit system decides: 100 stands as kft but is replaced as km. The replacement 30 lies within
// both ranges.
std::optional<double> checkAltitude(std::string_view text, std::string_view separator,
                                    bool metric) {
    return checkSingleValue(text, separator, altitudeBounds(metric), kDefaultAltitude);
}

ValueBounds altitudeBounds(bool metric) {
    return metric ? kMetricAltitude : kBritishAltitude;
}

RangeFigures rangeFigures(RangeKind kind) {
    if (kind == RangeKind::Mach)
        return {{0, 1}, 0, 1};
    return {{0.3, 2.1}, 0.3, 2.1};
}

RangeKind rangeOfRow(RangeRow row, std::string_view studyMode) {
    const bool upperHoldsBypassRatios = studyMode == "Mo" || studyMode == "Both";
    // Equal flags mean bypass ratios: with "Mo" the upper row gives true == true and the lower
    // false == true, hence Mach. With other texts the two rows swap.
    if ((row == RangeRow::Upper) == upperHoldsBypassRatios)
        return RangeKind::BypassRatio;
    return RangeKind::Mach;
}

std::optional<double> checkRangeMinimum(std::string_view minimum, std::string_view maximum,
                                        std::string_view separator, const RangeFigures& figures) {
    const std::optional<double> start = tryParseFloatText(minimum, separator);
    const std::optional<double> end = tryParseFloatText(maximum, separator);
    if (start && end && within(*start, figures.bounds) && *start <= *end)
        return std::nullopt;
    return figures.minimumReplacement;
}

// The maximum comes first here, unlike in the other range checks, and the compiler can't catch
// swapped texts.
MaximumCheck checkRangeMaximum(std::string_view maximum, std::string_view minimum,
                               std::string_view separator, const RangeFigures& figures) {
    const std::optional<double> end = tryParseFloatText(maximum, separator);
    const std::optional<double> start = tryParseFloatText(minimum, separator);
    // The lower bound needs its own test because the start may lie below it too: for bypass
    // ratios, 0.1 to 0.2 is in order but still fails.
    if (!end || !start || *end < *start || *end < figures.bounds.lower)
        return {figures.maximumReplacement, false};
    return {std::nullopt, *end > figures.bounds.upper};
}

std::optional<double> checkRangeStep(std::string_view minimum, std::string_view maximum,
                                     std::string_view step, std::string_view separator,
                                     RangeRow row) {
    const double end = parseFloatText(maximum, separator);
    const double start = parseFloatText(minimum, separator);
    const double range = end - start;
    // Two finite ends can still differ by more than a double holds, and the fallback would then be
    // infinite.
    if (!std::isfinite(range))
        throw EngineError(EngineFailure::FloatingPointFault, "Floating point overflow");
    const double fallback = range / kMostIntervals;

    const std::optional<double> value = tryParseFloatText(step, separator);
    if (!value || *value == 0)
        return fallback;
    // Everything stays a double: a huge quotient must fail the test, not overflow an integer.
    const double quotient = range / *value;
    const double limit = row == RangeRow::Upper ? std::trunc(range) : range;
    // Truncation lets a quotient slightly above 99 pass, so rounding in range / 99 does no harm.
    // For 0.3 to 2.1 the range is 1.8: a step of 1.5 passes in the lower row, but the upper row's
    // limit is 1, so it becomes about 0.0182.
    const bool passes = std::isfinite(quotient) && *value > 0 &&
                        std::trunc(quotient) <= kMostIntervals && *value <= limit;
    if (passes)
        return std::nullopt;
    return fallback;
}
