#pragma once

#include "study/Study.h"

#include <pybind11/pybind11.h>

#include <string>

// A study as Python holds it: every input of the window by its study-file key, and the name its
// checks give in their messages (the file it was read from, or "study").
struct PythonStudy {
    Study study;
    std::string name = "study";
};

// orvan.Study.
void addStudyClass(pybind11::module_& module);
