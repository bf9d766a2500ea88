// Help for the sixteen figures under the result tables (io/DesignPointFigures.h): the component
// figures from the station data, the speed of sound and the design point at the flight Mach
// number of the Mach Number box.

#include "help/HelpCatalog.h"
#include "results/DesignPointFigures.h"

#include <array>

namespace {

struct FigureText {
    std::string_view name;    // in words
    std::string_view formula; // with the window's symbols; empty where the symbol says it
    std::string_view meaning;
};

// In the order of kDesignPointFigures.
constexpr std::array<FigureText, kDesignPointFigures.size()> kFigureTexts{{
    {"Low-pressure compressor total pressure ratio", "Pt2.5/Pt2",
     "The total pressure at the low-pressure compressor's exit (station 2.5) over that at its "
     "inlet (station 2). It depends on the station data alone."},
    {"Low-pressure compressor total temperature ratio", "Tt2.5/Tt2, absolute",
     "The absolute total temperature at the low-pressure compressor's exit over that at its "
     "inlet. With πcl it gives the compressor's polytropic efficiency, which the fan is given too. "
     "It changes with the unit system, as each system makes the °F captions absolute by its own "
     "rule."},
    {"High-pressure compressor total pressure ratio", "Pt3/Pt2.5",
     "The total pressure at the high-pressure compressor's exit (station 3) over that at its "
     "inlet (station 2.5). It depends on the station data alone."},
    {"High-pressure compressor total temperature ratio", "Tt3/Tt2.5, absolute",
     "The absolute total temperature at the high-pressure compressor's exit over that at its "
     "inlet. With τcl it sets how far the compressors have heated the air before the burner, "
     "which the fuel/air ratio f needs. It changes with the unit system."},
    {"Burner total pressure ratio", "Pt4/Pt3",
     "The total pressure at the burner's exit (station 4) over that at its inlet (station 3): "
     "below 1, the burner's pressure loss. It depends on the station data alone."},
    {"Burner total temperature ratio", "Tt4/Tt3, absolute",
     "The absolute total temperature at the burner's exit over that at its inlet: the heating "
     "the fuel gives. It changes with the unit system."},
    {"Turbine total pressure ratio", "Pt6a/Pt4",
     "The total pressure at the turbine's exit (station 6a) over that at its inlet (station 4): "
     "well below 1, the expansion that drives the compressors and the fan."},
    {"Turbine total temperature ratio", "Tt6a/Tt4, absolute",
     "The absolute total temperature at the turbine's exit over that at its inlet. With πt it "
     "gives the turbine's polytropic efficiency. It changes with the unit system."},
    {"Fan total pressure ratio", "Pt13/Pt2",
     "The total pressure at the fan's exit (station 13) over that at its inlet (station 2). It "
     "drives the fan stream's exit Mach number M19 and thrust Ff/mf."},
    {"Fan total temperature ratio", "from πf with the compressor's polytropic efficiency",
     "Derived from the fan pressure ratio πf and the low-pressure compressor's polytropic "
     "efficiency, which the fan is given; the captioned Tt13 is not used. It changes with Gama C "
     "and the unit system."},
    {"Speed of sound at the flight condition", "a0 = √(γc R gc T0)",
     "The speed of sound of the ambient air at the altitude of the Altitude box: from the "
     "ambient temperature T0 of the standard atmosphere there, Gama C and the gas constant from "
     "Cpc. Every speed of the model is a multiple of it."},
    {"Flight speed", "V0 = a0 × Mo",
     "The flight speed of the design point: the speed of sound a0 times the flight Mach number "
     "of the Mach Number box."},
    {"Burner exit enthalpy ratio to ambient", "τλ = cpt Tt4 / (cpc T0)",
     "The total enthalpy of the gas leaving the burner over the enthalpy of the ambient air: the "
     "main measure of how hot the cycle runs. It sets the fuel/air ratio f and the core stream's "
     "thrust."},
    {"Ram total temperature ratio", "τr = 1 + (γc − 1)/2 × Mo²",
     "The total temperature of the air as the intake meets it over the ambient temperature: the "
     "heating by the flight speed at the design point's Mach number. It is 1 at Mo = 0."},
    {"Ambient to core nozzle exit static pressure ratio", "",
     "The ambient pressure over the static pressure at the core nozzle's exit (station 9): 1 when "
     "the nozzle expands the gas to ambient pressure, below 1 when the nozzle is choked and the "
     "gas leaves above ambient pressure."},
    {"Ambient to fan nozzle exit static pressure ratio", "",
     "The ambient pressure over the static pressure at the fan nozzle's exit (station 19): 1 when "
     "the nozzle expands the air to ambient pressure, below 1 when it is choked. The design point "
     "forms the critical pressure ratio with the exponent γc/(γc − 1), the points of the study "
     "with (γc − 1)/γc, so P0/P19 here is as a rule larger than at the same Mach number in the "
     "tables' sweep."},
}};

ControlHelp figureHelp(const DesignPointFigure& figure, const FigureText& text, bool metric) {
    const std::string symbol(figure.symbol);
    const std::string_view unit = figure.unit.in(metric);
    return {
        std::string(text.name),
        joinLines(
            {joinItems({symbol + ": " + std::string(text.name), text.formula}), unitLine(unit)}),
        joinParagraphs({text.meaning,
                        "Calculate works it out and Show Result writes it here with " +
                            std::to_string(figure.decimals) + " decimal" +
                            (figure.decimals == 1 ? "" : "s") +
                            (unit.empty() ? std::string(".") : " in " + std::string(unit) + ".") +
                            " Right-click the page or press Ctrl+C over the symbol sheet to "
                            "copy the sixteen figures."})};
}

} // namespace

void addFigureHelp(HelpCatalog& catalog, bool metric) {
    for (std::size_t i = 0; i < kDesignPointFigures.size(); ++i)
        catalog.push_back({kDesignPointFigures[i].label,
                           figureHelp(kDesignPointFigures[i], kFigureTexts[i], metric)});
}
