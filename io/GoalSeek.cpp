/*
 * Finds the value of one input at which a chosen figure reaches a target. The input's range is
 * first scanned at evenly spaced points, then each pair of neighbouring valid points on opposite
 * sides of the target is handed to the TOMS 748 root finder. Refused or faulted points split the
 * scan into stretches that are reported instead of solved. Of several solutions the one nearest
 * the study's own value is taken, and the result can then be turned into a changed study or into
 * lines of text.
 */
#include "io/GoalSeek.h"

#include "engine/NumberText.h"
#include "io/FigureProbe.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// TOMS 748 needs about three evaluations per halving of the digits; 100 reach the ulps of any
// interval of the scan.
constexpr std::uintmax_t kMostSolverSteps = 100;

struct ScanPoint {
    double x;
    std::optional<double> figure;
};

// The figure at one value of the input; nothing where it is refused, faults or is no number.
class FigureOfInput {
public:
    FigureOfInput(const Study& study, const GoalSeekRequest& request)
        : probe(study, request.check), key(request.input.key), figure(request.target.figure) {}

    std::optional<double> at(double x) {
        const std::optional<FigureEvaluation> evaluation = probe.at(key, x);
        if (!evaluation || !std::isfinite(evaluation->figures[figure]))
            return std::nullopt;
        return evaluation->figures[figure];
    }

    std::size_t evaluations() const { return probe.evaluations(); }

private:
    FigureProbe probe;
    std::string key;
    std::size_t figure;
};

// Thrown by the residual to leave TOMS 748 when an evaluation gives no figure, as a root finder
// needs a number at each point.
struct Fault {};

// Solves one straddling interval: the point with the figure nearest the target, the solution
// when within `tolerance`. A fault inside the interval throws Fault.
GoalSolution solveInterval(FigureOfInput& figureOf, double target, double tolerance,
                           const ScanPoint& a, const ScanPoint& b) {
    GoalSolution nearest{a.x, *a.figure};
    const auto residual = [&](double x) {
        const std::optional<double> figure = figureOf.at(x);
        if (!figure)
            throw Fault{};
        const double r = *figure - target;
        // The true figure is kept here, before the return below flattens a residual within the
        // tolerance to 0.
        if (std::abs(r) < std::abs(nearest.figure - target))
            nearest = {x, *figure};
        // Within the tolerance the figure counts as reached: TOMS 748 stops at a zero.
        return std::abs(r) <= tolerance ? 0.0 : r;
    };
    std::uintmax_t steps = kMostSolverSteps;
    // The residuals at both ends are known from the scan, so passing them saves two evaluations.
    // They must differ in sign, which the caller has checked.
    boost::math::tools::toms748_solve(residual, a.x, b.x, *a.figure - target, *b.figure - target,
                                      boost::math::tools::eps_tolerance<double>(), steps);
    // The solver's final bracket is not used. Where the figure jumps across the target this point
    // may still lie outside the tolerance, so the caller tests it again.
    return nearest;
}

std::vector<ScanPoint> scan(FigureOfInput& figureOf, const InputRange& range) {
    std::vector<ScanPoint> points;
    points.reserve(kGoalSeekIntervals + 1);
    for (std::size_t i = 0; i <= kGoalSeekIntervals; ++i) {
        // The last point is range.high itself, not a sum that rounding could put beside it.
        const double x =
            i == kGoalSeekIntervals
                ? range.high
                : range.low + (range.high - range.low) * double(i) / double(kGoalSeekIntervals);
        points.push_back({x, figureOf.at(x)});
    }
    return points;
}

int sideOf(double r) {
    return (r > 0) - (r < 0);
}

std::string number(double value) {
    return formatRoundTrip(value, ".");
}

} // namespace

GoalSeekResult goalSeek(const Study& study, const GoalSeekRequest& request,
                        std::string_view fileName) {
    checkSolverKey(request.input.key);
    GoalSeekResult result;
    result.key = request.input.key;
    result.figure = request.target.figure;
    result.target = request.target.value;
    result.range = solverRange(study, request.input, request.check, fileName);

    FigureOfInput figureOf(study, request);
    const std::vector<ScanPoint> points = scan(figureOf, result.range);
    result.lowest = kNaN;
    result.highest = kNaN;
    for (const ScanPoint& p : points)
        if (p.figure) {
            result.lowest =
                std::isnan(result.lowest) ? *p.figure : std::min(result.lowest, *p.figure);
            result.highest =
                std::isnan(result.highest) ? *p.figure : std::max(result.highest, *p.figure);
        }
    const double target = request.target.value;
    // The tolerance is relative to the target. A target of 0 has no size of its own, so the
    // largest magnitude scanned stands in: figures from -2 to 5 give a scale of 5. With no valid
    // point the scale is NaN and the tolerance becomes 0.
    const double scale = target != 0 ? std::abs(target)
                                     : std::max(std::abs(result.lowest), std::abs(result.highest));
    const double tolerance = kGoalSeekTolerance * (std::isnan(scale) ? 0 : scale);

    std::vector<GoalSolution> solutions;
    const ScanPoint* previous = nullptr; // the last valid point
    std::optional<double> faultFrom;     // the first of the faulted points since it
    double faultTo = 0;
    for (const ScanPoint& p : points) {
        if (!p.figure) {
            // Keeps the first x of the stretch while faultTo moves on to the latest.
            faultFrom = faultFrom.value_or(p.x);
            faultTo = p.x;
            continue;
        }
        const double r = *p.figure - target;
        // Both ends must lie outside the tolerance, because a scan point within it is recorded as
        // a solution itself. For a target of 10 with a tiny tolerance, figures 8 and 11 straddle,
        // while 8 and 10 do not.
        const bool straddles = previous && std::abs(*previous->figure - target) > tolerance &&
                               std::abs(r) > tolerance &&
                               sideOf(*previous->figure - target) != sideOf(r);
        // Faulted points lie between the last valid point and this one, so the interval is not
        // solved; a crossing is just noted in the stretch.
        if (faultFrom) {
            result.faulted.push_back({*faultFrom, faultTo, straddles});
            faultFrom.reset();
        } else if (straddles) {
            try {
                const GoalSolution nearest =
                    solveInterval(figureOf, target, tolerance, *previous, p);
                if (std::abs(nearest.figure - target) <= tolerance)
                    solutions.push_back(nearest);
            } catch (const Fault&) {
                result.faulted.push_back({previous->x, p.x, true});
            }
        }
        if (std::abs(r) <= tolerance)
            solutions.push_back({p.x, *p.figure});
        previous = &p;
    }
    // Faults that run to the end of the range have no valid point after them, so no crossing can
    // be told.
    if (faultFrom)
        result.faulted.push_back({*faultFrom, faultTo, false});
    result.evaluations = figureOf.evaluations();

    if (solutions.empty())
        return result;
    const double own = study.numbers.find(request.input.key)->second;
    // On a tie the solution found first wins: with an own value of 5, solutions at 3 and 7 give 3
    // when scanned upwards.
    const auto nearest =
        std::min_element(solutions.begin(), solutions.end(), [own](const auto& a, const auto& b) {
            return std::abs(a.value - own) < std::abs(b.value - own);
        });
    // Copied before the erase, which invalidates the iterator.
    result.solution = *nearest;
    solutions.erase(nearest);
    result.otherSolutions = std::move(solutions);
    result.status =
        result.otherSolutions.empty() ? GoalSeekStatus::Found : GoalSeekStatus::SeveralSolutions;
    return result;
}

std::optional<Study> solvedStudy(const Study& study, const GoalSeekResult& result) {
    if (!result.solution)
        return std::nullopt;
    Study solved = study;
    solved.numbers.find(result.key)->second = result.solution->value;
    return solved;
}

std::vector<std::string> goalSeekReport(const GoalSeekResult& result) {
    const std::string figure(kSensitivityFigures[result.figure]);
    const std::string range = number(result.range.low) + " to " + number(result.range.high);
    std::vector<std::string> lines;
    if (result.solution)
        lines.push_back("goal seek: " + result.key + " = " + number(result.solution->value) +
                        " gives " + figure + " = " + number(result.solution->figure) + " (target " +
                        number(result.target) + "), " + std::to_string(result.evaluations) +
                        " evaluations");
    else
        lines.push_back("goal seek: no " + result.key + " from " + range + " gives " + figure +
                        " = " + number(result.target) + ": " + figure + " lies from " +
                        number(result.lowest) + " to " + number(result.highest) + " there, " +
                        std::to_string(result.evaluations) + " evaluations");
    if (!result.otherSolutions.empty()) {
        std::string others;
        for (const GoalSolution& s : result.otherSolutions)
            others += (others.empty() ? "" : ", ") + number(s.value);
        // The solution taken is not in otherSolutions, hence the 1 added.
        lines.push_back("goal seek: " + std::to_string(result.otherSolutions.size() + 1) +
                        " solutions from " + range + "; the nearest to the study's own " +
                        result.key + " is taken, the others are " + result.key + " = " + others);
    }
    for (const FaultedStretch& f : result.faulted)
        lines.push_back("goal seek: the study is refused or the model faults at " + result.key +
                        (f.from == f.to ? " = " + number(f.from)
                                        : " from " + number(f.from) + " to " + number(f.to)) +
                        (f.crossed ? ", where " + figure + " crosses the target" : ""));
    return lines;
}
