// Bad study files: each gives one message that names the file and the key, and nothing else.
// The files are the defaults example with one fault put in.

#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyErrorMessage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Puts one fault into a study file, has readStudy refuse it and compares the whole message. Small
// builders return functions that make the file's text, by editing the parsed defaults, by
// replacing a piece of their text or from a text given whole. Three tables pair such a function
// with its expected message, and a single test body runs them all. The builders differ in what
// they can express: an edit of the parsed JSON comes out well formed, so repeated keys, numbers
// beyond a double and broken syntax have to go in as text.
std::string defaultsText() {
    return exampleText("defaults.orvan");
}

// One row of a table. `name` becomes part of the test's name through ByCaseName, and `message` is
// the complete text expected, not a part to search for.
struct BadFileCase {
    const char* name;
    // A function rather than a finished text, so that the defaults example is read when the test
    // runs and not while the tables are being built.
    std::function<std::string()> file;
    std::string message;
};

// The defaults with one key set (or, for a null value, removed).
std::function<std::string()> withValue(std::string key, Json value) {
    // Captures copies, since the arguments are gone by the time the test calls the function. Null
    // stands for removal here, so this builder cannot put a JSON null into a file.
    return [key, value] {
        // Parsed afresh on each call, so a case never starts from another one's change. The
        // ordered type keeps the file's keys in their order: a key that exists is changed in
        // place, a new one such as "emoo" goes to the end.
        Json study = Json::parse(defaultsText());
        if (value.is_null())
            study.erase(key);
        else
            study[key] = value;
        return study.dump(4);
    };
}

// The text is the whole file, byte for byte, for what the JSON library would not write itself:
// broken syntax, a key given twice, a raw NUL or a byte that is not UTF-8. Texts with a NUL inside
// must arrive as a std::string of explicit length, as a plain literal would end at the NUL.
std::function<std::string()> withText(std::string text) {
    return [text] { return text; };
}

// The defaults with one piece of their text replaced.
std::function<std::string()> withReplaced(std::string from, std::string to) {
    // For faults that are lost once the text is parsed. A second "lpt3" or the number 1e999 cannot
    // be held in a Json value, so withValue could not produce them.
    return [from, to] {
        std::string study = defaultsText();
        // Replaces the first occurrence only. `from` must match the example's spelling and spacing
        // exactly: if it is not found, find returns npos and replace throws std::out_of_range, so
        // a changed example cannot turn the case into a test of the unchanged defaults.
        return study.replace(study.find(from), from.size(), to);
    };
}

// `levels` arrays one inside the other around `inside`: "[[[0]]]" is three.
std::string nestedArrays(int levels, const std::string& inside = "") {
    // The parentheses select the constructor that repeats a character. With nothing inside, the
    // innermost array is empty and still counts as a level: nestedArrays(2) is "[[]]".
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

// `levels` objects one inside the other, each under the key "a": {"a": {"a": 0}} is two.
std::string nestedObjects(int levels) {
    // Built from the inside out: "0" is wrapped once per level, so 0 levels give the bare number
    // and 1 gives {"a": 0}.
    std::string text = "0";
    for (int i = 0; i < levels; ++i)
        text = "{\"a\": " + text + "}";
    return text;
}

// The defaults with their last key followed by uncertainties, `set` the text between the braces.
std::function<std::string()> withUncertainties(const std::string& set) {
    // Repeats the matched key and value before adding the new key, so the defaults stay complete
    // and the only fault is the one in `set`. The added object is the second level of the file,
    // which the nesting cases count on.
    return withReplaced("\"chart3z\": \"F/mo\"",
                        "\"chart3z\": \"F/mo\", \"uncertainty\": {" + set + "}");
}

// The end of the message for each file that is too deep; tooDeep puts the file's name and the key
// before it. The limit is written out here and also decides the level counts in the Nesting table,
// so the two change together.
const std::string kTooDeep = "nests arrays and objects deeper than a study file can (32 levels).";

// Needs no set-up or state: a case carries all that the test uses, and the three tables below
// instantiate this one suite under different prefixes.
class BadStudyFile : public testing::TestWithParam<BadFileCase> {};

// Comparing for equality, rather than searching for the key, also catches a second message or
// anything added after the first.
TEST_P(BadStudyFile, GivesOneMessageNamingFileAndKey) {
    // Built outside the lambda, so that a failure in a builder is not taken for the message of
    // readStudy.
    const std::string file = GetParam().file();
    // readStudy gets the text itself; "bad.orvan" is only the name that the message has to quote.
    EXPECT_EQ(studyErrorMessage([&] { readStudy(file, "bad.orvan"); }), GetParam().message);
}

// The positions and numbers in the messages can be worked out by hand. In SyntaxError the third
// line has four spaces, "emo" in quotes up to column 9, a colon and a space, so the stray comma is
// at column 12. The step the window would put spreads 100 points over 99 intervals: (2.1 - 0.7) /
// 99 = 0.0141414141414141, while the refused 0.01 would need 141 points. RangeEndBelowItsStart
// changes the end of the row, yet the message names its start, as that is the key found to lie
// above the end.
INSTANTIATE_TEST_SUITE_P(
    Table, BadStudyFile,
    testing::Values(
        BadFileCase{"SyntaxError", withText("{\n    \"version\": 1,\n    \"emo\": ,\n}"),
                    "\"bad.orvan\": not a JSON file: parse error at line 3, column 12: syntax "
                    "error while parsing value - unexpected ','; expected '[', '{', or a "
                    "literal."},
        BadFileCase{"Empty", withText(""),
                    "\"bad.orvan\": not a JSON file: parse error at line 1, column 1: syntax "
                    "error while parsing value - unexpected end of input; expected '[', '{', or "
                    "a literal."},
        BadFileCase{"NumberBeyondDouble", withText("{\"version\": 1e999}"),
                    "\"bad.orvan\": \"version\" must be a number from -1.7976931348623157E308 "
                    "to 1.7976931348623157E308, not 1e999."},
        BadFileCase{"InputBeyondDouble", withReplaced("\"ehpr\": 18400", "\"ehpr\": -2e308"),
                    "\"bad.orvan\": \"ehpr\" must be a number from -1.7976931348623157E308 to "
                    "1.7976931348623157E308, not -2e308."},
        BadFileCase{"NumberBeyondDoubleOutsideAnObject", withText("[1e999]"),
                    "\"bad.orvan\": not a JSON file: number overflow parsing '1e999'."},
        BadFileCase{"NotAnObject", withText("[1, 2]"),
                    "\"bad.orvan\": must hold one JSON object, not an array."},
        BadFileCase{"KeyTwice", withText("{\"version\": 1, \"emo\": 0.8, \"emo\": 0.9}"),
                    "\"bad.orvan\": \"emo\" appears twice."},
        BadFileCase{"NoVersion", withValue("version", nullptr),
                    "\"bad.orvan\": \"version\" is missing."},
        BadFileCase{"UnknownVersion", withValue("version", 2),
                    "\"bad.orvan\": \"version\" must be 1, the version this program reads, "
                    "not 2."},
        BadFileCase{"UnknownKey", withValue("emoo", 0.8),
                    "\"bad.orvan\": \"emoo\" is not a key of a study file."},
        BadFileCase{"EngineNameAsNumber", withValue("engine", 7),
                    "\"bad.orvan\": \"engine\" must name the engine in a text, not 7."},
        BadFileCase{"EmptyEngineName", withValue("engine", ""),
                    "\"bad.orvan\": \"engine\" must name the engine in a text, not \"\"."},
        BadFileCase{"NumberAsText", withValue("emo", "0.8"),
                    "\"bad.orvan\": \"emo\" must be a number, not \"0.8\"."},
        BadFileCase{"NumberAsObject", withValue("lpt2", Json::object()),
                    "\"bad.orvan\": \"lpt2\" must be a number, not an object."},
        BadFileCase{"SwitchAsNumber", withValue("metric", 1),
                    "\"bad.orvan\": \"metric\" must be true or false, not 1."},
        BadFileCase{"UnknownMode", withValue("cmbCond", "Mach"),
                    "\"bad.orvan\": \"cmbCond\" must be one of \"Mo\", \"Alpha\", \"Both\", "
                    "not \"Mach\"."},
        // The window's caption of a model is not its key.
        BadFileCase{"UnknownModel", withValue("model", "Classic"),
                    "\"bad.orvan\": \"model\" must be one of \"classic\", \"cpg\", \"tpg\", "
                    "not \"Classic\"."},
        BadFileCase{"ModelAsNumber", withValue("model", 2),
                    "\"bad.orvan\": \"model\" must be one of \"classic\", \"cpg\", \"tpg\", "
                    "not 2."},
        BadFileCase{"QuantityAsNumber", withValue("chart3z", 3),
                    "\"bad.orvan\": \"chart3z\" must be one of \"F/mo\", \"Ff/mf\", \"Fc/mc\", "
                    "\"S\", \"f\", \"Etta_p\", \"Etta_t\", \"Etta_o\", not 3."},
        BadFileCase{"MachAboveOne", withValue("emo", 1.5),
                    "\"bad.orvan\": \"emo\" must be a number from 0 to 1, not 1.5."},
        // Shown as stored: a rounded "1" would be no reason to refuse it.
        BadFileCase{"MachJustAboveOne", withValue("emo", 1.0000000000000002),
                    "\"bad.orvan\": \"emo\" must be a number from 0 to 1, not "
                    "1.0000000000000002."},
        BadFileCase{"DiffuserRatioBelowZero", withValue("epd", -0.1),
                    "\"bad.orvan\": \"epd\" must be a number from 0 to 1, not -0.1."},
        BadFileCase{"BritishAltitude", withValue("eto", 200),
                    "\"bad.orvan\": \"eto\" must be an altitude from 0 to 180 kft, not 200."},
        BadFileCase{"MetricAltitude",
                    [] {
                        // Needs two keys changed together, which withValue cannot do, so the case
                        // edits the defaults itself.
                        Json study = Json::parse(defaultsText());
                        study["metric"] = true;
                        // Lies between the two limits: 60 would be accepted as kft, where 180 is
                        // the highest, and is refused only because the file is metric and 55 km
                        // applies.
                        study["eto"] = 60;
                        return study.dump();
                    },
                    "\"bad.orvan\": \"eto\" must be an altitude from 0 to 55 km, not 60."},
        BadFileCase{"RangeStartAboveItsEnd", withValue("eloop1min", 2.5),
                    "\"bad.orvan\": \"eloop1min\" must be a bypass ratio from 0.3 to 2.1 and "
                    "at most \"eloop1max\" (2.1), not 2.5."},
        // "Alpha" puts the Mach numbers on the upper row: the lower row's 0 is no bypass ratio.
        BadFileCase{"AlphaModeSwapsTheRows", withValue("cmbCond", "Alpha"),
                    "\"bad.orvan\": \"eloop2min\" must be a bypass ratio from 0.3 to 2.1 and "
                    "at most \"eloop2max\" (1), not 0."},
        BadFileCase{"RangeEndBelowItsStart", withValue("eloop2max", -1),
                    "\"bad.orvan\": \"eloop2min\" must be a Mach number from 0 to 1 and at "
                    "most \"eloop2max\" (-1), not 0."},
        BadFileCase{"RangeEndBeyondAnyStep",
                    withValue("eloop2max", std::numeric_limits<double>::max()),
                    "\"bad.orvan\": \"eloop2max\" must be a Mach number small enough to lay out "
                    "the row's points without overflow, not 1.7976931348623157E308."},
        BadFileCase{"RangeEndBeyondTheStep", withValue("eloop2max", 1e308),
                    "\"bad.orvan\": \"eloop2step\" must be a step above 0 that gives at most "
                    "100 points from 0 to 1E308 (the window would put 1.01010101010101E306), not "
                    "0.05."},
        BadFileCase{"StepOfTooManyPoints", withValue("eloop1step", 0.01),
                    "\"bad.orvan\": \"eloop1step\" must be a step above 0 that gives at most "
                    "100 points from 0.7 to 2.1 (the window would put 0.0141414141414141), not "
                    "0.01."},
        BadFileCase{"StepZero", withValue("eloop2step", 0),
                    "\"bad.orvan\": \"eloop2step\" must be a step above 0 that gives at most "
                    "100 points from 0 to 1 (the window would put 0.0101010101010101), not 0."},
        BadFileCase{"UncertaintiesNotAnObject", withValue("uncertainty", 3),
                    "\"bad.orvan\": \"uncertainty\" must be an object of uncertainties by input "
                    "key ({\"lpt25\": 0.3}), not 3."},
        BadFileCase{"UncertaintyAsText", withValue("uncertainty", {{"lpt25", "0.3"}}),
                    "\"bad.orvan\": \"uncertainty.lpt25\" must be a number, not \"0.3\"."},
        BadFileCase{"UncertaintyBelowZero", withValue("uncertainty", {{"ltt4", -1}}),
                    "\"bad.orvan\": \"uncertainty.ltt4\" must be a finite number at or above 0, "
                    "not -1."},
        BadFileCase{"UncertaintyOfAnInputWithout", withValue("uncertainty", {{"eettam", 0.01}}),
                    "\"bad.orvan\": \"uncertainty.eettam\" is not an uncertainty of an input: the "
                    "station values (lpt2 ... ltt13) and the constants Calculate reads (egamac, "
                    "egamat, ecpc, ecpt, ehpr, eettab, epd, epn, epfn) have one."},
        BadFileCase{"UncertaintyTwice",
                    withReplaced("\"chart3z\": \"F/mo\"",
                                 "\"chart3z\": \"F/mo\", \"uncertainty\": {\"lpt3\": 1, "
                                 "\"lpt3\": 2}"),
                    "\"bad.orvan\": \"uncertainty.lpt3\" appears twice."},
        BadFileCase{"UncertaintyBeyondDouble",
                    withReplaced("\"chart3z\": \"F/mo\"",
                                 "\"chart3z\": \"F/mo\", \"uncertainty\": {\"lpt3\": 1e999}"),
                    "\"bad.orvan\": \"uncertainty.lpt3\" must be a number from "
                    "-1.7976931348623157E308 to 1.7976931348623157E308, not 1e999."}),
    ByCaseName());

// Nesting: the file's own object is the first of the 32 levels a file may have. Deeper files
// are refused while they are read, before the library copies a value that deep (recursively,
// a call per level: 70,000 levels overflowed the stack).
std::string tooDeep(const std::string& key) {
    // An empty key leaves out the quoted name together with its space, for files whose arrays
    // start at the top and so have no key to name. A key inside "uncertainty" is given with its
    // dotted path.
    return "\"bad.orvan\": " + (key.empty() ? "" : "\"" + key + "\" ") + kTooDeep;
}

// Cases come in pairs around the limit, and the deepest file allowed must get past the depth check
// to the next complaint. The levels already open count: "lpt2" lies in the file's object, so 31
// arrays make 32 levels and 32 make 33; a key of "uncertainty" lies in two objects, so 30 arrays
// pass and 31 do not. For nested objects the message names the outermost "a" alone. In the last
// case 1 << 19 levels take 524,288 opening and as many closing brackets, 1,048,576 bytes.
INSTANTIATE_TEST_SUITE_P(
    Nesting, BadStudyFile,
    testing::Values(
        BadFileCase{"ArraysOneLevelTooDeep", withText(nestedArrays(33)), tooDeep("")},
        BadFileCase{"ArraysAsDeepAsAllowed", withText(nestedArrays(32)),
                    "\"bad.orvan\": must hold one JSON object, not an array."},
        BadFileCase{"ObjectsOneLevelTooDeep", withText(nestedObjects(33)), tooDeep("a")},
        BadFileCase{"ObjectsAsDeepAsAllowed", withText(nestedObjects(32)),
                    "\"bad.orvan\": \"version\" is missing."},
        BadFileCase{"InputOneLevelTooDeep",
                    withReplaced("\"lpt2\": 14.7", "\"lpt2\": " + nestedArrays(32, "14.7")),
                    tooDeep("lpt2")},
        BadFileCase{"InputAsDeepAsAllowed",
                    withReplaced("\"lpt2\": 14.7", "\"lpt2\": " + nestedArrays(31, "14.7")),
                    "\"bad.orvan\": \"lpt2\" must be a number, not an array."},
        BadFileCase{"UncertaintyOneLevelTooDeep",
                    withUncertainties("\"lpt25\": " + nestedArrays(31, "0.3")),
                    tooDeep("uncertainty.lpt25")},
        BadFileCase{"UncertaintyAsDeepAsAllowed",
                    withUncertainties("\"lpt25\": " + nestedArrays(30, "0.3")),
                    "\"bad.orvan\": \"uncertainty.lpt25\" must be a number, not an array."},
        BadFileCase{"ArraysDeepInsideAKeyThatAnotherFollows",
                    withText("{\"a\": " + nestedArrays(70'000) + ", \"b\": 0}"), tooDeep("a")},
        BadFileCase{"ArraysAsDeepAsAMegabyteHolds", withText(nestedArrays(1 << 19)), tooDeep("")}),
    ByCaseName());

// A NUL or another control character in a key or a text of the file is shown as an escape, as
// orvan-study shows every text (visibleText), and the message goes on whole after it.
INSTANTIATE_TEST_SUITE_P(
    Escapes, BadStudyFile,
    testing::Values(
        BadFileCase{"NulInAKey", withValue(std::string("emo\0", 4), 0.8),
                    "\"bad.orvan\": \"emo\\x00\" is not a key of a study file."},
        BadFileCase{"NulInAKeyBeforeMore", withValue(std::string("emo\0x", 5), 0.8),
                    "\"bad.orvan\": \"emo\\x00x\" is not a key of a study file."},
        BadFileCase{"NulInAText", withValue("cmbCond", std::string("Mo\0", 3)),
                    "\"bad.orvan\": \"cmbCond\" must be one of \"Mo\", \"Alpha\", \"Both\", "
                    "not \"Mo\\x00\"."},
        BadFileCase{"NulInANumberAsText", withValue("emo", std::string("0.8\0", 4)),
                    "\"bad.orvan\": \"emo\" must be a number, not \"0.8\\x00\"."},
        BadFileCase{"NulInAnUncertaintyKey", withUncertainties("\"lpt25\\u0000\": 0.3"),
                    "\"bad.orvan\": \"uncertainty.lpt25\\x00\" is not an uncertainty of an "
                    "input: the station values (lpt2 ... ltt13) and the constants Calculate reads "
                    "(egamac, egamat, ecpc, ecpt, ehpr, eettab, epd, epn, epfn) have one."},
        BadFileCase{"UnescapedNulInTheFile", withText(std::string("{\"emo") + '\0' + "\": 1}"),
                    "\"bad.orvan\": not a JSON file: parse error at line 1, column 6: syntax "
                    "error while parsing object key - invalid string: control character U+0000 "
                    "(NUL) must be escaped to \\u0000; last read: '\"emo\\x00'; expected "
                    "string literal."},
        BadFileCase{"ByteOfNoCharacterInTheFile", withText("{\"emo\xff\": 1}"),
                    "\"bad.orvan\": not a JSON file: parse error at line 1, column 6: syntax "
                    "error while parsing object key - invalid string: ill-formed UTF-8 byte; "
                    "last read: '\"emo\\xff'; expected string literal."}),
    ByCaseName());

} // namespace
