/*
 * Converts doubles to and from text with a decimal separator the caller supplies. Parsing checks
 * the grammar by hand while it builds a canonical copy with '.' as the point, and std::from_chars
 * converts that copy. Formatting goes the other way: the value becomes a digit string and a power
 * of ten, and the layout code places separator, zeros and sign around them. The formatters deal
 * with NaN and infinities first, because the digit extraction needs a finite value. Nothing is
 * kept between calls.
 */
#include "engine/NumberText.h"

#include "engine/EngineError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Compares directly because std::isdigit is undefined for negative char values, which bytes of
// non-ASCII input can be.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Consumes a run of ASCII digits starting at pos; returns them.
std::string_view takeDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// Value of an exponent's digits, saturated far beyond any double's range.
long long exponentMagnitude(std::string_view digits) {
    long long value = 0;
    // Capping at each step keeps the next product near 10^10, so a text with hundreds of exponent
    // digits cannot overflow.
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
    return value;
}

// Strips spaces only; a tab or line break stays and makes the parse fail. A text of nothing but
// spaces becomes empty.
std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Decimal digits of |value| rounded to `significant` digits, and the power of ten of the first.
struct DecimalDigits {
    std::string digits;
    int exponent = 0; // value = d.ddd x 10^exponent
};

// The digits and exponent of a text in C's scientific form, "d.ddde+xx".
DecimalDigits digitsOfScientific(const char* text) {
    DecimalDigits result;
    const char* p = text;
    // Runs until the 'e' with no other stop, so the text must come from a finite value. Skipping
    // every non-digit also drops the decimal point, whichever character the C locale prints.
    for (; *p != 'e'; ++p)
        if (isDigit(*p))
            result.digits.push_back(*p);
    result.exponent = std::atoi(p + 1);
    return result;
}

DecimalDigits decimalDigits(double value, int significant) {
    char buffer[64];
    // One digit precedes the point, hence significant - 1 decimals. Rounding may carry into the
    // exponent: 9.99 to 2 digits prints as "1.0e+01", giving digits "10" and exponent 1.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    return digitsOfScientific(buffer);
}

// The fewest digits that read back to |value| exactly (at most 17).
DecimalDigits shortestDigits(double value) {
    char buffer[64];
    // std::to_chars writes no terminator, so one byte is held back for the one digitsOfScientific
    // needs.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                   std::chars_format::scientific)
                         .ptr;
    *end = '\0';
    return digitsOfScientific(buffer);
}

std::string notFinitText(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string scientificText(bool negative, std::string digits, int exponent,
                           std::string_view separator) {
    // Keeps the first digit even if it is 0. Digits "1500" with exponent 20 become "1.5E20".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text.append(digits, 1);
    }
    return text + "E" + std::to_string(exponent);
}

// Fixed-point when 0.00001 <= |value| < 1E15, otherwise scientific; no trailing zeros.
std::string generalText(bool negative, DecimalDigits d, std::string_view separator) {
    // Tests the exponent after rounding, so 999999999999999.9 at 15 digits, already carried to
    // exponent 15, reads "1E15".
    if (d.exponent >= 15 || d.exponent < -5)
        return scientificText(negative, d.digits, d.exponent, separator);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::string text = negative ? "-" : "";
    if (d.exponent >= 0) {
        const std::size_t integerDigits = d.exponent + 1;
        std::string integerPart = d.digits.substr(0, integerDigits);
        // Trimmed digits can be shorter than the integer part: "15" with exponent 3 is padded to
        // "1500". Digits beyond it follow the separator, so "12345" with exponent 2 gives
        // "123.45".
        integerPart.resize(integerDigits, '0');
        text += integerPart;
        if (d.digits.size() > integerDigits)
            text.append(separator).append(d.digits, integerDigits);
    } else {
        text.append("0").append(separator);
        // Digits "12" with exponent -4 get three zeros after the separator: "0.00012".
        text.append(-d.exponent - 1, '0').append(d.digits);
    }
    return text;
}

} // namespace

std::optional<double> tryParseFloatText(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view number = trimBlanks(text);
    std::size_t pos = 0;
    std::string canonical;
    // The plus sign is accepted but not copied, since std::from_chars rejects a leading '+'.
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
        if (number[pos] == '-')
            canonical += '-';
        ++pos;
    }
    const std::string_view whole = takeDigits(number, pos);
    std::string_view fraction;
    if (!decimalSeparator.empty() && number.substr(pos).starts_with(decimalSeparator)) {
        pos += decimalSeparator.size();
        fraction = takeDigits(number, pos);
    }
    // One side may be missing, as in ".5" or "5.", but a lone sign or separator is no number.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    canonical.append(whole.empty() ? "0" : whole);
    // Fills both sides of the point: ".5" becomes "0.50" and "5." becomes "5.0".
    canonical.append(".").append(fraction).append("0");

    long long exponentValue = 0;
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        ++pos;
        std::string exponent = "e";
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-'))
            exponent += number[pos++];
        const std::string_view exponentDigits = takeDigits(number, pos);
        // An 'e' without digits fails the whole text; std::from_chars alone would stop before it
        // and accept "1e" as 1.
        if (exponentDigits.empty())
            return std::nullopt;
        exponent.append(exponentDigits);
        canonical += exponent;
        exponentValue = exponentMagnitude(exponentDigits);
        if (exponent[1] == '-')
            exponentValue = -exponentValue;
    }
    // Whatever the grammar did not consume, such as a second separator or an inner space, rejects
    // the text.
    if (pos != number.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc())
        return value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: too large is no number; too small reads as zero. The decimal exponent of
    // the first significant digit tells which.
    const auto firstWhole = whole.find_first_not_of('0');
    // Counts from the first nonzero digit, so leading zeros do not mislead: "1e400" gives 400 + 1
    // = 401 and is rejected, while "0.001e-400" gives -400 - 2 = -402 and reads as zero.
    const long long magnitude =
        firstWhole != std::string_view::npos
            ? exponentValue + static_cast<long long>(whole.size() - firstWhole)
            : exponentValue - static_cast<long long>(fraction.find_first_not_of('0'));
    if (magnitude > 0)
        return std::nullopt;
    // An underflowed negative number keeps its sign as -0.0.
    return canonical[0] == '-' ? -0.0 : 0.0;
}

double parseFloatText(std::string_view text, std::string_view decimalSeparator) {
    if (auto value = tryParseFloatText(text, decimalSeparator))
        return *value;
    throw EngineError(EngineFailure::InvalidNumber,
                      "'" + std::string(text) + "' is not a valid floating point value");
}

std::string formatFixed(double value, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return notFinitText(value);
    constexpr int kPrecision = 18;
    DecimalDigits d = decimalDigits(value, kPrecision);
    const bool negative = std::signbit(value);
    if (value == 0)
        d.exponent = 0;
    // Beyond 18 integer digits the extracted digits no longer reach the units place: 1e17 is still
    // laid out in full, 1e18 reads "1E18".
    if (d.exponent + 1 > kPrecision)
        return scientificText(negative, d.digits, d.exponent, decimalSeparator);

    // Digits from 10^exponent down to 10^-decimals, rounded half away from zero.
    const int kept = d.exponent + 1 + decimals;
    std::string digits;
    int leadingExponent = d.exponent;
    if (kept <= 0) {
        // Nothing survives at 10^-decimals but a possible round-up of the first digit.
        digits.assign(1, kept == 0 && d.digits[0] >= '5' ? '1' : '0');
        leadingExponent = -decimals;
    } else {
        digits = d.digits.substr(0, std::min<std::size_t>(kept, d.digits.size()));
        // The bound on kept prevents reading past the 18 digits; places beyond them are filled
        // with zeros.
        const bool roundUp = kept < kPrecision && d.digits[kept] >= '5';
        digits.resize(kept, '0');
        if (roundUp) {
            // The carry turns trailing nines to zeros. If all were nines, a new leading 1 raises
            // the exponent: 9.996 with 2 decimals goes from "999" to "1000" and reads 10.00.
            int i = kept - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++leadingExponent;
            }
        }
    }
    // Lay the digits out: integer part, then exactly `decimals` digits after the separator.
    const int integerDigits = leadingExponent + 1;
    std::string integerPart;
    std::string fractionPart;
    if (integerDigits > 0) {
        integerPart = digits.substr(0, integerDigits);
        fractionPart = digits.substr(integerDigits);
    } else {
        integerPart = "0";
        fractionPart = std::string(-integerDigits, '0') + digits;
    }
    fractionPart.resize(decimals, '0');
    // Checked on the rounded digits, so -0.001 with 2 decimals reads "0.00" without a minus.
    const bool allZero = integerPart.find_first_not_of('0') == std::string::npos &&
                         fractionPart.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !allZero ? "-" : "";
    text += integerPart;
    if (decimals > 0)
        text.append(decimalSeparator).append(fractionPart);
    return text;
}

std::string formatGeneral(double value, std::string_view decimalSeparator) {
    return formatSignificant(value, 15, decimalSeparator);
}

std::string formatSignificant(double value, int digits, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return notFinitText(value);
    // Also catches -0, whose sign is dropped here; formatRoundTrip keeps it by testing the sign
    // bit.
    if (value == 0)
        return "0";
    return generalText(value < 0, decimalDigits(value, digits), decimalSeparator);
}

std::string formatRoundTrip(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return notFinitText(value);
    return generalText(std::signbit(value), shortestDigits(value), decimalSeparator);
}
