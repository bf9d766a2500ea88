// Help for the fixed captions: the engine's station data and the unit labels beside the edits
// and the speeds.

#include "help/HelpCatalog.h"
#include "results/DesignPointFigures.h"

#include "engine/EngineStations.h"

#include <array>

namespace {

// The design-point figures each station value enters; none for the three shown only.
struct StationUse {
    // Compared with Station::key in figuresOf, so the two spellings must match exactly.
    std::string_view key;
    std::string_view figures;
};

// The size is part of the type: an added row needs a larger count to compile, and a count larger
// than the rows leaves entries with an empty key at the end.
constexpr std::array<StationUse, 14> kStationUses{{
    {"lpt2", "πcl and πf"},
    {"lpt25", "πcl and πch"},
    {"lpt3", "πch and πb"},
    {"lpt4", "πb and πt"},
    {"lpt6a", "πt"},
    {"lpt7", ""},
    {"lpt13", "πf"},
    {"ltt2", "τcl"},
    {"ltt25", "τcl and τch"},
    {"ltt3", "τch and τb"},
    {"ltt4", "τb, τt and τλ"},
    {"ltt6a", "τt"},
    {"ltt7", ""},
    {"ltt13", ""},
}};

// Gives an empty view both for a key without a row and for a row without figures, so the caller
// can't tell the two apart. stationHelp prints the result only for a station marked as calculated,
// and such a station therefore needs a row with figures.
std::string_view figuresOf(std::string_view key) {
    for (const StationUse& use : kStationUses)
        if (use.key == key)
            return use.figures;
    return {};
}

// Takes no unit system because the captions stay in psia and °F; the text names both systems where
// they differ.
ControlHelp stationHelp(const Station& station) {
    const bool pressure = station.quantity == StationQuantity::Pressure;
    const std::string unit = pressure ? "psia" : "°F";
    const std::string_view figures = figuresOf(station.key);
    // The station's calculated flag picks the sentence, not the table above. For a calculated
    // "lpt3" it reads "Calculate forms πch and πb from it."
    const std::string use =
        station.calculated
            ? "Calculate forms " + std::string(figures) + " from it."
            : std::string("It is shown only: the model does not use it") +
                  (station.key == "ltt13" ? " (the fan's τf follows from its pressure ratio πf)."
                                          : ".");
    // The rule is only quoted here, not evaluated, so a change to the model's conversion has to be
    // made in this text too.
    const std::string absolute =
        pressure ? "Only ratios of the pressures enter the model, so psia serves in both unit "
                   "systems."
                 : "The caption is in °F in both unit systems; Calculate makes it absolute by "
                   "this model's rule: °F + 458.69 (R) in British units, 1.8 × °F + 273.15 "
                   "(used as K) in metric units.";
    // The joined pieces are views of temporary strings, which live until the whole return
    // expression is done.
    return {std::string(station.caption) + ", total " + (pressure ? "pressure" : "temperature") +
                " at the " + std::string(station.place),
            joinLines({capitalised(numberInput(station.key).meaning),
                       "In " + unit + " in both unit systems",
                       station.calculated ? "" : "Shown only, not used by the model"}),
            joinParagraphs({"Station data of the engine, measured at the " +
                                std::string(station.place) + ". " + use,
                            absolute,
                            "The captions are fixed: Engine data... (the glyph at the top right "
                            "of the page) puts another engine's data in their place."})};
}

// The unit labels beside the edits and the two speeds of the Result page.
struct UnitLabel {
    // Becomes the entry's name in the catalog, which keeps only a view, so it has to be a string
    // literal.
    std::string_view key;
    std::string_view of;     // the quantity, in words
    std::string_view symbol; // as the window names it
    UnitText unit;           // empty for none
};

// The units of the first six are read from the number inputs, so a label's help follows the unit
// of its edit.
std::array<UnitLabel, 8> unitLabels() {
    return {{
        {"Label61", "the cold-side specific heat", "Cpc", numberInput("ecpc").unit},
        {"Label60", "the hot-side specific heat", "Cpt", numberInput("ecpt").unit},
        {"Label63", "the fuel heating value", "Hpr", numberInput("ehpr").unit},
        {"Label92", "the flight Mach number", "Mo", numberInput("emo").unit},
        {"Label93", "the altitude", "h", numberInput("eto").unit},
        {"Label95", "the bypass ratio", "alpha", numberInput("ealpha").unit},
        {"Label29", "the speed of sound", "a0", kSpeedUnit},
        {"Label55", "the flight speed", "V0", kSpeedUnit},
    }};
}

ControlHelp unitLabelHelp(const UnitLabel& label, bool metric) {
    const std::string_view unit = label.unit.in(metric);
    const std::string what =
        "Unit of " + std::string(label.of) + " (" + std::string(label.symbol) + ")";
    // An empty unit is taken to mean a ratio.
    const std::string says = unit.empty() ? std::string("It has no unit: it is a ratio.")
                                          : "In these units: " + std::string(unit) + ".";
    // Left empty when both systems write the same unit, since the label then has nothing to
    // follow.
    const std::string follows =
        label.unit.british == label.unit.metric
            ? std::string()
            : "The label follows the Metric box: " + std::string(label.unit.british) +
                  " in British units, " + std::string(label.unit.metric) + " in metric units.";
    return {what, joinLines({what, unitLine(unit)}), joinSentences({says, follows})};
}

} // namespace

void addCaptionHelp(HelpCatalog& catalog, bool metric) {
    for (const Station& station : kStations)
        catalog.push_back({station.key, stationHelp(station)});
    // The array is a temporary kept alive for the loop; the keys stored from it point to literals
    // and outlast it.
    for (const UnitLabel& label : unitLabels())
        catalog.push_back({label.key, unitLabelHelp(label, metric)});
}
