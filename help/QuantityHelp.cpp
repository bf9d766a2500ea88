// Help for the result quantities by the symbols the quantity boxes and the result tables show:
// the grid quantities of the figure catalogue, which holds their texts, and the study's two
// variables.

#include "engine/FigureCatalogue.h"
#include "help/HelpCatalog.h"

#include <array>

namespace {

constexpr UnitText kNone{"", ""};

// The study's variables, which the tables and the charts caption like the quantities.
struct VariableText {
    std::string_view symbol;
    std::string_view name;
    std::string_view what; // tool tip line
    std::string_view meaning;
    std::string_view typical; // the default study's values, in either unit system
};

constexpr std::array<VariableText, 2> kVariables{{
    {"Mo", "Flight Mach number", "Flight Mach number of a point of the study",
     "The flight speed over the speed of sound. In the mode Mo it runs along the charts' X axis "
     "and down the tables' first column; in Alpha each curve has one Mach number; in Both it is "
     "an axis of the surface. The range rows give its values.",
     "The default study runs from 0 to 1 in steps of 0.05."},
    {"Alpha", "Bypass ratio", "Air through the fan duct per unit of air through the core",
     "The bypass ratio of a point of the study. In the mode Alpha it runs along the charts' X "
     "axis and down the tables' first column; in Mo each curve has one bypass ratio; in Both it "
     "is an axis of the surface. The range rows give its values.",
     "The default study runs from 0.7 to 2.1 in steps of 0.2."},
}};

ControlHelp helpText(std::string_view symbol, std::string_view name, std::string_view what,
                     std::string_view unit, std::string_view meaning, std::string_view typical) {
    return {std::string(name),
            joinLines({std::string(what) + " (" + std::string(symbol) + ")", unitLine(unit)}),
            joinParagraphs({meaning, typical})};
}

} // namespace

UnitText quantityUnit(std::string_view symbol) {
    const Figure* figure = findFigure(symbol);
    return figure && figure->grid ? helpUnit(*figure) : kNone;
}

void addQuantityHelp(HelpCatalog& catalog, bool metric) {
    for (const Figure* figure : kGridFigures) {
        const FigureHelpText& help = figure->help;
        catalog.push_back({figure->key, helpText(figure->key, help.name, help.summary,
                                                 helpUnit(*figure).in(metric), help.meaning,
                                                 help.typical.in(metric))});
    }
    for (const VariableText& variable : kVariables)
        catalog.push_back({variable.symbol, helpText(variable.symbol, variable.name, variable.what,
                                                     {}, variable.meaning, variable.typical)});
}
