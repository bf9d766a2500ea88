#include "python/ResultFrame.h"

#include "python/ResultBinding.h"
#include "python/Table.h"

#include <pybind11/numpy.h>

namespace py = pybind11;

namespace {

// pandas is no dependency of the module: a script that never asks for a frame runs without it.
py::module_ pandas() {
    try {
        return py::module_::import("pandas");
    } catch (py::error_already_set& missing) {
        if (!missing.matches(PyExc_ImportError))
            throw;
        py::raise_from(missing, PyExc_ImportError,
                       "Result.to_frame needs pandas, which is not installed (Debian: apt-get "
                       "install python3-pandas); the arrays of result.grid and result.sweep need "
                       "numpy alone.");
        throw py::error_already_set();
    }
}

// One row per point, in the order of the CSV's records, one column per array of the table
// flattened row by row; the frame owns copies, so it may be changed, and keeps the units in
// attrs["units"].
py::object pointsFrame(const py::module_& pandas, const Table& table) {
    py::dict columns;
    for (const auto& [name, values] : table.columns)
        columns[name] = py::reinterpret_borrow<py::array>(values).attr("ravel")();
    py::object frame = pandas.attr("DataFrame")(columns, py::arg("copy") = true);
    frame.attr("attrs")["units"] = py::dict(table.units);
    return frame;
}

// The design point as the CSV's records: one row per symbol, its value and its unit.
py::object designFrame(const py::module_& pandas, const Table& design) {
    py::list values, units;
    for (const auto& [symbol, value] : design.columns) {
        values.append(value);
        units.append(design.units[symbol]);
    }
    py::dict columns;
    columns["Value"] = values;
    columns["Unit"] = units;
    py::object index = pandas.attr("Index")(py::list(design.columns), py::arg("name") = "Symbol");
    return pandas.attr("DataFrame")(columns, py::arg("index") = index);
}

} // namespace

py::object resultFrame(const PythonResult& result, const std::string& output) {
    if (output != "grid" && output != "sweep" && output != "design")
        throw py::value_error("output must be grid, sweep or design, not '" + output + "'.");
    const py::module_ module = pandas();
    if (output == "design")
        return designFrame(module, result.design.cast<const Table&>());
    return pointsFrame(module,
                       (output == "grid" ? result.grid : result.sweep).cast<const Table&>());
}
