/*
 * Turns the catalogue of study keys into what a user sees of its inputs: a described list of the
 * number inputs, a captioned name for a single key, and a complete study at its defaults. The list
 * and the default study both walk kStudyKeys, so a new number key there reaches both without a
 * change here.
 */
#include "study/NumberInputs.h"

#include "engine/InputCatalogue.h"
#include "study/Study.h"

namespace {

// "what (caption) more": "flight Mach number (Mo) of the design point ..."; a station's
// "caption, total pressure at the place". An input shown only says so.
std::string meaningOf(const StudyKey& key) {
    std::string meaning;
    if (key.station)
        meaning = std::string(key.caption) + ", total " +
                  (*key.station == StationQuantity::Pressure ? "pressure" : "temperature") +
                  " at the " + std::string(key.what);
    else if (key.caption.empty())
        meaning = std::string(key.what);
    else
        meaning =
            std::string(key.what) + " (" + std::string(key.caption) + ")" + std::string(key.more);
    return key.shownOnly() ? meaning + ", shown only" : meaning;
}

} // namespace

std::vector<NumberInput> numberInputs() {
    std::vector<NumberInput> inputs;
    for (const StudyKey& key : kStudyKeys)
        if (key.isNumber())
            inputs.push_back({key.name, key.caption, meaningOf(key), key.unit, key.britishDefault,
                              key.metricDefault});
    return inputs;
}

std::string captionedKey(std::string_view key) {
    if (const StudyKey* input = findStudyKey(key); input && !input->caption.empty())
        return std::string(input->caption) + " (" + std::string(key) + ")";
    return std::string(key);
}

Study defaultStudy(bool metric) {
    Study study;
    // Set before the loop, because setDefault picks a number's default by study.metric. The loop
    // skips the unit switch, whose default would put the study back to British.
    study.metric = metric;
    for (const StudyKey& key : kStudyKeys)
        if (key.kind != StudyValueKind::Switch)
            setDefault(study, key);
    return study;
}
