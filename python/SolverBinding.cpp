#include "python/SolverBinding.h"

#include "io/GoalSeek.h"
#include "io/Optimise.h"
#include "io/Sensitivity.h"
#include "python/StudyBinding.h"

#include <pybind11/stl.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

StudyCheck studyCheck(bool check) {
    return check ? StudyCheck::Window : StudyCheck::ModelOnly;
}

py::dict figureDict(const SensitivityFigures& figures) {
    py::dict named;
    for (std::size_t q = 0; q < figures.size(); ++q)
        named[py::str(std::string(kSensitivityFigures[q]))] = figures[q];
    return named;
}

// An argument of the wrong kind is Python's TypeError or ValueError, not the command line's
// message type: the library's std::invalid_argument becomes ValueError.
template <class Parse> auto parsed(Parse parse, const std::string& text) {
    try {
        return parse(text);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(e.what());
    }
}

std::optional<InputRange> rangeOf(const std::string& key, const py::handle& range) {
    if (range.is_none())
        return std::nullopt;
    const auto ends = range.cast<std::pair<double, double>>();
    if (!(ends.first < ends.second))
        throw py::value_error("the range of '" + key + "' must run from a low end to a higher one");
    return InputRange{ends.first, ends.second};
}

// A result with the study it leads to, which Python takes on as an orvan.Study.
struct GoalSeekAnswer {
    GoalSeekResult result;
    std::optional<PythonStudy> study;
};

struct OptimumAnswer {
    OptimumResult result;
    PythonStudy study;
};

constexpr const char* kGoalSeekDoc = R"(What Study.goal_seek found.

status       "found", "no solution" or "several solutions"
value        the input's value (nan without a solution)
figure       the figure reached there
key, target  the input varied and the target
range        (low, high) the input was taken over
others       with several solutions the other values of the input, lowest first
lowest, highest  the figure's extremes over the scan
faulted      [(from, to, crossed)]: stretches of the scan the checks refused or
             where the model faulted; crossed: a solution lies inside
evaluations  of the design point
study        the study with the value in place (None without a solution)
figures      its 26 figures by name, as kSensitivityFigures names them
report       the lines orvan-study writes to standard error)";

constexpr const char* kOptimumDoc = R"(What Study.optimise found.

status       "found" or "infeasible" (no point keeps every limit: the closest)
inputs       {key: value} at the optimum or the closest point
ranges       {key: (low, high)} the inputs were taken over
figures      the 26 figures there by name
objective    the figure made least or greatest, and its value: figures[name]
active       the limits held exactly (within 1e-6 of their bounds), as texts
conflicting  with "infeasible" the limits violated or held exactly at the
             closest point, as texts
history      the objective at each evaluation of the winning start (numpy-ready
             list; the summed relative violation with "infeasible")
evaluations  of the design point, over every start
capped       the winning start ended at its evaluation cap
study        the study with the inputs in place
report       the lines orvan-study writes to standard error)";

std::string statusName(GoalSeekStatus status) {
    switch (status) {
    case GoalSeekStatus::Found:
        return "found";
    case GoalSeekStatus::NoSolution:
        return "no solution";
    case GoalSeekStatus::SeveralSolutions:
        return "several solutions";
    }
    return {};
}

py::list limitTexts(const OptimumResult& r, const std::vector<std::size_t>& indices) {
    py::list texts;
    for (std::size_t j : indices)
        texts.append(limitText(r.limits[j]));
    return texts;
}

} // namespace

void addSolvers(py::module_& module) {
    py::class_<GoalSeekAnswer>(module, "GoalSeekResult", kGoalSeekDoc)
        .def_property_readonly("status",
                               [](const GoalSeekAnswer& a) { return statusName(a.result.status); })
        .def_property_readonly("key", [](const GoalSeekAnswer& a) { return a.result.key; })
        .def_property_readonly("target", [](const GoalSeekAnswer& a) { return a.result.target; })
        .def_property_readonly("value",
                               [](const GoalSeekAnswer& a) {
                                   return a.result.solution ? a.result.solution->value : NAN;
                               })
        .def_property_readonly("figure",
                               [](const GoalSeekAnswer& a) {
                                   return a.result.solution ? a.result.solution->figure : NAN;
                               })
        .def_property_readonly("range",
                               [](const GoalSeekAnswer& a) {
                                   return std::pair(a.result.range.low, a.result.range.high);
                               })
        .def_property_readonly("others",
                               [](const GoalSeekAnswer& a) {
                                   std::vector<double> values;
                                   for (const GoalSolution& s : a.result.otherSolutions)
                                       values.push_back(s.value);
                                   return values;
                               })
        .def_property_readonly("lowest", [](const GoalSeekAnswer& a) { return a.result.lowest; })
        .def_property_readonly("highest", [](const GoalSeekAnswer& a) { return a.result.highest; })
        .def_property_readonly("faulted",
                               [](const GoalSeekAnswer& a) {
                                   py::list stretches;
                                   for (const FaultedStretch& f : a.result.faulted)
                                       stretches.append(py::make_tuple(f.from, f.to, f.crossed));
                                   return stretches;
                               })
        .def_property_readonly("evaluations",
                               [](const GoalSeekAnswer& a) { return a.result.evaluations; })
        .def_property_readonly("study", [](const GoalSeekAnswer& a) { return a.study; })
        .def_property_readonly("figures",
                               [](const GoalSeekAnswer& a) -> py::object {
                                   if (!a.study)
                                       return py::none();
                                   return figureDict(figuresAtDesignPoint(a.study->study));
                               })
        .def_property_readonly("report",
                               [](const GoalSeekAnswer& a) { return goalSeekReport(a.result); })
        .def("__repr__", [](const GoalSeekAnswer& a) {
            return "<orvan.GoalSeekResult: " + goalSeekReport(a.result).front() + ">";
        });

    py::class_<OptimumAnswer>(module, "OptimumResult", kOptimumDoc)
        .def_property_readonly("status",
                               [](const OptimumAnswer& a) {
                                   return a.result.status == OptimumStatus::Found ? "found"
                                                                                  : "infeasible";
                               })
        .def_property_readonly("inputs",
                               [](const OptimumAnswer& a) {
                                   py::dict inputs;
                                   for (std::size_t i = 0; i < a.result.inputs.size(); ++i)
                                       inputs[py::str(a.result.keys[i])] = a.result.inputs[i];
                                   return inputs;
                               })
        .def_property_readonly("ranges",
                               [](const OptimumAnswer& a) {
                                   py::dict ranges;
                                   for (std::size_t i = 0; i < a.result.keys.size(); ++i)
                                       ranges[py::str(a.result.keys[i])] = py::make_tuple(
                                           a.result.ranges[i].low, a.result.ranges[i].high);
                                   return ranges;
                               })
        .def_property_readonly("figures",
                               [](const OptimumAnswer& a) { return figureDict(a.result.figures); })
        .def_property_readonly("objective",
                               [](const OptimumAnswer& a) {
                                   return std::string(
                                       kSensitivityFigures[a.result.objective.figure]);
                               })
        .def_property_readonly(
            "active",
            [](const OptimumAnswer& a) { return limitTexts(a.result, a.result.activeLimits); })
        .def_property_readonly(
            "conflicting",
            [](const OptimumAnswer& a) { return limitTexts(a.result, a.result.conflictingLimits); })
        .def_property_readonly("history", [](const OptimumAnswer& a) { return a.result.history; })
        .def_property_readonly("evaluations",
                               [](const OptimumAnswer& a) { return a.result.evaluations; })
        .def_property_readonly("capped", [](const OptimumAnswer& a) { return a.result.capped; })
        .def_property_readonly("study", [](const OptimumAnswer& a) { return a.study; })
        .def_property_readonly("report",
                               [](const OptimumAnswer& a) { return optimumReport(a.result); })
        .def("__repr__", [](const OptimumAnswer& a) {
            return "<orvan.OptimumResult: " + optimumReport(a.result).front() + ">";
        });

    py::reinterpret_borrow<py::class_<PythonStudy>>(module.attr("Study"))
        .def(
            "goal_seek",
            [](const PythonStudy& self, const std::string& figure, double target,
               const std::string& vary, const py::object& range, bool check) {
                const StudyCheck rule = studyCheck(check);
                checkStudyInputs(self.study, self.name, rule);
                parsed(checkSolverKey, vary);
                const GoalSeekRequest request{
                    {parsed(figureIndexOf, figure), target}, {vary, rangeOf(vary, range)}, rule};
                GoalSeekAnswer answer{goalSeek(self.study, request, self.name), std::nullopt};
                if (const std::optional<Study> solved = solvedStudy(self.study, answer.result))
                    answer.study = PythonStudy{*solved, self.name};
                return answer;
            },
            py::arg("figure"), py::arg("target"), py::arg("vary") = "ealpha", py::kw_only(),
            py::arg("range") = py::none(), py::arg("check").noconvert() = true,
            R"(The value of one input at which a figure of the design point reaches `target`.

figure is a name of orvan.Sensitivity.figures ("F/mo", "S", "M19", "πcl", ...);
vary any input that enters them (orvan-study --help, --vary, lists them and
their default ranges); range=(low, high) narrows or, with check=False, widens
the window's. The study passes its checks first (orvan.StudyError). Returns an
orvan.GoalSeekResult (help() tells its members), the numbers of
orvan-study --goal "FIGURE=TARGET" --vary KEY bit for bit.

    r = study.goal_seek("F/mo", 35)              # vary the bypass ratio
    r.value, r.study.calculate().design["πf"])")
        .def(
            "optimise",
            [](const PythonStudy& self, std::optional<std::string> minimise,
               std::optional<std::string> maximise, const py::dict& free,
               const std::vector<std::string>& limits, bool check) {
                if (minimise.has_value() == maximise.has_value())
                    throw py::value_error("give one of minimise= and maximise=, a figure's name");
                const StudyCheck rule = studyCheck(check);
                checkStudyInputs(self.study, self.name, rule);
                OptimumRequest request{
                    {parsed(figureIndexOf, minimise ? *minimise : *maximise), !minimise},
                    {},
                    {},
                    rule};
                for (const auto& [key, range] : free) {
                    const std::string name = py::str(key);
                    parsed(checkSolverKey, name);
                    request.free.push_back({name, rangeOf(name, range)});
                }
                for (const std::string& limit : limits)
                    request.limits.push_back(parsed(parseFigureLimit, limit));
                OptimumResult result;
                try {
                    result = optimise(self.study, request, self.name);
                } catch (const std::invalid_argument& e) {
                    throw py::value_error(e.what());
                }
                PythonStudy study{optimisedStudy(self.study, result), self.name};
                return OptimumAnswer{std::move(result), std::move(study)};
            },
            py::kw_only(), py::arg("minimise") = py::none(), py::arg("maximise") = py::none(),
            py::arg("free"), py::arg("limits") = std::vector<std::string>{},
            py::arg("check").noconvert() = true,
            R"(The inputs in `free` that make a figure least (minimise=) or greatest
(maximise=) while every limit holds.

free is {key: (low, high) or None} for one to three inputs (None: the default
range, as for goal_seek); limits texts "FIGURE>=VALUE" or "FIGURE<=VALUE".
The study passes its checks first (orvan.StudyError). Returns an
orvan.OptimumResult (help() tells its members), the numbers of orvan-study
--optimise "min FIGURE" --free KEY=LOW:HIGH --limit ... bit for bit.

    r = study.optimise(minimise="S", free={"ealpha": None, "lpt13": (20, 40)},
                       limits=["F/mo>=30", "M19<=1"])
    r.inputs, r.figures["S"], r.active)");
}
