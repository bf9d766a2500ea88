/*
 * Keeps a table as two Python dicts filled together under the same key, one for the figures and
 * one for the units. Captions are split into name and unit before they reach the dicts. The Python
 * class hands lookups, iteration and views on to the figures' dict, so its order is the order in
 * which names were first added.
 */
#include "python/Table.h"

namespace py = pybind11;

void Table::add(std::string_view name, std::string_view unit, py::object values) {
    const py::str key(std::string{name});
    columns[key] = std::move(values);
    units[key] = py::str(std::string{unit});
}

void Table::addCaptioned(std::string_view caption, py::object values) {
    // For "S   (lbm/lbf.hr)" open is 4: the name is first cut to "S   " and the unit runs from
    // index 5 up to the last ')'.
    const std::size_t open = caption.find('(');
    std::string_view name = caption.substr(0, open);
    // A name of blanks only makes find_last_not_of return npos, and npos + 1 wraps to 0, which
    // leaves an empty name.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    std::string_view unit;
    if (open != std::string_view::npos)
        unit = caption.substr(open + 1, caption.rfind(')') - open - 1);
    add(name, unit, std::move(values));
}

void addTableClass(py::module_& module) {
    py::class_<Table>(module, "Table",
                      R"(Named figures with their units, in the order of the CSV's columns.

A read-only mapping: table["S"], list(table), table.keys(), table.items();
table.units["S"] gives the unit ("lbm/lbf.hr"; "" for a ratio).)")
        .def(
            "__getitem__", [](const Table& self, py::str key) { return self.columns[key]; },
            "The figure or array of that name; KeyError for another.")
        .def(
            "__contains__",
            [](const Table& self, py::str key) { return self.columns.contains(key); },
            "Whether the table has that name.")
        .def(
            "__len__", [](const Table& self) { return self.columns.size(); }, "How many names.")
        .def(
            "__iter__", [](const Table& self) { return self.columns.attr("__iter__")(); },
            "The names, in the order of the CSV's columns.")
        .def(
            "keys", [](const Table& self) { return self.columns.attr("keys")(); },
            "The names, in the order of the CSV's columns.")
        .def(
            "values", [](const Table& self) { return self.columns.attr("values")(); },
            "The figures or arrays, in the order of the names.")
        .def(
            "items", [](const Table& self) { return self.columns.attr("items")(); },
            "(name, figures) pairs, in the order of the names.")
        .def_readonly("units", &Table::units, "The unit of each name; \"\" for a ratio.")
        .def(
            "__repr__",
            [](const Table& self) {
                // A Python list made from a dict holds its keys, so only the names are printed.
                return "<orvan.Table " + py::str(py::list(self.columns)).cast<std::string>() + ">";
            },
            "The names.");
}
