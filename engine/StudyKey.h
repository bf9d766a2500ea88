#pragma once

#include "engine/AnalysisState.h"
#include "engine/InputChecks.h"
#include "engine/UnitText.h"

#include <optional>
#include <span>
#include <string_view>

// One input of a study as the input catalogue (engine/InputCatalogue.h) records it: its key, what
// it is, its unit and default in each unit system, who reads it, how the window checks it, where
// Calculate stores it.

// The kinds of value a study holds.
enum class StudyValueKind {
    Number, // an edit or a station label: a finite double
    Choice, // the study mode, a quantity box or the cycle model: one of a fixed list of texts
    Switch, // the "Metric" box: true or false
};

// What a station value measures: a total pressure (psia) or a total temperature (F), in both unit
// systems alike.
enum class StationQuantity { Pressure, Temperature };

// Where Calculate reads an input. The input stage (engine/InputStage.h) reads the station data and
// the altitude, then the unit system, then, after the ambient temperature, the constants and the
// flight condition; the study plan (engine/Calculate.h) reads the range rows and the study mode.
// Within a part the inputs are read in the order of the catalogue, the range rows excepted (each
// row's end, start and step, in this order).
enum class CalculateRead {
    No, // shown only, or read by another command (the quantity boxes by Draw)
    Stations,
    Units,
    Constants,
    StudyPlan,
};

// What the window does when the user leaves the input's control (engine/InputChecks.h). The
// station values, which the user does not edit there, are checked as the Engine data dialog checks
// them (engine/StationChecks.h).
enum class InputCheckKind {
    None,        // nothing
    SingleValue, // fixed bounds and a replacement (checkSingleValue)
    Altitude,    // the bounds of the unit system (checkAltitude)
    Range,       // a part of a range row (checkRangeMinimum, checkRangeMaximum, checkRangeStep)
};

enum class RangePart { Minimum, Maximum, Step };

struct InputCheck {
    InputCheckKind kind = InputCheckKind::None;
    ValueBounds bounds{};   // SingleValue: inclusive
    double replacement = 0; // SingleValue: the value written in place of a bad text
    RangeRow row = RangeRow::Upper;
    RangePart part = RangePart::Minimum;
};

// An input's uncertainty place where it may carry none.
inline constexpr int kNoUncertainty = -1;

struct StudyKey {
    std::string_view name; // the study-file key and the control's objectName ("epn")
    StudyValueKind kind;
    std::span<const std::string_view> choices = {}; // a Choice's texts
    std::string_view defaultChoice = {};            // a Choice's text in a fresh window
    // As the window names it ("Pn", "Pt2.5"); empty for the range rows, whose captions follow the
    // study mode, and for the boxes.
    std::string_view caption = {};
    // What it is ("core nozzle pressure ratio"); of a station, what lies there ("burner exit").
    std::string_view what = {};
    std::string_view more = {}; // the meaning's words after the caption
    UnitText unit = {};         // empty for a ratio, an efficiency or a Mach number
    // A Number's value in a fresh window, and in a study file that lacks it, in each unit system.
    // Where the unit differs between the systems the unit switch writes the system's own.
    double britishDefault = 0;
    double metricDefault = 0;
    CalculateRead read = CalculateRead::No;
    double AnalysisState::*member = nullptr; // where Calculate stores a Number it reads
    InputCheck check = {};
    std::optional<StationQuantity> station = {}; // none: no station value
    // Its place among the inputs that may carry an uncertainty (study/Uncertainties.h), which is
    // also the counter of its normal deviates (engine/NormalDeviates.h) and so never changes.
    int uncertaintyPlace = kNoUncertainty;
    bool varied = false;          // the sensitivity and the solvers vary it (analysis/)
    bool stationConstant = false; // the Engine data checks read it with the station data
    // A study file leaves it out at its default, and so reads as before it existed.
    bool omittedAtDefault = false;

    constexpr bool isNumber() const { return kind == StudyValueKind::Number; }
    constexpr bool shownOnly() const {
        return kind == StudyValueKind::Number && read == CalculateRead::No;
    }
    constexpr bool mayCarryUncertainty() const { return uncertaintyPlace != kNoUncertainty; }
    // The unit switch writes the system's default where the unit differs between the systems.
    constexpr bool unitSwitchWrites() const { return unit.british != unit.metric; }
    constexpr bool entersStationChecks() const { return station || stationConstant; }
    constexpr double defaultNumber(bool metric) const {
        return metric ? metricDefault : britishDefault;
    }
};
