#include "analysis/GoalSeek.h"

#include "analysis/FigureProbe.h"
#include "engine/NumberText.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// TOMS 748 needs about three evaluations per halving of the digits; 100 reach the ulps of any
// interval of the scan. Brent's minimiser takes as many at most.
constexpr std::uintmax_t kMostSolverSteps = 100;

// An extremum's place is found to half the digits of a double (about 1e-8 of it, all a minimiser
// can tell apart); its figure then to all of them, the figure being flat there.
constexpr int kExtremumBits = std::numeric_limits<double>::digits / 2;

// Why a value tried gives no figure.
enum class Gap { None, Refused, Faulted, NoValue };

struct ScanPoint {
    double x;
    std::optional<double> figure; // none where `gap` says why
    Gap gap = Gap::None;
};

// The figure at one value of the input; nothing where it is refused, faults or is no number.
class FigureOfInput {
public:
    FigureOfInput(const Study& study, const GoalSeekRequest& request)
        : probe(study, request.check), key(request.input.key), figure(request.target.figure) {}

    ScanPoint at(double x) {
        const std::optional<FigureEvaluation> evaluation = probe.at(key, x);
        if (!evaluation)
            return {x, std::nullopt,
                    probe.lastOutcome() == ProbeOutcome::Refused ? Gap::Refused : Gap::Faulted};
        const double value = evaluation->figures[figure];
        if (!std::isfinite(value))
            return {x, std::nullopt, Gap::NoValue};
        return {x, value};
    }

    std::size_t evaluations() const { return probe.evaluations(); }

private:
    FigureProbe probe;
    std::string key;
    std::size_t figure;
};

// A value inside an interval without a figure, and why.
struct Fault {
    Gap gap;
};

double figureOrFault(FigureOfInput& figureOf, double x) {
    const ScanPoint p = figureOf.at(x);
    if (!p.figure)
        throw Fault{p.gap};
    return *p.figure;
}

void addCause(FaultedStretch& stretch, Gap gap) {
    stretch.refused = stretch.refused || gap == Gap::Refused;
    stretch.faulted = stretch.faulted || gap == Gap::Faulted;
    stretch.noValue = stretch.noValue || gap == Gap::NoValue;
}

// Solves one straddling interval: the point with the figure nearest the target, the solution
// when within `tolerance`. A value without a figure inside the interval throws Fault.
GoalSolution solveInterval(FigureOfInput& figureOf, double target, double tolerance,
                           const ScanPoint& a, const ScanPoint& b) {
    GoalSolution nearest{a.x, *a.figure};
    const auto residual = [&](double x) {
        const double figure = figureOrFault(figureOf, x);
        const double r = figure - target;
        if (std::abs(r) < std::abs(nearest.figure - target))
            nearest = {x, figure};
        // Within the tolerance the figure counts as reached: TOMS 748 stops at a zero.
        return std::abs(r) <= tolerance ? 0.0 : r;
    };
    std::uintmax_t steps = kMostSolverSteps;
    boost::math::tools::toms748_solve(residual, a.x, b.x, *a.figure - target, *b.figure - target,
                                      boost::math::tools::eps_tolerance<double>(), steps);
    return nearest;
}

std::vector<ScanPoint> scan(FigureOfInput& figureOf, const InputRange& range) {
    std::vector<ScanPoint> points;
    points.reserve(kGoalSeekIntervals + 1);
    for (std::size_t i = 0; i <= kGoalSeekIntervals; ++i) {
        const double x =
            i == kGoalSeekIntervals
                ? range.high
                : range.low + (range.high - range.low) * double(i) / double(kGoalSeekIntervals);
        points.push_back(figureOf.at(x));
    }
    return points;
}

// The peak or trough between a and c, where the figure at b lies above (below) both: nothing where
// a value between has no figure, or the minimiser settles on none beyond b's.
std::optional<ScanPoint> extremumBetween(FigureOfInput& figureOf, const ScanPoint& a,
                                         const ScanPoint& b, const ScanPoint& c) {
    // A peak is the least of the figure's negative; the sign changes no digit.
    const double sign = *b.figure > *a.figure ? -1 : 1;
    const auto signedFigure = [&](double x) { return sign * figureOrFault(figureOf, x); };
    try {
        std::uintmax_t steps = kMostSolverSteps;
        const auto [x, least] =
            boost::math::tools::brent_find_minima(signedFigure, a.x, c.x, kExtremumBits, steps);
        if (!(least < sign * *b.figure))
            return std::nullopt;
        return ScanPoint{x, sign * least};
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// The extrema where the scan's differences change sign, between three neighbours with figures:
// those that head toward the target (a peak below it, a trough above it), which may reach it
// between two scanned values on one side of it, or the others.
std::vector<ScanPoint> extremaOf(FigureOfInput& figureOf, const std::vector<ScanPoint>& scanned,
                                 double target, bool towardTarget) {
    std::vector<ScanPoint> extrema;
    for (std::size_t i = 1; i + 1 < scanned.size(); ++i) {
        const ScanPoint &a = scanned[i - 1], &b = scanned[i], &c = scanned[i + 1];
        if (!a.figure || !b.figure || !c.figure ||
            !((*b.figure - *a.figure) * (*c.figure - *b.figure) < 0))
            continue;
        const bool peak = *b.figure > *a.figure;
        if ((peak ? *b.figure < target : *b.figure > target) != towardTarget)
            continue;
        if (const std::optional<ScanPoint> extremum = extremumBetween(figureOf, a, b, c))
            extrema.push_back(*extremum);
    }
    return extrema;
}

// `added` among `points`, all in order of their values, each value once.
void merge(std::vector<ScanPoint>& points, const std::vector<ScanPoint>& added) {
    points.insert(points.end(), added.begin(), added.end());
    std::stable_sort(points.begin(), points.end(),
                     [](const ScanPoint& a, const ScanPoint& b) { return a.x < b.x; });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const ScanPoint& a, const ScanPoint& b) { return a.x == b.x; }),
                 points.end());
}

// The least and greatest figure among `points`; NaN where none has one.
std::pair<double, double> extremesOf(const std::vector<ScanPoint>& points) {
    double lowest = kNaN, highest = kNaN;
    for (const ScanPoint& p : points)
        if (p.figure) {
            lowest = std::isnan(lowest) ? *p.figure : std::min(lowest, *p.figure);
            highest = std::isnan(highest) ? *p.figure : std::max(highest, *p.figure);
        }
    return {lowest, highest};
}

int sideOf(double r) {
    return (r > 0) - (r < 0);
}

std::string number(double value) {
    return formatRoundTrip(value, ".");
}

// Whether the figure may meet the target at `own`, a value between two of `points`: where their
// figures meet it or straddle it. Elsewhere the figure runs past `own` on one side of the target.
bool mayMeetAt(const std::vector<ScanPoint>& points, double own, double target, double tolerance) {
    const auto above = std::lower_bound(points.begin(), points.end(), own,
                                        [](const ScanPoint& p, double x) { return p.x < x; });
    if (above == points.begin() || above == points.end() || above->x == own)
        return false;
    const ScanPoint& below = *std::prev(above);
    if (!below.figure || !above->figure)
        return false;
    const double ra = *below.figure - target, rb = *above->figure - target;
    return std::abs(ra) <= tolerance || std::abs(rb) <= tolerance || sideOf(ra) != sideOf(rb);
}

// Walks the values tried, lowest first, into the result's solutions, held stretches and stretches
// without a figure.
class Walk {
public:
    Walk(FigureOfInput& figureOf, GoalSeekResult& result, double own, double tolerance)
        : figureOf(figureOf), result(result), own(own), tolerance(tolerance) {}

    std::vector<GoalSolution> over(const std::vector<ScanPoint>& points) {
        for (const ScanPoint& p : points) {
            if (!p.figure) {
                endRun();
                gapAt(p);
                continue;
            }
            const double r = *p.figure - result.target;
            const bool straddles = previous && !meets(*previous) && !meets(p) &&
                                   sideOf(*previous->figure - result.target) != sideOf(r);
            if (gap) {
                gap->crossed = straddles;
                result.faulted.push_back(*gap);
                gap.reset();
            } else if (straddles) {
                try {
                    const GoalSolution nearest =
                        solveInterval(figureOf, result.target, tolerance, *previous, p);
                    if (std::abs(nearest.figure - result.target) <= tolerance)
                        solutions.push_back(nearest);
                } catch (const Fault& fault) {
                    result.faulted.push_back({previous->x, p.x, true});
                    addCause(result.faulted.back(), fault.gap);
                }
            }
            if (meets(p))
                run.push_back(&p);
            else
                endRun();
            previous = &p;
        }
        endRun();
        if (gap)
            result.faulted.push_back(*gap);
        return std::move(solutions);
    }

private:
    bool meets(const ScanPoint& p) const {
        return std::abs(*p.figure - result.target) <= tolerance;
    }

    void gapAt(const ScanPoint& p) {
        if (!gap)
            gap = FaultedStretch{p.x, p.x, false};
        gap->to = p.x;
        addCause(*gap, p.gap);
    }

    // Neighbours that each meet the target are one solution: the one nearest the study's own
    // value, which is that value itself where it lies among them.
    void endRun() {
        if (run.empty())
            return;
        const ScanPoint* nearest = *std::min_element(
            run.begin(), run.end(), [this](const ScanPoint* a, const ScanPoint* b) {
                return std::abs(a->x - own) < std::abs(b->x - own);
            });
        solutions.push_back({nearest->x, *nearest->figure});
        if (run.size() > 1)
            result.held.push_back({run.front()->x, run.back()->x});
        run.clear();
    }

    FigureOfInput& figureOf;
    GoalSeekResult& result;
    double own;
    double tolerance;
    std::vector<GoalSolution> solutions;
    const ScanPoint* previous = nullptr; // the last point with a figure
    std::optional<FaultedStretch> gap;   // the points without one since it
    std::vector<const ScanPoint*> run;   // the last points that each meet the target
};

} // namespace

GoalSeekResult goalSeek(const Study& study, const GoalSeekRequest& request,
                        std::string_view fileName) {
    checkSolverKey(request.input.key);
    const std::string figure(kSensitivityFigures[request.target.figure]);
    if (!std::isfinite(request.target.value))
        throw std::invalid_argument("the target of " + figure + " must be a finite number, not " +
                                    number(request.target.value));
    GoalSeekResult result;
    result.key = request.input.key;
    result.figure = request.target.figure;
    result.target = request.target.value;
    result.range = solverRange(study, request.input, request.check, fileName);

    FigureOfInput figureOf(study, request);
    const double target = request.target.value;
    const std::vector<ScanPoint> scanned = scan(figureOf, result.range);
    std::vector<ScanPoint> points = scanned;
    merge(points, extremaOf(figureOf, scanned, target, true));
    const auto [lowest, highest] = extremesOf(points);
    const double scale =
        target != 0 ? std::abs(target) : std::max(std::abs(lowest), std::abs(highest));
    const double tolerance = kGoalSeekTolerance * (std::isnan(scale) ? 0 : scale);
    const double own = study.numbers.find(request.input.key)->second;
    if (mayMeetAt(points, own, target, tolerance))
        merge(points, {figureOf.at(own)});

    std::vector<GoalSolution> solutions = Walk(figureOf, result, own, tolerance).over(points);
    // Without a solution the figure's extremes are told: every peak and trough among them.
    if (solutions.empty())
        merge(points, extremaOf(figureOf, scanned, target, false));
    std::tie(result.lowest, result.highest) = extremesOf(points);
    result.evaluations = figureOf.evaluations();
    if (solutions.empty())
        return result;
    const auto nearest =
        std::min_element(solutions.begin(), solutions.end(), [own](const auto& a, const auto& b) {
            return std::abs(a.value - own) < std::abs(b.value - own);
        });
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

namespace {

// "the checks refuse the study", "the model faults", "S has no value", or two or three of them.
std::string causesOf(const FaultedStretch& f, const std::string& figure) {
    std::string causes;
    const auto add = [&causes](bool happened, const std::string& cause) {
        if (happened)
            causes += (causes.empty() ? "" : " or ") + cause;
    };
    add(f.refused, "the checks refuse the study");
    add(f.faulted, "the model faults");
    add(f.noValue, figure + " has no value");
    return causes;
}

std::string stretchText(const std::string& key, double from, double to) {
    return from == to ? key + " = " + number(from)
                      : key + " from " + number(from) + " to " + number(to);
}

} // namespace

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
                        " = " + number(result.target) + ": " + figure +
                        (std::isnan(result.lowest)
                             ? " has no value at any " + result.key + " tried"
                             : " lies from " + number(result.lowest) + " to " +
                                   number(result.highest) + " there") +
                        ", " + std::to_string(result.evaluations) + " evaluations");
    if (!result.otherSolutions.empty()) {
        std::string others;
        for (const GoalSolution& s : result.otherSolutions)
            others += (others.empty() ? "" : ", ") + number(s.value);
        lines.push_back("goal seek: " + std::to_string(result.otherSolutions.size() + 1) +
                        " solutions from " + range + "; the nearest to the study's own " +
                        result.key + " is taken, the others are " + result.key + " = " + others);
    }
    for (const InputRange& held : result.held)
        lines.push_back("goal seek: " + figure + " meets the target at every " + result.key +
                        " tried from " + number(held.low) + " to " + number(held.high));
    for (const FaultedStretch& f : result.faulted)
        lines.push_back("goal seek: " + causesOf(f, figure) + " at " +
                        stretchText(result.key, f.from, f.to) +
                        (f.crossed ? ", where " + figure + " crosses the target" : ""));
    return lines;
}
