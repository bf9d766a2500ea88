/*
 * A sensitivity table is written as CSV or as one line of JSON, with the same three parts in
 * either: the figures at the design point, a row of values per input, and the one-sided slopes at
 * kinks. A kink has no single slope to put in its input's row, so the third part is where its
 * slopes are found. Both forms are built whole in memory before they go to the stream.
 */
#include "analysis/SensitivityOutput.h"

#include "results/CsvWriter.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Calls `visit` with the input and figure of every kink, row by row.
template <class Visit> void forEachKink(const SensitivityTable& table, Visit visit) {
    for (std::size_t i = 0; i < table.inputs.size(); ++i)
        for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
            if (table.at(i, q).kink)
                visit(table.inputs[i], kSensitivityFigures[q], table.at(i, q));
}

void writeCsv(const SensitivityTable& table, std::ostream& out) {
    std::string text;
    CsvWriter csv(text);
    csv.text("Figure").text("Value").endRecord();
    for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
        csv.text(kSensitivityFigures[q]).number(table.figures[q]).endRecord();

    // A blank line parts the blocks, whose records differ in width. It goes straight into the
    // string the writer appends to, so it must come after endRecord.
    text += '\n';
    csv.text("Key").text("Caption").text("Measure").text("Sides").text("Value").text("Step");
    for (std::string_view figure : kSensitivityFigures)
        csv.text(figure);
    csv.endRecord();
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        const SensitivityInput& input = table.inputs[i];
        csv.text(input.key).text(input.caption).text(measureName(input.measure));
        csv.text(sidesName(input.sides)).number(input.value).number(input.step);
        for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
            csv.number(table.at(i, q).value);
        csv.endRecord();
    }

    // Without kinks this block is its header alone.
    text += '\n';
    csv.text("Key").text("Figure").text("Below").text("Above").endRecord();
    forEachKink(table, [&csv](const SensitivityInput& input, std::string_view figure,
                              const SensitivityCell& cell) {
        csv.text(input.key).text(figure).number(cell.below).number(cell.above).endRecord();
    });
    out << text;
}

// A value that is not a number is dumped as null, since JSON has no NaN: at a kink the entry in
// values is null, and the slopes stand in kinks.
void writeJson(const SensitivityTable& table, std::ostream& out) {
    Json figures = Json::array();
    for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
        figures.push_back({{"name", kSensitivityFigures[q]}, {"value", table.figures[q]}});
    Json inputs = Json::array();
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        const SensitivityInput& input = table.inputs[i];
        // These carry no names: entry q belongs to entry q of the figures array.
        Json values = Json::array();
        for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
            values.push_back(table.at(i, q).value);
        // ordered_json keeps the keys in the order given here, where plain json would sort them
        // and put caption first.
        inputs.push_back({{"key", input.key},
                          {"caption", input.caption},
                          {"measure", measureName(input.measure)},
                          {"sides", sidesName(input.sides)},
                          {"value", input.value},
                          {"step", input.step},
                          {"values", std::move(values)}});
    }
    // Made an array from the start, so that a table without kinks gives [] and not null.
    Json kinks = Json::array();
    forEachKink(table, [&kinks](const SensitivityInput& input, std::string_view figure,
                                const SensitivityCell& cell) {
        kinks.push_back(
            {{"key", input.key}, {"figure", figure}, {"below", cell.below}, {"above", cell.above}});
    });
    const Json document{{"figures", std::move(figures)},
                        {"inputs", std::move(inputs)},
                        {"kinks", std::move(kinks)}};
    out << document.dump() << '\n';
}

} // namespace

std::string_view measureName(SensitivityMeasure measure) {
    return measure == SensitivityMeasure::PerUnit ? "per unit" : "elasticity";
}

std::string_view sidesName(SensitivitySides sides) {
    switch (sides) {
    case SensitivitySides::Both:
        return "both";
    case SensitivitySides::AboveOnly:
        return "above";
    case SensitivitySides::BelowOnly:
        return "below";
    case SensitivitySides::Neither:
        break;
    }
    // Reached by Neither and by a value outside the enumerators, so that every path returns a
    // name.
    return "neither";
}

void writeSensitivity(const SensitivityTable& table, ResultFormat format, std::ostream& out) {
    // Every format other than Json is written as CSV.
    if (format == ResultFormat::Json)
        writeJson(table, out);
    else
        writeCsv(table, out);
}
