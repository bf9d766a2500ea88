#include "python/ResultBinding.h"

#include "engine/Calculate.h"
#include "engine/FigureCatalogue.h"
#include "engine/RecordParts.h"
#include "python/FilePath.h"
#include "python/ResultFrame.h"
#include "python/StudyBinding.h"
#include "python/Table.h"
#include "results/DesignPointFigures.h"
#include "results/ResultColumns.h"
#include "results/ResultExport.h"
#include "results/ResultOutput.h"
#include "study/FileReplace.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// The names to_csv accepts, compared letter for letter; writeCsv tests against them before it asks
// for the selection.
constexpr std::array<std::string_view, 5> kOutputs{"all", "design", "sweep", "grid", "carpet"};

constexpr py::ssize_t kDoubleSize = sizeof(double);
constexpr py::ssize_t kGridRowSize = kDoubleSize * kAxisCapacity;

// The record for the next calculation on this thread: one that no result holds any longer, or a
// new one. A record of 0.8 MB made afresh for each call is mapped, faulted in and zeroed each
// time, which costs more than the calculation; two are kept, so that a loop that replaces its
// result with the next one finds the result before the last one free.
std::shared_ptr<AnalysisState> workingRecord() {
    thread_local std::array<std::shared_ptr<AnalysisState>, 2> kept;
    thread_local std::size_t oldest = 0;
    for (const std::shared_ptr<AnalysisState>& record : kept)
        if (record && record.use_count() == 1) {
            // The matrices and the sweep arrays keep what the last calculation left, for Calculate
            // writes each of their cells that a result shows (the K x L grid points, the L sweep
            // points), and clearing their 0.8 MB would cost a third of the calculation.
            clearAllButResults(*record);
            return record;
        }
    kept[oldest] = std::make_shared<AnalysisState>();
    const std::shared_ptr<AnalysisState>& fresh = kept[oldest];
    oldest = (oldest + 1) % kept.size();
    return fresh;
}

// The owner of a result's arrays: a capsule holding the record, so that the arrays stay valid
// when the orvan.Result that gave them is gone.
py::capsule ownerOf(const std::shared_ptr<const AnalysisState>& state) {
    return py::capsule(new std::shared_ptr<const AnalysisState>(state), [](void* held) {
        delete static_cast<std::shared_ptr<const AnalysisState>*>(held);
    });
}

// An array over doubles of the record, without a copy. Read-only: the arrays of a result share
// its record (a grid's coordinates are its axes), so one written through would change the others
// and the CSV that to_csv writes.
py::array viewOf(const py::capsule& owner, const double* data, std::vector<py::ssize_t> shape,
                 std::vector<py::ssize_t> strides) {
    py::array view(py::dtype::of<double>(), std::move(shape), std::move(strides), data, owner);
    py::detail::array_proxy(view.ptr())->flags &= ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
    return view;
}

// The sweep's arrays, named by the CSV's captions, each point's coordinates first: the swept
// axis, and the bypass ratio or Mach number at which it is swept repeated (a stride of 0).
Table sweepOf(const AnalysisState& s, StudyMode mode, const py::capsule& owner) {
    const NumberTable table = sweepTable(s, mode);
    const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(table.rowCount)};
    const std::vector<py::ssize_t> along{kDoubleSize}, repeated{0};
    const bool overAlpha = mode == StudyMode::BypassRatio;
    Table sweep;
    sweep.addCaptioned(table.header[0], overAlpha ? viewOf(owner, s.alphaaxis, shape, along)
                                                  : viewOf(owner, &s.alpha, shape, repeated));
    sweep.addCaptioned(table.header[1], overAlpha ? viewOf(owner, &s.mo, shape, repeated)
                                                  : viewOf(owner, s.moaxis, shape, along));
    std::size_t c = 2;
    for (std::span<const ResultColumn> columns : kResultTables)
        for (const ResultColumn& column : columns.subspan(1))
            sweep.addCaptioned(table.header[c++], viewOf(owner, s.*column.values, shape, along));
    return sweep;
}

// The grid's arrays, K x L, named by the CSV's captions: the coordinates of each point, an axis
// repeated along the other (a stride of 0), then the matrices Calculate filled, K rows of L of
// their kAxisCapacity columns.
Table gridOf(const AnalysisState& s, StudyMode mode, int k, int l, const py::capsule& owner) {
    const std::vector<std::string> captions = gridTable(s, mode).header;
    const std::vector<py::ssize_t> shape{k, l};
    const std::vector<py::ssize_t> byRow{kDoubleSize, 0}, byColumn{0, kDoubleSize};
    const bool machAlongRows = mode == StudyMode::BypassRatio;
    Table grid;
    grid.addCaptioned(captions[0],
                      viewOf(owner, s.alphaaxis, shape, machAlongRows ? byColumn : byRow));
    grid.addCaptioned(captions[1],
                      viewOf(owner, s.moaxis, shape, machAlongRows ? byRow : byColumn));
    for (std::size_t q = 0; q < kGridColumns.size(); ++q)
        grid.addCaptioned(captions[2 + q], viewOf(owner, (s.*kGridColumns[q].values)[0], shape,
                                                  {kGridRowSize, kDoubleSize}));
    return grid;
}

Table designOf(const AnalysisState& s) {
    Table design;
    for (const DesignPointFigure& figure : kDesignPointFigures)
        design.add(figure.symbol, figure.unit.in(s.metric), py::float_(s.*figure.value));
    return design;
}

void writeCsv(const PythonResult& self, const py::object& path, const std::string& output) {
    const std::string file = filePath(path);
    if (std::find(kOutputs.begin(), kOutputs.end(), output) == kOutputs.end())
        throw py::value_error("output must be all, design, sweep, grid or carpet, not '" + output +
                              "'.");
    if (output == "carpet" && self.mode != StudyMode::Both)
        throw py::value_error("The carpet is drawn for a study over both variables (mode Both).");
    std::ostringstream text;
    writeResults({*self.state, self.mode}, resultSelection(output), ResultFormat::Csv, text);
    replaceFile(file, text.view());
}

} // namespace

PythonResult calculateStudy(const PythonStudy& study) {
    const std::shared_ptr<AnalysisState> state = workingRecord();
    const TableInputSource source = studyInputSource(study.study);
    calculate(*state, source);
    PythonResult result{
        state, studyModeFromText(source.text(kModeKey)), source.text(kModeKey), {}, {}, {}, {}, {}};
    const bool evaluated = result.mode != StudyMode::Unknown;
    const int k = evaluated ? pointCount(state->loop1count) : 0;
    const int l = evaluated ? pointCount(state->loop2count) : 0;
    const py::capsule owner = ownerOf(state);
    result.design = py::cast(designOf(*state));
    result.sweep = py::cast(sweepOf(*state, result.mode, owner));
    result.grid = py::cast(gridOf(*state, result.mode, k, l, owner));
    const bool machAlongRows = result.mode == StudyMode::BypassRatio;
    result.mach = viewOf(owner, state->moaxis, {machAlongRows ? k : l}, {kDoubleSize});
    result.alpha = viewOf(owner, state->alphaaxis, {machAlongRows ? l : k}, {kDoubleSize});
    return result;
}

void addResultClass(py::module_& module) {
    static const std::string doc =
        R"(The results of a calculated study, with the very doubles the window shows.

design  the sixteen design-point figures by symbol (design["a0"]), with units
sweep   the sweep behind the result tables: 1-D arrays by the names of the CSV's
        columns (Alpha, Mo, )" +
        keyList(kSweepFigures) + R"(); empty in mode Both
grid    K x L arrays of the grid by the names of the CSV's columns (Alpha, Mo,
        )" +
        keyList(kGridFigures) + R"()
mach, alpha  the grid's axes: in modes Mo and Both grid[q][k, l] is at
        alpha[k], mach[l]; in mode Alpha at mach[k], alpha[l]

Each of design, sweep and grid has .units, the unit of each name.)";
    static const std::string frameDoc =
        R"(The result as a pandas DataFrame, with the rows and columns of the CSV.

output: "grid" (one row per grid point in the order of the CSV's grid records,
loop-1 point outer, with the columns of result.grid: Alpha, Mo, )" +
        std::string(kGridFigures.front()->key) + ", ...,\n" +
        std::string(kGridFigures.back()->key) +
        R"(; frame.attrs["units"] the unit of each), "sweep" (one row per sweep
point with the columns of result.sweep; no rows in mode Both) or "design" (one
row per symbol, index "Symbol", columns Value and Unit). The frame holds copies
of the figures. pandas is imported on the first call; ImportError without it.)";
    py::class_<PythonResult>(module, "Result", doc.c_str())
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
`path` (a str, bytes or os.PathLike; or over the file a link at `path` names),
keeping that file's mode; raises OSError for what is not a regular file.)")
        .def("to_frame", &resultFrame, py::arg("output") = "grid", frameDoc.c_str())
        .def(
            "__repr__",
            [](const PythonResult& self) {
                return "<orvan.Result grid " + std::to_string(py::len(self.mach)) +
                       " Mach numbers x " + std::to_string(py::len(self.alpha)) + " bypass ratios>";
            },
            "The size of the grid.");
}
