#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts as the user reads and types them, with the user's decimal separator.

// Reads a number: blanks around it, an optional sign, digits with at most one decimal separator
// (at least one digit), an optional exponent (E or e, optional sign, digits). Anything else, or a
// value beyond the range of a double, throws EngineError
// "'<text>' is not a valid floating point value". A value too small for a double reads as zero.
double parseFloatText(std::string_view text, std::string_view decimalSeparator);

// The same conversion, with no value where parseFloatText would throw.
std::optional<double> tryParseFloatText(std::string_view text, std::string_view decimalSeparator);

// Fixed-point text with exactly `decimals` digits after the separator, rounded half away from zero
// from the value's 18 significant digits; at least one digit before the separator, a minus sign
// only when the rounded value is not zero, no grouping. More than 18 digits before the separator
// switch to scientific form. Not-a-number reads "NAN", infinities "INF" and "-INF".
std::string formatFixed(double value, int decimals, std::string_view decimalSeparator);

// Shortest text of at most 15 significant digits without trailing zeros: fixed-point when
// 0.00001 <= |value| < 1E15 after rounding, otherwise scientific ("1E-6", "1.5E20").
std::string formatGeneral(double value, std::string_view decimalSeparator);

// The same form rounded to at most `digits` significant digits (1 to 17), for figures read at a
// glance in a wide table ("-0.123457", "1.5E-6").
std::string formatSignificant(double value, int digits, std::string_view decimalSeparator);

// The same form with the fewest significant digits (at most 17) that parseFloatText reads back to
// the very same double, -0 included ("-0", "0.7000000000000001", "1.7976931348623157E308"): the
// text a stored number is shown and calculated with, so that it calculates as it was stored.
std::string formatRoundTrip(double value, std::string_view decimalSeparator);
