#pragma once

#include <pybind11/pybind11.h>

#include <string>

struct PythonResult;

// Result.to_frame: one of the result's tables as a pandas DataFrame, pandas imported only here.
pybind11::object resultFrame(const PythonResult& result, const std::string& output);
