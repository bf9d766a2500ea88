#include "study/InputSweep.h"

#include "engine/NumberText.h"
#include "study/Study.h"

#include <algorithm>
#include <cmath>

namespace {

// How far short of a whole number of steps the end may lie and still count as reached: far
// above the rounding of a quotient of decimal texts (below 1e-13 of a step for 1,000 steps),
// far below any step a user means.
constexpr double kReachedWithinSteps = 1e-9;

std::string notASweep(std::string_view text) {
    return "'" + std::string(text) + "' is not NAME=START:END:STEP";
}

// The numbers of "a:b:...", none where a field is no number.
std::vector<double> colonSeparatedNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (std::size_t begin = 0;;) {
        const std::size_t colon = std::min(text.find(':', begin), text.size());
        const std::optional<double> number =
            tryParseFloatText(text.substr(begin, colon - begin), ".");
        if (!number)
            return {};
        numbers.push_back(*number);
        if (colon == text.size())
            return numbers;
        begin = colon + 1;
    }
}

// The number of steps from start to end, the whole number reached within rounding; none when the
// distance or the quotient overflows.
std::optional<double> wholeSteps(const InputSweep& sweep) {
    const double steps = (sweep.end - sweep.start) / sweep.step;
    if (!std::isfinite(steps))
        return std::nullopt;
    return std::floor(steps + kReachedWithinSteps);
}

std::string refusalOf(const InputSweep& sweep, std::string_view text) {
    if (sweep.step == 0)
        return "'" + std::string(text) + "' has a STEP of 0; choose a step that leads to END.";
    if (sweep.end != sweep.start && (sweep.end > sweep.start) != (sweep.step > 0))
        return "'" + std::string(text) +
               "' steps away from END; give STEP the sign of END - START.";
    const std::optional<double> steps = wholeSteps(sweep);
    if (!steps || *steps + 1 > kMostSweepValues)
        return "'" + std::string(text) + "' asks for " +
               (steps ? formatGeneral(*steps + 1, ".") : std::string("too many")) +
               " values; at most " + std::to_string(kMostSweepValues) +
               " are possible. Choose a larger STEP.";
    return {};
}

} // namespace

InputSweepReading readInputSweep(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return {std::nullopt, notASweep(text)};
    const std::string_view key = text.substr(0, equals);
    const StudyKey* studyKey = findStudyKey(key);
    if (!studyKey || studyKey->kind != StudyValueKind::Number)
        return {std::nullopt, "'" + std::string(key) +
                                  "' is not a number input (orvan-study --list-inputs lists them)"};

    const std::vector<double> numbers = colonSeparatedNumbers(text.substr(equals + 1));
    if (numbers.size() != 3)
        return {std::nullopt, notASweep(text)};
    InputSweep sweep{std::string(key), numbers[0], numbers[1], numbers[2]};
    if (std::string refusal = refusalOf(sweep, text); !refusal.empty())
        return {std::nullopt, std::move(refusal)};
    return {std::move(sweep), {}};
}

std::vector<double> sweepValues(const InputSweep& sweep) {
    const double steps = *wholeSteps(sweep);
    // Only a step taken can reach the end: a step far beyond the distance brings the end within
    // rounding of none.
    const bool endReached = steps >= 1 && std::fabs((sweep.end - sweep.start) / sweep.step -
                                                    steps) <= kReachedWithinSteps;
    // The start as given, not start + 0 step, which turns -0 into +0.
    std::vector<double> values{sweep.start};
    for (double i = 1; i <= steps; ++i)
        values.push_back(sweep.start + i * sweep.step);
    if (endReached)
        values.back() = sweep.end;
    return values;
}
