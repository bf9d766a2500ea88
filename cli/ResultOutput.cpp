/*
 * Writes a calculated study as CSV blocks or as one JSON object. writeResults picks the format,
 * and the chosen writer asks includes() for each part in turn, so a sweep or grid table is built
 * only when selected.
 */
#include "cli/ResultOutput.h"

#include "io/DesignPointFigures.h"
#include "io/NumberTable.h"
#include "io/ResultExport.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

bool includes(ResultSelection selection, ResultSelection part) {
    return selection == part || selection == ResultSelection::All;
}

// The buffer has one cell per column and is reused: push_back copies its values into a new JSON
// array, so the next row may overwrite it.
Json tableJson(const NumberTable& table) {
    Json rows = Json::array();
    std::vector<double> cells(table.header.size());
    for (std::size_t index = 0; index < table.rowCount; ++index) {
        table.row(index, cells);
        rows.push_back(cells);
    }
    return {{"columns", table.header}, {"rows", std::move(rows)}};
}

Json designPointJson(const AnalysisState& s) {
    Json figures = Json::array();
    for (const DesignPointFigure& figure : kDesignPointFigures)
        figures.push_back({{"symbol", figure.symbol},
                           {"value", s.*figure.value},
                           {"unit", figure.unit.in(s.metric)}});
    return figures;
}

void writeJson(const AnalysisState& s, StudyMode mode, ResultSelection selection,
               std::ostream& out) {
    // Starts as an empty object, so a part that is not selected has no key at all, rather than a
    // null.
    Json document = Json::object();
    if (includes(selection, ResultSelection::Design))
        document["design"] = designPointJson(s);
    if (includes(selection, ResultSelection::Sweep))
        document["sweep"] = tableJson(sweepTable(s, mode));
    if (includes(selection, ResultSelection::Grid))
        document["grid"] = tableJson(gridTable(s, mode));
    out << document.dump() << '\n';
}

void writeCsv(const AnalysisState& s, StudyMode mode, ResultSelection selection,
              std::ostream& out) {
    bool first = true;
    // Puts the line break before a block, not after it, so the output neither starts nor ends with
    // an empty line. With All, the first call writes nothing and the next two write one break
    // each. This gives an empty line only if the block before has ended its own last line.
    const auto separate = [&out, &first] {
        if (!first)
            out << '\n';
        first = false;
    };
    if (includes(selection, ResultSelection::Design)) {
        separate();
        out << designPointCsv(s);
    }
    if (includes(selection, ResultSelection::Sweep)) {
        separate();
        writeNumberTableCsv(sweepTable(s, mode), out);
    }
    if (includes(selection, ResultSelection::Grid)) {
        separate();
        writeNumberTableCsv(gridTable(s, mode), out);
    }
}

} // namespace

ResultSelection resultSelection(std::string_view text) {
    if (text == "sweep")
        return ResultSelection::Sweep;
    if (text == "grid")
        return ResultSelection::Grid;
    if (text == "design")
        return ResultSelection::Design;
    // Any other text lands here, the empty one of an option not given included.
    return ResultSelection::All;
}

ResultFormat resultFormat(std::string_view text) {
    return text == "json" ? ResultFormat::Json : ResultFormat::Csv;
}

void writeResults(const AnalysisState& s, StudyMode mode, ResultSelection selection,
                  ResultFormat format, std::ostream& out) {
    if (format == ResultFormat::Json)
        writeJson(s, mode, selection, out);
    else
        writeCsv(s, mode, selection, out);
}
