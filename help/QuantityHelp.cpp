// Help for the result quantities by the symbols the quantity boxes and the result tables show.
// The typical values are the window's default study at Mo 0.8 and alpha 1.1, in each unit
// system (the metric model makes the station temperatures absolute by its own rule, so its
// figures are not the British ones converted).

#include "help/HelpCatalog.h"

#include <array>

namespace {

constexpr UnitText kSpecificThrust{"lbf/(lbm/s)", "N/(kg/s)"};
constexpr UnitText kConsumption{"lbm/(lbf h)", "mg/(N s)"};
constexpr UnitText kNone{"", ""};

struct QuantityText {
    std::string_view symbol;
    std::string_view name;
    std::string_view what; // tool tip line
    UnitText unit;
    std::string_view meaning;
    UnitText typical; // the default study's value, or where it is shown
};

constexpr std::array<QuantityText, 12> kQuantities{{
    {"F/mo",
     "Specific thrust",
     "Thrust per unit of the engine's whole air mass flow",
     kSpecificThrust,
     "F/mo is the thrust over the air mass flow of core and fan together: the mean of the core "
     "stream's Fc/mc and the fan stream's Ff/mf, weighted by their shares of the air, "
     "1/(1 + alpha) and alpha/(1 + alpha). It says how much thrust each unit of air flow buys, "
     "whatever the engine's size.",
     {"With the window's defaults (Mo 0.8, alpha 1.1) it is about 32 lbf/(lbm/s).",
      "With the window's metric defaults (Mo 0.8, alpha 1.1) it is about 564 N/(kg/s)."}},
    {"Ff/mf",
     "Fan stream specific thrust",
     "Thrust of the fan stream per unit of its air mass flow",
     kSpecificThrust,
     "Ff/mf is the thrust of the cold fan stream: its exit velocity at the fan nozzle (station "
     "19) against the flight speed, with the pressure term of a choked nozzle. The fan pressure "
     "ratio "
     "πf drives it.",
     {"With the window's defaults it is about 16.5 lbf/(lbm/s).",
      "With the window's metric defaults it is about 198 N/(kg/s)."}},
    {"Fc/mc",
     "Core stream specific thrust",
     "Thrust of the core stream per unit of its air mass flow",
     kSpecificThrust,
     "Fc/mc is the thrust of the hot core stream: its exit velocity at the core nozzle (station "
     "9) against the flight speed, with a pressure term.",
     {"With the window's defaults it is about 49 lbf/(lbm/s).",
      "With the window's metric defaults it is about 966 N/(kg/s)."}},
    {"S",
     "Thrust-specific fuel consumption",
     "Fuel mass flow per unit of thrust",
     kConsumption,
     "S = f / ((1 + alpha) F/mo), the fuel burnt per unit of thrust and time: the lower, the more "
     "economical the engine.",
     {"With the window's defaults it is about 1.005 lbm/(lbf h).",
      "With the window's metric defaults it is about 67.7 mg/(N s)."}},
    {"f",
     "Fuel/air ratio",
     "Fuel mass flow per unit of core air mass flow",
     kNone,
     "f follows from the burner's energy balance: the heat that raises the air from the "
     "compressor exit to the burner exit enthalpy τλ, over what the fuel gives (Hpr times the "
     "burner efficiency Etta B).",
     {"With the window's defaults it is about 0.0188.",
      "With the window's metric defaults it is about 0.080."}},
    {"Etta_p",
     "Propulsive efficiency",
     "Thrust work over the kinetic energy given to the streams",
     kNone,
     "ηP tells how much of the kinetic energy the engine adds to its streams becomes useful work "
     "on the aircraft. It is 0 at Mo = 0, where the aircraft does not move, and rises with "
     "flight speed. The charts and the surface show it; the tables do "
     "not.",
     {"With the window's defaults it is about 0.71.",
      "With the window's metric defaults it is about 0.50."}},
    {"Etta_t",
     "Thermal efficiency",
     "Kinetic energy given to the streams over the fuel's heat",
     kNone,
     "ηT tells how much of the heat of the fuel (f times Hpr) the cycle turns into kinetic energy "
     "of its streams. The charts and the surface show it; the tables do not.",
     {"With the window's defaults it is about 0.157.",
      "With the window's metric defaults it is about 0.110."}},
    {"Etta_o",
     "Overall efficiency",
     "Thrust work over the fuel's heat, ηP × ηT",
     kNone,
     "ηO, the product of the propulsive and the thermal efficiency: the share of the fuel's heat "
     "that becomes work on the aircraft. It is 0 at Mo = 0. The charts and the surface show it; "
     "the tables do not.",
     {"With the window's defaults it is about 0.111.",
      "With the window's metric defaults it is about 0.055."}},
    {"M9",
     "Core nozzle exit Mach figure",
     "Exit Mach figure of the core nozzle (station 9)",
     kNone,
     "This model's exit figure of the core nozzle: 1 when the nozzle is choked; otherwise the "
     "square of the exit Mach number, as the model takes no square root here. The Mach table "
     "shows it.",
     {"With the window's defaults the core nozzle is choked and M9 is 1.",
      "With the window's defaults the core nozzle is choked and M9 is 1."}},
    {"M19",
     "Fan nozzle exit Mach number",
     "Exit Mach number of the fan nozzle (station 19)",
     kNone,
     "The Mach number of the fan stream leaving its nozzle. Where the fan stream's total pressure "
     "at the exit falls below the ambient pressure (a low Pdmax and Pfn at low flight speed), it "
     "has no value and the tables show NAN, as for every figure that depends on it. The Mach "
     "table shows it.",
     {"With the window's defaults it is about 1.06.",
      "With the window's defaults it is about 1.06."}},
    {"Mo",
     "Flight Mach number",
     "Flight Mach number of a point of the study",
     kNone,
     "The flight speed over the speed of sound. In the mode Mo it runs along the charts' X axis "
     "and down the tables' first column; in Alpha each curve has one Mach number; in Both it is "
     "an axis of the surface. The range rows give its values.",
     {"The default study runs from 0 to 1 in steps of 0.05.",
      "The default study runs from 0 to 1 in steps of 0.05."}},
    {"Alpha",
     "Bypass ratio",
     "Air through the fan duct per unit of air through the core",
     kNone,
     "The bypass ratio of a point of the study. In the mode Alpha it runs along the charts' X "
     "axis and down the tables' first column; in Mo each curve has one bypass ratio; in Both it "
     "is an axis of the surface. The range rows give its values.",
     {"The default study runs from 0.7 to 2.1 in steps of 0.2.",
      "The default study runs from 0.7 to 2.1 in steps of 0.2."}},
}};

ControlHelp quantityText(const QuantityText& quantity, bool metric) {
    return {std::string(quantity.name),
            joinLines({std::string(quantity.what) + " (" + std::string(quantity.symbol) + ")",
                       unitLine(quantity.unit.in(metric))}),
            joinParagraphs({quantity.meaning, quantity.typical.in(metric)})};
}

} // namespace

UnitText quantityUnit(std::string_view symbol) {
    for (const QuantityText& quantity : kQuantities)
        if (quantity.symbol == symbol)
            return quantity.unit;
    return kNone;
}

void addQuantityHelp(HelpCatalog& catalog, bool metric) {
    for (const QuantityText& quantity : kQuantities)
        catalog.push_back({quantity.symbol, quantityText(quantity, metric)});
}
