#include "analysis/Optimise.h"

#include "analysis/FigureProbe.h"
#include "engine/NumberText.h"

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

std::string number(double value) {
    return formatRoundTrip(value, ".");
}

// The free inputs' ranges, the request checked.
std::vector<InputRange> rangesOf(const Study& study, const OptimumRequest& request,
                                 std::string_view fileName) {
    for (const FigureLimit& limit : request.limits)
        if (!std::isfinite(limit.value))
            throw std::invalid_argument("the limit " + limitText(limit) +
                                        " must have a bound that is a finite number");
    if (request.free.empty() || request.free.size() > kMostFreeInputs)
        throw std::invalid_argument("an optimum frees one to " + std::to_string(kMostFreeInputs) +
                                    " inputs, not " + std::to_string(request.free.size()));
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
    const double scale = limit.value != 0 ? std::abs(limit.value) : 1;
    const double excess =
        limit.side == LimitSide::AtMost ? figure - limit.value : limit.value - figure;
    return std::isfinite(excess) ? excess / scale : 1;
}

double totalViolation(const std::vector<double>& violations) {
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

// Every evaluation in order: the objective's figure and the summed violation (NaN without a
// value), and whether it kept every limit.
struct SearchLog {
    std::vector<double> figures;
    std::vector<double> violations;
    std::vector<bool> keptLimits;
};

// The free inputs scaled to 0 to 1 over their ranges, evaluated once per point: COBYLA asks for
// the objective and the limits at each point in turn.
class ScaledProblem {
public:
    ScaledProblem(const Study& study, const OptimumRequest& request, std::vector<InputRange> ranges)
        : probe(study, request.check), request(request), ranges(std::move(ranges)) {
        for (const SolverInput& input : request.free)
            keys.push_back(input.key);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            own.push_back(std::clamp(study.numbers.find(keys[i])->second, this->ranges[i].low,
                                     this->ranges[i].high));
            ownScaled.push_back(scaled(i, own[i]));
        }
    }

    std::size_t dimension() const { return keys.size(); }
    std::size_t limitCount() const { return request.limits.size(); }

    double inputAt(std::size_t i, double u) const {
        // The ends are the ranges' own, and the study's value its own, not low + (high - low)
        // rounded.
        if (u <= 0)
            return ranges[i].low;
        if (u >= 1)
            return ranges[i].high;
        if (u == ownScaled[i])
            return own[i];
        return ranges[i].low + u * (ranges[i].high - ranges[i].low);
    }

    std::vector<double> inputsAt(const std::vector<double>& u) const {
        std::vector<double> x(u.size());
        for (std::size_t i = 0; i < u.size(); ++i)
            x[i] = inputAt(i, u[i]);
        return x;
    }

    double scaled(std::size_t i, double x) const {
        return std::clamp((x - ranges[i].low) / (ranges[i].high - ranges[i].low), 0.0, 1.0);
    }

    // The study's own values held within the ranges, scaled.
    const std::vector<double>& ownPoint() const { return ownScaled; }

    // The objective's scale: the size of its figure at `u` (the study's own point), 1 where that
    // is 0 or has no value. The evaluation there stands, for the search that starts from it.
    void scaleObjectiveAt(const std::vector<double>& u) {
        const double figure = at(u.data()).figure;
        objectiveScale = std::isfinite(figure) && figure != 0 ? std::abs(figure) : 1;
        last->objective = objectiveOf(*last);
    }

    // The evaluation at `u` (the first `dimension()` of `n` values), new or as last evaluated.
    const Evaluated& at(const double* u) {
        if (last && std::equal(u, u + dimension(), last->u.begin()))
            return *last;
        Evaluated e;
        e.u.assign(u, u + dimension());
        const std::vector<double> x = inputsAt(e.u);
        const std::optional<FigureEvaluation> evaluation = probe.at(keys, x);
        if (evaluation && std::isfinite(evaluation->figures[request.objective.figure])) {
            e.figures = evaluation->figures;
            e.figure = evaluation->figures[request.objective.figure];
            for (const FigureLimit& limit : request.limits)
                e.violations.push_back(violation(limit, evaluation->figures[limit.figure]));
        } else {
            e.figure = kNaN;
            e.violations.assign(limitCount(), 1.0);
        }
        e.objective = objectiveOf(e);
        log.figures.push_back(e.figure);
        log.violations.push_back(e.figures ? totalViolation(e.violations) : kNaN);
        log.keptLimits.push_back(e.figures && keepsAll(e.violations));
        last = std::move(e);
        return *last;
    }

    std::size_t evaluations() const { return probe.evaluations(); }
    SearchLog takeLog() { return std::move(log); }
    std::vector<std::string_view> keys;

private:
    double objectiveOf(const Evaluated& e) const {
        if (!e.figures)
            return kRefusedObjective;
        return (request.objective.highest ? -e.figure : e.figure) / objectiveScale;
    }

    FigureProbe probe;
    const OptimumRequest& request;
    std::vector<InputRange> ranges;
    std::vector<double> own, ownScaled;
    double objectiveScale = 1;
    std::optional<Evaluated> last;
    SearchLog log;
};

// What one start found: the best point that keeps every limit, and the point of least violation.
struct Run {
    std::optional<Evaluated> best;
    std::optional<Evaluated> closest;
    bool capped = false;
};

struct Search {
    ScaledProblem& problem;
    Run run;
    bool leastViolation; // minimise the summed violations over (u, slacks)

    // Every point COBYLA asks for counts, one it asks for again (the objective and then the
    // limits at one point, or a start where the search before ended) among them.
    const Evaluated& evaluate(const double* u) {
        const Evaluated& e = problem.at(u);
        const double total = totalViolation(e.violations);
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
    for (unsigned i = unsigned(search.problem.dimension()); i < n; ++i)
        sum += x[i];
    return sum;
}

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
        std::fill(upper.begin() + long(d), upper.end(), HUGE_VAL);
        const Evaluated& e = search.evaluate(start.data());
        for (std::size_t j = 0; j < m; ++j)
            x.push_back(std::max(e.violations[j], 0.0));
    }
    opt.set_lower_bounds(lower);
    opt.set_upper_bounds(upper);
    opt.set_min_objective(objectiveOf, &search);
    if (m > 0)
        opt.add_inequality_mconstraint(limitsOf, &search, std::vector<double>(m, 0.0));
    opt.set_xtol_rel(kOptimumInputTolerance);
    opt.set_xtol_abs(kOptimumInputTolerance);
    opt.set_maxeval(kMostEvaluationsPerStart);
    opt.set_initial_step(kInitialStep);
    double value = 0;
    try {
        search.run.capped = opt.optimize(x, value) == nlopt::MAXEVAL_REACHED;
    } catch (const nlopt::roundoff_limited&) {
        // The points seen stand: COBYLA stopped where rounding hid any further progress.
    }
    return std::move(search.run);
}

// The study's own values held within the ranges, the middle, all a quarter and all three
// quarters of the way, and for more than one input a quarter and three quarters by turns.
std::vector<std::vector<double>> startsOf(const ScaledProblem& problem) {
    const std::size_t d = problem.dimension();
    std::vector<std::vector<double>> starts{problem.ownPoint(), std::vector<double>(d, 0.5),
                                            std::vector<double>(d, 0.25),
                                            std::vector<double>(d, 0.75)};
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
    for (double& ui : u)
        ui = ui < kNearEnd ? 0 : ui > 1 - kNearEnd ? 1 : ui;
    if (u == point.u)
        return point;
    const Evaluated& atEnds = problem.at(u.data());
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
    const std::vector<std::vector<double>> starts = startsOf(problem);
    problem.scaleObjectiveAt(starts.front());

    std::optional<Run> answer;
    for (const std::vector<double>& start : starts) {
        Run run = runFrom(problem, start, false);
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
    std::optional<Evaluated> point;
    if (answer)
        point = result.status == OptimumStatus::Found ? heldAtEnds(problem, *answer->best)
                                                      : *answer->closest;
    result.evaluations = problem.evaluations();
    SearchLog log = problem.takeLog();
    result.history =
        std::move(result.status == OptimumStatus::Found ? log.figures : log.violations);
    result.historyKeepsLimits = std::move(log.keptLimits);
    if (!point) {
        result.status = OptimumStatus::NoValue;
        result.figures.fill(kNaN);
        return result;
    }
    result.inputs = problem.inputsAt(point->u);
    result.figures = *point->figures;
    result.capped = answer->capped;
    if (result.status == OptimumStatus::Found)
        result.activeLimits = limitsWhere(
            point->violations, [](double v) { return std::abs(v) <= kActiveLimitTolerance; });
    else
        result.conflictingLimits =
            limitsWhere(point->violations, [](double v) { return v > -kActiveLimitTolerance; });
    return result;
}

std::optional<Study> optimisedStudy(const Study& study, const OptimumResult& result) {
    if (result.status == OptimumStatus::NoValue)
        return std::nullopt;
    Study optimised = study;
    for (std::size_t i = 0; i < result.keys.size(); ++i)
        optimised.numbers.find(result.keys[i])->second = result.inputs[i];
    return optimised;
}

namespace {

std::string inputsText(const OptimumResult& result) {
    std::string inputs;
    for (std::size_t i = 0; i < result.keys.size(); ++i) {
        const double x = result.inputs[i];
        const InputRange& range = result.ranges[i];
        inputs += (inputs.empty() ? "" : ", ") + result.keys[i] + " = " + number(x) +
                  (x == range.low    ? " (its low end)"
                   : x == range.high ? " (its high end)"
                                     : "");
    }
    return inputs;
}

// "F/mo ≥ 30 (F/mo = 30.000001)". An active limit's figure past the bound (by no more than the
// limits' tolerance: a rounding the search cannot see) is given as the bound, held to that
// tolerance.
std::string limitFigureText(const FigureLimit& limit, double figure, bool active) {
    const std::string name(kSensitivityFigures[limit.figure]);
    if (active && !keepsLimit(limit, figure))
        return limitText(limit) + " (" + name + " = " + number(limit.value) +
               ", held to its tolerance of " + number(kLimitTolerance) + ")";
    return limitText(limit) + " (" + name + " = " + number(figure) + ")";
}

} // namespace

std::vector<std::string> optimumReport(const OptimumResult& result) {
    if (result.status == OptimumStatus::NoValue)
        return {"optimum: the checks refuse the study or the model has no answer at every point "
                "tried, " +
                std::to_string(result.evaluations) + " evaluations"};
    const bool found = result.status == OptimumStatus::Found;
    const std::string objective(kSensitivityFigures[result.objective.figure]);
    std::vector<std::string> lines{
        std::string(found ? "optimum: " : "optimum: no point keeps every limit; the closest: ") +
        inputsText(result) + " gives " + objective + " = " +
        number(result.figures[result.objective.figure]) + ", " +
        std::to_string(result.evaluations) + " evaluations" +
        (result.capped ? " (the search ended at its cap of evaluations)" : "")};
    const std::vector<std::size_t>& named = found ? result.activeLimits : result.conflictingLimits;
    std::string limits;
    for (std::size_t j : named) {
        const FigureLimit& limit = result.limits[j];
        limits += (limits.empty() ? "" : ", ") +
                  limitFigureText(limit, result.figures[limit.figure], found);
    }
    if (found)
        lines.push_back("optimum: active limits: " + (limits.empty() ? "none" : limits));
    else
        lines.push_back("optimum: the limits in conflict: " + limits);
    return lines;
}
