#pragma once

#include <pybind11/pybind11.h>

// The uncertainty of a study on orvan.Study: its uncertainties (uncertainties,
// set_uncertainties) and their Monte Carlo (uncertainty). Needs the class of addStudyClass.
void addUncertainty(pybind11::module_& module);
