#include "python/Evaluate.h"

#include "engine/Calculate.h"
#include "engine/FigureCatalogue.h"
#include "engine/StudyKernel.h"
#include "python/StudyBinding.h"
#include "python/Table.h"
#include "results/ResultColumns.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace py = pybind11;

namespace {

using Points = py::array_t<double, py::array::c_style | py::array::forcecast>;

constexpr std::size_t kPointsPerPass = kAxisCapacity * kAxisCapacity;

// One record for every call: the figures a study's points need are prepared afresh each time,
// and the grid matrices take the points a pass at a time. The interpreter lock is held
// throughout, so no two calls share it at once.
AnalysisState& scratchRecord() {
    static const auto record = std::make_unique<AnalysisState>();
    return *record;
}

std::string typeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

// `values` as a numpy array of real numbers. Numbers of numpy's own kinds pass as they are;
// Python objects (an array of dtype object) only when each is a real number, for numpy would
// turn None into NaN. Anything else raises TypeError naming the argument `name`.
py::array realNumbers(const py::object& values, const char* name) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::array array = numpy.attr("asarray")(values);
    const auto refuse = [name](const std::string& what) {
        return py::type_error(std::string(name) + " must hold real numbers only, not " + what);
    };
    switch (array.dtype().kind()) {
    case 'b':
    case 'i':
    case 'u':
    case 'f':
        return array;
    case 'O': {
        const py::object real = py::module_::import("numbers").attr("Real");
        for (const py::handle item : array.attr("flat"))
            if (!py::isinstance(item, real))
                throw refuse(typeName(item));
        return array.attr("astype")(numpy.attr("float64"));
    }
    default:
        throw refuse(array.ndim() == 0 ? typeName(values)
                                       : py::str(array.dtype().attr("name")).cast<std::string>());
    }
}

py::object evaluate(const PythonStudy& study, py::object mach, py::object alpha) {
    if (mach.is_none())
        mach = py::float_(study.study.numbers.at("emo"));
    if (alpha.is_none())
        alpha = py::float_(study.study.numbers.at("ealpha"));
    const py::tuple broadcast = py::module_::import("numpy").attr("broadcast_arrays")(
        realNumbers(mach, "mach"), realNumbers(alpha, "alpha"));
    const Points m0 = Points::ensure(broadcast[0]);
    const Points bypass = Points::ensure(broadcast[1]);
    if (!m0 || !bypass)
        throw py::error_already_set();
    const std::vector<py::ssize_t> shape(m0.shape(), m0.shape() + m0.ndim());
    const auto count = static_cast<std::size_t>(m0.size());

    AnalysisState& s = scratchRecord();
    prepareOperatingPoints(s, studyInputSource(study.study));
    std::array<py::array_t<double>, kGridColumns.size()> figures;
    for (auto& array : figures)
        array = py::array_t<double>(shape);
    for (std::size_t first = 0; first < count; first += kPointsPerPass) {
        const std::size_t points = std::min(kPointsPerPass, count - first);
        evaluateGridPoints(s, std::span(m0.data() + first, points),
                           std::span(bypass.data() + first, points));
        // Point i of a pass lies at flat index i of each matrix.
        for (std::size_t q = 0; q < kGridColumns.size(); ++q)
            std::memcpy(figures[q].mutable_data() + first, &(s.*kGridColumns[q].values)[0][0],
                        sizeof(double) * points);
    }

    Table table;
    for (std::size_t q = 0; q < kGridColumns.size(); ++q) {
        py::object values = std::move(figures[q]);
        if (shape.empty())
            values = py::float_(values.attr("item")());
        table.addCaptioned(kGridColumns[q].caption.in(s.metric), std::move(values));
    }
    return py::cast(std::move(table));
}

} // namespace

void addEvaluate(py::module_& module) {
    static const std::string doc =
        R"(The grid's figures of `study` at flight Mach numbers `mach` and bypass ratios `alpha`.

Each may be a real number or an array of them; they broadcast as numpy does
(mach[:, None] with alpha[None, :] gives a table of points), and anything else
(a text, None, a complex number, a date) raises TypeError naming the argument.
Either left out is the study's own (emo, ealpha). Returns an orvan.Table of
)" + keyList(kGridFigures) +
        R"(
with their units: floats for scalars, arrays of the broadcast shape otherwise;
each the very double Calculate stores for a grid point at the same Mach number
and bypass ratio. Only the study's inputs are read, not its ranges, and nothing
is checked but what Calculate checks: a fault raises orvan.FloatingPointFault
(orvan.InvalidNumberError for an input that is no number). The figures that
depend on the Mach number alone are computed once per Mach number, as
Calculate computes them.

    from scipy.optimize import minimize_scalar
    best = minimize_scalar(lambda a: orvan.evaluate(study, alpha=a)["S"],
                           bounds=(0.3, 2), method="bounded")
)";
    module.def("evaluate", &evaluate, py::arg("study"), py::arg("mach") = py::none(),
               py::arg("alpha") = py::none(), doc.c_str());
}
