#pragma once

#include "engine/CycleModel.h"
#include "engine/FigureCatalogue.h"
#include "engine/StudyKey.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>

// Every input of a study, one record each (engine/StudyKey.h), in the order a study file lists
// them: the unit system, the study mode, the constants, the station data (total pressures in
// psia, total temperatures in F, as captioned in both unit systems), the flight Mach number,
// altitude and bypass ratio, the two range rows, the quantity boxes, the cycle model. The study file, the window,
// the command line, the Python module, the help and the analyses take their lists of inputs from
// here.

inline constexpr std::string_view kMetricKey = "metric";
inline constexpr std::string_view kModeKey = "cmbCond";
inline constexpr auto kStudyModes = std::to_array<std::string_view>({"Mo", "Alpha", "Both"});
inline constexpr std::string_view kModelKey = "model";
// The items of the quantity boxes, as the figure catalogue orders them.
inline constexpr auto kQuantityTexts = keysOf(kQuantityBoxFigures);

inline constexpr auto kStudyKeys = [] {
    using enum StudyValueKind;
    using enum CalculateRead;
    using enum InputCheckKind;
    using enum RangePart;
    using enum RangeRow;
    using enum StationQuantity;
    using S = AnalysisState;
    constexpr UnitText kSpecificHeat{"Btu/(lbm R)", "kJ/(kg K)"};
    constexpr UnitText kPsia{"psia", "psia"};
    constexpr UnitText kFahrenheit{"F", "F"};
    constexpr ValueBounds kFraction{0, 1};
    constexpr ValueBounds kBypassRatios{0.3, 2.1};
    return std::to_array<StudyKey>({
        {.name = kMetricKey, .kind = Switch, .read = Units},
        {.name = kModeKey,
         .kind = Choice,
         .choices = kStudyModes,
         .defaultChoice = "Mo",
         .read = StudyPlan},

        // Constants.
        {.name = "egamac",
         .kind = Number,
         .caption = "Gama C",
         .what = "ratio of specific heats, cold side",
         .britishDefault = 1.4,
         .metricDefault = 1.4,
         .read = Constants,
         .member = &S::gamac,
         .uncertaintyPlace = 14,
         .varied = true,
         .stationConstant = true},
        {.name = "egamat",
         .kind = Number,
         .caption = "Gama t",
         .what = "ratio of specific heats, hot side",
         .britishDefault = 1.33,
         .metricDefault = 1.33,
         .read = Constants,
         .member = &S::gamat,
         .uncertaintyPlace = 15,
         .varied = true,
         .stationConstant = true},
        {.name = "ecpc",
         .kind = Number,
         .caption = "Cpc",
         .what = "specific heat at constant pressure, cold side",
         .unit = kSpecificHeat,
         .britishDefault = 0.24,
         .metricDefault = 1.004,
         .read = Constants,
         .member = &S::cpc,
         .uncertaintyPlace = 16,
         .varied = true},
        {.name = "ecpt",
         .kind = Number,
         .caption = "Cpt",
         .what = "specific heat at constant pressure, hot side",
         .unit = kSpecificHeat,
         .britishDefault = 0.276,
         .metricDefault = 1.24,
         .read = Constants,
         .member = &S::cpt,
         .uncertaintyPlace = 17,
         .varied = true},
        {.name = "ehpr",
         .kind = Number,
         .caption = "Hpr",
         .what = "fuel heating value",
         .unit = {"Btu/lbm", "kJ/kg"},
         .britishDefault = 18400,
         .metricDefault = 42800,
         .read = Constants,
         .member = &S::hpr,
         .uncertaintyPlace = 18,
         .varied = true},
        // This cycle model has no use for the mechanical efficiency.
        {.name = "eettam",
         .kind = Number,
         .caption = "Etta M",
         .what = "mechanical efficiency",
         .britishDefault = 0.99,
         .metricDefault = 0.99,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.99}},
        {.name = "eettab",
         .kind = Number,
         .caption = "Etta B",
         .what = "burner efficiency",
         .britishDefault = 0.99,
         .metricDefault = 0.99,
         .read = Constants,
         .member = &S::ettab,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.99},
         .uncertaintyPlace = 19,
         .varied = true},
        {.name = "epd",
         .kind = Number,
         .caption = "Pdmax",
         .what = "diffuser pressure ratio",
         .britishDefault = 0.99,
         .metricDefault = 0.99,
         .read = Constants,
         .member = &S::pd,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.96},
         .uncertaintyPlace = 20,
         .varied = true},
        {.name = "epn",
         .kind = Number,
         .caption = "Pn",
         .what = "core nozzle pressure ratio",
         .britishDefault = 0.99,
         .metricDefault = 0.99,
         .read = Constants,
         .member = &S::pn,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.97},
         .uncertaintyPlace = 21,
         .varied = true,
         .stationConstant = true},
        {.name = "epfn",
         .kind = Number,
         .caption = "Pfn",
         .what = "fan nozzle pressure ratio",
         .britishDefault = 0.99,
         .metricDefault = 0.99,
         .read = Constants,
         .member = &S::pfn,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.99},
         .uncertaintyPlace = 22,
         .varied = true},

        // Station data, the measured engine's by default. Pt7, Tt7 and Tt13 are shown only.
        {.name = "lpt2",
         .kind = Number,
         .caption = "Pt2",
         .what = "low-pressure compressor and fan inlet",
         .unit = kPsia,
         .britishDefault = 14.7,
         .metricDefault = 14.7,
         .read = Stations,
         .member = &S::pt2,
         .station = Pressure,
         .uncertaintyPlace = 0,
         .varied = true},
        {.name = "lpt25",
         .kind = Number,
         .caption = "Pt2.5",
         .what = "low-pressure compressor exit",
         .unit = kPsia,
         .britishDefault = 60,
         .metricDefault = 60,
         .read = Stations,
         .member = &S::pt25,
         .station = Pressure,
         .uncertaintyPlace = 1,
         .varied = true},
        {.name = "lpt3",
         .kind = Number,
         .caption = "Pt3",
         .what = "high-pressure compressor exit",
         .unit = kPsia,
         .britishDefault = 233,
         .metricDefault = 233,
         .read = Stations,
         .member = &S::pt3,
         .station = Pressure,
         .uncertaintyPlace = 2,
         .varied = true},
        {.name = "lpt4",
         .kind = Number,
         .caption = "Pt4",
         .what = "burner exit",
         .unit = kPsia,
         .britishDefault = 220,
         .metricDefault = 220,
         .read = Stations,
         .member = &S::pt4,
         .station = Pressure,
         .uncertaintyPlace = 3,
         .varied = true},
        {.name = "lpt6a",
         .kind = Number,
         .caption = "Pt6a",
         .what = "turbine exit",
         .unit = kPsia,
         .britishDefault = 29,
         .metricDefault = 29,
         .read = Stations,
         .member = &S::pt6a,
         .station = Pressure,
         .uncertaintyPlace = 4,
         .varied = true},
        {.name = "lpt7",
         .kind = Number,
         .caption = "Pt7",
         .what = "core nozzle inlet",
         .unit = kPsia,
         .britishDefault = 29,
         .metricDefault = 29,
         .station = Pressure,
         .uncertaintyPlace = 5},
        {.name = "lpt13",
         .kind = Number,
         .caption = "Pt13",
         .what = "fan exit",
         .unit = kPsia,
         .britishDefault = 28,
         .metricDefault = 28,
         .read = Stations,
         .member = &S::pt13,
         .station = Pressure,
         .uncertaintyPlace = 6,
         .varied = true},
        {.name = "ltt2",
         .kind = Number,
         .caption = "Tt2",
         .what = "low-pressure compressor and fan inlet",
         .unit = kFahrenheit,
         .britishDefault = 59,
         .metricDefault = 59,
         .read = Stations,
         .member = &S::tt2,
         .station = Temperature,
         .uncertaintyPlace = 7,
         .varied = true},
        {.name = "ltt25",
         .kind = Number,
         .caption = "Tt2.5",
         .what = "low-pressure compressor exit",
         .unit = kFahrenheit,
         .britishDefault = 355,
         .metricDefault = 355,
         .read = Stations,
         .member = &S::tt25,
         .station = Temperature,
         .uncertaintyPlace = 8,
         .varied = true},
        {.name = "ltt3",
         .kind = Number,
         .caption = "Tt3",
         .what = "high-pressure compressor exit",
         .unit = kFahrenheit,
         .britishDefault = 800,
         .metricDefault = 800,
         .read = Stations,
         .member = &S::tt3,
         .station = Temperature,
         .uncertaintyPlace = 9,
         .varied = true},
        {.name = "ltt4",
         .kind = Number,
         .caption = "Tt4",
         .what = "burner exit",
         .unit = kFahrenheit,
         .britishDefault = 1720,
         .metricDefault = 1720,
         .read = Stations,
         .member = &S::tt4,
         .station = Temperature,
         .uncertaintyPlace = 10,
         .varied = true},
        {.name = "ltt6a",
         .kind = Number,
         .caption = "Tt6a",
         .what = "turbine exit",
         .unit = kFahrenheit,
         .britishDefault = 890,
         .metricDefault = 890,
         .read = Stations,
         .member = &S::tt6a,
         .station = Temperature,
         .uncertaintyPlace = 11,
         .varied = true},
        {.name = "ltt7",
         .kind = Number,
         .caption = "Tt7",
         .what = "core nozzle inlet",
         .unit = kFahrenheit,
         .britishDefault = 890,
         .metricDefault = 890,
         .station = Temperature,
         .uncertaintyPlace = 12},
        // The fan's temperature ratio follows from its pressure ratio.
        {.name = "ltt13",
         .kind = Number,
         .caption = "Tt13",
         .what = "fan exit",
         .unit = kFahrenheit,
         .britishDefault = 190,
         .metricDefault = 190,
         .station = Temperature,
         .uncertaintyPlace = 13},

        // The flight condition.
        {.name = "emo",
         .kind = Number,
         .caption = "Mo",
         .what = "flight Mach number",
         .more = " of the design point and of a sweep over alpha",
         .britishDefault = 0.8,
         .metricDefault = 0.8,
         .read = Constants,
         .member = &S::mo,
         .check = {.kind = SingleValue, .bounds = kFraction, .replacement = 0.8},
         .varied = true},
        {.name = "eto",
         .kind = Number,
         .caption = "h",
         .what = "altitude",
         .unit = {"kft", "km"},
         .britishDefault = 30,
         .metricDefault = 20,
         .read = Stations,
         .member = &S::h,
         .check = {.kind = Altitude},
         .varied = true},
        {.name = "ealpha",
         .kind = Number,
         .caption = "alpha",
         .what = "bypass ratio",
         .more = " of the design point and of a sweep over Mo",
         .britishDefault = 1.1,
         .metricDefault = 1.1,
         .read = Constants,
         .member = &S::alpha,
         .check = {.kind = SingleValue, .bounds = kBypassRatios, .replacement = 1.1},
         .varied = true},

        // The range rows: loop 1 above, loop 2 below.
        {.name = "eloop1min",
         .kind = Number,
         .what = "upper range row, start: bypass ratio in mode Mo and Both, Mach number in Alpha",
         .britishDefault = 0.7,
         .metricDefault = 0.7,
         .read = StudyPlan,
         .member = &S::loop1min,
         .check = {.kind = Range, .row = Upper, .part = Minimum}},
        {.name = "eloop1max",
         .kind = Number,
         .what = "upper range row, end",
         .britishDefault = 2.1,
         .metricDefault = 2.1,
         .read = StudyPlan,
         .member = &S::loop1max,
         .check = {.kind = Range, .row = Upper, .part = Maximum}},
        {.name = "eloop1step",
         .kind = Number,
         .what = "upper range row, step",
         .britishDefault = 0.2,
         .metricDefault = 0.2,
         .read = StudyPlan,
         .member = &S::loop1step,
         .check = {.kind = Range, .row = Upper, .part = Step}},
        {.name = "eloop2min",
         .kind = Number,
         .what = "lower range row, start: Mach number in mode Mo and Both, bypass ratio in Alpha",
         .britishDefault = 0,
         .metricDefault = 0,
         .read = StudyPlan,
         .member = &S::loop2min,
         .check = {.kind = Range, .row = Lower, .part = Minimum}},
        {.name = "eloop2max",
         .kind = Number,
         .what = "lower range row, end",
         .britishDefault = 1,
         .metricDefault = 1,
         .read = StudyPlan,
         .member = &S::loop2max,
         .check = {.kind = Range, .row = Lower, .part = Maximum}},
        {.name = "eloop2step",
         .kind = Number,
         .what = "lower range row, step",
         .britishDefault = 0.05,
         .metricDefault = 0.05,
         .read = StudyPlan,
         .member = &S::loop2step,
         .check = {.kind = Range, .row = Lower, .part = Step}},

        // What the charts show, read by Draw.
        {.name = "chart1y", .kind = Choice, .choices = kQuantityTexts, .defaultChoice = "F/mo"},
        {.name = "chart2y", .kind = Choice, .choices = kQuantityTexts, .defaultChoice = "F/mo"},
        {.name = "chart3z", .kind = Choice, .choices = kQuantityTexts, .defaultChoice = "F/mo"},

        // The cycle model, by its key in kCycleModels: the classic one unless the study says
        // otherwise, and then left out of its file, so that files from before it read and write
        // back unchanged.
        {.name = kModelKey,
         .kind = Choice,
         .choices = kCycleModelKeys,
         .defaultChoice = kCycleModels.front().key,
         .omittedAtDefault = true},
    });
}();

// What every record must agree with, checked as the program compiles: a number Calculate reads
// has its member and no other input has one; a choice has its texts and its default among them;
// an input varied is a number read before the study plan; a station value or an input with an
// uncertainty is a number; no key twice.
consteval bool catalogueAgrees() {
    for (std::size_t i = 0; i < kStudyKeys.size(); ++i) {
        const StudyKey& key = kStudyKeys[i];
        const bool read = key.read != CalculateRead::No;
        if (key.isNumber() ? read != (key.member != nullptr) : key.member != nullptr)
            return false;
        const bool choice = key.kind == StudyValueKind::Choice;
        if (choice != !key.choices.empty() ||
            (choice && std::find(key.choices.begin(), key.choices.end(), key.defaultChoice) ==
                           key.choices.end()))
            return false;
        if (key.varied && !(key.isNumber() && (key.read == CalculateRead::Stations ||
                                               key.read == CalculateRead::Constants)))
            return false;
        if ((key.station || key.mayCarryUncertainty()) && !key.isNumber())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kStudyKeys[j].name == key.name)
                return false;
    }
    return true;
}
static_assert(catalogueAgrees());

// The record of that key; null for any other name.
constexpr const StudyKey* findStudyKey(std::string_view name) {
    for (const StudyKey& key : kStudyKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

// The record of a key that must be one (a compile-time error in a constant expression).
constexpr const StudyKey& studyKey(std::string_view name) {
    if (const StudyKey* key = findStudyKey(name))
        return *key;
    throw std::logic_error("no input of a study is named so");
}

// The key of a part of a range row.
constexpr const StudyKey& rangeKey(RangeRow row, RangePart part) {
    for (const StudyKey& key : kStudyKeys)
        if (key.check.kind == InputCheckKind::Range && key.check.row == row &&
            key.check.part == part)
            return key;
    throw std::logic_error("no input holds this part of a range row");
}

// The records for which `keep` holds (a member flag or test of StudyKey, or a function of one),
// in the order of the catalogue.
template <auto keep> consteval auto studyKeysWhere() {
    constexpr auto count = static_cast<std::size_t>(
        std::count_if(kStudyKeys.begin(), kStudyKeys.end(),
                      [](const StudyKey& key) { return bool(std::invoke(keep, key)); }));
    std::array<const StudyKey*, count> keys{};
    std::size_t i = 0;
    for (const StudyKey& key : kStudyKeys)
        if (std::invoke(keep, key))
            keys[i++] = &key;
    return keys;
}

// Their keys.
template <auto keep> consteval auto studyKeyNamesWhere() {
    constexpr auto keys = studyKeysWhere<keep>();
    std::array<std::string_view, keys.size()> names{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        names[i] = keys[i]->name;
    return names;
}

// The number inputs, in the order of a study file.
inline constexpr auto kStudyNumberNames = studyKeyNamesWhere<&StudyKey::isNumber>();

// The inputs that may carry an uncertainty, by their places.
inline constexpr auto kUncertainInputs = [] {
    constexpr auto uncertain = studyKeysWhere<&StudyKey::mayCarryUncertainty>();
    std::array<std::string_view, uncertain.size()> keys{};
    for (const StudyKey* key : uncertain) {
        const auto place = static_cast<std::size_t>(key->uncertaintyPlace);
        if (place >= keys.size() || !keys[place].empty())
            throw std::logic_error("the uncertainty places must run from 0 without a gap");
        keys[place] = key->name;
    }
    return keys;
}();
