#pragma once

#include <optional>
#include <string_view>

// The rules that run when the user leaves a checked edit. Each check reads the texts as the user
// typed them, with the user's decimal separator, and answers with the value to write in place of
// the edit's text, or with nothing when the text stands. Every bound is inclusive.

struct ValueBounds {
    double lower;
    double upper;
};

// A single value: a text that is no number, or a value outside the bounds, is replaced.
std::optional<double> checkSingleValue(std::string_view text, std::string_view separator,
                                       ValueBounds bounds, double replacement);

// The edits checked against fixed bounds, by control name ("emo", "ealpha", "eettam", "eettab",
// "epd", "epn", "epfn", as the input catalogue sets them): their bounds and the text that
// replaces a bad value. Null for any other name.
struct SingleValueRule {
    std::string_view control;
    ValueBounds bounds;
    double replacement;
};
const SingleValueRule* singleValueRule(std::string_view control);

// The altitude: 0 to 180 kft in British units, 0 to 55 km in metric units; otherwise 30.
std::optional<double> checkAltitude(std::string_view text, std::string_view separator, bool metric);
ValueBounds altitudeBounds(bool metric);

// What a range row of the study holds: Mach numbers or bypass ratios.
enum class RangeKind { Mach, BypassRatio };

struct RangeFigures {
    ValueBounds bounds;
    double minimumReplacement;
    double maximumReplacement;
};

RangeFigures rangeFigures(RangeKind kind);

// The upper row holds the bypass ratios when the study-mode text is exactly "Mo" or "Both", the
// Mach numbers for any other text; the lower row holds the other range.
enum class RangeRow { Upper, Lower };
RangeKind rangeOfRow(RangeRow row, std::string_view studyMode);

// The start of a row: replaced when it or the row's end is no number, when it lies below the
// lower bound or above the upper bound, or when it lies above the row's end.
std::optional<double> checkRangeMinimum(std::string_view minimum, std::string_view maximum,
                                        std::string_view separator, const RangeFigures& figures);

// The end of a row: replaced when it or the row's start is no number, or when it lies below the
// start or the lower bound. An end above the upper bound stays, with a warning.
struct MaximumCheck {
    std::optional<double> replacement;
    bool warnAboveUpperBound = false;
};
MaximumCheck checkRangeMaximum(std::string_view maximum, std::string_view minimum,
                               std::string_view separator, const RangeFigures& figures);

// The step of a row keeps the row within 100 points: it passes when it is above zero, divides
// the range into at most 99 intervals and does not exceed the row's step limit (the whole-number
// part of the range for the upper row, the range itself for the lower row). Otherwise it is
// replaced by the step of 99 intervals. Throws the parser's EngineError when the row's end or
// start is no number, and EngineError "Floating point overflow" when their difference is not a
// finite number.
std::optional<double> checkRangeStep(std::string_view minimum, std::string_view maximum,
                                     std::string_view step, std::string_view separator,
                                     RangeRow row);
