#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

#include <pybind11/pybind11.h>

#include <memory>
#include <string>

struct PythonStudy;

// A calculated study: the record Calculate filled, and the mode it ran, from which the arrays
// are taken and the CSV is written.
struct PythonResult {
    std::shared_ptr<const AnalysisState> state;
    StudyMode mode;
    std::string modeText;
    pybind11::object design, sweep, grid, mach, alpha;
};

// Calculates a study as the window's Calculate does.
PythonResult calculateStudy(const PythonStudy& study);

// orvan.Result.
void addResultClass(pybind11::module_& module);
