// Help for the sixteen figures under the result tables, from their texts in the figure catalogue:
// the component figures from the station data, the speed of sound and the design point at the
// flight Mach number of the Mach Number box.

#include "engine/FigureCatalogue.h"
#include "help/HelpCatalog.h"

namespace {

ControlHelp figureHelp(const Figure& figure, bool metric) {
    const FigureHelpText& text = figure.help;
    const std::string symbol(figure.key);
    const std::string_view unit = helpUnit(figure).in(metric);
    return {
        std::string(text.name),
        joinLines(
            {joinItems({symbol + ": " + std::string(text.name), text.summary}), unitLine(unit)}),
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
    for (const Figure* figure : figuresWhere<isOnResultPage>())
        catalog.push_back({figure->label, figureHelp(*figure, metric)});
}
