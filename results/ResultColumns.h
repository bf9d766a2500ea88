#pragma once

#include "engine/AnalysisState.h"
#include "engine/UnitText.h"

#include <array>
#include <span>
#include <string_view>

// The captions of the results, shared by the result tables of the window and the exports, so
// that a spreadsheet shows the headers the window shows.

inline constexpr UnitText kMachCaption{"Mo", "Mo"};
inline constexpr UnitText kBypassRatioCaption{"Alpha", "Alpha"};
// Specific thrusts: lbf per lbm/s, N per kg/s.
inline constexpr UnitText kThrustCaption{"F/mo (lbf/lbm.s)", "F/mo (N/kg.s)"};
inline constexpr UnitText kCoreThrustCaption{"Fc/mc (lbf/lbm.s)", "Fc/mc (N/kg.s)"};
inline constexpr UnitText kFanThrustCaption{"Ff/mf (lbf/lbm.s)", "Ff/mf (N/kg.s)"};
inline constexpr UnitText kCoreExitCaption{"M9", "M9"}; // the core-exit Mach figure
inline constexpr UnitText kFanExitCaption{"M19", "M19"};
inline constexpr UnitText kFuelAirCaption{"f", "f"};
// Thrust-specific fuel consumption: lbm/(lbf h), mg/(N s); three blanks as the tables show it.
inline constexpr UnitText kConsumptionCaption{"S   (lbm/lbf.hr)", "S   (mg/N.s)"};

// One column of a result table: its caption, the array it shows (a sweep array, or the Mach
// axis), and the decimals of its texts.
struct ResultColumn {
    UnitText caption;
    AxisArray AnalysisState::*values;
    int decimals;
};

// The three result tables, tab by tab: "F / Mo", "Mach", "S - f". Each starts with the Mach
// axis, which names each row's own point in a study over Mach numbers; over bypass ratios the
// tables show kBypassRatioColumn in its place.
inline constexpr std::array<ResultColumn, 4> kThrustTable{{
    {kMachCaption, &AnalysisState::moaxis, 4},
    {kThrustCaption, &AnalysisState::sweepfmo, 4},
    {kCoreThrustCaption, &AnalysisState::sweepfcmc, 4},
    {kFanThrustCaption, &AnalysisState::sweepffmf, 4},
}};
inline constexpr std::array<ResultColumn, 3> kMachTable{{
    {kMachCaption, &AnalysisState::moaxis, 4},
    {kCoreExitCaption, &AnalysisState::sweepm9, 4},
    {kFanExitCaption, &AnalysisState::sweepm19, 4},
}};
inline constexpr std::array<ResultColumn, 3> kFuelTable{{
    {kMachCaption, &AnalysisState::moaxis, 4},
    {kFuelAirCaption, &AnalysisState::sweepf, 4},
    {kConsumptionCaption, &AnalysisState::sweeps, 6},
}};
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
inline constexpr std::array<GridColumn, 10> kGridColumns{{
    {"F/mo", kThrustCaption, &AnalysisState::gridfmo},
    {"Fc/mc", kCoreThrustCaption, &AnalysisState::gridfcmc},
    {"Ff/mf", kFanThrustCaption, &AnalysisState::gridffmf},
    {"M9", kCoreExitCaption, &AnalysisState::gridm9},
    {"M19", kFanExitCaption, &AnalysisState::gridm19},
    {"f", kFuelAirCaption, &AnalysisState::gridf},
    {"S", kConsumptionCaption, &AnalysisState::grids},
    {"Etta_p", {"Etta_p", "Etta_p"}, &AnalysisState::gridettap},
    {"Etta_t", {"Etta_t", "Etta_t"}, &AnalysisState::gridettat},
    {"Etta_o", {"Etta_o", "Etta_o"}, &AnalysisState::gridettao},
}};
