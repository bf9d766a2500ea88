#pragma once

#include <pybind11/pybind11.h>

// orvan.evaluate: the grid's figures of a study at operating points given as scalars or arrays.
void addEvaluate(pybind11::module_& module);
