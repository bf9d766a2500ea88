/*
 * Gives Python the sensitivity table as orvan.Sensitivity and adds the method Study.sensitivity
 * that produces one. The method checks the study, has the table calculated and returns it by
 * value, so the Python object owns the C++ table. The properties then read that one table: the
 * inputs x figures matrices are read-only numpy views into its cells, while the per-input and
 * per-figure properties build a new list or array at each access. Registration needs a class named
 * Study in the module already, because the method is attached to it.
 */
#include "python/SensitivityBinding.h"

#include "analysis/Sensitivity.h"
#include "analysis/SensitivityOutput.h"
#include "engine/FigureCatalogue.h"
#include "python/StudyBinding.h"
#include "results/DesignPointFigures.h"
#include "study/StudyChecks.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// The numpy arrays view the table's cells in place, one member of each cell.
static_assert(sizeof(bool) == 1, "numpy's bool is one byte");

// Shows one member of an array of structs as a matrix: element [i, j] is that member of cells[i *
// figures + j], so the cells must lie row by row, one row per input. Passing `owner` as the base
// has two effects: pybind11 then wraps the pointer instead of copying the data, and the array
// keeps the Python object, and with it the table, alive.
template <class Value>
py::array cellView(const py::object& owner, const SensitivityTable& table,
                   Value SensitivityCell::*member) {
    const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(table.inputs.size()),
                                         static_cast<py::ssize_t>(kSensitivityFigures.size())};
    // Strides count bytes, not elements: the next column is one whole cell on, the next row one
    // cell per figure on. If a cell had 32 bytes and there were 20 figures, a row would take 640
    // bytes and [2, 1] would start 2 * 640 + 32 = 1312 bytes after [0, 0].
    const std::vector<py::ssize_t> strides{
        static_cast<py::ssize_t>(sizeof(SensitivityCell) * kSensitivityFigures.size()),
        static_cast<py::ssize_t>(sizeof(SensitivityCell))};
    // front() needs at least one cell, so the table must have at least one input.
    py::array_t<Value> view(shape, strides, &(table.cells.front().*member), owner);
    // With a base that is not itself an array pybind11 marks the view writeable; left so, an
    // assignment in a script would change the table that later reads of every property see.
    view.attr("setflags")(py::arg("write") = false);
    return view;
}

// Value comes first and is named by the caller, as it cannot be deduced from the arguments; it
// fixes the dtype. The array is a fresh one that owns its data, so unlike the views it may be
// written to without touching the table.
template <class Value, class Read>
py::array_t<Value> perInput(const SensitivityTable& table, Read read) {
    py::array_t<Value> values(static_cast<py::ssize_t>(table.inputs.size()));
    for (std::size_t i = 0; i < table.inputs.size(); ++i)
        values.mutable_at(i) = read(table.inputs[i]);
    return values;
}

// The conversion to std::string lets `read` return any text type that std::string can be built
// from; pybind11 then decodes it as UTF-8 into a Python str.
template <class Read> py::list inputTexts(const SensitivityTable& table, Read read) {
    py::list texts;
    for (const SensitivityInput& input : table.inputs)
        texts.append(std::string(read(input)));
    return texts;
}

// The cast yields a reference to the table inside the Python object, not a copy. cellView depends
// on that: its pointers must lead into the very object it names as owner.
const SensitivityTable& tableOf(const py::object& self) {
    return self.cast<const SensitivityTable&>();
}

// The class's help, with the figures' names from the catalogue.
std::string classDoc() {
    // The first and last symbols and the grid figures' names are read from the catalogue arrays,
    // so they follow a renaming there; the rest, the word "sixteen" included, is fixed text.
    return R"(The effect of a small change of each input on the design point's figures.

values[i, j] is the change of figure j in per cent per one per cent of input i
(the elasticity dF/dx * x/F), by central differences at a step of
cbrt(eps) * max(|x|, 1) (steps[i]), at least six significant digits; for an
input of 0 (per_unit[i]) per one unit of the input (kft, km, F, psia, ...):
dF/dx * 100/F. A figure of 0 has no relative change: nan.

inputs, captions  the inputs' keys ("epn") and window captions ("Pn"): the
                  constants, station values, flight condition and bypass
                  ratio that enter the figures, in the order of a study file
figures           the figures' names: the sixteen of the design point
                  (")" +
           std::string(kDesignPointFigures.front().symbol) + "\" ... \"" +
           std::string(kDesignPointFigures.back().symbol) +
           R"("), then at the study's emo and ealpha
                  )" +
           keyList(kGridFigures) +
           R"(
figure_values     the figures themselves; input_values the inputs
per_unit          bool per input, as above
sides             per input "both", or "above"/"below" where the study's
                  checks accept a change to one side only (an altitude of 0),
                  the differences then one-sided; "neither": all nan
kinks             bool, inputs x figures: a nozzle chokes within one step of
                  the input, values is nan there and below/above hold the
                  one-sided values (second order) of either side
below, above      the one-sided values at a kink; equal to values elsewhere

values, below, above and kinks view the result without copying, read-only.
The numbers are those of orvan-study --output sensitivity, bit for bit.)";
}

} // namespace

void addSensitivity(py::module_& module) {
    static const std::string doc = classDoc();
    // No constructor is bound, so orvan.Sensitivity() raises a TypeError in Python; an instance
    // comes from C++ code that returns one, as Study.sensitivity does.
    py::class_<SensitivityTable>(module, "Sensitivity", doc.c_str())
        .def_property_readonly(
            "values",
            [](const py::object& self) {
                // Takes the Python object rather than the table because the view needs an owner.
                // Thus study.sensitivity().values stays valid although the Sensitivity object
                // itself is bound to no name.
                return cellView(self, tableOf(self), &SensitivityCell::value);
            },
            "inputs x figures, float64: per cent per per cent, per unit where per_unit.")
        .def_property_readonly(
            "below",
            [](const py::object& self) {
                return cellView(self, tableOf(self), &SensitivityCell::below);
            },
            "inputs x figures: the one-sided values from below at a kink, values elsewhere.")
        .def_property_readonly(
            "above",
            [](const py::object& self) {
                return cellView(self, tableOf(self), &SensitivityCell::above);
            },
            "inputs x figures: the one-sided values from above at a kink, values elsewhere.")
        .def_property_readonly(
            "kinks",
            [](const py::object& self) {
                // The member is a bool, so the same template gives a numpy bool array: one byte is
                // read from each cell, still a whole cell apart.
                return cellView(self, tableOf(self), &SensitivityCell::kink);
            },
            "inputs x figures, bool: where a nozzle chokes within one step of the input.")
        .def_property_readonly(
            "inputs",
            [](const SensitivityTable& t) {
                return inputTexts(t, [](const SensitivityInput& i) { return i.key; });
            },
            "The inputs' keys, one per row.")
        .def_property_readonly(
            "captions",
            [](const SensitivityTable& t) {
                return inputTexts(t, [](const SensitivityInput& i) { return i.caption; });
            },
            "The inputs' captions in the window, one per row.")
        .def_property_readonly(
            "sides",
            [](const SensitivityTable& t) {
                return inputTexts(t, [](const SensitivityInput& i) { return sidesName(i.sides); });
            },
            "Per input: \"both\", \"above\", \"below\" or \"neither\".")
        .def_property_readonly(
            "per_unit",
            [](const SensitivityTable& t) {
                return perInput<bool>(t, [](const SensitivityInput& i) {
                    // True marks a row whose numbers must not be read as per cent per per cent.
                    return i.measure == SensitivityMeasure::PerUnit;
                });
            },
            "Per input: the row is per one unit of an input of 0, not per per cent.")
        .def_property_readonly(
            "steps",
            [](const SensitivityTable& t) {
                return perInput<double>(t, [](const SensitivityInput& i) { return i.step; });
            },
            "Per input: the step of the differences, in the input's unit.")
        .def_property_readonly(
            "input_values",
            [](const SensitivityTable& t) {
                return perInput<double>(t, [](const SensitivityInput& i) { return i.value; });
            },
            "Per input: its value in the study.")
        .def_property_readonly(
            "figures",
            [](const SensitivityTable&) {
                py::list names;
                // The names come from the constant array that also sets the views' column count,
                // so s.figures.index("S") is the column j to use in s.values[i, j].
                for (std::string_view name : kSensitivityFigures)
                    names.append(std::string(name));
                return names;
            },
            "The figures' names, one per column.")
        .def_property_readonly(
            "figure_values",
            [](const SensitivityTable& t) {
                // Without a base argument pybind11 copies the data, so this array is independent
                // of the table.
                return py::array_t<double>(static_cast<py::ssize_t>(t.figures.size()),
                                           t.figures.data());
            },
            "The figures at the study's design point, one per column.")
        .def("__repr__", [](const SensitivityTable& t) {
            return "<orvan.Sensitivity: " + std::to_string(t.inputs.size()) + " inputs x " +
                   std::to_string(kSensitivityFigures.size()) + " figures>";
        });

    // Borrows the existing type object as a py::class_ so that def can add a method to it; a
    // module without Study raises an AttributeError here, at import.
    py::reinterpret_borrow<py::class_<PythonStudy>>(module.attr("Study"))
        .def(
            "sensitivity",
            [](const PythonStudy& self, bool check) {
                // `check` is declared noconvert, so a value such as 0 or None is a TypeError
                // instead of passing for False.
                const StudyCheck rule = check ? StudyCheck::Window : StudyCheck::ModelOnly;
                // The study itself is checked first, under its own name; the same rule then goes
                // on to the calculation.
                checkStudyInputs(self.study, self.name, rule);
                return studySensitivity(self.study, rule);
            },
            py::kw_only(), py::arg("check").noconvert() = true,
            R"(The effect of a small change of each input on the design point's figures.

Returns an orvan.Sensitivity (help(orvan.Sensitivity) tells its arrays).

The study passes the checks first and is calculated as calculate() does, with
its errors (orvan.StudyError, ...; the window's checks are skipped with
check=False, for the study and for each changed input).

    s = study.sensitivity()
    s.values[s.inputs.index("epn"), s.figures.index("S")]   # % of S per % of Pn)");
}
