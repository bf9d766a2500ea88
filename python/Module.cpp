/*
 * Builds the extension module when Python first imports it. The module body hands the one module
 * object to each add function in turn, and each binds its own classes or functions to it. Only the
 * list of number inputs is made here, from the table the study code supplies.
 */
#include "python/Errors.h"
#include "python/Evaluate.h"
#include "python/ResultBinding.h"
#include "python/SensitivityBinding.h"
#include "python/SolverBinding.h"
#include "python/StudyBinding.h"
#include "python/Table.h"
#include "python/UncertaintyBinding.h"

#include "study/NumberInputs.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

// Each call builds a new list of new dicts, so a caller that changes what it got does not affect
// the next call.
py::list inputList() {
    py::list inputs;
    for (const NumberInput& input : numberInputs())
        inputs.append(py::dict(py::arg("key") = std::string(input.key),
                               py::arg("meaning") = input.meaning,
                               py::arg("british_unit") = std::string(input.unit.british),
                               py::arg("metric_unit") = std::string(input.unit.metric),
                               py::arg("british_default") = input.britishDefault,
                               py::arg("metric_default") = input.metricDefault));
    return inputs;
}

} // namespace

// The name must match the extension's file name, for import looks for PyInit_orvan; the exception
// classes also carry it in their qualified names.
PYBIND11_MODULE(orvan, module) {
    module.doc() = R"(Orvan Analysis from Python: the parametric cycle analysis of a two-spool
separate-exhaust turbofan, with the very numbers the window calculates.

    import orvan
    study = orvan.Study.load("examples/defaults.orvan")
    study.set(emo=0.7, lpt25=70)
    result = study.calculate()
    result.grid["S"]                  # K x L numpy array, result.grid.units["S"]
    result.to_csv("results.csv")      # the file orvan-study writes
    orvan.evaluate(study, mach=0.8, alpha=[0.5, 1, 1.5])["F/mo"]

Study         a study's inputs by study-file key; load, save, set, check, calculate
Result        design point, sweep and grid as numpy arrays; to_csv
Sensitivity   the design point's elasticities to each input (Study.sensitivity)
GoalSeekResult, OptimumResult  what Study.goal_seek and Study.optimise find
evaluate      the figures at operating points, numbers or broadcast arrays
inputs        every number input with its meaning, units and defaults
Error         base of StudyError, InvalidNumberError, FloatingPointFault,
              RangeRefusedError, each with the window's message)";
    module.attr("__version__") = ORVAN_VERSION;
    // Until this has run the exception class pointers are null and no translator is registered, so
    // it precedes whatever may raise them.
    addErrors(module);
    addTableClass(module);
    addResultClass(module);
    addStudyClass(module);
    addSensitivity(module);
    addSolvers(module);
    // evaluate takes a PythonStudy, and pybind11 writes a signature as the function is defined: a
    // class not yet bound would show there under its C++ name.
    addEvaluate(module);
    addUncertainty(module);
    module.def("inputs", &inputList,
               "Every number input of a study, in the order of a study file: its key, meaning, "
               "unit in British and metric units and the window's default in each.");
}
