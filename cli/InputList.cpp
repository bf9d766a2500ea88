/*
 * Lists the number inputs as CSV or JSON: writeInputList fetches them once, and one of two
 * builders makes the whole text or document in memory before the stream gets it.
 */
#include "cli/InputList.h"

#include "results/CsvWriter.h"
#include "study/NumberInputs.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

std::string inputListCsv(const std::vector<NumberInput>& inputs) {
    std::string text;
    // The writer puts its records into `text`, which must therefore outlive it.
    CsvWriter csv(text);
    for (std::string_view caption :
         {"Key", "Meaning", "British unit", "Metric unit", "British default", "Metric default"})
        csv.text(caption);
    csv.endRecord();
    for (const NumberInput& input : inputs) {
        csv.text(input.key).text(input.meaning).text(input.unit.british).text(input.unit.metric);
        csv.number(input.britishDefault).number(input.metricDefault);
        csv.endRecord();
    }
    return text;
}

Json inputListJson(const std::vector<NumberInput>& inputs) {
    // Made an array from the start, so that an empty list of inputs gives [] and not null. The
    // ordered Json type keeps the keys below as listed, where the plain one would sort them.
    Json list = Json::array();
    for (const NumberInput& input : inputs)
        list.push_back(
            {{"key", input.key},
             {"meaning", input.meaning},
             {"unit", {{"british", input.unit.british}, {"metric", input.unit.metric}}},
             {"default", {{"british", input.britishDefault}, {"metric", input.metricDefault}}}});
    return {{"inputs", std::move(list)}};
}

} // namespace

void writeInputList(ResultFormat format, std::ostream& out) {
    const std::vector<NumberInput> inputs = numberInputs();
    // dump() ends without a line break, so one is added.
    if (format == ResultFormat::Json)
        out << inputListJson(inputs).dump() << '\n';
    else
        out << inputListCsv(inputs);
}
