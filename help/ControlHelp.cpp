/*
 * Assembles the help catalogs and answers look-ups in them by name. The append functions run in a
 * fixed order into one catalog, which is built on first use and kept in a function-local static,
 * one for each unit system. Look-ups return copies of the entries, while the lists of names hold
 * views of static text.
 */
#include "help/ControlHelp.h"

#include "help/HelpCatalog.h"

namespace {

using CatalogPart = void (*)(HelpCatalog&, bool);

HelpCatalog built(std::initializer_list<CatalogPart> parts, bool metric) {
    HelpCatalog catalog;
    for (CatalogPart part : parts)
        part(catalog, metric);
    return catalog;
}

// Built once per unit system: the window asks for every control at each switch of units.
const HelpCatalog& controlCatalog(bool metric) {
    static const auto parts = {addInputHelp, addCaptionHelp, addFigureHelp, addCommandHelp};
    // Building these calls quantityHelp, so addQuantityHelp must not call controlHelp in turn: a
    // static can't be entered again while it is being initialised.
    static const HelpCatalog catalogs[] = {built(parts, false), built(parts, true)};
    // False selects the British catalog at 0, true the metric one at 1.
    return catalogs[metric];
}

const HelpCatalog& quantityCatalog(bool metric) {
    static const HelpCatalog catalogs[] = {built({addQuantityHelp}, false),
                                           built({addQuantityHelp}, true)};
    return catalogs[metric];
}

std::optional<ControlHelp> lookUp(const HelpCatalog& catalog, std::string_view name) {
    if (const ControlHelp* help = findHelp(catalog, name))
        return *help;
    return std::nullopt;
}

std::vector<std::string_view> namesOf(const HelpCatalog& catalog) {
    std::vector<std::string_view> names;
    for (const NamedHelp& entry : catalog)
        names.push_back(entry.name);
    return names;
}

} // namespace

std::optional<ControlHelp> controlHelp(std::string_view objectName, bool metric) {
    return lookUp(controlCatalog(metric), objectName);
}

std::optional<ControlHelp> quantityHelp(std::string_view symbol, bool metric) {
    return lookUp(quantityCatalog(metric), symbol);
}

std::vector<std::string_view> helpedControls() {
    return namesOf(controlCatalog(false));
}

std::vector<std::string_view> helpedQuantities() {
    return namesOf(quantityCatalog(false));
}
