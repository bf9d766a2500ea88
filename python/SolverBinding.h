#pragma once

#include <pybind11/pybind11.h>

// orvan.Study.goal_seek and orvan.Study.optimise, with their result classes; after
// addStudyClass.
void addSolvers(pybind11::module_& module);
