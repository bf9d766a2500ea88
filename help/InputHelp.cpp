// Help for the edits: the constants, the flight condition and the two range rows. The accepted
// values and replacement texts are those of the checks (engine/InputChecks.h).

#include "help/HelpCatalog.h"

#include "engine/AnalysisState.h"
#include "engine/InputCatalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Last paragraph of the help for the constants. The flight condition and the range rows end with
// the other one, because a change there hides results already calculated.
constexpr std::string_view kConstantsPage =
    "A change here withdraws no results: the next Calculate uses it.";
constexpr std::string_view kMainInputsPage =
    "Any change withdraws the results on show: Draw and Show Result wait for the next Calculate.";
// Added for the unchecked inputs only. Where a check exists, the help says instead that such a
// text is replaced when the user leaves the box.
constexpr std::string_view kNotANumber =
    "Calculate stops with a message naming the text when it is no number.";

// The default is picked, not converted: each unit system has its own stored figure, so the two
// need not be exact conversions of each other.
std::string defaultSentence(const NumberInput& input, bool metric) {
    return "Default: " + plainNumber(metric ? input.metricDefault : input.britishDefault) + ".";
}

// The constants the checks leave alone: what the model needs of them instead.
struct UncheckedInput {
    // Has to match two names: entryOf finds this text by the study key's name, and numberInput
    // finds the unit and the defaults by the same key.
    std::string_view key;
    std::string_view name;
    std::string_view needs; // tool tip line
    std::string_view role;
    // Written by hand from how Calculate behaves. A change to the model's arithmetic or to its
    // error handling has to be carried over to these sentences.
    std::string_view faults;
};

// The size is part of the type, so a new entry means raising it. One entry too many does not
// compile, but a size too large does: it leaves entries with empty texts at the end.
constexpr std::array<UncheckedInput, 5> kUncheckedInputs{{
    {"egamac", "Ratio of specific heats, cold side", "Not checked; the model needs a value above 1",
     "γc, cp/cv of the air before the burner: the intake, both compressors, the fan and the fan "
     "nozzle. It sets the ram ratios τr and πr, the polytropic efficiency of the compressor and "
     "the fan, the fan temperature ratio τf, the speed of sound a0 and the state of the fan "
     "stream at its exit. Air has about 1.4.",
     "The box is not checked when you leave it. At 1, at 0 or below, Calculate stops with a "
     "floating-point error."},
    {"egamat", "Ratio of specific heats, hot side", "Not checked; the model needs a value above 1",
     "γt, cp/cv of the burnt gas from the burner onwards. It sets the turbine's polytropic "
     "efficiency and the core stream's state at the nozzle exit (station 9). Hot combustion gas "
     "has about 1.33.",
     "The box is not checked when you leave it. At 1, at 0 or below, Calculate stops with a "
     "floating-point division by zero."},
    {"ecpc", "Specific heat at constant pressure, cold side",
     "Not checked; the model needs a value above 0",
     "cpc, the specific heat of the air before the burner. With Gama C it gives the gas constant "
     "of air and so the speed of sound a0; it enters the burner exit enthalpy ratio τλ and the "
     "fuel/air ratio f. Air has about 0.24 Btu/(lbm R), that is 1.004 kJ/(kg K).",
     "The box is not checked when you leave it. At 0 Calculate stops with a floating-point "
     "division by zero; below 0 the speed of sound and every result are no number (NAN)."},
    {"ecpt", "Specific heat at constant pressure, hot side",
     "Not checked; the model needs a value above 0",
     "cpt, the specific heat of the burnt gas. It enters the burner exit enthalpy ratio τλ and "
     "the gas constant of the hot gas, and with them the core stream's exit state. Combustion "
     "gas has about 0.276 Btu/(lbm R), or 1.24 kJ/(kg K) in this program's metric defaults.",
     "The box is not checked when you leave it. At 0 Calculate stops with an invalid "
     "floating-point operation; below 0 the thrusts are no number (NAN)."},
    {"ehpr", "Fuel heating value", "Not checked; the model needs a value above 0",
     "hPR, the heat the burning of a unit of fuel gives. It sets the fuel/air ratio f (with the "
     "burner efficiency Etta B), hence the fuel consumption S, and the thermal efficiency. Jet "
     "fuel gives about 18400 Btu/lbm, that is 42800 kJ/kg.",
     "The box is not checked when you leave it. At 0 Calculate stops with a floating-point "
     "division by zero (in the thermal efficiency)."},
}};

// The name, needs, role and faults come from the table entry; the meaning, unit and default come
// from the number input, so they are not stated a second time here.
ControlHelp uncheckedHelp(const UncheckedInput& entry, bool metric) {
    // Throws if the table's key is no number input, so a mistyped key stops the building of the
    // help instead of yielding a wrong text.
    const NumberInput& input = numberInput(entry.key);
    const std::string_view unit = input.unit.in(metric);
    // Stays empty for an input without a unit. joinSentences then drops it, and the default
    // sentence stands alone without a trailing space.
    const std::string unitDefault =
        unit.empty() ? std::string()
                     : "Ticking or clearing Metric writes the default of the unit system.";
    // The join functions receive views of temporary strings. These live until the end of the
    // return statement, by which time the joined copies have been made.
    return {
        std::string(entry.name),
        joinLines({capitalised(input.meaning), unitLine(unit), entry.needs}),
        joinParagraphs({entry.role, joinSentences({defaultSentence(input, metric), unitDefault}),
                        joinSentences({entry.faults, kNotANumber}), kConstantsPage})};
}

// The edits checked against fixed bounds (singleValueRule).
struct CheckedInput {
    std::string_view key;
    std::string_view name;
    // Set for ealpha alone; the other entries leave it empty and show the number input's meaning
    // with a capital first letter.
    std::string_view meaning; // tool tip line; empty where io/NumberInputs' meaning serves
    std::string_view role;
    // Not derived from the rule, unlike the bounds and the replacement in the sentence before it.
    // When a rule or a default changes, see whether the note still holds.
    std::string_view note; // after the check's sentence
    std::string_view page;
};

// The last field sorts the entries into two groups: emo and ealpha belong to the flight condition,
// whose changes withdraw results, and the five before them are constants.
constexpr std::array<CheckedInput, 7> kCheckedInputs{{
    {"eettam", "Mechanical efficiency", "",
     "ηm, the share of the turbine's work that reaches the compressors and the fan. It is shown "
     "only: this cycle model does not use it. Shafts and bearings lose little, about 0.99.",
     "", kConstantsPage},
    {"eettab", "Burner efficiency", "",
     "ηb, the share of the fuel's heating value Hpr that reaches the gas in the burner. It enters "
     "the fuel/air ratio f: the lower it is, the more fuel the same burner exit temperature "
     "needs. Typical burners reach 0.98 to 0.995.",
     "", kConstantsPage},
    {"epd", "Diffuser pressure ratio", "",
     "πd max, the total pressure at the diffuser exit over that at its entry: what the intake "
     "loses to friction. It multiplies the total pressure of both streams on their way to the "
     "nozzles. Subsonic intakes keep 0.96 to 0.99.",
     "Note that the replacement differs from the default. A value of 0 passes the check but "
     "stops Calculate with a floating-point division by zero.",
     kConstantsPage},
    {"epn", "Core nozzle pressure ratio", "",
     "πn, the total pressure at the core nozzle exit over that at its entry. It sets the core "
     "stream's exit pressure ratio and the nozzle's temperature factor, and, as this model forms "
     "it, enters the fan nozzle's choke check too. Nozzles keep 0.97 to 0.99.",
     "Note that the replacement differs from the default. A value of 0 passes the check but "
     "stops Calculate with a floating-point division by zero.",
     kConstantsPage},
    {"epfn", "Fan nozzle pressure ratio", "",
     "πfn, the total pressure at the fan nozzle exit over that at its entry. It sets the fan "
     "stream's exit pressure ratio, hence its exit Mach number M19 and its thrust Ff/mf. Nozzles "
     "keep 0.97 to 0.99.",
     "A value of 0 passes the check but stops Calculate with a floating-point division by zero.",
     kConstantsPage},
    {"emo", "Flight Mach number", "",
     "M0, the flight speed as a multiple of the speed of sound a0 at the altitude. It is the "
     "design point of the Result page (V0, τr, P0/P9, P0/P19) and, in the mode Alpha, the Mach "
     "number of the tables' sweep over bypass ratios; the curves and the surface take their Mach "
     "numbers from the range rows. Airliners cruise at about 0.8.",
     "", kMainInputsPage},
    {"ealpha", "Bypass ratio",
     "Bypass ratio (alpha): air through the fan duct per unit of air through the core",
     "α, the mass flow of the fan stream over that of the core stream. In the mode Mo it is the "
     "bypass ratio of the tables' sweep over Mach numbers; the curves and the surface take their "
     "bypass ratios from the range rows. The design-point figures do not depend on it. Low "
     "bypass engines such as this one run at 0.3 to 2.",
     "", kMainInputsPage},
}};

// For a rule with the bounds 0 to 1 and the replacement 0.9, say, the tool tip ends in "Accepts 0
// to 1" and the page says that a value outside 0 to 1 is replaced by 0.9.
ControlHelp checkedHelp(const CheckedInput& entry, bool metric) {
    const NumberInput& input = numberInput(entry.key);
    // Dereferenced at once, so every key in kCheckedInputs must have a rule among the checks.
    const SingleValueRule& rule = *singleValueRule(entry.key);
    const std::string accepted = boundsText(rule.bounds);
    const std::string meaning =
        entry.meaning.empty() ? capitalised(input.meaning) : std::string(entry.meaning);
    // The sum has to begin with a std::string: + works from left to right, and two string literals
    // cannot be added to each other.
    const std::string check = defaultSentence(input, metric) + " When you leave the box, a value " +
                              "outside " + accepted + ", or a text that is no number, is " +
                              "replaced by " + plainNumber(rule.replacement) + ".";
    return {std::string(entry.name),
            joinLines({meaning, unitLine(input.unit.in(metric)), "Accepts " + accepted}),
            joinParagraphs({entry.role, joinSentences({check, entry.note}), entry.page})};
}

// Kept apart from checkedHelp because the bounds and the replacement of the altitude are asked for
// per unit system, while singleValueRule takes only a key.
ControlHelp altitudeHelp(bool metric) {
    const NumberInput& input = numberInput("eto");
    const std::string_view unit = input.unit.in(metric);
    const std::string accepted = boundsText(altitudeBounds(metric), unit);
    // The replacement is obtained by running the check on a text that is no number, so the figure
    // is not repeated here. The result is dereferenced, so the check has to return a replacement
    // for this text.
    const double replacement = *checkAltitude("", ".", metric);
    return {
        "Altitude",
        joinLines({"Altitude of the flight condition (h)", unitLine(unit), "Accepts " + accepted}),
        joinParagraphs(
            {"h sets the ambient temperature T0 by a fitted curve of the standard "
             "atmosphere, and with it the speed of sound a0, the flight speed V0 and the burner "
             "exit enthalpy ratio τλ. Airliners cruise at 30 to 40 kft (9 to 12 km).",
             defaultSentence(input, metric) +
                 " Ticking or clearing Metric writes the default of the unit system. When you "
                 "leave the box, an altitude outside " +
                 accepted + ", or a text that is no number, is replaced by " +
                 plainNumber(replacement) + " (in " + std::string(unit) + ").",
             kMainInputsPage})};
}

// The range rows: what a row holds in each study mode, and its check.

std::string_view kindName(RangeKind kind) {
    // Whatever is not Mach counts as bypass ratios, so a further RangeKind would need its own name
    // here.
    return kind == RangeKind::Mach ? "Mach numbers" : "bypass ratios";
}

// "bypass ratios in the modes Mo and Both, Mach numbers in Alpha"
std::string rowHolds(RangeRow row) {
    // Asking for Mo answers for Both as well, since a row holds the same kind in these two modes.
    // For the lower row the result is "Mach numbers in the modes Mo and Both, bypass ratios in
    // Alpha".
    return std::string(kindName(rangeOfRow(row, "Mo"))) + " in the modes Mo and Both, " +
           std::string(kindName(rangeOfRow(row, "Alpha"))) + " in Alpha";
}

// "0.3 to 2.1 as bypass ratios, 0 to 1 as Mach numbers"
std::string rowBounds(RangeRow row) {
    // The same order as in rowHolds, Mo before Alpha, so that the kinds appear in one order
    // throughout a row's help.
    const RangeKind first = rangeOfRow(row, "Mo"), second = rangeOfRow(row, "Alpha");
    return boundsText(rangeFigures(first).bounds) + " as " + std::string(kindName(first)) + ", " +
           boundsText(rangeFigures(second).bounds) + " as " + std::string(kindName(second));
}

// "0.3 for bypass ratios, 0 for Mach numbers"
std::string rowReplacements(RangeRow row, double RangeFigures::*replacement) {
    // The caller chooses the figure through a pointer to member, so one function serves both the
    // minimum's and the maximum's replacement.
    const RangeKind first = rangeOfRow(row, "Mo"), second = rangeOfRow(row, "Alpha");
    return plainNumber(rangeFigures(first).*replacement) + " for " + std::string(kindName(first)) +
           ", " + plainNumber(rangeFigures(second).*replacement) + " for " +
           std::string(kindName(second));
}

std::string stepRule(RangeRow row) {
    // The upper row has the stricter limit. A range from 0.3 to 2.1 is 1.8 wide with a
    // whole-number part of 1, so a step of 1 passes and 1.5 does not. From 0.4 to 1.2 that part is
    // 0, which no step above 0 can meet.
    const std::string limit =
        row == RangeRow::Upper ? "the whole-number part of the range (no step passes for a range "
                                 "narrower than 1)"
                               : "the range itself";
    // An axis has one point more than it has intervals, since both ends count; hence the capacity
    // less one.
    return "above 0, dividing the range into at most " + std::to_string(kAxisCapacity - 1) +
           " intervals (an axis holds " + std::to_string(kAxisCapacity) +
           " points), and not above " + limit;
}

// Shared by all parts of both rows. It spells out by hand the assignment that rowHolds reads from
// rangeOfRow, so a change to that assignment must be made here too.
constexpr std::string_view kRowRoles =
    "In the modes Mo and Both the upper row holds the bypass ratios (one curve for each in Mo, "
    "the surface's Alpha axis in Both) and the lower row the Mach numbers (the X axis of the "
    "charts, and of the tables' sweep). In Alpha the rows swap: the upper row holds the Mach "
    "numbers, one curve for each, and the lower row the bypass ratios along the X axis. Choosing "
    "a study mode writes its default ranges into both rows.";

// Puts together the help of one of the six range edits: the row gives the kinds and their figures,
// and the part decides what is accepted and how a refused entry is replaced.
ControlHelp rangeHelp(const StudyKey& edit, bool metric) {
    const RangeRow row = edit.check.row;
    const bool upper = row == RangeRow::Upper;
    const std::string rowName = upper ? "Upper range row" : "Lower range row";
    const std::string holds = rowHolds(row);
    const std::string bounds = rowBounds(row);
    // Stops in the middle of a sentence on purpose: each case below goes on with "the box, ...".
    const std::string start = defaultSentence(numberInput(edit.name), metric) + " When you leave ";
    std::string partName, accepts, check;
    // Each case must fill all three strings, which the return statement uses without a further
    // test. A new RangePart needs its own case, or its help would have gaps.
    switch (edit.check.part) {
    case RangePart::Minimum:
        partName = "minimum";
        accepts = "Accepts " + bounds + ", not above the row's maximum";
        check = start + "the box, a minimum outside the bounds of its range (" + bounds +
                "), above the row's maximum, or a text that is no number (here or in the "
                "maximum) is replaced by " +
                rowReplacements(row, &RangeFigures::minimumReplacement) + ".";
        break;
    case RangePart::Maximum:
        partName = "maximum";
        accepts = "Accepts " + bounds + ", not below the row's minimum";
        // The two bounds are treated differently. With bounds of 0 to 1, a maximum below 0 is
        // replaced, while 1.2 stays after a warning. The minimum, by contrast, is replaced on
        // either side.
        check = start +
                "the box, a maximum below the row's minimum or below the lower bound, or "
                "a text that is no number, is replaced by " +
                rowReplacements(row, &RangeFigures::maximumReplacement) +
                ". A maximum above the upper bound (" + bounds + ") stays, after a warning.";
        break;
    case RangePart::Step:
        partName = "step";
        // The tool tip counts points and the page counts intervals; both state the same limit.
        accepts = "Accepts a step above 0 giving at most " + std::to_string(kAxisCapacity) +
                  " points, not above " + (upper ? "the range's whole-number part" : "the range");
        // The replacement step is the smallest the axis can hold, as it fills it to capacity. The
        // advice on order matters because a step is judged against the range: 0.05 gives 21 points
        // from 0 to 1 but 43 from 0 to 2.1.
        check = start + "the box, the step must be " + stepRule(row) +
                "; otherwise it is replaced by the range divided by " +
                std::to_string(kAxisCapacity - 1) +
                ". Change the step after the minimum and maximum: Calculate refuses a step of 0 "
                "or a range of more than " +
                std::to_string(kAxisCapacity) + " points with a message.";
        break;
    }
    return {rowName + ", " + partName,
            joinLines({rowName + ", " + partName + ": " + holds, "No unit", accepts}),
            joinParagraphs({"The " + partName + " of the " + (upper ? "upper" : "lower") +
                                " range row of the study: " + holds + ".",
                            kRowRoles, check, kMainInputsPage})};
}

// The help text of an input of `entries`, which every input of its kind must have.
template <typename Entry, std::size_t size>
const Entry& entryOf(const std::array<Entry, size>& entries, std::string_view key) {
    // Needs nothing of an entry but a key, so one search serves both tables although their types
    // differ.
    for (const Entry& entry : entries)
        if (entry.key == key)
            return entry;
    // An input without a text is an error in the tables, so it is reported here and not passed
    // over with empty help.
    throw std::logic_error("no help text for the input " + std::string(key));
}

// The kind of check selects the table that is searched. An input that gains or loses a check
// therefore needs its text moved to the other table, or entryOf throws.
ControlHelp numberHelp(const StudyKey& key, bool metric) {
    switch (key.check.kind) {
    case InputCheckKind::None:
        return uncheckedHelp(entryOf(kUncheckedInputs, key.name), metric);
    case InputCheckKind::SingleValue:
        return checkedHelp(entryOf(kCheckedInputs, key.name), metric);
    case InputCheckKind::Altitude:
        return altitudeHelp(metric);
    case InputCheckKind::Range:
        return rangeHelp(key, metric);
    }
    // Reached only by a kind without a case above. With no default label, compilers that warn
    // about unhandled enumerators can point out a new one.
    throw std::logic_error("no help for the check of " + std::string(key.name));
}

} // namespace

// Every edit of a number of the input catalogue; the station values are captions (CaptionHelp).
void addInputHelp(HelpCatalog& catalog, bool metric) {
    // Entries are only appended. As findHelp returns the first match, a second call on the same
    // catalogue with the other unit system would leave the old texts in use; start from an empty
    // catalogue instead.
    for (const StudyKey& key : kStudyKeys)
        if (key.isNumber() && !key.station)
            catalog.push_back({key.name, numberHelp(key, metric)});
}
