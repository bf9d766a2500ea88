#include "study/NumberInputs.h"

#include "engine/EngineStations.h"
#include "study/Study.h"

#include <array>
#include <stdexcept>

namespace {

// The meaning reads "what (caption) more": "flight Mach number (Mo) of the design point ...".
struct InputDescription {
    std::string_view key;
    std::string_view what;
    std::string_view caption; // empty for the range rows, whose captions follow the study mode
    std::string_view more;
    UnitText unit;
    double britishDefault;
    double metricDefault;
};

constexpr UnitText kNone{"", ""};
constexpr UnitText kSpecificHeat{"Btu/(lbm R)", "kJ/(kg K)"};
constexpr UnitText kPressure{"psia", "psia"};
constexpr UnitText kFahrenheit{"F", "F"};

constexpr auto kDescriptions = std::to_array<InputDescription>({
    {"egamac", "ratio of specific heats, cold side", "Gama C", "", kNone, 1.4, 1.4},
    {"egamat", "ratio of specific heats, hot side", "Gama t", "", kNone, 1.33, 1.33},
    {"ecpc", "specific heat at constant pressure, cold side", "Cpc", "", kSpecificHeat, 0.24,
     1.004},
    {"ecpt", "specific heat at constant pressure, hot side", "Cpt", "", kSpecificHeat, 0.276, 1.24},
    {"ehpr", "fuel heating value", "Hpr", "", {"Btu/lbm", "kJ/kg"}, 18400, 42800},
    {"eettam", "mechanical efficiency", "Etta M", ", shown only", kNone, 0.99, 0.99},
    {"eettab", "burner efficiency", "Etta B", "", kNone, 0.99, 0.99},
    {"epd", "diffuser pressure ratio", "Pdmax", "", kNone, 0.99, 0.99},
    {"epn", "core nozzle pressure ratio", "Pn", "", kNone, 0.99, 0.99},
    {"epfn", "fan nozzle pressure ratio", "Pfn", "", kNone, 0.99, 0.99},
    {"emo", "flight Mach number", "Mo", " of the design point and of a sweep over alpha", kNone,
     0.8, 0.8},
    {"eto", "altitude", "h", "", {"kft", "km"}, 30, 20},
    {"ealpha", "bypass ratio", "alpha", " of the design point and of a sweep over Mo", kNone, 1.1,
     1.1},
    {"eloop1min", "upper range row, start: bypass ratio in mode Mo and Both, Mach number in Alpha",
     "", "", kNone, 0.7, 0.7},
    {"eloop1max", "upper range row, end", "", "", kNone, 2.1, 2.1},
    {"eloop1step", "upper range row, step", "", "", kNone, 0.2, 0.2},
    {"eloop2min", "lower range row, start: Mach number in mode Mo and Both, bypass ratio in Alpha",
     "", "", kNone, 0, 0},
    {"eloop2max", "lower range row, end", "", "", kNone, 1, 1},
    {"eloop2step", "lower range row, step", "", "", kNone, 0.05, 0.05},
});

std::string meaningOf(const InputDescription& input) {
    if (input.caption.empty())
        return std::string(input.what);
    return std::string(input.what) + " (" + std::string(input.caption) + ")" +
           std::string(input.more);
}

NumberInput stationInput(const Station& station) {
    const bool pressure = station.quantity == StationQuantity::Pressure;
    return {station.key,
            station.caption,
            std::string(station.caption) + ", total " + (pressure ? "pressure" : "temperature") +
                " at the " + std::string(station.place) +
                (station.calculated ? "" : ", shown only"),
            pressure ? kPressure : kFahrenheit,
            station.measured,
            station.measured};
}

NumberInput describedInput(std::string_view key) {
    for (const Station& station : kStations)
        if (station.key == key)
            return stationInput(station);
    for (const InputDescription& input : kDescriptions)
        if (input.key == key)
            return {input.key,  input.caption,        meaningOf(input),
                    input.unit, input.britishDefault, input.metricDefault};
    throw std::logic_error("no description of the number input " + std::string(key));
}

} // namespace

std::vector<NumberInput> numberInputs() {
    std::vector<NumberInput> inputs;
    for (std::string_view key : kStudyNumberNames)
        inputs.push_back(describedInput(key));
    return inputs;
}

std::string captionedKey(std::string_view key) {
    for (const NumberInput& input : numberInputs())
        if (input.key == key && !input.caption.empty())
            return std::string(input.caption) + " (" + std::string(key) + ")";
    return std::string(key);
}

Study defaultStudy(bool metric) {
    Study study;
    study.metric = metric;
    for (const NumberInput& input : numberInputs())
        study.numbers.emplace(input.key, metric ? input.metricDefault : input.britishDefault);
    study.choices.emplace(kModeKey, kStudyModes.front());
    for (std::string_view box : kQuantityBoxes)
        study.choices.emplace(box, kQuantityTexts.front());
    study.choices.emplace(kModelKey, findStudyKey(kModelKey)->fallback);
    return study;
}
