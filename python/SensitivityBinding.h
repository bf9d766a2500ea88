#pragma once

#include <pybind11/pybind11.h>

// orvan.Sensitivity and orvan.Study.sensitivity; after addStudyClass.
void addSensitivity(pybind11::module_& module);
