/*
 * Converts a study between its typed form and the texts by control name that the window and
 * Calculate use. studyTexts writes numbers and choices as texts, readStudyTexts reads them back in
 * catalogue order, and studyFromTexts adds the checks of the study's inputs to that reading. A
 * number's default depends on the unit system, so study.metric must be set before setDefault or
 * holdsDefault is asked about a number.
 */
#include "study/Study.h"

#include "engine/NumberText.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"

#include <cmath>

void setDefault(Study& study, const StudyKey& key) {
    const std::string name(key.name);
    switch (key.kind) {
    case StudyValueKind::Number:
        study.numbers[name] = key.defaultNumber(study.metric);
        return;
    case StudyValueKind::Choice:
        study.choices[name] = key.defaultChoice;
        return;
    case StudyValueKind::Switch:
        study.metric = false;
        return;
    }
}

// A missing number throws std::out_of_range from at(), whereas a missing choice counts as its
// default.
bool holdsDefault(const Study& study, const StudyKey& key) {
    switch (key.kind) {
    case StudyValueKind::Number: {
        // -0 is no default: a file that left it out would read +0.
        const double value = study.numbers.at(std::string(key.name));
        const double fallback = key.defaultNumber(study.metric);
        return value == fallback && std::signbit(value) == std::signbit(fallback);
    }
    case StudyValueKind::Choice: {
        // A study made without the choice (the cycle model, say) holds its default.
        const auto chosen = study.choices.find(key.name);
        return chosen == study.choices.end() || chosen->second == key.defaultChoice;
    }
    case StudyValueKind::Switch:
        return !study.metric;
    }
    return false;
}

StudyTexts studyTexts(const Study& study, std::string_view separator) {
    StudyTexts texts(study.choices.begin(), study.choices.end());
    for (const auto& [name, value] : study.numbers)
        texts.emplace(name, formatRoundTrip(value, separator));
    return texts;
}

CycleModel studyModel(const Study& study) {
    const auto chosen = study.choices.find(kModelKey);
    const std::string_view key =
        chosen == study.choices.end() ? studyKey(kModelKey).defaultChoice : chosen->second;
    // Every way a study is read or changed checks the key against the registry first.
    if (const std::optional<CycleModel> model = findCycleModel(key))
        return *model;
    throw std::invalid_argument("a study of the unknown cycle model '" + std::string(key) + "'");
}

TableInputSource studyInputSource(const Study& study) {
    TableInputSource source;
    // Formatted with the source's own separator, the one it carries along with the texts, so that
    // the two cannot disagree.
    source.texts = studyTexts(study, source.separator);
    source.isMetric = study.metric;
    source.cycleModel = studyModel(study);
    return source;
}

Study studyFromTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName) {
    Study study = readStudyTexts(texts, metric, separator, fileName);
    // A failed check throws before the study is returned, so the caller gets a checked study or
    // none.
    checkStudyInputs(study, fileName, StudyCheck::Window);
    return study;
}

Study readStudyTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName) {
    Study study;
    study.metric = metric;
    for (const StudyKey& key : kStudyKeys) {
        // The unit switch came in as a parameter. Giving it its default here would set metric to
        // false and so change the defaults of the numbers after it.
        if (key.kind == StudyValueKind::Switch)
            continue;
        const auto found = texts.find(key.name);
        if (found == texts.end()) {
            setDefault(study, key);
            continue;
        }
        const std::string& text = found->second;
        if (key.kind == StudyValueKind::Choice) {
            // Throws for a text outside the key's list, so only listed choices are stored.
            checkChoice(key, text, fileName);
            study.choices.emplace(key.name, text);
            continue;
        }
        const std::optional<double> value = tryParseFloatText(text, separator);
        if (!value)
            throw StudyFileError(fileName, key.name, "must be a number, not '" + text + "'.");
        study.numbers.emplace(key.name, *value);
    }
    return study;
}
