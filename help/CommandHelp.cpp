// Help for the commands, the selectors and the views of the results.

#include "engine/FigureCatalogue.h"
#include "help/HelpCatalog.h"
#include "results/DesignPointFigures.h"
#include "study/Study.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Help whose wording is the same in both unit systems. A text that names a unit or a default value
// belongs in one of the functions below, which are given the unit system or write out both.
struct FixedHelp {
    // The catalog keeps this as a view and doesn't copy it, so it must point to static storage, as
    // the literals below do. The other three texts are copied into strings by fixedHelp.
    std::string_view key;
    std::string_view name;
    std::string_view toolTip;
    std::string_view whatsThis;
};

// Shared by the print buttons of both line charts, so the wording must not name one of them; the
// chart's number stands in the name and the tool tip of each entry.
constexpr std::string_view kPrintChart =
    "Prints the chart alone on one page, in the proportions it has on the screen.";
constexpr std::string_view kSaveChart =
    "Saves the chart under a name you choose: as a Windows bitmap by default, or as PNG, SVG or "
    "PDF (drawings for reports), or its curves as CSV data. An extension typed with the name "
    "decides what is written.";
constexpr std::string_view kCopyChart =
    "Puts the chart on the clipboard as a picture and as its curve data, tab-separated with "
    "headers, so that a spreadsheet pastes the numbers. Offered while curves are drawn.";

// Serves Chart1 and Chart2 alike. What differs between them, the box that sets the quantity, is
// said in their tool tips.
constexpr std::string_view kLineChartUse =
    "Draw fills it in the modes Mo and Alpha. Rest the pointer near a point to read its values. "
    "Drag a rectangle down and to the right to zoom in; drag up and to the left, or right-click, "
    "to see the whole chart again. The glyphs in its corner print, save and copy it.";

// Within an entry a single "\n" parts the lines of a tool tip and "\n\n" the paragraphs of the
// long text. Neighbouring literals are joined without a blank, so each piece that ends in
// mid-sentence carries its own trailing space. Limits such as 100 points or eleven lines are plain
// words here and don't follow the code that applies them. The array's size must be raised with
// each added entry.
constexpr std::array<FixedHelp, 21> kFixedHelp{{
    {"Button1", "Calculate",
     "Calculate: work out the study from every input\nThen Draw and Show Result",
     "Reads the constants, the station data, the main inputs, the two range rows and the study "
     "mode; works out the component figures, every point of the study (up to 100 × 100), the "
     "tables' sweep and the design point; then offers Draw and Show Result.\n\nA text that is no "
     "number, a floating-point fault (a pressure ratio of 0, say), a step of 0 or a range of more "
     "than 100 points stops it with a message. While a drawing is shown it is disabled: Clear "
     "Charts first."},
    {"Button4", "Draw",
     "Draw the charts of the last Calculate\nThe line charts in Mo and Alpha, the 3D surface in "
     "Both",
     "In the modes Mo and Alpha it draws both line charts: one curve for each value of the upper "
     "range row, over the values of the lower row, with the quantities of the Chart 1 and Chart "
     "2 boxes on their Y axes. In Both it draws the surface of the Chart 3D box's quantity over "
     "Mo and Alpha. A kept reference study is drawn beneath.\n\nIt then disables Calculate and "
     "Draw until Clear Charts; a new quantity in a box redraws at once."},
    {"Button2", "Show Result",
     "Show the results of the last Calculate on the Result page\nThe tables and the sixteen "
     "design-point figures",
     "Fills the tables F / Mo, Mach and S - f with the sweep: over the Mach numbers of the lower "
     "row at the bypass ratio of the By-Pass Ratio box in the mode Mo, over the bypass ratios of "
     "the lower row at the Mach number of the Mach Number box in Alpha. Both has no sweep: the "
     "tables stay empty under a note. It writes the component and design-point figures under "
     "the tables and turns to the Result page.\n\nIt is offered from Calculate until a main "
     "input, the study mode or the unit system changes."},
    {"Button3", "Clear Charts", "Clear the drawing shown\nCalculate and Draw are offered again",
     "Removes the curves of both line charts, or the surface and the carpet plot when the 3D "
     "page is shown, and offers Calculate and Draw again. A change of a main input, of the study "
     "mode or of the unit system clears the drawing by itself."},
    {"Button5", "About", "About this program", "Shows the About window."},
    {"CheckBox1", "Show all sections",
     "Show All Sections: uncover every section of the engine and show all six explanations",
     "The picture shows the engine's sections from the intake rearwards: fan, front and rear "
     "compressors, diffuser, combustion and turbine. Resting the mouse on a section's cover "
     "uncovers it and shows a balloon that explains it; moving onto the bare page covers it "
     "again.\n\nTicked, every section is uncovered and all six balloons show, and they stay so "
     "whatever the mouse does; cleared, every section is covered again."},
    {"SpeedButton1", "Print chart 1", "Print chart 1", kPrintChart},
    {"SpeedButton2", "Save chart 1", "Save chart 1 as a picture or as its curve data", kSaveChart},
    {"SpeedButton3", "Print chart 2", "Print chart 2", kPrintChart},
    {"SpeedButton4", "Save chart 2", "Save chart 2 as a picture or as its curve data", kSaveChart},
    {"CopyChart1", "Copy chart 1", "Copy chart 1 and its curve data", kCopyChart},
    {"CopyChart2", "Copy chart 2", "Copy chart 2 and its curve data", kCopyChart},
    {"PrintSurface", "Print the surface",
     "Print the 3D surface, or the carpet plot when it is shown",
     "Prints the picture shown on the 3D page, the surface or the carpet plot, on one page. "
     "Offered while a surface is drawn."},
    {"SaveSurface", "Save the surface",
     "Save the 3D surface as a PNG picture or its grid as CSV\n(the carpet plot as a picture or "
     "its lines, when it is shown)",
     "Saves the surface as a PNG picture at the screen's pixel density, or the whole grid of the "
     "study as CSV data. While the carpet plot is shown it saves that instead: as a picture "
     "(BMP, PNG, SVG, PDF) or its lines as CSV."},
    {"CopySurface", "Copy the surface",
     "Copy the 3D surface and its grid data\n(the carpet plot and its lines, when it is shown)",
     "Puts the picture shown on the 3D page and its data, tab-separated with headers, on the "
     "clipboard."},
    {"PageControl1", "Pages of inputs and results", "Constants, Main Inputs, Result, Others",
     "Constants: the engine's station data and the gas and component constants. Main Inputs: "
     "the flight condition, the study's ranges and mode, the charts' quantities and the "
     "commands. Result: the tables and the design-point figures after Show Result. Others: the "
     "main equations of the cycle; choosing it shows the engine picture on the right."},
    {"Chart1", "Chart 1",
     "Chart 1: the quantity of the Chart 1 box over Mo (over Alpha in the mode Alpha)\nOne curve "
     "for each value of the upper range row",
     kLineChartUse},
    {"Chart2", "Chart 2",
     "Chart 2: the quantity of the Chart 2 box over Mo (over Alpha in the mode Alpha)\nOne curve "
     "for each value of the upper range row",
     kLineChartUse},
    {"Plot3D1", "3D surface",
     "The quantity of the Chart 3D box over Mo and Alpha\nDrag to rotate, click to pick a point",
     "Draw fills it in the mode Both: one grid point for each pair of a Mach number (lower row) "
     "and a bypass ratio (upper row), coloured from low to high. Dragging rotates the view; a "
     "click names the Mach number, bypass ratio and value of the nearest grid point. The glyphs "
     "above it print, save and copy it; the carpet glyph shows the carpet plot in its place."},
    {"Carpet", "Carpet plot",
     "Carpet plot: fuel consumption S against specific thrust F/mo\nLines of constant Mach number "
     "and of constant bypass ratio",
     "For a study over both variables: a line for each of up to eleven Mach numbers and for each "
     "of up to eleven bypass ratios of the grid, each labelled with its value. Resting the "
     "pointer on a node gives its Mach number, bypass ratio, F/mo and S."},
    {"Image2", "Design-point symbols",
     "The symbols of the sixteen figures beside them\nRight-click or Ctrl+C to copy the figures",
     "The component figures from the station data, the speed of sound a0 and the design point at "
     "the Mach number of the Mach Number box, as Show Result writes them. Click the sheet and "
     "press Ctrl+C, or right-click the page, to copy symbol, value and unit of each."},
}};

// Copies the views into the owning strings of ControlHelp, in that struct's member order: name,
// tool tip, long text.
ControlHelp fixedHelp(const FixedHelp& entry) {
    return {std::string(entry.name), std::string(entry.toolTip), std::string(entry.whatsThis)};
}

// "F/mo: specific thrust, lbf/(lbm/s)", one line for each quantity the boxes offer.
std::string quantityList(bool metric) {
    // The list stays empty until the first symbol is written, which is how the loop knows to leave
    // out the line break before it.
    std::string list;
    for (std::string_view symbol : kQuantityTexts) {
        const std::string_view unit = quantityUnit(symbol).in(metric);
        // The name comes from quantityHelp, which builds the quantity catalog if this is its first
        // use. The result is dereferenced without a test, so each symbol in kQuantityTexts must
        // have an entry in that catalog. A quantity without a unit ends after its name, with no
        // comma.
        list += (list.empty() ? "" : "\n") + std::string(symbol) + ": " +
                quantityHelp(symbol, metric)->name + (unit.empty() ? "" : ", " + std::string(unit));
    }
    return list;
}

// The short form for the tool tip: the same symbols in the same order as quantityList, but on one
// line and without names or units, hence no unit system to pass.
std::string quantityNames() {
    std::string names;
    for (std::string_view symbol : kQuantityTexts)
        names += (names.empty() ? "" : ", ") + std::string(symbol);
    return names;
}

// The three texts are set into the middle of sentences, so they start in lower case and carry no
// full stop. With "chart 1" and "Y axis" the tool tip begins "The quantity chart 1 shows on its Y
// axis", and the modes complete "Enabled in ...".
ControlHelp quantityBoxHelp(std::string_view chart, std::string_view axis, std::string_view modes,
                            bool metric) {
    // The tool tip gets only the symbols to stay short; the long text gets the list with names and
    // units, which is the one part that depends on the unit system.
    return {"Quantity of " + std::string(chart),
            joinLines({"The quantity " + std::string(chart) + " shows on its " + std::string(axis),
                       quantityNames()}),
            joinParagraphs({quantityList(metric),
                            "Enabled in " + std::string(modes) +
                                ". A new choice redraws at once while a drawing is shown; "
                                "otherwise the next Draw takes it."})};
}

// Names no units, so one text serves both systems. The roles of the two range rows differ by mode:
// the lower row is the axis of the curves in Mo and Alpha, while in Both the upper row holds the
// bypass ratios and the lower row the Mach numbers.
ControlHelp studyModeHelp() {
    return {"Study mode", "What the study sweeps: Mo, Alpha or Both",
            joinParagraphs(
                {"Mo: curves over the flight Mach number (lower range row), one for each bypass "
                 "ratio (upper row). Alpha: curves over the bypass ratio (lower row), one for each "
                 "Mach number (upper row). Both: a surface over the bypass ratios (upper row) and "
                 "the Mach numbers (lower row).",
                 "Choosing a mode writes its default ranges into both rows, renames their "
                 "captions, enables the quantity boxes that apply and withdraws the results on "
                 "show."})};
}

// The units of altitude, specific heat, heating value and speed, in that order. The first three
// are read from the number inputs and so stay in step with the edits; the speed has no edit here
// and uses kSpeedUnit.
std::string unitsOf(bool metric) {
    return joinItems({numberInput("eto").unit.in(metric), numberInput("ecpc").unit.in(metric),
                      numberInput("ehpr").unit.in(metric), kSpeedUnit.in(metric)});
}

// The order of the keys has to match "Cpc, Cpt, Hpr and Altitude" in unitSwitchHelp, because the
// values are listed there without their names.
std::string defaultsOf(bool metric) {
    std::string list;
    for (std::string_view key : {"ecpc", "ecpt", "ehpr", "eto"}) {
        const NumberInput& input = numberInput(key);
        // One flag picks both the default and its unit, so a metric number can't end up beside a
        // British unit.
        list += (list.empty() ? "" : ", ") +
                plainNumber(metric ? input.metricDefault : input.britishDefault) + " " +
                std::string(input.unit.in(metric));
    }
    return list;
}

// Both systems are described whichever is on, since the user reads this to decide whether to
// switch. The flag changes only the last line of the tool tip, "Now metric" or "Now British".
ControlHelp unitSwitchHelp(bool metric) {
    return {"Metric units",
            joinLines({"Ticked: metric units (" + unitsOf(true) + ")",
                       "Cleared: British units (" + unitsOf(false) + ")",
                       metric ? "Now metric" : "Now British"}),
            joinParagraphs(
                {"Switching writes the unit system's defaults into Cpc, Cpt, Hpr and Altitude (" +
                     defaultsOf(true) + " when ticked; " + defaultsOf(false) +
                     " when cleared), rewrites the unit captions and withdraws the results on "
                     "show.",
                 "The station data keep their psia and °F captions in both systems. The metric "
                 "model makes the station temperatures absolute as 1.8 × °F + 273.15, so a "
                 "metric study of the same engine gives other figures, not the British ones "
                 "converted."})};
}

// The caller passes the finished unit line, because a table may hold columns with different units
// or none, which a single unit can't express.
ControlHelp tableHelp(std::string_view name, std::string_view columns, std::string_view units) {
    return {std::string(name),
            joinLines({"The sweep's " + std::string(columns) +
                           " at each Mach number (each bypass ratio in the mode Alpha)",
                       units}),
            joinParagraphs({"One row for each point of the lower range row, as Show Result "
                            "writes them: at the bypass ratio of the By-Pass Ratio box in the "
                            "mode Mo, at the Mach number of the Mach Number box in Alpha. A "
                            "study over both variables has no sweep.",
                            "Select cells and press Ctrl+C to copy them with their headers; the "
                            "right-click menu saves the whole sweep as CSV."})};
}

// The figures of a result table's columns after the Mach number: "F/mo, Fc/mc and Ff/mf".
std::string tableFigures(ResultTab table) {
    // Holds pointers into the catalogue, so no figure is copied, and keeps the catalogue's order.
    // A figure newly assigned to a table there shows up in its help without a change here.
    std::vector<const Figure*> figures;
    for (const Figure& figure : kFigures)
        if (figure.table == table)
            figures.push_back(&figure);
    // The last separator is used before the final key, so three keys read as in the example above.
    return keyList(figures, ", ", " and ");
}

} // namespace

// Appends the fixed entries first and then those made from the input and figure catalogues. Each
// name is a string literal, as the catalog's views require. Nothing here looks for a name that is
// already present, so a new entry needs a name of its own.
void addCommandHelp(HelpCatalog& catalog, bool metric) {
    // The unit system isn't passed on: these entries come out the same in both catalogs.
    for (const FixedHelp& entry : kFixedHelp)
        catalog.push_back({entry.key, fixedHelp(entry)});
    catalog.push_back({"cmbCond", studyModeHelp()});
    // The two line charts differ only in the number in their name. Both boxes offer the same
    // quantities and apply in the same modes, unlike the box of the surface below.
    catalog.push_back(
        {"chart1y", quantityBoxHelp("chart 1", "Y axis", "the modes Mo and Alpha", metric)});
    catalog.push_back(
        {"chart2y", quantityBoxHelp("chart 2", "Y axis", "the modes Mo and Alpha", metric)});
    catalog.push_back(
        {"chart3z", quantityBoxHelp("the 3D surface", "value (Z) axis", "the mode Both", metric)});
    // The flag is the system the catalog is built for, which the text reports as the current one.
    // The window must therefore ask for this help again after a switch.
    catalog.push_back({"units", unitSwitchHelp(metric)});
    // The unit of F/mo is given for the whole table, so the other figures listed in it are
    // described by that same unit.
    catalog.push_back(
        {"StringGrid1", tableHelp("Specific thrust table", tableFigures(ResultTab::Thrust),
                                  unitLine(quantityUnit("F/mo").in(metric)))});
    // The empty unit makes the line say that the table has no unit.
    catalog.push_back({"StringGrid2", tableHelp("Exit Mach number table",
                                                tableFigures(ResultTab::Mach), unitLine(""))});
    // Written out by hand because S has a unit and f has none, and unitLine can word only one unit
    // for a table.
    catalog.push_back(
        {"StringGrid3",
         tableHelp("Fuel table", tableFigures(ResultTab::Fuel),
                   "S in " + std::string(quantityUnit("S").in(metric)) + ", f without unit")});
}
