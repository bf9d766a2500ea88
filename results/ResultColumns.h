#pragma once

#include "engine/AnalysisState.h"
#include "engine/FigureCatalogue.h"
#include "engine/UnitText.h"

#include <array>
#include <span>
#include <string_view>

// The captions of the results, shared by the result tables of the window and the exports, so
// that a spreadsheet shows the headers the window shows. The figures' captions are those of the
// figure catalogue; the study's two variables caption its axes.

inline constexpr UnitText kMachCaption{"Mo", "Mo"};
inline constexpr UnitText kBypassRatioCaption{"Alpha", "Alpha"};
// The carpet's two figures.
inline constexpr UnitText kThrustCaption = gridFigure(&AnalysisState::gridfmo).caption;
inline constexpr UnitText kConsumptionCaption = gridFigure(&AnalysisState::grids).caption;

// One column of a result table: its caption, the array it shows (a sweep array, or the Mach
// axis), and the decimals of its texts.
struct ResultColumn {
    UnitText caption;
    AxisArray AnalysisState::*values;
    int decimals;
};

inline constexpr ResultColumn kMachColumn{kMachCaption, &AnalysisState::moaxis, 4};

// The columns of a result table: the Mach axis, then the sweep arrays of the figures the catalogue
// puts into it, in its order.
template <ResultTab tab> constexpr auto resultTable() {
    constexpr std::size_t figures = [] {
        std::size_t n = 0;
        for (const Figure& f : kFigures)
            n += f.table == tab;
        return n;
    }();
    std::array<ResultColumn, 1 + figures> columns{};
    columns[0] = kMachColumn;
    std::size_t c = 1;
    for (const Figure& f : kFigures)
        if (f.table == tab)
            columns[c++] = {f.caption, f.sweep, f.decimals};
    return columns;
}

// The three result tables, tab by tab: "F / Mo", "Mach", "S - f". Each starts with the Mach
// axis, which names each row's own point in a study over Mach numbers; over bypass ratios the
// tables show kBypassRatioColumn in its place.
inline constexpr auto kThrustTable = resultTable<ResultTab::Thrust>();
inline constexpr auto kMachTable = resultTable<ResultTab::Mach>();
inline constexpr auto kFuelTable = resultTable<ResultTab::Fuel>();
inline constexpr ResultColumn kBypassRatioColumn{kBypassRatioCaption, &AnalysisState::alphaaxis, 4};
inline constexpr std::array<std::span<const ResultColumn>, 3> kResultTables{kThrustTable,
                                                                            kMachTable, kFuelTable};

// One quantity of the grid: its name (the text of the quantity boxes, for the eight they offer),
// its caption and its matrix.
struct GridColumn {
    std::string_view name;
    UnitText caption;
    GridMatrix AnalysisState::*values;
};

// The ten grid quantities: those of the result tables in their order, then the efficiencies.
inline constexpr auto kGridColumns = [] {
    std::array<GridColumn, kGridFigures.size()> columns{};
    for (std::size_t q = 0; q < columns.size(); ++q)
        columns[q] = {kGridFigures[q]->key, kGridFigures[q]->caption, kGridFigures[q]->grid};
    return columns;
}();
