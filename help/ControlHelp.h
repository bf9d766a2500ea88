#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The help texts of the main window's controls and of the result quantities, as plain data: the
// window hands them to its widgets (tool tips, What's This, accessible names and descriptions).
// Units and accepted values follow the unit system asked for; the accepted values come from the
// checks' own rules, so that the help and the checks cannot disagree.
struct ControlHelp {
    std::string name;      // what a screen reader announces, in words: "Flight Mach number"
    std::string toolTip;   // one to three lines ("\n" between them): what it is, its symbol, its
                           // unit, and for an input the values the checks accept
    std::string whatsThis; // plain text, paragraphs separated by "\n\n": meaning, role in the
                           // cycle model, typical values, what the checks do with a bad value
};

// Help for the window control of this objectName in the unit system given (metric or British);
// nothing for an unknown name.
std::optional<ControlHelp> controlHelp(std::string_view objectName, bool metric);

// Help for a result quantity by the symbol the chart selectors and result tables show: a grid
// quantity of the figure catalogue ("F/mo", "M9"), or a study variable ("Mo", "Alpha").
std::optional<ControlHelp> quantityHelp(std::string_view symbol, bool metric);

// Every objectName controlHelp knows, for the window's walk over its controls.
std::vector<std::string_view> helpedControls();

// Every symbol quantityHelp knows.
std::vector<std::string_view> helpedQuantities();
