/*
 * Writes an uncertainty run as CSV or JSON. The design point, sweep and grid are first described
 * as number tables whose callbacks fetch each row from the results on demand, so the results must
 * stay alive and unchanged until writing ends. The CSV path prints the run's tables and then the
 * selected number tables; the JSON path collects everything in one object, building the design
 * figures directly and the sweep and grid from their tables. Both formats take their percentiles
 * from the same helper, and shares without a value appear only where there are some.
 */
#include "analysis/UncertaintyOutput.h"

#include "results/CsvWriter.h"
#include "results/NumberTable.h"
#include "results/NumberTableJson.h"
#include "results/ResultColumns.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// The 2.5, 50 and 97.5 % percentiles in CSV captions and as JSON keys.
constexpr std::array<std::string_view, 3> kPercentileNames = {"P2.5", "P50", "P97.5"};
constexpr std::array<std::string_view, 3> kPercentileKeys = {"p2.5", "p50", "p97.5"};
// The share of the samples that calculated without a value, where some is not 0.
constexpr std::string_view kWithoutValueName = "Without value";
// The leading space matters: this is appended straight to a quantity's caption, whereas the name
// above stands alone as a header.
constexpr std::string_view kWithoutValueSuffix = " without value";
constexpr std::string_view kWithoutValueKey = "without value";

// The order low, median, high must match kPercentileNames and kPercentileKeys, as names and values
// are paired by position alone.
std::array<double, 3> bandValues(const PercentileBand& band) {
    return {band.low, band.median, band.high};
}

bool includes(ResultSelection selection, ResultSelection part) {
    return selection == part || selection == ResultSelection::All;
}

std::size_t failedCount(const UncertaintyResults& results) {
    return results.samples - results.succeeded;
}

// One non-zero share, at a single point of a single quantity, is enough to give every quantity of
// the table its extra column.
bool someWithoutValue(const std::vector<QuantityBands>& quantities) {
    return std::any_of(quantities.begin(), quantities.end(), [](const QuantityBands& quantity) {
        return std::any_of(quantity.withoutValue.begin(), quantity.withoutValue.end(),
                           [](double share) { return share != 0; });
    });
}

bool someWithoutValue(const std::vector<FigureDistribution>& figures) {
    return std::any_of(figures.begin(), figures.end(),
                       [](const FigureDistribution& figure) { return figure.withoutValue != 0; });
}

// The points of the sweep or the grid, each with its coordinates and the band of each quantity,
// and its share without a value after each band where some point's is not 0.
NumberTable bandTable(const std::vector<PointCoordinates>& points,
                      const std::vector<QuantityBands>& quantities, bool metric) {
    NumberTable table;
    table.header = {std::string(kBypassRatioCaption.in(metric)),
                    std::string(kMachCaption.in(metric))};
    // Decided once and captured by value in the row callback, so header and cells agree on the
    // width: two quantities give 2 + 2 * 3 = 8 columns without shares and 2 + 2 * 4 = 10 with
    // them.
    const bool shares = someWithoutValue(quantities);
    for (const QuantityBands& quantity : quantities) {
        const std::string caption(quantity.caption.in(metric));
        for (std::string_view percentile : kPercentileNames)
            table.header.push_back(caption + " " + std::string(percentile));
        if (shares)
            table.header.push_back(caption + std::string(kWithoutValueSuffix));
    }
    table.rowCount = points.size();
    // Holds references to the points and quantities, so the table must not outlive them. Each
    // quantity needs an entry in `bands` and `withoutValue` for every point, and `cells` must have
    // room for the whole header.
    table.row = [&points, &quantities, shares](std::size_t p, std::span<double> cells) {
        cells[0] = points[p].bypassRatio;
        cells[1] = points[p].machNumber;
        // From here the cells follow the order in which the header was filled: three percentiles,
        // then the share if there is one, quantity by quantity.
        std::size_t c = 2;
        for (const QuantityBands& quantity : quantities) {
            for (double value : bandValues(quantity.bands[p]))
                cells[c++] = value;
            if (shares)
                cells[c++] = quantity.withoutValue[p];
        }
    };
    return table;
}

NumberTable designTable(const UncertaintyResults& results) {
    NumberTable table;
    table.labelHeader = {"Symbol", "Unit"};
    table.header = {"Value"};
    for (std::string_view percentile : kPercentileNames)
        table.header.emplace_back(percentile);
    const bool shares = someWithoutValue(results.figures);
    if (shares)
        table.header.emplace_back(kWithoutValueName);
    table.rowCount = results.figures.size();
    // The words are views, not copies, so the text they point to has to last until the row is
    // written.
    table.labels = [&results](std::size_t f, std::span<std::string_view> words) {
        words[0] = results.figures[f].symbol;
        words[1] = results.figures[f].unit.in(results.metric);
    };
    table.row = [&results, shares](std::size_t f, std::span<double> cells) {
        cells[0] = results.figures[f].nominal;
        const std::array<double, 3> band = bandValues(results.figures[f].band);
        // Cell 0 holds the nominal value, the band fills cells 1 to 3, and the share, if written,
        // goes into cell 1 + 3 = 4, matching the header order.
        std::copy(band.begin(), band.end(), cells.begin() + 1);
        if (shares)
            cells[1 + band.size()] = results.figures[f].withoutValue;
    };
    return table;
}

void writeRunCsv(const UncertaintyResults& results, std::ostream& out) {
    std::string text;
    CsvWriter csv(text);
    csv.text("Seed").text("Samples").text("Succeeded").text("Failed");
    csv.endRecord();
    csv.text(std::to_string(results.seed))
        .text(std::to_string(results.samples))
        .text(std::to_string(results.succeeded))
        .text(std::to_string(failedCount(results)));
    csv.endRecord();
    // Added to the string the writer is filling, which puts the empty line between the two tables
    // at the right place.
    text += '\n';
    csv.text("Failure").text("Count");
    csv.endRecord();
    // A run without failures leaves just the header line of this table. The reasons keep the order
    // they have in the results.
    for (const SampleFailure& failure : results.failures) {
        csv.text(failure.reason).text(std::to_string(failure.count));
        csv.endRecord();
    }
    out << text;
}

Json runJson(const UncertaintyResults& results) {
    // Started as an explicit array so that a run without failures gives [] and not null.
    Json failures = Json::array();
    // A braced list of pairs that each begin with a string becomes a JSON object, so each failure
    // is added as one object.
    for (const SampleFailure& failure : results.failures)
        failures.push_back({{"reason", failure.reason}, {"count", failure.count}});
    // The percentiles are plain numbers here and must be kept in step with kPercentileKeys. The
    // ordered JSON type writes the members in the sequence given.
    return {{"seed", results.seed},
            {"samples", results.samples},
            {"succeeded", results.succeeded},
            {"failed", failedCount(results)},
            {"failures", std::move(failures)},
            {"percentiles", {2.5, 50, 97.5}}};
}

Json designJson(const UncertaintyResults& results) {
    Json figures = Json::array();
    for (const FigureDistribution& figure : results.figures) {
        Json item = {{"symbol", figure.symbol},
                     {"unit", figure.unit.in(results.metric)},
                     {"value", figure.nominal}};
        const std::array<double, 3> band = bandValues(figure.band);
        for (std::size_t i = 0; i < band.size(); ++i)
            item[kPercentileKeys[i]] = band[i];
        // Decided figure by figure, unlike the CSV column: if one figure alone has a share of 0.2,
        // only its object gets this member, while the CSV table shows the column for all figures,
        // with 0 for the others.
        if (figure.withoutValue != 0)
            item[kWithoutValueKey] = figure.withoutValue;
        figures.push_back(std::move(item));
    }
    return figures;
}

} // namespace

void writeUncertaintyResults(const UncertaintyResults& results, ResultSelection selection,
                             ResultFormat format, std::ostream& out) {
    // All three tables are set up whatever the selection; this costs little more than the headers
    // and the scan for shares, as no cell is fetched until a row is asked for.
    const NumberTable design = designTable(results);
    const NumberTable sweep = bandTable(results.sweepPoints, results.sweep, results.metric);
    const NumberTable grid = bandTable(results.gridPoints, results.grid, results.metric);
    if (format == ResultFormat::Json) {
        Json json = {{"uncertainty", runJson(results)}};
        if (includes(selection, ResultSelection::Design))
            json["design"] = designJson(results);
        if (includes(selection, ResultSelection::Sweep))
            json["sweep"] = numberTableJson(sweep);
        if (includes(selection, ResultSelection::Grid))
            json["grid"] = numberTableJson(grid);
        // The library's dump writes a number that is not finite as null, which covers design
        // figures without a value.
        out << json.dump() << '\n';
        return;
    }
    writeRunCsv(results, out);
    // The order of this list is the order of the tables in the CSV output.
    const std::array<std::pair<ResultSelection, const NumberTable*>, 3> parts{{
        {ResultSelection::Design, &design},
        {ResultSelection::Sweep, &sweep},
        {ResultSelection::Grid, &grid},
    }};
    for (const auto& [part, table] : parts) {
        if (!includes(selection, part))
            continue;
        // Written before each selected table rather than after it, so the output does not end in
        // an empty line and skipped parts leave no gap.
        out << '\n';
        writeNumberTableCsv(*table, out);
    }
}
