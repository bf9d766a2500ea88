/*
 * Finds the values of a few inputs that make one figure least or greatest while other figures keep
 * their limits. The inputs are scaled to 0 to 1 over their ranges and NLopt's COBYLA is run from
 * several starts, its callbacks reaching the study through one shared problem that remembers the
 * last evaluation. The answer is picked from points seen on the way, not from the optimiser's
 * return value. If no start finds a point within the limits, a second round over the same starts
 * looks for the point that violates them least.
 */
#include "io/Optimise.h"

#include "engine/NumberText.h"
#include "io/FigureProbe.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// COBYLA's first steps: a tenth of each range.
constexpr double kInitialStep = 0.1;

std::vector<InputRange> rangesOf(const Study& study, const OptimumRequest& request,
                                 std::string_view fileName) {
    if (request.free.empty() || request.free.size() > kMostFreeInputs)
        throw std::invalid_argument("an optimum frees one to " + std::to_string(kMostFreeInputs) +
                                    " inputs, not " + std::to_string(request.free.size()));
    // One key freed twice would give two scaled inputs that overwrite each other in the study.
    std::set<std::string> seen;
    std::vector<InputRange> ranges;
    for (const SolverInput& input : request.free) {
        checkSolverKey(input.key);
        if (!seen.insert(input.key).second)
            throw std::invalid_argument("'" + input.key + "' is freed twice");
        ranges.push_back(solverRange(study, input, request.check, fileName));
    }
    return ranges;
}

// Positive where the limit is violated, by a share of its bound.
double violation(const FigureLimit& limit, double figure) {
    // Dividing by the bound makes limits of different size comparable: for a figure of 55, at most
    // 50 gives 0.1 and at least 50 gives -0.1. A bound of 0 leaves the excess unscaled.
    const double scale = limit.value != 0 ? std::abs(limit.value) : 1;
    const double excess =
        limit.side == LimitSide::AtMost ? figure - limit.value : limit.value - figure;
    // An excess that is infinite or NaN counts as a violation of 1, so that COBYLA still gets a
    // finite number.
    return std::isfinite(excess) ? excess / scale : 1;
}

double totalViolation(const std::vector<double>& violations) {
    // Limits kept with room to spare count as 0 and cannot offset others: 0.2 and -0.5 sum to 0.2.
    double sum = 0;
    for (double v : violations)
        sum += std::max(v, 0.0);
    return sum;
}

bool keepsAll(const std::vector<double>& violations) {
    return std::all_of(violations.begin(), violations.end(),
                       [](double v) { return v <= kLimitTolerance; });
}

// One evaluation at scaled inputs u.
struct Evaluated {
    std::vector<double> u;
    std::vector<double> violations; // of each limit, scaled
    double objective;               // scaled, to be made least
    double figure;                  // the objective's own figure, NaN where refused
    std::optional<SensitivityFigures> figures;
};

// The free inputs scaled to 0 to 1 over their ranges, evaluated once per point: COBYLA asks for
// the objective and the limits at each point in turn.
class ScaledProblem {
public:
    ScaledProblem(const Study& study, const OptimumRequest& request, std::vector<InputRange> ranges)
        : probe(study, request.check), request(request), ranges(std::move(ranges)) {
        for (const SolverInput& input : request.free)
            keys.push_back(input.key);
    }

    std::size_t dimension() const { return keys.size(); }
    std::size_t limitCount() const { return request.limits.size(); }

    double inputAt(std::size_t i, double u) const {
        // The ends are the ranges' own, not low + (high - low) rounded.
        if (u <= 0)
            return ranges[i].low;
        if (u >= 1)
            return ranges[i].high;
        return ranges[i].low + u * (ranges[i].high - ranges[i].low);
    }

    std::vector<double> inputsAt(const std::vector<double>& u) const {
        std::vector<double> x(u.size());
        for (std::size_t i = 0; i < u.size(); ++i)
            x[i] = inputAt(i, u[i]);
        return x;
    }

    double scaled(std::size_t i, double x) const {
        // A value outside the range is moved to the nearer end: for a range of 2 to 6, 5 becomes
        // 0.75 and 8 becomes 1.
        return std::clamp((x - ranges[i].low) / (ranges[i].high - ranges[i].low), 0.0, 1.0);
    }

    void setObjectiveScale(double scale) { objectiveScale = scale; }

    // The evaluation at `u` (the first `dimension()` of `n` values), new or as last evaluated.
    const Evaluated& at(const double* u, bool& fresh) {
        // Just the inputs are compared, exactly and without the slacks that may follow them, so a
        // point that differs in its slacks alone costs no evaluation. The reference returned holds
        // until the next new point replaces `last`.
        fresh = !last || !std::equal(u, u + dimension(), last->u.begin());
        if (!fresh)
            return *last;
        Evaluated e;
        e.u.assign(u, u + dimension());
        const std::vector<double> x = inputsAt(e.u);
        const std::optional<FigureEvaluation> evaluation = probe.at(keys, x);
        if (evaluation && std::isfinite(evaluation->figures[request.objective.figure])) {
            e.figures = evaluation->figures;
            e.figure = evaluation->figures[request.objective.figure];
            // COBYLA minimises, so a figure to be made greatest changes sign: 210 at a scale of
            // 200 becomes -1.05.
            e.objective = (request.objective.highest ? -e.figure : e.figure) / objectiveScale;
            for (const FigureLimit& limit : request.limits)
                e.violations.push_back(violation(limit, evaluation->figures[limit.figure]));
        } else {
            // A point without a usable figure gets a fixed objective and a violation of 1 for each
            // limit instead of an exception, so the search can go on from it.
            e.figure = kNaN;
            e.objective = kRefusedObjective;
            e.violations.assign(limitCount(), 1.0);
        }
        last = std::move(e);
        return *last;
    }

    std::size_t evaluations() const { return probe.evaluations(); }
    // Views into the request's own strings: the request must outlive this object.
    std::vector<std::string_view> keys;

private:
    FigureProbe probe;
    const OptimumRequest& request;
    std::vector<InputRange> ranges;
    double objectiveScale = 1;
    std::optional<Evaluated> last;
};

// What one start found: the best point that keeps every limit, the point of least violation,
// and the search's course.
struct Run {
    std::optional<Evaluated> best;
    std::optional<Evaluated> closest;
    std::vector<double> history;
    bool capped = false;
};

struct Search {
    ScaledProblem& problem;
    Run run;
    bool leastViolation; // minimise the summed violations over (u, slacks)

    const Evaluated& evaluate(const double* u) {
        bool fresh = false;
        const Evaluated& e = problem.at(u, fresh);
        // The second request for a point, be it for the objective or the limits, is answered from
        // the last evaluation and must not enter the history twice.
        if (!fresh)
            return e;
        const double total = totalViolation(e.violations);
        // The history takes the unscaled figure, NaN where refused, or the summed violation in a
        // least-violation run.
        run.history.push_back(leastViolation ? total : e.figure);
        // The best point is tracked here because COBYLA may pass through points that break a
        // limit, and may end on one.
        if (e.figures && keepsAll(e.violations) && (!run.best || e.objective < run.best->objective))
            run.best = e;
        if (e.figures && (!run.closest || total < totalViolation(run.closest->violations)))
            run.closest = e;
        return e;
    }
};

double objectiveOf(unsigned n, const double* x, double*, void* data) {
    auto& search = *static_cast<Search*>(data);
    if (!search.leastViolation)
        return search.evaluate(x).objective;
    // The slacks follow the inputs; their sum is the violation to make least.
    double sum = 0;
    // This sum needs no evaluation of the study; it is limitsOf() that ties the slacks to the
    // violations.
    for (unsigned i = unsigned(search.problem.dimension()); i < n; ++i)
        sum += x[i];
    return sum;
}

// NLopt takes a limit as kept when its result is at most 0. In a least-violation run that means
// the slack is no smaller than the violation, so minimising the sum of the slacks presses each
// down towards its violation: a violation of 0.3 needs a slack of 0.3 or more.
void limitsOf(unsigned m, double* result, unsigned, const double* x, double*, void* data) {
    auto& search = *static_cast<Search*>(data);
    const Evaluated& e = search.evaluate(x);
    const std::size_t d = search.problem.dimension();
    for (unsigned j = 0; j < m; ++j)
        result[j] = e.violations[j] - (search.leastViolation ? x[d + j] : 0.0);
}

Run runFrom(ScaledProblem& problem, const std::vector<double>& start, bool leastViolation) {
    const std::size_t d = problem.dimension();
    const std::size_t m = problem.limitCount();
    const std::size_t n = leastViolation ? d + m : d;
    Search search{problem, {}, leastViolation};
    nlopt::opt opt(nlopt::LN_COBYLA, unsigned(n));
    std::vector<double> lower(n, 0.0), upper(n, 1.0);
    std::vector<double> x(start);
    if (leastViolation) {
        // Slacks are bounded below by 0 like the inputs but have no upper bound, as a violation
        // can exceed 1.
        std::fill(upper.begin() + long(d), upper.end(), HUGE_VAL);
        const Evaluated& e = search.evaluate(start.data());
        // Each slack starts just large enough to cover its violation, so the run begins with its
        // limits kept: violations of 0.3 and -0.1 give slacks of 0.3 and 0.
        for (std::size_t j = 0; j < m; ++j)
            x.push_back(std::max(e.violations[j], 0.0));
    }
    opt.set_lower_bounds(lower);
    opt.set_upper_bounds(upper);
    opt.set_min_objective(objectiveOf, &search);
    if (m > 0)
        opt.add_inequality_mconstraint(limitsOf, &search, std::vector<double>(m, 0.0));
    // For the inputs these tolerances are shares of their ranges, as x holds scaled values.
    opt.set_xtol_rel(kOptimumInputTolerance);
    opt.set_xtol_abs(kOptimumInputTolerance);
    opt.set_maxeval(kMostEvaluationsPerStart);
    opt.set_initial_step(kInitialStep);
    double value = 0;
    try {
        // The final x and value are not read: what the run found has been gathered in search.run
        // by the callbacks.
        search.run.capped = opt.optimize(x, value) == nlopt::MAXEVAL_REACHED;
    } catch (const nlopt::roundoff_limited&) {
        // The points seen stand: COBYLA stopped where rounding hid any further progress.
    }
    return std::move(search.run);
}

// The study's own values held within the ranges, the middle, all a quarter and all three
// quarters of the way, and for more than one input a quarter and three quarters by turns.
std::vector<std::vector<double>> startsOf(const Study& study, const ScaledProblem& problem) {
    const std::size_t d = problem.dimension();
    std::vector<double> own(d);
    // The study's own point must stay the first start, as optimise() takes the front one for it.
    for (std::size_t i = 0; i < d; ++i)
        own[i] = problem.scaled(i, study.numbers.find(problem.keys[i])->second);
    std::vector<std::vector<double>> starts{own, std::vector<double>(d, 0.5),
                                            std::vector<double>(d, 0.25),
                                            std::vector<double>(d, 0.75)};
    // For one input the turns would repeat the quarter start; three inputs give 0.25, 0.75, 0.25.
    if (d > 1) {
        std::vector<double> turns(d);
        for (std::size_t i = 0; i < d; ++i)
            turns[i] = i % 2 == 0 ? 0.25 : 0.75;
        starts.push_back(turns);
    }
    return starts;
}

// COBYLA approaches an end of a range to within its tolerance: an input that close is tried at
// the end itself, kept where it keeps every limit and the objective is no worse.
Evaluated heldAtEnds(ScaledProblem& problem, const Evaluated& point) {
    constexpr double kNearEnd = 1e-8;
    std::vector<double> u = point.u;
    // 3e-9 becomes 0 and 0.999999995 becomes 1, which inputAt() turns into the range's exact ends.
    for (double& ui : u)
        ui = ui < kNearEnd ? 0 : ui > 1 - kNearEnd ? 1 : ui;
    if (u == point.u)
        return point;
    bool fresh = false;
    const Evaluated& atEnds = problem.at(u.data(), fresh);
    if (atEnds.figures && keepsAll(atEnds.violations) && atEnds.objective <= point.objective)
        return atEnds;
    return point;
}

std::vector<std::size_t> limitsWhere(const std::vector<double>& violations, auto holds) {
    std::vector<std::size_t> indices;
    for (std::size_t j = 0; j < violations.size(); ++j)
        if (holds(violations[j]))
            indices.push_back(j);
    return indices;
}

std::string number(double value) {
    return formatRoundTrip(value, ".");
}

} // namespace

OptimumResult optimise(const Study& study, const OptimumRequest& request,
                       std::string_view fileName) {
    OptimumResult result;
    result.objective = request.objective;
    result.limits = request.limits;
    result.ranges = rangesOf(study, request, fileName);
    for (const SolverInput& input : request.free)
        result.keys.push_back(input.key);

    ScaledProblem problem(study, request, result.ranges);
    const std::vector<std::vector<double>> starts = startsOf(study, problem);
    bool fresh = false;
    const double own = problem.at(starts.front().data(), fresh).figure;
    problem.setObjectiveScale(std::isfinite(own) && own != 0 ? std::abs(own) : 1);

    std::optional<Run> answer;
    for (const std::vector<double>& start : starts) {
        Run run = runFrom(problem, start, false);
        // On a tie the run of the earlier start stays.
        if (run.best && (!answer || run.best->objective < answer->best->objective))
            answer = std::move(run);
    }
    if (!answer) {
        result.status = OptimumStatus::Infeasible;
        for (const std::vector<double>& start : starts) {
            Run run = runFrom(problem, start, true);
            if (run.closest && (!answer || totalViolation(run.closest->violations) <
                                               totalViolation(answer->closest->violations)))
                answer = std::move(run);
        }
    }
    // No point gave figures at all. The inputs stay empty, which is how a reader of the result can
    // tell this from limits in conflict.
    if (!answer) {
        result.figures.fill(kNaN);
        result.evaluations = problem.evaluations();
        return result;
    }
    const Evaluated point = result.status == OptimumStatus::Found
                                ? heldAtEnds(problem, *answer->best)
                                : *answer->closest;
    // Counted after heldAtEnds(), which may evaluate one more point.
    result.evaluations = problem.evaluations();
    result.inputs = problem.inputsAt(point.u);
    result.figures = *point.figures;
    result.history = std::move(answer->history);
    result.capped = answer->capped;
    // Active limits are those whose figure sits on the bound, from either side. Conflicting ones
    // are those violated or just met, since a limit just met can also keep the point from moving.
    if (result.status == OptimumStatus::Found)
        result.activeLimits = limitsWhere(
            point.violations, [](double v) { return std::abs(v) <= kActiveLimitTolerance; });
    else
        result.conflictingLimits =
            limitsWhere(point.violations, [](double v) { return v > -kActiveLimitTolerance; });
    return result;
}

// Needs a result with inputs: one without any evaluated point has keys but no values to write.
Study optimisedStudy(const Study& study, const OptimumResult& result) {
    Study optimised = study;
    for (std::size_t i = 0; i < result.keys.size(); ++i)
        optimised.numbers.find(result.keys[i])->second = result.inputs[i];
    return optimised;
}

std::vector<std::string> optimumReport(const OptimumResult& result) {
    const bool found = result.status == OptimumStatus::Found;
    std::string inputs;
    for (std::size_t i = 0; i < result.keys.size(); ++i) {
        const double x = result.inputs[i];
        const InputRange& range = result.ranges[i];
        // Exact comparison works because inputAt() returns the range's own ends for 0 and 1.
        inputs += (inputs.empty() ? "" : ", ") + result.keys[i] + " = " + number(x) +
                  (x == range.low    ? " (its low end)"
                   : x == range.high ? " (its high end)"
                                     : "");
    }
    if (result.inputs.empty())
        return {"optimum: the checks refuse the study or the model faults at every point tried, " +
                std::to_string(result.evaluations) + " evaluations"};
    const std::string objective(kSensitivityFigures[result.objective.figure]);
    std::vector<std::string> lines{
        std::string(found ? "optimum: " : "optimum: no point keeps every limit; the closest: ") +
        inputs + " gives " + objective + " = " + number(result.figures[result.objective.figure]) +
        ", " + std::to_string(result.evaluations) + " evaluations" +
        (result.capped ? " (the search ended at its cap of evaluations)" : "")};
    const std::vector<std::size_t>& named = found ? result.activeLimits : result.conflictingLimits;
    std::string limits;
    for (std::size_t j : named) {
        const FigureLimit& limit = result.limits[j];
        limits += (limits.empty() ? "" : ", ") + limitText(limit) + " (" +
                  std::string(kSensitivityFigures[limit.figure]) + " = " +
                  number(result.figures[limit.figure]) + ")";
    }
    if (found)
        lines.push_back("optimum: active limits: " + (limits.empty() ? "none" : limits));
    else
        lines.push_back("optimum: the limits in conflict: " + limits);
    return lines;
}
