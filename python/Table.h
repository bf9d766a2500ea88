#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

// Named figures or arrays with their units, in the order of the columns of the CSV: what
// orvan.Result and orvan.evaluate give. A read-only mapping with a `units` dict beside it.
struct Table {
    pybind11::dict columns;
    pybind11::dict units;

    void add(std::string_view name, std::string_view unit, pybind11::object values);
    // Adds a column under a caption of the CSV, "S   (lbm/lbf.hr)": the name before the
    // parenthesis, the unit within it ("" where there is none).
    void addCaptioned(std::string_view caption, pybind11::object values);
};

// orvan.Table.
void addTableClass(pybind11::module_& module);
