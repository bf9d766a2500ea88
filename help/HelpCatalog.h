#pragma once

// The parts of the help catalog (io/ControlHelp.h) and the text helpers they share.

#include "engine/InputChecks.h"
#include "help/ControlHelp.h"
#include "study/NumberInputs.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct NamedHelp {
    std::string_view name; // an objectName or a quantity symbol, in static storage
    ControlHelp help;
};
using HelpCatalog = std::vector<NamedHelp>;

// The parts, each appending its entries in the unit system given.
void addInputHelp(HelpCatalog& catalog, bool metric);   // the edits
void addCaptionHelp(HelpCatalog& catalog, bool metric); // station data and unit labels
void addFigureHelp(HelpCatalog& catalog, bool metric);  // the design-point figures
void addCommandHelp(HelpCatalog& catalog, bool metric); // commands, selectors and result views
void addQuantityHelp(HelpCatalog& catalog, bool metric);

// The unit of a result quantity by its symbol ("F/mo"); empty for a ratio or an unknown symbol.
UnitText quantityUnit(std::string_view symbol);

// The help a catalog holds under this name; null when it holds none.
const ControlHelp* findHelp(const HelpCatalog& catalog, std::string_view name);

// A number as the help writes it: shortest form, '.' as the separator ("0.3", "18400").
std::string plainNumber(double value);
// "0 to 1", or with a unit "0 to 180 kft".
std::string boundsText(ValueBounds bounds, std::string_view unit = {});
// The unit line of a tool tip: "In kft", or "No unit" for a ratio.
std::string unitLine(std::string_view unit);
std::string capitalised(std::string_view text);
std::string joinLines(std::initializer_list<std::string_view> lines);
std::string joinParagraphs(std::initializer_list<std::string_view> paragraphs);
// Items of a list, ", " between them.
std::string joinItems(std::initializer_list<std::string_view> items);
// Sentences of one paragraph, a blank between them.
std::string joinSentences(std::initializer_list<std::string_view> sentences);

// The number input of this key (io/NumberInputs.h).
const NumberInput& numberInput(std::string_view key);
