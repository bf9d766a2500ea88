/*
 * Turns a calculated study, its comparison with a reference or a study swept over one input into
 * CSV or JSON on a stream. Each public writer first has a ResultDocument built, which gathers the
 * selected design figures and tables, and writeDocument then renders it. What is selected is
 * settled while the document is built, so writeJson and writeCsv write whatever they find in it.
 * The states are read as already calculated; the one thing worked out here is the difference
 * between two studies.
 */
#include "results/ResultOutput.h"

#include "results/CarpetLines.h"
#include "results/CombinedTables.h"
#include "results/Comparison.h"
#include "results/DesignPointFigures.h"
#include "results/NumberTable.h"
#include "results/NumberTableJson.h"
#include "results/ResultExport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The bypass ratio and Mach number that lead every row of the sweep, the grid and the carpet.
constexpr std::size_t kCoordinateColumns = 2;

// A table's selection and its name, which becomes the table's key in JSON; CSV leaves the name
// out.
struct OutputTable {
    ResultSelection selection;
    const char* key;
};

// The order here is the order of the tables in both formats, since ordered_json keeps its keys as
// they were inserted.
constexpr std::array<OutputTable, 3> kOutputTables{{
    {ResultSelection::Sweep, "sweep"},
    {ResultSelection::Grid, "grid"},
    {ResultSelection::Carpet, "carpet"},
}};

// "all" is what every study has: the carpet asks for a study over both variables.
bool includes(ResultSelection selection, ResultSelection part) {
    // With All, the parts Design, Sweep and Grid pass and Carpet fails; Carpet passes only when it
    // is itself the selection.
    return selection == part ||
           (selection == ResultSelection::All && part != ResultSelection::Carpet);
}

// What one run writes: the design point, when selected, then the tables selected.
struct ResultDocument {
    // Kept apart from the figures, so that a selected design without a single figure still gets
    // its key in JSON.
    bool hasDesign = false;
    std::string designCsv;
    Json designJson;
    std::vector<std::pair<const char*, NumberTable>> tables;
};

// The table of one part with the figures of `values` at the points of `points`: the same record,
// or another evaluated at its points.
NumberTable tableOf(ResultSelection part, const AnalysisState& values, const StudyResults& points) {
    // For the sweep and the grid only the mode comes from `points`: the coordinates are read from
    // `values`, so a record evaluated at another's points must carry those points itself. The
    // carpet alone takes its lines from `points`.
    if (part == ResultSelection::Sweep)
        return sweepTable(values, points.mode);
    if (part == ResultSelection::Grid)
        return gridTable(values, points.mode);
    return carpetTable(carpetLines(points.state, points.mode, "."), values);
}

// Each figure as {"symbol", "value", "unit"} after the members of `lead`, which name the design
// point it belongs to.
void addDesignJson(Json& figures, const DesignPointValues& values, bool metric,
                   const Json& lead = Json::object()) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        Json figure = lead;
        // values[i] belongs to kDesignPointFigures[i]: the two run in parallel and must keep the
        // same order.
        figure["symbol"] = kDesignPointFigures[i].symbol;
        figure["value"] = values[i];
        figure["unit"] = kDesignPointFigures[i].unit.in(metric);
        figures.push_back(std::move(figure));
    }
}

ResultDocument resultDocument(const StudyResults& study, ResultSelection selection) {
    ResultDocument document;
    if (includes(selection, ResultSelection::Design)) {
        document.hasDesign = true;
        document.designCsv = designPointCsv(study.state);
        document.designJson = Json::array();
        addDesignJson(document.designJson, designPointValues(study.state), study.state.metric);
    }
    for (const OutputTable& part : kOutputTables)
        if (includes(selection, part.selection))
            document.tables.emplace_back(part.key, tableOf(part.selection, study.state, study));
    return document;
}

ResultDocument comparisonDocument(const ComparedResults& results, ResultSelection selection) {
    const StudyResults& current = results.current;
    const StudyResults& reference = results.reference;
    ResultDocument document;
    if (includes(selection, ResultSelection::Design)) {
        const DesignPointValues own = designPointValues(current.state);
        const DesignPointValues theirs = designPointValues(reference.state);
        const std::array<NamedDesignPoint, 3> points{{
            {kCurrentStudy, own},
            {results.referenceName, theirs},
            {kDifference, designPointDifference(own, theirs)},
        }};
        // One flag gives the units of all three points, which relies on both studies sharing a
        // unit system.
        const bool metric = current.state.metric;
        document.hasDesign = true;
        document.designCsv = designPointsCsv(points, metric);
        document.designJson = Json::array();
        // The doubled braces make an object with one member, {"study": name}. A single pair would
        // make an array, on which figure["symbol"] in addDesignJson throws.
        for (const NamedDesignPoint& point : points)
            addDesignJson(document.designJson, point.values, metric, {{"study", point.study}});
    }
    for (const OutputTable& part : kOutputTables) {
        if (!includes(selection, part.selection))
            continue;
        const NumberTable own = tableOf(part.selection, current.state, current);
        // Both operands have the study's points, so their rows pair up one to one. The reference's
        // own table, stacked below, may have another number of rows and is not used for the
        // difference.
        NumberTable difference =
            differenceTable(own, tableOf(part.selection, results.referenceAtCurrentPoints, current),
                            kCoordinateColumns);
        // Whole blocks follow one another: 3 rows of the study and 5 of the reference give 3 + 5 +
        // 3 = 11.
        document.tables.emplace_back(
            part.key, stackedTable(std::string(kStudyCaption),
                                   {{std::string(kCurrentStudy), own},
                                    {std::string(results.referenceName),
                                     tableOf(part.selection, reference.state, reference)},
                                    {std::string(kDifference), std::move(difference)}}));
    }
    return document;
}

// A thousand values make 16,000 design figures: only the form that is written is made.
ResultDocument sweptDocument(const SweptResults& results, ResultSelection selection,
                             ResultFormat format) {
    ResultDocument document;
    if (includes(selection, ResultSelection::Design)) {
        document.hasDesign = true;
        if (format == ResultFormat::Csv)
            document.designCsv = sweptDesignPointsCsv(results.key, results.designs, results.metric);
        // An array even when there are no designs, so that JSON shows [] rather than null.
        document.designJson = Json::array();
        if (format == ResultFormat::Json)
            for (const SweptDesignPoint& point : results.designs)
                addDesignJson(document.designJson, point.values, results.metric,
                              {{results.key, point.input}});
    }
    // The sweep is the only table of a swept study: selecting the grid or the carpet leaves the
    // document empty, which JSON writes as {} and CSV as nothing.
    if (includes(selection, ResultSelection::Sweep))
        document.tables.emplace_back("sweep", results.sweeps);
    return document;
}

void writeJson(const ResultDocument& document, std::ostream& out) {
    Json json = Json::object();
    if (document.hasDesign)
        json["design"] = document.designJson;
    for (const auto& [key, table] : document.tables)
        json[key] = numberTableJson(table);
    // The whole text is made before any of it goes out, so when dump() throws, as it does on a
    // string that is not UTF-8, the stream is untouched.
    out << json.dump() << '\n';
}

void writeCsv(const ResultDocument& document, std::ostream& out) {
    bool first = true;
    // Puts the empty line before each block but the first: a design and two tables get two, a lone
    // table none. This counts on each block ending its own last line.
    const auto separate = [&out, &first] {
        if (!first)
            out << '\n';
        first = false;
    };
    if (document.hasDesign) {
        separate();
        out << document.designCsv;
    }
    for (const auto& [key, table] : document.tables) {
        separate();
        writeNumberTableCsv(table, out);
    }
}

void writeDocument(const ResultDocument& document, ResultFormat format, std::ostream& out) {
    if (format == ResultFormat::Json)
        writeJson(document, out);
    else
        writeCsv(document, out);
}

} // namespace

// Any text not matched, "all" among them, selects All; an unknown word is not reported here.
ResultSelection resultSelection(std::string_view text) {
    if (text == "sweep")
        return ResultSelection::Sweep;
    if (text == "grid")
        return ResultSelection::Grid;
    if (text == "design")
        return ResultSelection::Design;
    if (text == "carpet")
        return ResultSelection::Carpet;
    return ResultSelection::All;
}

// Anything but "json" means CSV.
ResultFormat resultFormat(std::string_view text) {
    return text == "json" ? ResultFormat::Json : ResultFormat::Csv;
}

void writeResults(const StudyResults& study, ResultSelection selection, ResultFormat format,
                  std::ostream& out) {
    writeDocument(resultDocument(study, selection), format, out);
}

void writeComparison(const ComparedResults& results, ResultSelection selection, ResultFormat format,
                     std::ostream& out) {
    writeDocument(comparisonDocument(results, selection), format, out);
}

// Both calls must get the same format, since sweptDocument fills only the form of the design
// figures that writeDocument will read.
void writeSweptResults(const SweptResults& results, ResultSelection selection, ResultFormat format,
                       std::ostream& out) {
    writeDocument(sweptDocument(results, selection, format), format, out);
}
