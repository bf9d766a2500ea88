/*
 * Calculates a study and offers its figures to Python as tables and arrays. calculateStudy fills a
 * new record, reads the mode and the point counts from it and its source, and copies the design
 * point, sweep, grid and axes out into Python objects. The result also keeps the record itself,
 * and to_csv writes from that record rather than from the arrays, so changing an array in a script
 * does not change the file.
 */
#include "python/ResultBinding.h"

#include "engine/Calculate.h"
#include "io/DesignPointFigures.h"
#include "io/FileReplace.h"
#include "io/ResultColumns.h"
#include "io/ResultExport.h"
#include "io/ResultOutput.h"
#include "python/StudyBinding.h"
#include "python/Table.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <vector>

namespace py = pybind11;

namespace {

// The names to_csv accepts, compared letter for letter; writeCsv tests against them before it asks
// for the selection.
constexpr std::array<std::string_view, 5> kOutputs{"all", "design", "sweep", "grid", "carpet"};

// The columns of a table as arrays of `shape`, row r of the table at flat index r of each.
Table arraysOf(const NumberTable& table, const std::vector<py::ssize_t>& shape) {
    // `data` holds pointers into the numpy buffers, not into the vector, so they stay valid when
    // `arrays` grows and moves its handles.
    std::vector<py::array_t<double>> arrays;
    std::vector<double*> data;
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        arrays.emplace_back(shape);
        data.push_back(arrays.back().mutable_data());
    }
    // The table gives its figures row by row into this one buffer, and the loop spreads them over
    // the columns. Nothing checks the index, so `shape` must have room for `rowCount` elements.
    std::vector<double> cells(table.header.size());
    for (std::size_t r = 0; r < table.rowCount; ++r) {
        table.row(r, cells);
        for (std::size_t c = 0; c < cells.size(); ++c)
            data[c][r] = cells[c];
    }
    Table named;
    for (std::size_t c = 0; c < table.header.size(); ++c)
        named.addCaptioned(table.header[c], std::move(arrays[c]));
    return named;
}

// The grid's arrays, K x L, named by the CSV's captions: the coordinates of each point, then the
// matrices Calculate filled, copied a row at a time rather than a figure at a time.
Table gridOf(const AnalysisState& s, StudyMode mode, int k, int l) {
    // Only the header of this table is used. Its first two captions belong to the bypass ratio and
    // the Mach number, and the rest must follow the order of `kGridColumns`, as `captions[2 + q]`
    // relies on it.
    const std::vector<std::string> captions = gridTable(s, mode).header;
    const bool machAlongRows = mode == StudyMode::BypassRatio;
    py::array_t<double> alpha({k, l}), mach({k, l});
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < l; ++c) {
            // Element [1][2] takes alphaaxis[1] and moaxis[2]; in mode Alpha, where the Mach
            // number runs along the rows, it takes alphaaxis[2] and moaxis[1].
            alpha.mutable_at(r, c) = s.alphaaxis[machAlongRows ? c : r];
            mach.mutable_at(r, c) = s.moaxis[machAlongRows ? r : c];
        }
    Table grid;
    grid.addCaptioned(captions[0], std::move(alpha));
    grid.addCaptioned(captions[1], std::move(mach));
    for (std::size_t q = 0; q < kGridColumns.size(); ++q) {
        py::array_t<double> values({k, l});
        // A row of the matrix has its full fixed width while a row of the numpy array is `l` long,
        // so one copy of k * l figures would go wrong wherever the two differ. Each row is copied
        // from its own start.
        for (int r = 0; r < k; ++r)
            std::memcpy(values.mutable_data(r, 0), (s.*kGridColumns[q].values)[r],
                        sizeof(double) * l);
        grid.addCaptioned(captions[2 + q], std::move(values));
    }
    return grid;
}

Table designOf(const AnalysisState& s) {
    Table design;
    for (const DesignPointFigure& figure : kDesignPointFigures)
        design.add(figure.symbol, figure.unit.in(s.metric), py::float_(s.*figure.value));
    return design;
}

// Without a base object pybind11 copies the data, so the array holds the first `count` entries of
// the axis and does not point into the record.
py::array_t<double> axisOf(const AxisArray& axis, int count) {
    return py::array_t<double>(count, axis);
}

void writeCsv(const PythonResult& self, const std::string& path, const std::string& output) {
    if (std::find(kOutputs.begin(), kOutputs.end(), output) == kOutputs.end())
        throw py::value_error("output must be all, design, sweep, grid or carpet, not '" + output +
                              "'.");
    // This is tested ahead of any output, so a refused request leaves the file at `path`
    // untouched.
    if (output == "carpet" && self.mode != StudyMode::Both)
        throw py::value_error("The carpet is drawn for a study over both variables (mode Both).");
    // The whole text is made in memory first: a failure while writing the results comes before the
    // target file is touched.
    std::ostringstream text;
    writeResults({*self.state, self.mode}, resultSelection(output), ResultFormat::Csv, text);
    replaceFile(path, text.view());
}

} // namespace

// Runs no checks of its own on the inputs; Study.calculate applies them before it calls this.
PythonResult calculateStudy(const PythonStudy& study) {
    // Each result has a record of its own, shared as const, so a later change or calculation of
    // the study leaves earlier results and their to_csv as they were.
    auto state = std::make_shared<AnalysisState>();
    const TableInputSource source = studyInputSource(study.study);
    calculate(*state, source);
    PythonResult result{
        state, studyModeFromText(source.text(kModeKey)), source.text(kModeKey), {}, {}, {}, {}, {}};
    // An unknown mode gives a grid of 0 x 0 and empty axes instead of sizes read from the loop
    // counts.
    const bool evaluated = result.mode != StudyMode::Unknown;
    const int k = evaluated ? pointCount(state->loop1count) : 0;
    const int l = evaluated ? pointCount(state->loop2count) : 0;
    const NumberTable sweep = sweepTable(*state, result.mode);
    result.design = py::cast(designOf(*state));
    result.sweep = py::cast(arraysOf(sweep, {static_cast<py::ssize_t>(sweep.rowCount)}));
    result.grid = py::cast(gridOf(*state, result.mode, k, l));
    // With K = 3 and L = 5, mode Alpha gives 3 Mach numbers and 5 bypass ratios, the other modes 5
    // Mach numbers and 3 bypass ratios. This must agree with the orientation chosen in gridOf.
    const bool machAlongRows = result.mode == StudyMode::BypassRatio;
    result.mach = axisOf(state->moaxis, machAlongRows ? k : l);
    result.alpha = axisOf(state->alphaaxis, machAlongRows ? l : k);
    return result;
}

// No constructor is bound, so a script obtains a Result from Study.calculate and cannot make an
// empty one.
void addResultClass(py::module_& module) {
    py::class_<PythonResult>(
        module, "Result",
        R"(The results of a calculated study, with the very doubles the window shows.

design  the sixteen design-point figures by symbol (design["a0"]), with units
sweep   the sweep behind the result tables: 1-D arrays by the names of the CSV's
        columns (Alpha, Mo, F/mo, Fc/mc, Ff/mf, M9, M19, f, S); empty in mode Both
grid    K x L arrays of the grid by the names of the CSV's columns (Alpha, Mo,
        F/mo, Fc/mc, Ff/mf, M9, M19, f, S, Etta_p, Etta_t, Etta_o)
mach, alpha  the grid's axes: in modes Mo and Both grid[q][k, l] is at
        alpha[k], mach[l]; in mode Alpha at mach[k], alpha[l]

Each of design, sweep and grid has .units, the unit of each name.)")
        .def_readonly("design", &PythonResult::design, "The design-point figures (an orvan.Table).")
        .def_readonly("sweep", &PythonResult::sweep, "The sweep's arrays (an orvan.Table).")
        .def_readonly("grid", &PythonResult::grid, "The grid's K x L arrays (an orvan.Table).")
        .def_readonly("mach", &PythonResult::mach, "The grid's Mach numbers.")
        .def_readonly("alpha", &PythonResult::alpha, "The grid's bypass ratios.")
        .def_readonly("mode", &PythonResult::modeText,
                      "The study mode that was calculated: \"Mo\", \"Alpha\" or \"Both\".")
        .def_property_readonly(
            "metric", [](const PythonResult& self) { return self.state->metric; },
            "True when the figures are in metric units.")
        .def("to_csv", &writeCsv, py::arg("path"), py::arg("output") = "all",
             R"(Writes the results as CSV, byte for byte the file orvan-study writes.

output: "all" (design point, sweep and grid, as orvan-study writes by default),
"design", "sweep", "grid" or "carpet" (mode Both only), as orvan-study's
--output. Written as Study.save writes: through a temporary file renamed over
`path` (or over the file a link at `path` names), keeping that file's mode;
raises OSError for what is not a regular file.)")
        .def(
            "__repr__",
            [](const PythonResult& self) {
                // The Mach numbers are named first in every mode, so in modes Mo and Both the text
                // reads L x K, the reverse of the arrays' shape.
                return "<orvan.Result grid " + std::to_string(py::len(self.mach)) +
                       " Mach numbers x " + std::to_string(py::len(self.alpha)) + " bypass ratios>";
            },
            "The size of the grid.");
}
