#pragma once

#include "engine/AnalysisState.h"
#include "engine/UnitText.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Every figure of a cycle analysis, one record each: where the analysis record holds it, how the
// result page, the result tables, the charts and their read-outs, the exports and the help write
// it, and which of the solvers and the uncertainty study take it. Every list of figures elsewhere
// (the quantity boxes, the table columns, the exports' columns, the solvers' figures, the help)
// is a selection of this one, so that a new figure is one record here.

// The cycle models that give a figure, a bit each.
using CycleModelSet = unsigned;
inline constexpr CycleModelSet kClassicCycle = 1u << 0;

// The result table whose column shows a sweep figure: the tabs "F / Mo", "Mach" and "S - f".
enum class ResultTab { None, Thrust, Mach, Fuel };

// Decimals of a value read off a chart, in each unit system; below 0: the general number form.
struct ReadoutDecimals {
    int british = -1;
    int metric = -1;
};

// What the help says of a figure.
struct FigureHelpText {
    std::string_view name;    // in words: "Specific thrust"
    std::string_view summary; // the tool tip's line: what it is, or its formula with the symbols
    std::string_view meaning;
    UnitText unit = {};    // the help's spelling of the unit, where it is not the figure's own
    UnitText typical = {}; // its value in the window's default study, for a grid quantity
};

struct Figure {
    // Its name in study files, the exports' figure lists, the solvers, Python and the command
    // line: "F/mo", "πcl" (UTF-8).
    std::string_view key;

    // Where the analysis record holds it: a member of the design point or of the component
    // figures; a grid matrix; a sweep array (only for a grid quantity).
    double AnalysisState::*designPoint = nullptr;
    GridMatrix AnalysisState::*grid = nullptr;
    AxisArray AnalysisState::*sweep = nullptr;

    // The result page: the label under the tables that shows a design-point figure, and its unit
    // there and in the exports (empty for a ratio); for a grid quantity the header of its column
    // in the result tables and the CSV/JSON exports, with its unit in parentheses, and the table
    // that shows its sweep column. Decimals of the label or of the table column.
    std::string_view label = {};
    UnitText unit = {};
    UnitText caption = {};
    ResultTab table = ResultTab::None;
    int decimals = 4;

    // The charts: its place among the items of the quantity boxes (below 0: not offered), the
    // unit of its chart titles and read-outs (empty for none; the metric text is the lower
    // chart's, and the upper chart's where that spells it differently), the read-out decimals.
    int boxOrder = -1;
    UnitText chartUnit = {};
    std::string_view upperChartMetricUnit = {};
    ReadoutDecimals readout = {};

    FigureHelpText help = {};

    // The sensitivity, goal seek, optimum and limits may name it; the uncertainty study keeps its
    // samples at the design point (a histogram each).
    bool solvers = false;
    bool sampled = false;
    CycleModelSet models = kClassicCycle;
};

inline constexpr UnitText kSpeedUnit{"ft/sec", "m/sec"};

namespace figure_texts {
// Specific thrusts: lbf per lbm/s, N per kg/s; the tables, the charts and the help each spell it
// their own way.
inline constexpr UnitText kThrustChartUnit{"lbf.s/lbm", "N.s/Kg"};
inline constexpr std::string_view kThrustUpperChartUnit = "N.S/Kg";
inline constexpr UnitText kThrustHelpUnit{"lbf/(lbm/s)", "N/(kg/s)"};
inline constexpr ReadoutDecimals kThrustReadout{2, 1};
} // namespace figure_texts

// The sixteen figures of the result page in the order it writes them, the grid quantities in the
// order of the result tables and then the efficiencies, and the two polytropic efficiencies that
// the uncertainty study samples. The typical values of the help are the window's default study at
// Mo 0.8 and alpha 1.1, in each unit system (the metric model makes the station temperatures
// absolute by its own rule, so its figures are not the British ones converted).
inline constexpr auto kFigures = std::to_array<Figure>({
    {.key = "πcl",
     .designPoint = &AnalysisState::pcl,
     .label = "lpclr",
     .help = {"Low-pressure compressor total pressure ratio", "Pt2.5/Pt2",
              "The total pressure at the low-pressure compressor's exit (station 2.5) over that at "
              "its inlet (station 2). It depends on the station data alone."},
     .solvers = true,
     .sampled = true},
    {.key = "τcl",
     .designPoint = &AnalysisState::tawcl,
     .label = "ltawclr",
     .help = {"Low-pressure compressor total temperature ratio", "Tt2.5/Tt2, absolute",
              "The absolute total temperature at the low-pressure compressor's exit over that at "
              "its inlet. With πcl it gives the compressor's polytropic efficiency, which the fan "
              "is given too. It changes with the unit system, as each system makes the °F "
              "captions absolute by its own rule."},
     .solvers = true,
     .sampled = true},
    {.key = "πch",
     .designPoint = &AnalysisState::pch,
     .label = "lpchr",
     .help = {"High-pressure compressor total pressure ratio", "Pt3/Pt2.5",
              "The total pressure at the high-pressure compressor's exit (station 3) over that at "
              "its inlet (station 2.5). It depends on the station data alone."},
     .solvers = true,
     .sampled = true},
    {.key = "τch",
     .designPoint = &AnalysisState::tawch,
     .label = "ltawchr",
     .help = {"High-pressure compressor total temperature ratio", "Tt3/Tt2.5, absolute",
              "The absolute total temperature at the high-pressure compressor's exit over that at "
              "its inlet. With τcl it sets how far the compressors have heated the air before the "
              "burner, which the fuel/air ratio f needs. It changes with the unit system."},
     .solvers = true,
     .sampled = true},
    {.key = "πb",
     .designPoint = &AnalysisState::pb,
     .label = "lpbr",
     .help = {"Burner total pressure ratio", "Pt4/Pt3",
              "The total pressure at the burner's exit (station 4) over that at its inlet "
              "(station 3): below 1, the burner's pressure loss. It depends on the station data "
              "alone."},
     .solvers = true,
     .sampled = true},
    {.key = "τb",
     .designPoint = &AnalysisState::tawb,
     .label = "ltawbr",
     .help = {"Burner total temperature ratio", "Tt4/Tt3, absolute",
              "The absolute total temperature at the burner's exit over that at its inlet: the "
              "heating the fuel gives. It changes with the unit system."},
     .solvers = true,
     .sampled = true},
    {.key = "πt",
     .designPoint = &AnalysisState::pt,
     .label = "lptr",
     .help = {"Turbine total pressure ratio", "Pt6a/Pt4",
              "The total pressure at the turbine's exit (station 6a) over that at its inlet "
              "(station 4): well below 1, the expansion that drives the compressors and the fan."},
     .solvers = true,
     .sampled = true},
    {.key = "τt",
     .designPoint = &AnalysisState::tawt,
     .label = "ltawtr",
     .help = {"Turbine total temperature ratio", "Tt6a/Tt4, absolute",
              "The absolute total temperature at the turbine's exit over that at its inlet. With "
              "πt it gives the turbine's polytropic efficiency. It changes with the unit system."},
     .solvers = true,
     .sampled = true},
    {.key = "πf",
     .designPoint = &AnalysisState::pf,
     .label = "lpfr",
     .help = {"Fan total pressure ratio", "Pt13/Pt2",
              "The total pressure at the fan's exit (station 13) over that at its inlet (station "
              "2). It drives the fan stream's exit Mach number M19 and thrust Ff/mf."},
     .solvers = true,
     .sampled = true},
    {.key = "τf",
     .designPoint = &AnalysisState::tawf,
     .label = "ltawfr",
     .help = {"Fan total temperature ratio", "from πf with the compressor's polytropic efficiency",
              "Derived from the fan pressure ratio πf and the low-pressure compressor's polytropic "
              "efficiency, which the fan is given; the captioned Tt13 is not used. It changes with "
              "Gama C and the unit system."},
     .solvers = true,
     .sampled = true},
    {.key = "a0",
     .designPoint = &AnalysisState::ao,
     .label = "laor",
     .unit = kSpeedUnit,
     .decimals = 1,
     .help = {"Speed of sound at the flight condition", "a0 = √(γc R gc T0)",
              "The speed of sound of the ambient air at the altitude of the Altitude box: from the "
              "ambient temperature T0 of the standard atmosphere there, Gama C and the gas "
              "constant from Cpc. Every speed of the model is a multiple of it."},
     .solvers = true,
     .sampled = true},
    {.key = "V0",
     .designPoint = &AnalysisState::vor,
     .label = "lvor",
     .unit = kSpeedUnit,
     .decimals = 1,
     .help = {"Flight speed", "V0 = a0 × Mo",
              "The flight speed of the design point: the speed of sound a0 times the flight Mach "
              "number of the Mach Number box."},
     .solvers = true,
     .sampled = true},
    {.key = "τλ",
     .designPoint = &AnalysisState::tawlmr,
     .label = "ltawlmr",
     .help = {"Burner exit enthalpy ratio to ambient", "τλ = cpt Tt4 / (cpc T0)",
              "The total enthalpy of the gas leaving the burner over the enthalpy of the ambient "
              "air: the main measure of how hot the cycle runs. It sets the fuel/air ratio f and "
              "the core stream's thrust."},
     .solvers = true,
     .sampled = true},
    {.key = "τr",
     .designPoint = &AnalysisState::tawrr,
     .label = "ltawrr",
     .help = {"Ram total temperature ratio", "τr = 1 + (γc − 1)/2 × Mo²",
              "The total temperature of the air as the intake meets it over the ambient "
              "temperature: the heating by the flight speed at the design point's Mach number. It "
              "is 1 at Mo = 0."},
     .solvers = true,
     .sampled = true},
    {.key = "P0/P9",
     .designPoint = &AnalysisState::po9r,
     .label = "lpo9r",
     .help = {"Ambient to core nozzle exit static pressure ratio", "",
              "The ambient pressure over the static pressure at the core nozzle's exit (station "
              "9): 1 when the nozzle expands the gas to ambient pressure, below 1 when the nozzle "
              "is choked and the gas leaves above ambient pressure."},
     .solvers = true,
     .sampled = true},
    {.key = "P0/P19",
     .designPoint = &AnalysisState::po19r,
     .label = "lpo19r",
     .help = {"Ambient to fan nozzle exit static pressure ratio", "",
              "The ambient pressure over the static pressure at the fan nozzle's exit (station "
              "19): 1 when the nozzle expands the air to ambient pressure, below 1 when it is "
              "choked. The design point forms the critical pressure ratio with the exponent "
              "γc/(γc − 1), the points of the study with (γc − 1)/γc, so P0/P19 here is as a rule "
              "larger than at the same Mach number in the tables' sweep."},
     .solvers = true,
     .sampled = true},

    {.key = "F/mo",
     .grid = &AnalysisState::gridfmo,
     .sweep = &AnalysisState::sweepfmo,
     .caption = {"F/mo (lbf/lbm.s)", "F/mo (N/kg.s)"},
     .table = ResultTab::Thrust,
     .boxOrder = 0,
     .chartUnit = figure_texts::kThrustChartUnit,
     .upperChartMetricUnit = figure_texts::kThrustUpperChartUnit,
     .readout = figure_texts::kThrustReadout,
     .help = {"Specific thrust",
              "Thrust per unit of the engine's whole air mass flow",
              "F/mo is the thrust over the air mass flow of core and fan together: the mean of the "
              "core stream's Fc/mc and the fan stream's Ff/mf, weighted by their shares of the "
              "air, 1/(1 + alpha) and alpha/(1 + alpha). It says how much thrust each unit of air "
              "flow buys, whatever the engine's size.",
              figure_texts::kThrustHelpUnit,
              {"With the window's defaults (Mo 0.8, alpha 1.1) it is about 32 lbf/(lbm/s).",
               "With the window's metric defaults (Mo 0.8, alpha 1.1) it is about 564 N/(kg/s)."}},
     .solvers = true,
     .sampled = true},
    {.key = "Fc/mc",
     .grid = &AnalysisState::gridfcmc,
     .sweep = &AnalysisState::sweepfcmc,
     .caption = {"Fc/mc (lbf/lbm.s)", "Fc/mc (N/kg.s)"},
     .table = ResultTab::Thrust,
     .boxOrder = 2,
     .chartUnit = figure_texts::kThrustChartUnit,
     .upperChartMetricUnit = figure_texts::kThrustUpperChartUnit,
     .readout = figure_texts::kThrustReadout,
     .help = {"Core stream specific thrust",
              "Thrust of the core stream per unit of its air mass flow",
              "Fc/mc is the thrust of the hot core stream: its exit velocity at the core nozzle "
              "(station 9) against the flight speed, with a pressure term.",
              figure_texts::kThrustHelpUnit,
              {"With the window's defaults it is about 49 lbf/(lbm/s).",
               "With the window's metric defaults it is about 966 N/(kg/s)."}},
     .solvers = true},
    {.key = "Ff/mf",
     .grid = &AnalysisState::gridffmf,
     .sweep = &AnalysisState::sweepffmf,
     .caption = {"Ff/mf (lbf/lbm.s)", "Ff/mf (N/kg.s)"},
     .table = ResultTab::Thrust,
     .boxOrder = 1,
     .chartUnit = figure_texts::kThrustChartUnit,
     .upperChartMetricUnit = figure_texts::kThrustUpperChartUnit,
     .readout = figure_texts::kThrustReadout,
     .help = {"Fan stream specific thrust",
              "Thrust of the fan stream per unit of its air mass flow",
              "Ff/mf is the thrust of the cold fan stream: its exit velocity at the fan nozzle "
              "(station 19) against the flight speed, with the pressure term of a choked nozzle. "
              "The fan pressure ratio πf drives it.",
              figure_texts::kThrustHelpUnit,
              {"With the window's defaults it is about 16.5 lbf/(lbm/s).",
               "With the window's metric defaults it is about 198 N/(kg/s)."}},
     .solvers = true},
    {.key = "M9",
     .grid = &AnalysisState::gridm9,
     .sweep = &AnalysisState::sweepm9,
     .caption = {"M9", "M9"},
     .table = ResultTab::Mach,
     .help = {"Core nozzle exit Mach figure",
              "Exit Mach figure of the core nozzle (station 9)",
              "This model's exit figure of the core nozzle: 1 when the nozzle is choked; otherwise "
              "the square of the exit Mach number, as the model takes no square root here. The "
              "Mach table shows it.",
              {},
              {"With the window's defaults the core nozzle is choked and M9 is 1.",
               "With the window's defaults the core nozzle is choked and M9 is 1."}},
     .solvers = true},
    {.key = "M19",
     .grid = &AnalysisState::gridm19,
     .sweep = &AnalysisState::sweepm19,
     .caption = {"M19", "M19"},
     .table = ResultTab::Mach,
     .help = {"Fan nozzle exit Mach number",
              "Exit Mach number of the fan nozzle (station 19)",
              "The Mach number of the fan stream leaving its nozzle. Where the fan stream's total "
              "pressure at the exit falls below the ambient pressure (a low Pdmax and Pfn at low "
              "flight speed), it has no value and the tables show NAN, as for every figure that "
              "depends on it. The Mach table shows it.",
              {},
              {"With the window's defaults it is about 1.06.",
               "With the window's defaults it is about 1.06."}},
     .solvers = true},
    {.key = "f",
     .grid = &AnalysisState::gridf,
     .sweep = &AnalysisState::sweepf,
     .caption = {"f", "f"},
     .table = ResultTab::Fuel,
     .boxOrder = 4,
     .readout = {5, 5},
     .help = {"Fuel/air ratio",
              "Fuel mass flow per unit of core air mass flow",
              "f follows from the burner's energy balance: the heat that raises the air from the "
              "compressor exit to the burner exit enthalpy τλ, over what the fuel gives (Hpr times "
              "the burner efficiency Etta B).",
              {},
              {"With the window's defaults it is about 0.0188.",
               "With the window's metric defaults it is about 0.080."}},
     .solvers = true},
    // Thrust-specific fuel consumption: lbm/(lbf h), mg/(N s); the tables' caption has three
    // blanks before the unit.
    {.key = "S",
     .grid = &AnalysisState::grids,
     .sweep = &AnalysisState::sweeps,
     .caption = {"S   (lbm/lbf.hr)", "S   (mg/N.s)"},
     .table = ResultTab::Fuel,
     .decimals = 6,
     .boxOrder = 3,
     .chartUnit = {"lbm/lbf.h", "mg/N.s"},
     .readout = {4, 2},
     .help = {"Thrust-specific fuel consumption",
              "Fuel mass flow per unit of thrust",
              "S = f / ((1 + alpha) F/mo), the fuel burnt per unit of thrust and time: the lower, "
              "the more economical the engine.",
              {"lbm/(lbf h)", "mg/(N s)"},
              {"With the window's defaults it is about 1.005 lbm/(lbf h).",
               "With the window's metric defaults it is about 67.7 mg/(N s)."}},
     .solvers = true,
     .sampled = true},
    {.key = "Etta_p",
     .grid = &AnalysisState::gridettap,
     .caption = {"Etta_p", "Etta_p"},
     .boxOrder = 5,
     .readout = {4, 4},
     .help = {"Propulsive efficiency",
              "Thrust work over the kinetic energy given to the streams",
              "ηP tells how much of the kinetic energy the engine adds to its streams becomes "
              "useful work on the aircraft. It is 0 at Mo = 0, where the aircraft does not move, "
              "and rises with flight speed. The charts and the surface show it; the tables do "
              "not.",
              {},
              {"With the window's defaults it is about 0.71.",
               "With the window's metric defaults it is about 0.50."}},
     .solvers = true},
    {.key = "Etta_t",
     .grid = &AnalysisState::gridettat,
     .caption = {"Etta_t", "Etta_t"},
     .boxOrder = 6,
     .readout = {4, 4},
     .help = {"Thermal efficiency",
              "Kinetic energy given to the streams over the fuel's heat",
              "ηT tells how much of the heat of the fuel (f times Hpr) the cycle turns into "
              "kinetic energy of its streams. The charts and the surface show it; the tables do "
              "not.",
              {},
              {"With the window's defaults it is about 0.157.",
               "With the window's metric defaults it is about 0.110."}},
     .solvers = true},
    {.key = "Etta_o",
     .grid = &AnalysisState::gridettao,
     .caption = {"Etta_o", "Etta_o"},
     .boxOrder = 7,
     .readout = {4, 4},
     .help = {"Overall efficiency",
              "Thrust work over the fuel's heat, ηP × ηT",
              "ηO, the product of the propulsive and the thermal efficiency: the share of the "
              "fuel's heat that becomes work on the aircraft. It is 0 at Mo = 0. The charts and "
              "the surface show it; the tables do not.",
              {},
              {"With the window's defaults it is about 0.111.",
               "With the window's metric defaults it is about 0.055."}},
     .solvers = true},

    {.key = "ecl", .designPoint = &AnalysisState::ecl, .sampled = true},
    {.key = "et", .designPoint = &AnalysisState::et, .sampled = true},
});

// What is wrong with a catalogue, the first fault found; empty where nothing is. Every key and
// every label once, each of a design-point figure; every figure held somewhere; a sweep array, a
// table, a box place and a chart unit only for a grid quantity, which has its caption; the box
// places 0, 1, ... each once; a read-out for every figure a box offers.
constexpr std::string_view catalogueFault(std::span<const Figure> figures) {
    int boxes = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        if (f.key.empty())
            return "a figure without key";
        for (std::size_t j = 0; j < i; ++j) {
            if (figures[j].key == f.key)
                return "a key twice";
            if (!f.label.empty() && figures[j].label == f.label)
                return "a label twice";
        }
        if (!f.designPoint && !f.grid)
            return "a figure the record does not hold";
        if (!f.label.empty() && !f.designPoint)
            return "a label of no design-point figure";
        if (!f.grid && (f.sweep || f.table != ResultTab::None || f.boxOrder >= 0 ||
                        !f.caption.british.empty() || !f.chartUnit.british.empty()))
            return "a column, box place or chart unit of no grid quantity";
        if (f.grid && (f.caption.british.empty() || f.caption.metric.empty()))
            return "a grid quantity without caption";
        if (f.table != ResultTab::None && !f.sweep)
            return "a table column without sweep array";
        if (f.boxOrder >= 0 && (f.readout.british < 0 || f.readout.metric < 0))
            return "a box quantity without read-out decimals";
        boxes += f.boxOrder >= 0;
    }
    for (int place = 0; place < boxes; ++place) {
        int holders = 0;
        for (const Figure& f : figures)
            holders += f.boxOrder == place;
        if (holders != 1)
            return "box places not 0, 1, ... each once";
    }
    return {};
}
static_assert(catalogueFault(kFigures).empty(), "kFigures: see catalogueFault");

// The figures of the catalogue that `keep` keeps, in its order.
template <bool (*keep)(const Figure&)> constexpr auto figuresWhere() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const Figure& f : kFigures)
            n += keep(f);
        return n;
    }();
    std::array<const Figure*, count> kept{};
    std::size_t i = 0;
    for (const Figure& f : kFigures)
        if (keep(f))
            kept[i++] = &f;
    return kept;
}

constexpr bool isGridQuantity(const Figure& f) {
    return f.grid != nullptr;
}
constexpr bool isSweepFigure(const Figure& f) {
    return f.sweep != nullptr;
}
constexpr bool isOnResultPage(const Figure& f) {
    return !f.label.empty();
}
constexpr bool isSolverFigure(const Figure& f) {
    return f.solvers;
}
constexpr bool isSampledFigure(const Figure& f) {
    return f.sampled;
}

// The grid quantities, in the order of the result tables' columns and then the efficiencies.
inline constexpr auto kGridFigures = figuresWhere<isGridQuantity>();

// The grid quantities a sweep holds, in the same order: not the efficiencies.
inline constexpr auto kSweepFigures = figuresWhere<isSweepFigure>();

// The place of the grid quantity held in `grid` among kGridFigures; no constant where none is.
constexpr std::size_t gridFigureIndex(GridMatrix AnalysisState::*grid) {
    for (std::size_t q = 0; q < kGridFigures.size(); ++q)
        if (kGridFigures[q]->grid == grid)
            return q;
    throw "no grid quantity holds this matrix";
}
constexpr const Figure& gridFigure(GridMatrix AnalysisState::*grid) {
    return *kGridFigures[gridFigureIndex(grid)];
}

// The quantities the boxes chart1y, chart2y and chart3z offer, in the order of their items.
inline constexpr auto kQuantityBoxFigures = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const Figure& f : kFigures)
            n += f.boxOrder >= 0;
        return n;
    }();
    std::array<const Figure*, count> boxes{};
    for (const Figure& f : kFigures)
        if (f.boxOrder >= 0)
            boxes[std::size_t(f.boxOrder)] = &f;
    return boxes;
}();

// The keys of a selection of figures.
template <std::size_t n>
constexpr std::array<std::string_view, n> keysOf(const std::array<const Figure*, n>& figures) {
    std::array<std::string_view, n> keys{};
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = figures[i]->key;
    return keys;
}

// The figure of this key; null for any other text.
constexpr const Figure* findFigure(std::string_view key) {
    for (const Figure& f : kFigures)
        if (f.key == key)
            return &f;
    return nullptr;
}

// The unit of a figure as the result page and the exports write it: a design-point figure's own,
// a grid quantity's from its caption ("F/mo (lbf/lbm.s)", "S   (mg/N.s)"); empty for a ratio or a
// Mach number.
constexpr std::string_view captionUnit(std::string_view caption) {
    const std::size_t open = caption.find('(');
    if (open == std::string_view::npos || caption.empty() || caption.back() != ')')
        return {};
    return caption.substr(open + 1, caption.size() - open - 2);
}
constexpr UnitText figureUnit(const Figure& f) {
    if (!f.grid)
        return f.unit;
    return {captionUnit(f.caption.british), captionUnit(f.caption.metric)};
}

// The unit as the help writes it.
constexpr UnitText helpUnit(const Figure& f) {
    return f.help.unit.british.empty() ? figureUnit(f) : f.help.unit;
}

// The figure's value at the design point: its design-point member, or for a grid quantity the
// matrix's cell [0][0], where the solvers and the uncertainty study evaluate the grid's figures
// at the design point's Mach number and bypass ratio.
inline double designPointValue(const AnalysisState& s, const Figure& f) {
    return f.designPoint ? s.*f.designPoint : (s.*f.grid)[0][0];
}

// The keys of figures as the help texts list them: "F/mo, Fc/mc, Ff/mf", or with another
// separator before the last ("F/mo, Fc/mc and Ff/mf").
std::string keyList(std::span<const Figure* const> figures, std::string_view separator = ", ",
                    std::string_view lastSeparator = ", ");
