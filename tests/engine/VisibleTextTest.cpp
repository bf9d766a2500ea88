/*
 * Pins down how arbitrary text is made fit to show. visibleText must turn control characters and
 * bytes that do not form whole UTF-8 characters into printable escapes, leaving other text alone.
 * quotedTyped must put text in single quotes and cut it after a given number of characters. Each
 * function has its own table of cases, compared with the exact expected string.
 */
#include "engine/VisibleText.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VisibleCase {
    const char* name;
    // A std::string rather than a C string, since one row holds a NUL byte: it passes the length 4
    // explicitly, or the text would end after "a".
    std::string text;
    const char* shown;
};

class VisibleText : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleText, ShowsEveryControlAsAnEscape) {
    EXPECT_EQ(visibleText(GetParam().text), GetParam().shown);
}

// Some literals are split because a hex escape takes in every hex digit that follows: "\x9b2J"
// unsplit would read 9b2 as one value.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibleText,
    testing::Values(VisibleCase{"Printable", "emo=0.7 \"study\".orvan", "emo=0.7 \"study\".orvan"},
                    VisibleCase{"TerminalColour", "e\x1b[31mmo", "e\\x1b[31mmo"},
                    VisibleCase{"NamedControls", "a\nb\tc\r", "a\\nb\\tc\\r"},
                    VisibleCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
                    VisibleCase{"Accents", "Z\xc3\xbcrich \xc4\x9b", "Z\xc3\xbcrich \xc4\x9b"},
                    VisibleCase{"FourByteCharacter", "\xf0\x9f\x9a\x80", "\xf0\x9f\x9a\x80"},
                    VisibleCase{"EightBitControlInUtf8",
                                "a\xc2\x9b"
                                "2J",
                                "a\\u009b2J"},
                    VisibleCase{"StrayBytes",
                                "\x9b"
                                "2J\xff",
                                "\\x9b2J\\xff"},
                    VisibleCase{"CutCharacter", "a\xc3", "a\\xc3"},
                    VisibleCase{"BrokenCharacter",
                                "\xe2\x82"
                                "x",
                                "\\xe2\\x82x"}),
    ByCaseName());

struct QuotedCase {
    const char* name;
    std::string text;
    // The limit counts neither the quotes nor the ellipsis: with 4, "abcd" stays whole and "abcde"
    // becomes 'abcd…'.
    std::size_t characters;
    const char* quoted;
};

class QuotedTyped : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTyped, KeepsTheFirstCharactersOfALongText) {
    EXPECT_EQ(quotedTyped(GetParam().text, GetParam().characters), GetParam().quoted);
}

// The last row spells out its expected text, so a change to kQuotedCharacters needs that literal
// changed too.
INSTANTIATE_TEST_SUITE_P(
    Table, QuotedTyped,
    testing::Values(QuotedCase{"Empty", "", 4, "''"}, QuotedCase{"Short", "abc", 4, "'abc'"},
                    QuotedCase{"JustFits", "abcd", 4, "'abcd'"},
                    QuotedCase{"OneTooMany", "abcde", 4, "'abcd…'"},
                    // Characters, not bytes: "ü" is two bytes, the rocket four.
                    QuotedCase{"Accents", "\xc3\xbc\xc3\xbc\xc3\xbcx", 3,
                               "'\xc3\xbc\xc3\xbc\xc3\xbc…'"},
                    QuotedCase{"FourByteCharacter",
                               "a\xf0\x9f\x9a\x80"
                               "b",
                               2, "'a\xf0\x9f\x9a\x80…'"},
                    QuotedCase{"StrayByteCountsAsOne",
                               "\xff\xff"
                               "abc",
                               3,
                               "'\xff\xff"
                               "a…'"},
                    QuotedCase{"TenThousand", std::string(10'000, 'x'), kQuotedCharacters,
                               "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…'"}),
    ByCaseName());

} // namespace
