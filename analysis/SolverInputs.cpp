/*
 * Reads the solver inputs given on the command line and settles the range of values each is taken
 * over. Text first becomes a key with an optional range, which needs no study; only later is that
 * input joined with a study, either to derive a default range from the study's own value or to
 * hold the asked range against the accepted values. Malformed requests end in
 * std::invalid_argument, while a well-formed range that reaches past the accepted values ends in a
 * StudyFileError tied to a file and key.
 */
#include "analysis/SolverInputs.h"

#include "analysis/Sensitivity.h"
#include "engine/InputCatalogue.h"
#include "engine/NumberText.h"
#include "study/StudyFileError.h"
#include "study/WhatIfRange.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::string numberText(double value) {
    return formatRoundTrip(value, ".");
}

bool isStation(std::string_view key) {
    const StudyKey* input = findStudyKey(key);
    return input && input->station;
}

// Where an input's halving and doubling are measured from.
double naturalZero(std::string_view key, const std::optional<AcceptedValues>& accepted) {
    // These two keys are measured from 1 whatever their accepted values say, so a value of 1.3
    // halves to 1.15 and doubles to 1.6.
    if (key == "egamac" || key == "egamat")
        return 1;
    // An open lower end is a limit the input can approach but not take, so it serves as the zero;
    // a closed end, or no accepted values at all, leaves 0.
    return accepted && accepted->lowerOpen ? accepted->lower : 0;
}

// `whole` is the complete argument, quoted in the message so that the user sees which input the
// unreadable number belongs to.
double readNumber(std::string_view text, std::string_view whole) {
    if (const std::optional<double> value = tryParseFloatText(text, "."))
        return *value;
    throw std::invalid_argument("'" + std::string(whole) + "': '" + std::string(text) +
                                "' is not a number");
}

} // namespace

void checkSolverKey(std::string_view key) {
    if (std::find(kSensitivityInputs.begin(), kSensitivityInputs.end(), key) !=
        kSensitivityInputs.end())
        return;
    std::string keys;
    for (std::string_view input : kSensitivityInputs)
        keys += (keys.empty() ? "" : ", ") + std::string(input);
    throw std::invalid_argument("'" + std::string(key) +
                                "' is no input that enters the design point's figures (" + keys +
                                ")");
}

void checkSolverRange(std::string_view key, const InputRange& range) {
    const std::string named = "the range of '" + std::string(key) + "' runs from " +
                              numberText(range.low) + " to " + numberText(range.high);
    if (!std::isfinite(range.low) || !std::isfinite(range.high))
        throw std::invalid_argument(named + ": its ends must be finite numbers");
    if (!(range.low < range.high))
        throw std::invalid_argument(named + ": its low end must lie below its high end");
}

SolverInput parseSolverInput(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Without '=' the position is npos, and substr then takes the whole text as the key.
    SolverInput input{std::string(text.substr(0, equals)), std::nullopt};
    // Checked before the range is read, so an unknown key is reported even when its range is
    // malformed too.
    checkSolverKey(input.key);
    if (equals == std::string_view::npos)
        return input;
    const std::string_view range = text.substr(equals + 1);
    const std::size_t colon = range.find(':');
    // Only a missing '=' asks for the default range: "ealpha=" and "ealpha=2" have no colon and
    // are refused.
    if (colon == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) +
                                    "' is no input with its range: KEY=LOW:HIGH, as ealpha=0.5:2");
    const double low = readNumber(range.substr(0, colon), text);
    const double high = readNumber(range.substr(colon + 1), text);
    // Written as a negation so that a not-a-number end, which compares false with everything, is
    // refused along with equal or reversed ends.
    if (!(low < high))
        throw std::invalid_argument("'" + std::string(text) + "': the range's low end " +
                                    numberText(low) + " must lie below its high end " +
                                    numberText(high));
    input.range = InputRange{low, high};
    return input;
}

InputRange defaultInputRange(const Study& study, std::string_view key) {
    // The study must hold a number under this key, since the result of find is dereferenced
    // directly.
    const double x = study.numbers.find(key)->second;
    const std::optional<AcceptedValues> accepted = acceptedValues(key, study.metric);
    const double zero = naturalZero(key, accepted);
    InputRange range{zero + (x - zero) / 2, zero + (x - zero) * 2};
    if (accepted && !accepted->lowerOpen)
        range.low = accepted->lower;
    if (accepted && std::isfinite(accepted->upper))
        range.high = accepted->upper;
    return range;
}

InputRange solverRange(const Study& study, const SolverInput& input, StudyCheck check,
                       std::string_view fileName) {
    if (!input.range)
        return defaultInputRange(study, input.key);
    // Repeated for ranges that parseSolverInput let through or never saw: it does not test that
    // the ends are finite, and a SolverInput can be filled in directly.
    checkSolverRange(input.key, *input.range);
    const std::optional<AcceptedValues> accepted = acceptedValues(input.key, study.metric);
    if (!accepted || (check == StudyCheck::ModelOnly && !isStation(input.key)))
        return *input.range;
    const InputRange& range = *input.range;
    // An open end excludes its own value: with a lower end of 0, a range starting at 0 passes only
    // if that end is closed.
    const bool lowKept =
        accepted->lowerOpen ? range.low > accepted->lower : range.low >= accepted->lower;
    if (lowKept && range.high <= accepted->upper)
        return range;
    // "above 0", "from 0 to 1", "from 0.3 to 2.1"; "from 0 upwards" for a closed end alone.
    const std::string lower =
        (accepted->lowerOpen ? "above " : "from ") + numberText(accepted->lower);
    const std::string upper = std::isfinite(accepted->upper) ? " to " + numberText(accepted->upper)
                              : accepted->lowerOpen          ? ""
                                                             : " upwards";
    throw StudyFileError(fileName, input.key,
                         "is taken from " + numberText(range.low) + " to " +
                             numberText(range.high) +
                             ", past the values its check accepts: " + lower + upper + ".");
}
