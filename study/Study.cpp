#include "study/Study.h"

#include "engine/NumberText.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"

#include <stdexcept>

const StudyKey* findStudyKey(std::string_view name) {
    for (const StudyKey& key : kStudyKeys)
        if (key.name == name)
            return &key;
    return nullptr;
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
        chosen == study.choices.end() ? findStudyKey(kModelKey)->fallback : chosen->second;
    // Every way a study is read or changed checks the key against the registry first.
    if (const std::optional<CycleModel> model = findCycleModel(key))
        return *model;
    throw std::invalid_argument("a study of the unknown cycle model '" + std::string(key) + "'");
}

TableInputSource studyInputSource(const Study& study) {
    TableInputSource source;
    source.texts = studyTexts(study, source.separator);
    source.isMetric = study.metric;
    source.cycleModel = studyModel(study);
    return source;
}

Study studyFromTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName) {
    Study study = readStudyTexts(texts, metric, separator, fileName);
    checkStudyInputs(study, fileName, StudyCheck::Window);
    return study;
}

Study readStudyTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName) {
    Study study;
    study.metric = metric;
    for (const StudyKey& key : kStudyKeys) {
        if (key.kind == StudyValueKind::Switch)
            continue;
        const auto found = texts.find(key.name);
        if (found == texts.end() && !key.fallback.empty()) {
            study.choices.emplace(key.name, key.fallback);
            continue;
        }
        if (found == texts.end())
            throw StudyFileError(fileName, key.name, "is missing.");
        const std::string& text = found->second;
        if (key.kind == StudyValueKind::Choice) {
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
