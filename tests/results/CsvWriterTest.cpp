// The CSV writer: RFC 4180 quoting, and numbers as the shortest text that reads back to the
// same double.

#include "results/CsvWriter.h"

#include "support/CaseNames.h"
#include "support/CsvRecords.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the CSV writer in both directions: what it writes must match a given text, and the reader
// must turn that text back into the same value. Fields are quoted only where the format needs it,
// numbers go through csvNumber, and the last test joins both kinds in records. The writer appends
// to a string owned by the caller, and a record ends only when endRecord is called.
struct QuotingCase {
    const char* name;
    std::string field;
    std::string written;
};

class CsvQuoting : public testing::TestWithParam<QuotingCase> {};

TEST_P(CsvQuoting, WritesTheFieldAndReadsItBack) {
    std::string out;
    CsvWriter csv(out);
    // The second field shows that the quoting ends with its own field and that a comma follows
    // even an empty one.
    csv.text(GetParam().field).text("next");
    csv.endRecord();
    EXPECT_EQ(out, GetParam().written + ",next\n");
    EXPECT_EQ(readCsv(out), std::vector<CsvRecord>({{GetParam().field, "next"}}));
}

// Comma, quote, line feed and carriage return each force quotes around the field, and a quote
// inside is doubled. Blanks, letters beyond ASCII and the empty field stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvQuoting,
    testing::Values(QuotingCase{"Plain", "Mo", "Mo"},
                    QuotingCase{"BlanksStayUnquoted", "S   (mg/N.s)", "S   (mg/N.s)"},
                    QuotingCase{"Utf8StaysUnquoted", "πcl", "πcl"}, QuotingCase{"Empty", "", ""},
                    QuotingCase{"Comma", "a,b", "\"a,b\""},
                    QuotingCase{"QuotesDoubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    QuotingCase{"LineFeed", "two\nlines", "\"two\nlines\""},
                    QuotingCase{"CarriageReturn", "a\rb", "\"a\rb\""}),
    ByCaseName());

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class CsvNumber : public testing::TestWithParam<NumberCase> {};

// Shortest does not mean rounded: 0.1 + 0.2 is not the double nearest to 0.3, so it needs all 17
// digits.
TEST_P(CsvNumber, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(csvNumber(GetParam().value), GetParam().text);
    // Reads the expected text, not the written one. Plain equality would not do, since a
    // not-a-number differs even from itself and -0 equals 0.
    EXPECT_TRUE(sameDouble(GetParam().value, csvDouble(GetParam().text)));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Its sign is dropped in the text, so both signs give nan, whereas negative zero and negative
// infinity keep theirs.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The texts are those of std::to_chars in its shortest form (%g-like choice of notation).
INSTANTIATE_TEST_SUITE_P(
    Table, CsvNumber,
    testing::Values(NumberCase{"Tenths", 0.8, "0.8"},
                    NumberCase{"SumOfTenths", 0.1 + 0.2, "0.30000000000000004"},
                    NumberCase{"WholeNumber", 18400, "18400"}, NumberCase{"Small", 1e-6, "1e-06"},
                    NumberCase{"SeventeenDigits", 1.0 / 3, "0.3333333333333333"},
                    NumberCase{"NegativeZero", -0.0, "-0"},
                    NumberCase{"Subnormal", 5e-324, "5e-324"},
                    NumberCase{"Largest", 1.7976931348623157e308, "1.7976931348623157e+308"},
                    NumberCase{"Infinity", kInfinity, "inf"},
                    NumberCase{"NegativeInfinity", -kInfinity, "-inf"},
                    NumberCase{"NotANumber", kNotANumber, "nan"},
                    NumberCase{"NegativeNotANumber", -kNotANumber, "nan"}),
    ByCaseName());

TEST(CsvWriter, RecordsMixTextAndNumbers) {
    std::string out;
    CsvWriter csv(out);
    csv.text("a0").number(993.9648113416373).text("ft/sec");
    csv.endRecord();
    // The first field of a new record has no comma before it, so ending a record also resets the
    // separator.
    csv.number(1);
    csv.endRecord();
    EXPECT_EQ(out, "a0,993.9648113416373,ft/sec\n1\n");
}

} // namespace
