/*
 * Turns a record's axes and one of its grid matrices into rows of two coordinates and a quantity.
 * The quantity is looked up by name, and gridPointTable flattens the two grid indices into one row
 * index and calls a filling function for each point. That function reads the record when the row
 * is written, so the record has to live until then. Percentile columns are added by wrapping the
 * row function of a finished table.
 */
#include "results/CurveTable.h"

#include "results/ResultColumns.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

namespace {

const GridColumn* gridColumn(std::string_view quantity) {
    const auto found = std::find_if(kGridColumns.begin(), kGridColumns.end(),
                                    [quantity](const GridColumn& c) { return c.name == quantity; });
    return found == kGridColumns.end() ? nullptr : &*found;
}

// Rows k < K outer, l < L inner, each filled from the point (k, l).
template <class Fill>
NumberTable gridPointTable(const AnalysisState& s, std::initializer_list<UnitText> captions,
                           bool hasRows, Fill fill) {
    NumberTable table;
    for (const UnitText& caption : captions)
        table.header.emplace_back(caption.in(s.metric));
    const std::size_t columns = pointCount(s.loop2count);
    table.rowCount = hasRows ? pointCount(s.loop1count) * columns : 0;
    // With 3 outer and 4 inner points there are 12 rows, and row 6 is the point (1, 2). When the
    // inner count is 0 there are no rows, so the division by it is not reached.
    table.row = [columns, fill](std::size_t index, std::span<double> cells) {
        fill(index / columns, index % columns, cells);
    };
    return table;
}

} // namespace

NumberTable curveTable(const AnalysisState& s, StudyMode mode, std::string_view quantity) {
    const GridColumn* column = gridColumn(quantity);
    // Null for an unknown name. The table then keeps its three captions, the last one empty, and
    // has no rows, so the null matrix is not read.
    const GridMatrix* matrix = column ? &(s.*column->values) : nullptr;
    const bool overMach = mode == StudyMode::Mach;
    // The first matrix index runs over the curves and the second along each curve, so the
    // parameter axis goes with k and the abscissa with l. Swapping the axes without the matrix
    // indices would pair figures with the wrong points.
    const AxisArray* parameter = overMach ? &s.alphaaxis : &s.moaxis;
    const AxisArray* abscissa = overMach ? &s.moaxis : &s.alphaaxis;
    const bool drawn = matrix && (mode == StudyMode::Mach || mode == StudyMode::BypassRatio);
    const UnitText quantityCaption = column ? column->caption : UnitText{};
    return gridPointTable(
        s,
        {overMach ? kBypassRatioCaption : kMachCaption,
         overMach ? kMachCaption : kBypassRatioCaption, quantityCaption},
        drawn, [parameter, abscissa, matrix](std::size_t k, std::size_t l, std::span<double> c) {
            c[0] = (*parameter)[k];
            c[1] = (*abscissa)[l];
            c[2] = (*matrix)[k][l];
        });
}

NumberTable surfaceTable(const AnalysisState& s, std::string_view quantity) {
    const GridColumn* column = gridColumn(quantity);
    const GridMatrix* matrix = column ? &(s.*column->values) : nullptr;
    const UnitText quantityCaption = column ? column->caption : UnitText{};
    return gridPointTable(s, {kMachCaption, kBypassRatioCaption, quantityCaption},
                          matrix != nullptr,
                          [&s, matrix](std::size_t k, std::size_t l, std::span<double> c) {
                              // Bypass ratio is the outer index here, so the Mach number changes
                              // fastest although it stands in the first column.
                              c[0] = s.moaxis[l];
                              c[1] = s.alphaaxis[k];
                              c[2] = (*matrix)[k][l];
                          });
}

NumberTable withPercentileColumns(NumberTable table, std::vector<double> low,
                                  std::vector<double> high) {
    // A copy, because the next line changes what back() returns; the second caption would
    // otherwise end in " P2.5 P97.5".
    const std::string quantity = table.header.empty() ? std::string() : table.header.back();
    table.header.push_back(quantity + " P2.5");
    table.header.push_back(quantity + " P97.5");
    table.row = [row = std::move(table.row), low = std::move(low),
                 high = std::move(high)](std::size_t index, std::span<double> cells) {
        // The wrapped function gets the width it had before the two columns were added.
        row(index, cells.first(cells.size() - 2));
        // Bands go by row index: with 20 of them and 30 rows, rows 0 to 19 get figures and 20 to
        // 29 get not a number. In a stacked table the banded study must therefore come first.
        const bool banded = index < low.size();
        cells[cells.size() - 2] = banded ? low[index] : std::nan("");
        cells[cells.size() - 1] = banded ? high[index] : std::nan("");
    };
    return table;
}
