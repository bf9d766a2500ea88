/*
 * Adds goal_seek and optimise to orvan.Study, with the two classes their answers are returned as.
 * Both methods take the same path: check the study, turn the Python arguments into a request for
 * the library, with Python's own errors for bad ones, run the solver, and pair its result with the
 * study that the result leads to. The answer is kept whole in the Python object, and its
 * properties translate parts of it on each access. The Study class must be registered in the
 * module beforehand.
 */
#include "python/SolverBinding.h"

#include "analysis/GoalSeek.h"
#include "analysis/Optimise.h"
#include "analysis/Sensitivity.h"
#include "python/StudyBinding.h"

#include <pybind11/stl.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// Both solvers translate `check` here, and the one rule goes both to the check of the study and
// into the request, so the two cannot disagree.
StudyCheck studyCheck(bool check) {
    return check ? StudyCheck::Window : StudyCheck::ModelOnly;
}

// Values and names are matched by position alone: figures[q] gets the name kSensitivityFigures[q],
// so both must keep the same order. The dict keeps that order too, as Python dicts list their keys
// in the order of insertion.
py::dict figureDict(const SensitivityFigures& figures) {
    py::dict named;
    for (std::size_t q = 0; q < figures.size(); ++q)
        named[py::str(std::string(kSensitivityFigures[q]))] = figures[q];
    return named;
}

// An argument of the wrong kind is Python's TypeError or ValueError, not the command line's
// message type: the library's std::invalid_argument becomes ValueError.
template <class Parse> auto parsed(Parse parse, const std::string& text) {
    // Only std::invalid_argument is translated; any other exception leaves unchanged. The deduced
    // return type lets one wrapper serve parsers with different results, as well as calls made
    // only for their check.
    try {
        return parse(text);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(e.what());
    }
}

// A range as Python gives it: None, or a sequence of two numbers (a tuple, a list, a numpy
// array). Anything else is a TypeError naming `argument`; a range that is no range (ends that are
// not finite, a low end not below the high end) the library's ValueError.
std::optional<InputRange> rangeOf(const std::string& argument, const py::handle& range) {
    // An empty optional means that the caller gave no range, which is different from a range with
    // particular ends; the default is not filled in here.
    if (range.is_none())
        return std::nullopt;
    // A lambda, so that the message, and the repr of the argument in it, is made only when a range
    // is refused.
    const auto refused = [&] {
        return py::type_error(argument + " must be None or (low, high), two numbers, not " +
                              std::string(py::repr(range)));
    };
    // Text and bytes are sequences too, bytes of numbers.
    if (py::isinstance<py::str>(range) || py::isinstance<py::bytes>(range) ||
        py::isinstance(range, py::module_::import("builtins").attr("bytearray")) ||
        !py::isinstance<py::sequence>(range) || py::len(range) != 2)
        throw refused();
    // The cast itself checks nothing; it relies on the sequence test above. An error that the
    // object raises while an item is fetched is not caught here and reaches Python as it is.
    const auto sequence = py::reinterpret_borrow<py::sequence>(range);
    std::array<double, 2> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const py::object end = sequence[i];
        // Ends given as text are refused without an attempt to convert them: ("20", "40") is a
        // TypeError, while (20, 40) goes on and becomes 20.0 and 40.0.
        if (end.is_none() || py::isinstance<py::str>(end) || py::isinstance<py::bytes>(end))
            throw refused();
        try {
            ends[i] = end.cast<double>();
        } catch (const py::cast_error&) {
            // An end that cannot become a double, such as a row of a 2 x 2 array, gets the same
            // TypeError as a wrong length, so a script sees one message that names the argument
            // instead of pybind11's cast error.
            throw refused();
        }
    }
    // Neither order nor finiteness is tested here: (40, 20) leaves as low 40, high 20.
    return InputRange{ends[0], ends[1]};
}

// A result with the study it leads to, which Python takes on as an orvan.Study.
struct GoalSeekAnswer {
    GoalSeekResult result;
    std::optional<PythonStudy> study;
};

// Like GoalSeekAnswer, with the optimiser's result; an empty `study` becomes None in Python
// through the optional conversion of pybind11/stl.h.
struct OptimumAnswer {
    OptimumResult result;
    std::optional<PythonStudy> study;
};

// The number of the solvers' figures, as the results' help gives it.
const std::string kFigureCount = std::to_string(kSensitivityFigures.size());

// Strings at namespace scope are initialised in the order of their definitions within a file, so
// kFigureCount must stay above this text and the next one; moved below, it would be read before it
// is constructed.
const std::string kGoalSeekDoc = R"(What Study.goal_seek found.

status       "found", "no solution" or "several solutions"
value        the input's value (nan without a solution)
figure       the figure reached there
key, target  the input varied and the target
range        (low, high) the input was taken over
others       with several solutions the other values of the input, lowest first
lowest, highest  the figure's extremes over the scan and the peaks and troughs
             found between its values
held         [(from, to)]: stretches where the figure meets the target at every
             value tried, each one solution (the study's own value where inside)
faulted      [(from, to, crossed)]: stretches of the scan the checks refused, where
             the model faulted or the figure had no value; crossed: a solution
             lies inside
evaluations  of the design point
study        the study with the value in place (None without a solution)
figures      its )" + kFigureCount +
                                 R"( figures by name, as kSensitivityFigures names them
report       the lines orvan-study writes to standard error)";

const std::string kOptimumDoc = R"(What Study.optimise found.

status       "found", "infeasible" (no point keeps every limit: the closest) or
             "no value" (the checks refuse the study or the model has no answer at
             every point tried: inputs empty, figures nan, study None)
inputs       {key: value} at the optimum or the closest point
ranges       {key: (low, high)} the inputs were taken over
figures      the )" + kFigureCount +
                                R"( figures there by name
objective    the figure made least or greatest, and its value: figures[name]
active       the limits held exactly (within 1e-6 of their bounds), as texts
conflicting  with "infeasible" the limits violated or held exactly at the
             closest point, as texts
history      the objective at every evaluation, over every start in order
             (numpy-ready list, nan without a value; the summed relative
             violation with "infeasible")
history_keeps_limits  for each of history, whether that point kept every limit
evaluations  of the design point, over every start: len(history)
capped       the winning start ended at its evaluation cap
study        the study with the inputs in place (None with "no value")
report       the lines orvan-study writes to standard error)";

// These texts are what scripts compare `status` with and are repeated in the class's help, so a
// change must be made in both. The switch has no default, which lets a compiler warn when a new
// enumerator has no text.
std::string statusName(GoalSeekStatus status) {
    switch (status) {
    case GoalSeekStatus::Found:
        return "found";
    case GoalSeekStatus::NoSolution:
        return "no solution";
    case GoalSeekStatus::SeveralSolutions:
        return "several solutions";
    }
    // Reached only with a value that none of the cases names; the status is then an empty string.
    return {};
}

// Chosen by the type of the enumeration, so "found" is spelt in both overloads and has to stay the
// same in each.
std::string statusName(OptimumStatus status) {
    switch (status) {
    case OptimumStatus::Found:
        return "found";
    case OptimumStatus::Infeasible:
        return "infeasible";
    case OptimumStatus::NoValue:
        return "no value";
    }
    return {};
}

// `indices` are positions in r.limits, not limits themselves: {0, 2} gives the texts of the first
// and third limits, in that order. Each index must be below r.limits.size(), as the access is
// unchecked. No indices give an empty list, not None.
py::list limitTexts(const OptimumResult& r, const std::vector<std::size_t>& indices) {
    py::list texts;
    for (std::size_t j : indices)
        texts.append(limitText(r.limits[j]));
    return texts;
}

} // namespace

void addSolvers(py::module_& module) {
    // The result classes are registered before the methods that return them, so the signatures
    // pybind11 writes into the methods' help show the Python names instead of C++ type names.
    py::class_<GoalSeekAnswer>(module, "GoalSeekResult", kGoalSeekDoc.c_str())
        .def_property_readonly("status",
                               [](const GoalSeekAnswer& a) { return statusName(a.result.status); })
        .def_property_readonly("key", [](const GoalSeekAnswer& a) { return a.result.key; })
        .def_property_readonly("target", [](const GoalSeekAnswer& a) { return a.result.target; })
        .def_property_readonly("value",
                               [](const GoalSeekAnswer& a) {
                                   // Without a solution the property is still a float, so scripts
                                   // can put it in arrays; they have to test it with math.isnan or
                                   // look at `status`, since nan compares unequal even to itself.
                                   return a.result.solution ? a.result.solution->value : NAN;
                               })
        .def_property_readonly("figure",
                               [](const GoalSeekAnswer& a) {
                                   return a.result.solution ? a.result.solution->figure : NAN;
                               })
        .def_property_readonly("range",
                               [](const GoalSeekAnswer& a) {
                                   // The pair arrives in Python as a tuple (low, high), the same
                                   // form in which goal_seek accepts a range.
                                   return std::pair(a.result.range.low, a.result.range.high);
                               })
        .def_property_readonly("others",
                               [](const GoalSeekAnswer& a) {
                                   std::vector<double> values;
                                   // Only the inputs' values are passed on; the main solution is
                                   // not among them but in `value`.
                                   for (const GoalSolution& s : a.result.otherSolutions)
                                       values.push_back(s.value);
                                   return values;
                               })
        .def_property_readonly("lowest", [](const GoalSeekAnswer& a) { return a.result.lowest; })
        .def_property_readonly("highest", [](const GoalSeekAnswer& a) { return a.result.highest; })
        .def_property_readonly("held",
                               [](const GoalSeekAnswer& a) {
                                   py::list stretches;
                                   // Plain tuples, so Python needs no class of its own for
                                   // InputRange.
                                   for (const InputRange& held : a.result.held)
                                       stretches.append(py::make_tuple(held.low, held.high));
                                   return stretches;
                               })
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
                                   // The solver's answer holds no set of figures, so they are
                                   // calculated from the solved study at each access. A script
                                   // that needs several of them does better to keep the dict:
                                   // r.figures["S"] and r.figures["F/mo"] run the design point
                                   // twice. Without a study there is nothing to calculate, hence
                                   // None.
                                   if (!a.study)
                                       return py::none();
                                   return figureDict(figuresAtDesignPoint(a.study->study));
                               })
        .def_property_readonly("report",
                               [](const GoalSeekAnswer& a) { return goalSeekReport(a.result); })
        .def("__repr__", [](const GoalSeekAnswer& a) {
            // The first line of the report serves as the summary, so goalSeekReport must return at
            // least one line; front() on an empty one is undefined.
            return "<orvan.GoalSeekResult: " + goalSeekReport(a.result).front() + ">";
        });

    py::class_<OptimumAnswer>(module, "OptimumResult", kOptimumDoc.c_str())
        .def_property_readonly("status",
                               [](const OptimumAnswer& a) { return statusName(a.result.status); })
        .def_property_readonly("inputs",
                               [](const OptimumAnswer& a) {
                                   py::dict inputs;
                                   // Bounded by the inputs, not the keys: with "no value" the
                                   // inputs are empty, and a loop over the keys would then read
                                   // past their end. The result is an empty dict in that case.
                                   for (std::size_t i = 0; i < a.result.inputs.size(); ++i)
                                       inputs[py::str(a.result.keys[i])] = a.result.inputs[i];
                                   return inputs;
                               })
        .def_property_readonly("ranges",
                               [](const OptimumAnswer& a) {
                                   py::dict ranges;
                                   // Bounded by the keys, unlike `inputs`, so the ranges are still
                                   // listed when no values were found. `ranges` must hold one
                                   // entry per key, in the same order.
                                   for (std::size_t i = 0; i < a.result.keys.size(); ++i)
                                       ranges[py::str(a.result.keys[i])] = py::make_tuple(
                                           a.result.ranges[i].low, a.result.ranges[i].high);
                                   return ranges;
                               })
        .def_property_readonly("figures",
                               [](const OptimumAnswer& a) { return figureDict(a.result.figures); })
        .def_property_readonly("objective",
                               [](const OptimumAnswer& a) {
                                   // The objective is stored as an index into kSensitivityFigures;
                                   // the name returned here is also the key under which `figures`
                                   // holds its value.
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
        .def_property_readonly("history_keeps_limits",
                               [](const OptimumAnswer& a) { return a.result.historyKeepsLimits; })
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
                // The study is checked before the other arguments are looked at, so when both the
                // study and, say, `vary` are wrong, the study's error is the one raised.
                checkStudyInputs(self.study, self.name, rule);
                // Called for its exception alone: an unknown key becomes a ValueError here, before
                // the request is built, as the call to goalSeek is not wrapped in parsed.
                parsed(checkSolverKey, vary);
                // The members are filled by position: the goal as figure index and target, then
                // the key with its optional range, then the rule. Braced initialisers are
                // evaluated from left to right, so a wrong figure is reported before a wrong
                // range.
                const GoalSeekRequest request{
                    {parsed(figureIndexOf, figure), target}, {vary, rangeOf("range", range)}, rule};
                GoalSeekAnswer answer{goalSeek(self.study, request, self.name), std::nullopt};
                // The study can be built only from the finished result, so the answer starts
                // without one and keeps none if there is no solution. Otherwise the new study
                // takes the name of the one it came from.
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
the window's: two numbers (TypeError otherwise), finite, low below high
(ValueError otherwise, as for a target that is no finite number). The study
passes its checks first (orvan.StudyError). Returns an
orvan.GoalSeekResult (help() tells its members), the numbers of
orvan-study --goal "FIGURE=TARGET" --vary KEY bit for bit.

    r = study.goal_seek("F/mo", 35)              # vary the bypass ratio
    r.value, r.study.calculate().design["πf"])")
        .def(
            "optimise",
            [](const PythonStudy& self, std::optional<std::string> minimise,
               std::optional<std::string> maximise, const py::dict& free,
               const std::vector<std::string>& limits, bool check) {
                // Equal flags mean that both were given or neither; each is refused. With
                // minimise="S" alone the comparison is true == false, and the code goes on. The
                // request below relies on this: it reads *maximise whenever minimise is empty.
                if (minimise.has_value() == maximise.has_value())
                    throw py::value_error("give one of minimise= and maximise=, a figure's name");
                const StudyCheck rule = studyCheck(check);
                checkStudyInputs(self.study, self.name, rule);
                // The second member of the objective is the direction: !minimise is false when
                // minimise= was given and true when maximise= was. So maximise="F/mo" gives the
                // index of "F/mo" and true. The free inputs and the limits start empty and are
                // filled below.
                OptimumRequest request{
                    {parsed(figureIndexOf, minimise ? *minimise : *maximise), !minimise},
                    {},
                    {},
                    rule};
                for (const auto& [key, range] : free) {
                    // A key is taken by its str(), so a key of another type is not a TypeError: 5
                    // becomes "5" and is then judged by checkSolverKey like any other text.
                    const std::string name = py::str(key);
                    parsed(checkSolverKey, name);
                    // Inputs enter the request in the order of the Python dict. The argument name
                    // is built with the key, so a bad range is reported as, for example,
                    // free['ealpha'], which tells the entries apart.
                    request.free.push_back({name, rangeOf("free['" + name + "']", range)});
                }
                // The first limit that cannot be parsed ends the call. A bare string never gets
                // this far: pybind11 does not take a str for a vector, so limits="M19<=1" is a
                // TypeError and is not split into characters.
                for (const std::string& limit : limits)
                    request.limits.push_back(parsed(parseFigureLimit, limit));
                OptimumAnswer answer{optimise(self.study, request, self.name), std::nullopt};
                // As in goal_seek, the study follows from the finished result. With "infeasible"
                // it is the study at the closest point, so a script must look at `status` before
                // it takes r.study for one that keeps the limits; with "no value" it stays None.
                if (const std::optional<Study> optimised =
                        optimisedStudy(self.study, answer.result))
                    answer.study = PythonStudy{*optimised, self.name};
                return answer;
            },
            py::kw_only(), py::arg("minimise") = py::none(), py::arg("maximise") = py::none(),
            py::arg("free"), py::arg("limits") = std::vector<std::string>{},
            py::arg("check").noconvert() = true,
            R"(The inputs in `free` that make a figure least (minimise=) or greatest
(maximise=) while every limit holds.

free is {key: (low, high) or None} for one to three inputs (None: the default
range; a range as for goal_seek's); limits texts "FIGURE>=VALUE" or
"FIGURE<=VALUE".
The study passes its checks first (orvan.StudyError). Returns an
orvan.OptimumResult (help() tells its members), the numbers of orvan-study
--optimise "min FIGURE" --free KEY=LOW:HIGH --limit ... bit for bit.

    r = study.optimise(minimise="S", free={"ealpha": None, "lpt13": (20, 40)},
                       limits=["F/mo>=30", "M19<=1"])
    r.inputs, r.figures["S"], r.active)");
}
