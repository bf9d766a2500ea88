#include "study/StudyFile.h"

#include "engine/NumberText.h"
#include "engine/VisibleText.h"
#include "study/NulInPath.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"
#include "study/Uncertainties.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <vector>

namespace {

// Keeps the keys in the order of the file, for messages and for writing.
using Json = nlohmann::ordered_json;

constexpr std::string_view kVersionKey = "version";
constexpr std::size_t kMostBytes = 1 << 20;
// Levels of arrays and objects a file may nest, its own object the first. A study needs two (the
// uncertainties are an object in the file's); the rest leaves a value of the wrong shape its own
// message ("lpt2" must be a number, not an array). The library copies, compares and writes
// nested values recursively, a call per level: tens of thousands of levels, well within the 1 MB
// a file may have, overflow the stack. 32 is also Boost.JSON's default limit.
constexpr int kMostLevels = 32;
// Doubles up to 2^53 in magnitude are whole numbers exactly representable as integers.
constexpr double kLargestExactInteger = 9007199254740992.0;
constexpr double kLargest = std::numeric_limits<double>::max();

// A control character as the library quotes it from the file: "<U+001F>".
constexpr std::size_t kLibraryEscapeSize = 8;
bool startsWithLibraryEscape(std::string_view text) {
    return text.size() >= kLibraryEscapeSize && text.starts_with("<U+") && text[7] == '>' &&
           std::all_of(text.begin() + 3, text.begin() + 7,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The library's message without its "[json.exception.parse_error.101] " prefix, what it quotes
// from the file shown as StudyFileError::quoted shows a key: control characters (which the
// library writes "<U+001F>") and bytes that start no character as escapes.
std::string withoutPrefix(std::string_view message) {
    if (message.starts_with('[')) {
        const auto end = message.find("] ");
        if (end != std::string_view::npos)
            message.remove_prefix(end + 2);
    }
    std::string text;
    while (!message.empty()) {
        if (startsWithLibraryEscape(message)) {
            // Only the characters below U+0020 are written so: one byte each.
            text += static_cast<char>(std::stoi(std::string(message.substr(3, 4)), nullptr, 16));
            message.remove_prefix(kLibraryEscapeSize);
        } else {
            text += message.front();
            message.remove_prefix(1);
        }
    }
    return visibleText(text);
}

// The text of a number in the library's overflow message: "... parsing '1e999'".
std::string_view overflowingNumber(std::string_view message) {
    const auto first = message.find('\'');
    return message.substr(first + 1, message.rfind('\'') - first - 1);
}

Json parseJson(std::string_view content, std::string_view fileName) {
    // nlohmann keeps the last of two equal keys silently: a study must not say two things. The
    // key last read names a value the parser refuses; within the uncertainties, as
    // "uncertainty.KEY".
    std::set<std::string, std::less<>> seen;
    std::string lastKey, topKey;
    const auto trackKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // `depth` counts the arrays and objects around the one that starts.
        const bool starts =
            event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        if (starts && depth >= kMostLevels) {
            const std::string problem = "nests arrays and objects deeper than a study file can (" +
                                        std::to_string(kMostLevels) + " levels).";
            if (lastKey.empty())
                throw StudyFileError(fileName, problem);
            throw StudyFileError(fileName, lastKey, problem);
        }
        if (event != Json::parse_event_t::key)
            return true;
        const std::string& key = parsed.get_ref<const std::string&>();
        if (depth == 1)
            topKey = lastKey = key;
        else if (depth == 2 && topKey == kUncertaintyKey)
            lastKey = uncertaintyName(key);
        else
            return true;
        if (!seen.insert(lastKey).second)
            throw StudyFileError(fileName, lastKey, "appears twice.");
        return true;
    };
    try {
        return Json::parse(content.begin(), content.end(), trackKeys);
    } catch (const Json::exception& e) {
        // A number beyond a double's range, which the calculation could never read, is named
        // by its key.
        constexpr int kNumberOverflow = 406;
        if (e.id == kNumberOverflow && !lastKey.empty())
            throw StudyFileError(fileName, lastKey,
                                 "must be a number from " + formatRoundTrip(-kLargest, ".") +
                                     " to " + formatRoundTrip(kLargest, ".") + ", not " +
                                     std::string(overflowingNumber(e.what())) + ".");
        throw StudyFileError(fileName, "not a JSON file: " + withoutPrefix(e.what()) + ".");
    }
}

// A value as a message shows it: a text quoted as a key is, another scalar as written in JSON, a
// structure by its kind.
std::string shownValue(const Json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    if (value.is_string())
        return StudyFileError::quoted(value.get_ref<const std::string&>());
    return value.dump();
}

void checkVersion(const Json& document, std::string_view fileName) {
    const auto version = document.find(kVersionKey);
    if (version == document.end())
        throw StudyFileError(fileName, kVersionKey, "is missing.");
    if (!version->is_number_integer() || version->get<std::int64_t>() != kStudyFileVersion)
        throw StudyFileError(fileName, kVersionKey,
                             "must be " + std::to_string(kStudyFileVersion) +
                                 ", the version this program reads, not " + shownValue(*version) +
                                 ".");
}

std::string engineName(const Json& document, std::string_view fileName) {
    const auto name = document.find(kEngineKey);
    if (name == document.end())
        return std::string(kMeasuredEngineName);
    // An empty name is the study's rule to refuse, as it is wherever a study comes from.
    if (!name->is_string())
        throw StudyFileError(fileName, kEngineKey,
                             "must name the engine in a text, not " + shownValue(*name) + ".");
    return name->get<std::string>();
}

void readValue(const StudyKey& key, const Json& value, Study& study, std::string_view fileName) {
    switch (key.kind) {
    case StudyValueKind::Switch:
        if (!value.is_boolean())
            throw StudyFileError(fileName, key.name,
                                 "must be true or false, not " + shownValue(value) + ".");
        study.metric = value.get<bool>();
        return;
    case StudyValueKind::Choice:
        if (!value.is_string())
            rejectChoice(key, shownValue(value), fileName);
        checkChoice(key, value.get_ref<const std::string&>(), fileName);
        study.choices.emplace(key.name, value.get<std::string>());
        return;
    case StudyValueKind::Number:
        // The parser refuses numbers beyond a double's range, so every number here is finite.
        if (!value.is_number())
            throw StudyFileError(fileName, key.name,
                                 "must be a number, not " + shownValue(value) + ".");
        study.numbers.emplace(key.name, value.get<double>());
        return;
    }
}

// The uncertainties, when the file sets any: their values' kinds here, the rest of the rule in
// checkStudyWritable.
void readUncertainties(const Json& document, Study& study, std::string_view fileName) {
    const auto set = document.find(kUncertaintyKey);
    if (set == document.end())
        return;
    if (!set->is_object())
        throw StudyFileError(fileName, kUncertaintyKey,
                             "must be an object of uncertainties by input key ({\"lpt25\": 0.3}), "
                             "not " +
                                 shownValue(*set) + ".");
    for (const auto& item : set->items()) {
        if (!item.value().is_number())
            throw StudyFileError(fileName, uncertaintyName(item.key()),
                                 "must be a number, not " + shownValue(item.value()) + ".");
        study.uncertainties.emplace(item.key(), item.value().get<double>());
    }
}

// A whole number as an integer ("eto": 30); -0 as a floating-point number, which alone keeps its
// sign ("-0.0").
Json jsonNumber(double value) {
    const bool negativeZero = value == 0 && std::signbit(value);
    if (std::trunc(value) == value && std::fabs(value) <= kLargestExactInteger && !negativeZero)
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace

Study readStudy(std::string_view content, std::string_view fileName, StudyCheck check) {
    const Json document = parseJson(content, fileName);
    if (!document.is_object())
        throw StudyFileError(fileName,
                             "must hold one JSON object, not " + shownValue(document) + ".");
    checkVersion(document, fileName);
    for (const auto& item : document.items())
        if (item.key() != kVersionKey && item.key() != kEngineKey &&
            item.key() != kUncertaintyKey && !findStudyKey(item.key()))
            throw StudyFileError(fileName, item.key(), "is not a key of a study file.");

    Study study;
    study.engine = engineName(document, fileName);
    // A key the file lacks has its default, in the unit system the file sets.
    std::vector<const StudyKey*> lacking;
    for (const StudyKey& key : kStudyKeys) {
        if (const auto value = document.find(key.name); value != document.end())
            readValue(key, *value, study, fileName);
        else
            lacking.push_back(&key);
    }
    for (const StudyKey* key : lacking)
        setDefault(study, *key);
    readUncertainties(document, study, fileName);
    checkStudyInputs(study, fileName, check);
    return study;
}

Study readStudy(std::istream& in, std::string_view fileName, StudyCheck check) {
    std::string content;
    char chunk[4096];
    while (content.size() <= kMostBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        content.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (content.size() > kMostBytes)
        throw StudyFileError(fileName, "is larger than a study file can be (1 MB).");
    return readStudy(content, fileName, check);
}

Study readStudyFile(const std::string& path, StudyCheck check) {
    refuseNulInPath(path);
    // A folder opens as a file does and reads as nothing at all: name it for what it is.
    std::error_code notFound;
    if (std::filesystem::is_directory(path, notFound))
        throw StudyFileError(path, "is a folder, not a study file.");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw StudyFileError(path, std::string("cannot be opened: ") + std::strerror(errno) + ".");
    return readStudy(in, path, check);
}

std::string writeStudy(const Study& study, std::string_view fileName) {
    checkStudyWritable(study, fileName);
    Json document;
    document[kVersionKey] = kStudyFileVersion;
    document[kEngineKey] = study.engine;
    for (const StudyKey& key : kStudyKeys) {
        if (key.omittedAtDefault && holdsDefault(study, key))
            continue;
        Json& value = document[key.name];
        switch (key.kind) {
        case StudyValueKind::Switch:
            value = study.metric;
            break;
        case StudyValueKind::Choice:
            value = study.choices.at(std::string(key.name));
            break;
        case StudyValueKind::Number:
            value = jsonNumber(study.numbers.at(std::string(key.name)));
            break;
        }
    }
    if (!study.uncertainties.empty()) {
        Json& set = document[kUncertaintyKey];
        for (std::string_view key : kUncertainInputs)
            if (const auto found = study.uncertainties.find(key);
                found != study.uncertainties.end())
                set[key] = jsonNumber(found->second);
    }
    return document.dump(4) + "\n";
}
