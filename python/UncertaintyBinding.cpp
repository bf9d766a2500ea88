/*
 * Adds to orvan.Study the uncertainties of its inputs and the Monte Carlo run over them.
 * runMonteCarlo checks the study, copies it and calls runUncertainty with the interpreter
 * released; during the run the progress callback takes the interpreter back for a moment to look
 * for Ctrl+C, and stops the run through a shared flag. Once the interpreter is held again,
 * resultsDict lays the results out as NumPy arrays in dicts. Setting uncertainties follows the
 * pattern of Study.set: change a copy, check it, then move it in.
 */
#include "python/UncertaintyBinding.h"

#include "analysis/UncertaintyStudy.h"
#include "engine/FigureCatalogue.h"
#include "python/StudyBinding.h"
#include "study/StudyChecks.h"
#include "study/Uncertainties.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

using Array = py::array_t<double>;

// Goes over the inputs that can have an uncertainty, not over the entries the study holds, so
// those never set appear too, with what uncertaintyOf gives for them. The dict is made anew at
// each call, and changing it does not change the study.
py::dict uncertainties(const PythonStudy& self) {
    py::dict values;
    for (std::string_view key : kUncertainInputs)
        values[py::str(std::string(key))] = uncertaintyOf(self.study, key);
    return values;
}

// A real number; True and False, which Python counts as numbers, are none here.
double halfWidth(const std::string& key, const py::handle& value) {
    // A bool would cast to 1.0 or 0.0, so it is kept from the cast and goes straight to the error
    // below.
    if (!py::isinstance<py::bool_>(value) && !py::isinstance<py::str>(value)) {
        try {
            // A failed cast is caught and dropped on purpose, so that whatever is no number ends
            // in the one TypeError below, which names the key and the type given.
            return value.cast<double>();
        } catch (const py::cast_error&) {
        }
    }
    throw py::type_error("\"" + uncertaintyName(key) + "\" takes a number, not " +
                         Py_TYPE(value.ptr())->tp_name + ".");
}

// All or nothing, as Study.set: the study so changed passes the checks or stays as it was.
void setUncertainties(PythonStudy& self, const py::kwargs& values) {
    Study changed = self.study;
    for (const auto& [key, value] : values) {
        const std::string name = key.cast<std::string>();
        // Neither the key nor the range of the value is tested here; the copy takes them as they
        // come, and checkStudyWritable judges it before it replaces the study.
        changed.uncertainties[name] = halfWidth(name, value);
    }
    checkStudyWritable(changed, self.name);
    self.study = std::move(changed);
}

// Low, median, high is also the order bandArrays writes along its last axis, so a script can index
// both alike.
Array bandArray(const PercentileBand& band) {
    Array values(3);
    auto cells = values.mutable_unchecked<1>();
    cells(0) = band.low, cells(1) = band.median, cells(2) = band.high;
    return values;
}

// Each quantity's bands at the points as an array of `shape` + (3,).
py::dict bandArrays(const std::vector<QuantityBands>& quantities, std::vector<py::ssize_t> shape) {
    py::dict arrays;
    // `shape` is taken by value because it grows here by the axis of the three percentiles.
    shape.push_back(3);
    for (const QuantityBands& quantity : quantities) {
        Array values(shape);
        // The cells are filled in one run, which fits because a new array is laid out with its
        // last axis running fastest. With shape {2, 4} the array is 2 x 4 x 3, and band 5 fills
        // cells 15 to 17, that is [1][1]. The bands must come row by row, and as many as the
        // product of the given shape, since the pointer has no bounds check.
        double* cell = values.mutable_data();
        for (const PercentileBand& band : quantity.bands)
            *cell++ = band.low, *cell++ = band.median, *cell++ = band.high;
        arrays[py::str(std::string(quantity.name))] = std::move(values);
    }
    return arrays;
}

// Each quantity's share of the samples without a value at the points, as an array of `shape`.
py::dict shareArrays(const std::vector<QuantityBands>& quantities,
                     const std::vector<py::ssize_t>& shape) {
    py::dict arrays;
    for (const QuantityBands& quantity : quantities) {
        Array values(shape);
        // The copy runs to the end of withoutValue, so its length must be the product of `shape`;
        // the order is that of the bands.
        std::copy(quantity.withoutValue.begin(), quantity.withoutValue.end(),
                  values.mutable_data());
        arrays[py::str(std::string(quantity.name))] = std::move(values);
    }
    return arrays;
}

// The bypass ratio or Mach number of each grid point as a K x L array.
Array gridCoordinate(const UncertaintyResults& results, double PointCoordinates::*coordinate) {
    // The member pointer picks which coordinate to read, so one function serves both arrays.
    // gridPoints must hold gridRows times gridColumns points, row by row, for the cells to line up
    // with those of the grid's bands.
    Array values({static_cast<py::ssize_t>(results.gridRows),
                  static_cast<py::ssize_t>(results.gridColumns)});
    double* cell = values.mutable_data();
    for (const PointCoordinates& point : results.gridPoints)
        *cell++ = point.*coordinate;
    return values;
}

// Creates Python objects throughout, so the interpreter lock must be held.
py::dict resultsDict(const UncertaintyResults& results) {
    py::dict failures, samples, percentiles, withoutValue;
    // A Python dict keeps the order of insertion, so the reasons stay in the order of
    // results.failures.
    for (const SampleFailure& failure : results.failures)
        failures[py::str(failure.reason)] = failure.count;
    for (const FigureDistribution& figure : results.figures) {
        const py::str symbol(std::string(figure.symbol));
        // Without a base object the array copies the samples, so it stays valid after `results` is
        // gone.
        samples[symbol] =
            Array(static_cast<py::ssize_t>(figure.samples.size()), figure.samples.data());
        percentiles[symbol] = bandArray(figure.band);
        withoutValue[symbol] = figure.withoutValue;
    }
    const auto rows = static_cast<py::ssize_t>(results.gridRows);
    const auto columns = static_cast<py::ssize_t>(results.gridColumns);
    const auto sweepPoints = static_cast<py::ssize_t>(results.sweepPoints.size());
    return py::dict(py::arg("seed") = results.seed, py::arg("samples") = results.samples,
                    py::arg("succeeded") = results.succeeded, py::arg("failures") = failures,
                    py::arg("design") = samples, py::arg("design_percentiles") = percentiles,
                    py::arg("design_without_value") = withoutValue,
                    py::arg("grid") = bandArrays(results.grid, {rows, columns}),
                    py::arg("grid_without_value") = shareArrays(results.grid, {rows, columns}),
                    py::arg("grid_alpha") = gridCoordinate(results, &PointCoordinates::bypassRatio),
                    py::arg("grid_mach") = gridCoordinate(results, &PointCoordinates::machNumber),
                    py::arg("sweep") = bandArrays(results.sweep, {sweepPoints}),
                    py::arg("sweep_without_value") = shareArrays(results.sweep, {sweepPoints}));
}

py::dict runMonteCarlo(const PythonStudy& self, std::size_t samples, std::uint64_t seed,
                       unsigned threads, bool check) {
    // Comes before the test of the count, so a study that is refused raises StudyError even when n
    // is out of range as well.
    checkStudyInputs(self.study, self.name, check ? StudyCheck::Window : StudyCheck::ModelOnly);
    // A negative n does not get here: it does not convert to the unsigned parameter, and pybind11
    // raises TypeError.
    if (samples == 0 || samples > kMostUncertaintySamples)
        throw py::value_error("n must be from 1 to " + std::to_string(kMostUncertaintySamples) +
                              ", not " + std::to_string(samples) + ".");
    // The run reads its own copy: while the interpreter runs other threads, one of them may set
    // the study's inputs, which replaces what self.study holds.
    const Study study = self.study;
    // Atomic because the callback sets it while the run may read it on other threads. The options
    // hold only its address, so it must live until runUncertainty has returned.
    std::atomic<bool> cancel{false};
    UncertaintyOptions options;
    options.samples = samples;
    options.seed = seed;
    options.threads = threads;
    options.cancel = &cancel;
    // Ctrl+C stops the run: the interpreter's signals are looked at whenever progress is told.
    bool interrupted = false;
    options.progress = [&](double) {
        // The run goes on without the interpreter lock, so the callback must take it before it
        // touches Python. PyErr_CheckSignals runs signal handlers only on Python's main thread and
        // returns 0 elsewhere, so Ctrl+C is noticed when progress is told on that thread.
        const py::gil_scoped_acquire gil;
        if (PyErr_CheckSignals() != 0) {
            // The handler has raised, and its error stays pending in this thread; the flag records
            // that for after the run.
            interrupted = true;
            cancel = true;
        }
    };
    UncertaintyResults results;
    {
        // Lets other Python threads work during the run. The block ends before `results` is turned
        // into Python objects, and the lock is also taken back when runUncertainty throws.
        const py::gil_scoped_release released;
        results = runUncertainty(study, options);
    }
    if (interrupted)
        throw py::error_already_set();
    return resultsDict(results);
}

// The keys of the sampled figures beyond the result page's: the grid's quantities, or the others.
std::string sampledKeys(bool gridQuantities, std::string_view lastSeparator) {
    // An empty label marks a figure that is not among the result page's; of those,
    // `gridQuantities` chooses the ones with a grid or the ones without.
    std::vector<const Figure*> figures;
    for (const Figure* figure : kSampledFigures)
        if (figure->label.empty() && (figure->grid != nullptr) == gridQuantities)
            figures.push_back(figure);
    return keyList(figures, ", ", lastSeparator);
}

} // namespace

void addUncertainty(py::module_& module) {
    // Put together at run time so that the keys in the text come from the figure tables and follow
    // a change there. kSweepFigures must not be empty, as its first and last entries are read.
    static const std::string runDoc =
        R"(Monte Carlo of the uncertainty of the engine data: n samples, each with every
station value and constant drawn from its normal distribution (see
uncertainties), each calculated as calculate() does. The same seed gives the
same numbers as orvan-study --uncertainty N --seed S, with any number of
threads (0: every processor the process may use, and never more than they).
n is from 1 to 100000 (ValueError otherwise). The study passes the checks
first, as for calculate() (the window's skipped with check=False); the run
reads a copy of the study as it is at the call. Returns a dict:

seed, samples, succeeded  the run; percentiles are over the samples that succeeded
                    (calculated) and give the figure a value there
failures            {reason: count} of the samples that failed (drawn station data the
                    Engine data checks refuse, a fault of Calculate), most frequent first
design              {symbol: numpy array} of the design figures, one value per
                    sample that succeeded and gives it one: the result page's,
                    )" +
        sampledKeys(true, " and ") + R"( at the design point (emo, ealpha) and the
                    polytropic efficiencies )" +
        sampledKeys(false, ", ") + R"(
design_percentiles  {symbol: [2.5 %, 50 %, 97.5 %]} of each
design_without_value  {symbol: share} of the samples that succeeded without a value
                    (the square root of a negative number), 0 to 1
grid                {quantity: K x L x 3 array} of the 2.5, 50 and 97.5 % percentiles
grid_without_value  {quantity: K x L array} of the shares without a value
grid_alpha, grid_mach  K x L arrays of the grid's points
sweep               {quantity: L x 3 array}; )" +
        std::string(kSweepFigures.front()->key) + " ... " + std::string(kSweepFigures.back()->key) +
        R"(, none in mode Both
sweep_without_value  {quantity: L array}

Percentiles interpolate linearly between order statistics, as numpy.percentile
does by default. Ctrl+C stops the run (KeyboardInterrupt).)";
    // Borrows the class already registered, to add members to it; declaring PythonStudy to
    // pybind11 a second time would fail. Without addStudyClass before it, the lookup of "Study"
    // raises AttributeError.
    auto study = py::reinterpret_borrow<py::class_<PythonStudy>>(module.attr("Study"));
    study
        .def_property_readonly(
            "uncertainties", &uncertainties,
            R"(The uncertainty of every station value and constant, by key: the half-width
of the 95 % interval of a normal distribution, in psia and F for the station
values in both unit systems, in its own unit for a constant (egamac, egamat,
ecpc, ecpt, ehpr, eettab, epd, epn, epfn).
Those the study does not set have their defaults: ±0.5 % of a pressure, ±2 F
for a temperature, 0 for a constant.)")
        .def("set_uncertainties", &setUncertainties,
             R"(Sets uncertainties by key, all or nothing: study.set_uncertainties(lpt25=0.3,
ltt4=5). Each a finite number at or above 0 (orvan.StudyError otherwise), of
a station value or a constant; save() writes them into the study file.)")
        .def("uncertainty", &runMonteCarlo, py::arg("n") = kDefaultUncertaintySamples,
             py::arg("seed") = kDefaultUncertaintySeed, py::kw_only(), py::arg("threads") = 0,
             py::arg("check").noconvert() = true, runDoc.c_str());
}
