/*
 * Lays a record's sweep arrays and grid matrices out as tables, and writes design points as CSV
 * text. Both tables start with the bypass ratio and the Mach number, and their rows read the
 * record when they are written, so it must still exist then. The CSV functions finish their text
 * before they return; they share one header writer and one record writer and differ in the field
 * that leads each record.
 */
#include "results/ResultExport.h"

#include "results/CsvWriter.h"
#include "results/DesignPointFigures.h"
#include "results/ResultColumns.h"

#include <initializer_list>

namespace {

// Gives the two leading captions. The row functions below write their figures from cell 2 on, and
// the sweep comparison skips two columns, so a further coordinate would have to be added in all of
// these places.
NumberTable tableWithCoordinates(bool metric) {
    NumberTable table;
    table.header = {std::string(kBypassRatioCaption.in(metric)),
                    std::string(kMachCaption.in(metric))};
    return table;
}

// One "[lead,]Symbol,Value,Unit" record per figure; `lead` writes the fields that lead each.
template <class Lead>
void writeDesignRecords(CsvWriter& csv, const DesignPointValues& values, bool metric, Lead lead) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const DesignPointFigure& figure = kDesignPointFigures[i];
        // This has to write as many fields as writeDesignHeader got leading captions, or the
        // values would shift against their headers.
        lead(csv);
        csv.text(figure.symbol).number(values[i]).text(figure.unit.in(metric));
        csv.endRecord();
    }
}

// The header line of design-point records, after the captions of their leading fields.
void writeDesignHeader(CsvWriter& csv, std::initializer_list<std::string_view> leading) {
    for (std::string_view caption : leading)
        csv.text(caption);
    csv.text("Symbol").text("Value").text("Unit");
    csv.endRecord();
}

bool evaluatesSweep(StudyMode mode) {
    return mode == StudyMode::Mach || mode == StudyMode::BypassRatio;
}

} // namespace

// The studied variable comes from its axis and the other from the design point: index 3 of a study
// over Mach numbers gives s.alpha and moaxis[3]. Modes other than BypassRatio are read as Mach
// studies here, and sweepTable gives no rows for those that are neither.
PointCoordinates sweepPoint(const AnalysisState& s, StudyMode mode, std::size_t m) {
    if (mode == StudyMode::BypassRatio)
        return {s.alphaaxis[m], s.mo};
    return {s.alpha, s.moaxis[m]};
}

// The meaning of the two indices turns with the mode. The point (1, 2) is alphaaxis[2] with
// moaxis[1] in a study over bypass ratios, and alphaaxis[1] with moaxis[2] in the others, so
// figures read at [k][l] need this function for their coordinates.
PointCoordinates gridPoint(const AnalysisState& s, StudyMode mode, std::size_t k, std::size_t l) {
    if (mode == StudyMode::BypassRatio)
        return {s.alphaaxis[l], s.moaxis[k]};
    return {s.alphaaxis[k], s.moaxis[l]};
}

NumberTable sweepTable(const AnalysisState& s, StudyMode mode) {
    NumberTable table = tableWithCoordinates(s.metric);
    std::vector<AxisArray AnalysisState::*> arrays;
    for (std::span<const ResultColumn> columns : kResultTables)
        // Every table starts with the Mach axis, which the coordinates already give.
        for (const ResultColumn& column : columns.subspan(1)) {
            // Caption and array are added together, which keeps arrays[c] under header[2 + c].
            table.header.emplace_back(column.caption.in(s.metric));
            arrays.push_back(column.values);
        }
    // A sweep runs along the inner axis, hence the second count.
    table.rowCount = evaluatesSweep(mode) ? pointCount(s.loop2count) : 0;
    // The list of arrays is local and so captured by value, while the record is captured by
    // reference.
    table.row = [&s, mode, arrays](std::size_t m, std::span<double> cells) {
        const PointCoordinates point = sweepPoint(s, mode, m);
        cells[0] = point.bypassRatio;
        cells[1] = point.machNumber;
        for (std::size_t c = 0; c < arrays.size(); ++c)
            cells[2 + c] = (s.*arrays[c])[m];
    };
    return table;
}

NumberTable gridTable(const AnalysisState& s, StudyMode mode) {
    NumberTable table = tableWithCoordinates(s.metric);
    for (const GridColumn& column : kGridColumns)
        table.header.emplace_back(column.caption.in(s.metric));
    // Unlike the sweep, the grid also has rows for a study over both variables.
    const bool evaluated = mode != StudyMode::Unknown;
    const std::size_t columns = evaluated ? pointCount(s.loop2count) : 0;
    table.rowCount = evaluated ? pointCount(s.loop1count) * columns : 0;
    table.row = [&s, mode, columns](std::size_t index, std::span<double> cells) {
        // With 5 columns, row 13 is k = 2, l = 3. Zero columns mean zero rows, so the division is
        // not reached.
        const std::size_t k = index / columns;
        const std::size_t l = index % columns;
        const PointCoordinates point = gridPoint(s, mode, k, l);
        cells[0] = point.bypassRatio;
        cells[1] = point.machNumber;
        for (std::size_t q = 0; q < kGridColumns.size(); ++q)
            cells[2 + q] = (s.*kGridColumns[q].values)[k][l];
    };
    return table;
}

std::string designPointCsv(const AnalysisState& s) {
    std::string out;
    CsvWriter csv(out);
    writeDesignHeader(csv, {});
    writeDesignRecords(csv, designPointValues(s), s.metric, [](CsvWriter&) {});
    return out;
}

// One unit system labels all the points, so their values must already be in it; nothing is
// converted here.
std::string designPointsCsv(std::span<const NamedDesignPoint> points, bool metric) {
    std::string out;
    CsvWriter csv(out);
    writeDesignHeader(csv, {"Study"});
    for (const NamedDesignPoint& point : points)
        writeDesignRecords(csv, point.values, metric,
                           [&point](CsvWriter& fields) { fields.text(point.study); });
    return out;
}

std::string sweptDesignPointsCsv(std::string_view key, std::span<const SweptDesignPoint> points,
                                 bool metric) {
    std::string out;
    CsvWriter csv(out);
    // The key of the varied input captions the first column, and each record then leads with that
    // input's value, written as a number and so exact when read back.
    writeDesignHeader(csv, {key});
    for (const SweptDesignPoint& point : points)
        writeDesignRecords(csv, point.values, metric,
                           [&point](CsvWriter& fields) { fields.number(point.input); });
    return out;
}
