#include "python/StudyBinding.h"

#include "engine/NumberText.h"
#include "io/FileReplace.h"
#include "io/NumberInputs.h"
#include "io/StudyChecks.h"
#include "io/StudyFile.h"
#include "io/StudyFileError.h"
#include "python/ResultBinding.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

constexpr std::string_view kEngineKey = "engine";

[[noreturn]] void unknownKey(std::string_view key) {
    throw py::key_error("'" + std::string(key) +
                        "' is no input of a study; orvan.inputs() lists the numbers, and "
                        "metric, cmbCond, chart1y, chart2y, chart3z and engine are the others.");
}

// A number input takes a number, or a text as typed in the window ('.' as the decimal
// separator), read as Calculate reads it.
double numberValue(const py::handle& value) {
    if (py::isinstance<py::str>(value))
        return parseFloatText(value.cast<std::string>(), ".");
    return value.cast<double>();
}

void setInput(PythonStudy& self, std::string_view key, const py::handle& value) {
    if (key == kEngineKey) {
        self.study.engine = value.cast<std::string>();
        return;
    }
    const StudyKey* studyKey = findStudyKey(key);
    if (!studyKey)
        unknownKey(key);
    switch (studyKey->kind) {
    case StudyValueKind::Switch:
        self.study.metric = value.cast<bool>();
        return;
    case StudyValueKind::Number:
        self.study.numbers[std::string(key)] = numberValue(value);
        return;
    case StudyValueKind::Choice: {
        // A box of the window holds one of its texts and nothing else.
        const std::string text = value.cast<std::string>();
        checkChoice(*studyKey, text, self.name);
        self.study.choices[std::string(key)] = text;
        return;
    }
    }
}

void setInputs(PythonStudy& self, const py::kwargs& inputs) {
    for (const auto& [key, value] : inputs)
        setInput(self, key.cast<std::string>(), value);
}

py::object input(const PythonStudy& self, std::string_view key) {
    if (key == kEngineKey)
        return py::str(self.study.engine);
    const StudyKey* studyKey = findStudyKey(key);
    if (!studyKey)
        unknownKey(key);
    switch (studyKey->kind) {
    case StudyValueKind::Switch:
        return py::bool_(self.study.metric);
    case StudyValueKind::Number:
        return py::float_(self.study.numbers.at(std::string(key)));
    case StudyValueKind::Choice:
        return py::str(self.study.choices.at(std::string(key)));
    }
    unknownKey(key);
}

// Every key in the order of a study file, the engine's name first.
py::list keys() {
    py::list names;
    names.append(py::str(kEngineKey));
    for (const StudyKey& key : kStudyKeys)
        names.append(py::str(std::string(key.name)));
    return names;
}

py::dict asDict(const PythonStudy& self) {
    py::dict inputs;
    for (const py::handle& key : keys())
        inputs[key] = input(self, key.cast<std::string>());
    return inputs;
}

bool sameStudy(const PythonStudy& a, const PythonStudy& b) {
    return a.study.engine == b.study.engine && a.study.metric == b.study.metric &&
           a.study.numbers == b.study.numbers && a.study.choices == b.study.choices;
}

PythonStudy constructed(const py::kwargs& inputs) {
    PythonStudy self;
    const bool metric = inputs.contains("metric") && inputs["metric"].cast<bool>();
    self.study = defaultStudy(metric);
    setInputs(self, inputs);
    return self;
}

} // namespace

void addStudyClass(py::module_& module) {
    py::class_<PythonStudy>(module, "Study",
                            R"(A study: every input of the window by its study-file key.

Number inputs are the keys of orvan.inputs() (egamac, ..., lpt25, ..., emo, eto,
ealpha, eloop1min, ..., eloop2step); the others are metric (the unit system),
cmbCond (the study mode: "Mo", "Alpha" or "Both"), chart1y, chart2y, chart3z
(the quantity boxes) and engine (the name of the engine of the station data).

    study = orvan.Study(emo=0.7, cmbCond="Both")   # the window's defaults, changed
    study = orvan.Study.load("examples/defaults.orvan")
    study.set(emo=0.7, lpt25=70)
    study.check()                                   # the window's checks, on request
    result = study.calculate()
)")
        .def(py::init(&constructed),
             R"(The study a freshly opened window holds, with the inputs given changed.

metric=True starts from the metric defaults. Values are set as by set().)")
        .def_static(
            "defaults",
            [](bool metric) {
                PythonStudy self;
                self.study = defaultStudy(metric);
                return self;
            },
            py::arg("metric") = false,
            "The study a freshly opened window holds, in British units or, with metric=True, in "
            "metric units.")
        .def_static(
            "load",
            [](const std::string& path) {
                PythonStudy self;
                self.study = readStudyFile(path);
                self.name = path;
                return self;
            },
            py::arg("path"),
            "Reads a study file (.orvan), all or nothing, with the checks a study file passes. "
            "Raises orvan.StudyError with the window's message naming the file and the key.")
        .def(
            "save",
            [](const PythonStudy& self, const std::string& path) {
                replaceFile(path, writeStudy(self.study));
            },
            py::arg("path"),
            "Writes the study file (.orvan) the window writes, through a temporary file renamed "
            "over `path`; raises OSError when it cannot be written.")
        .def("set", &setInputs,
             R"(Sets inputs by key: study.set(emo=0.7, lpt25=70, cmbCond="Both").

A number input takes a number or a text as typed in the window ('.' as the
decimal separator; one that is no number raises orvan.InvalidNumberError).
Numbers are not checked here, as the window does not check a value while it is
typed: check() applies the window's checks, and calculate() reports what the
calculation refuses. A box (cmbCond, chart1y, chart2y, chart3z) takes one of
its texts only (orvan.StudyError otherwise); metric takes a bool. An unknown
key raises KeyError.)")
        .def(
            "check", [](const PythonStudy& self) { checkStudyNumbers(self.study, self.name); },
            R"(Applies the window's checks: the single values, the altitude and both range rows.

Raises orvan.StudyError with the message the window would give for the first
value it would replace, such as: "study": "emo" must be a number from 0 to 1,
not 1.5.)")
        .def("calculate", &calculateStudy,
             R"(Calculates the study as the window's Calculate does; returns an orvan.Result.

Raises orvan.InvalidNumberError, orvan.FloatingPointFault or
orvan.RangeRefusedError with the window's message.)")
        .def("__getitem__", &input, py::arg("key"), "The input of that key.")
        .def("__setitem__", &setInput, py::arg("key"), py::arg("value"),
             "Sets one input, as set() does.")
        .def_static("keys", &keys, "Every key of a study, in the order of a study file.")
        .def("to_dict", &asDict, "Every input by its key.")
        .def(
            "copy", [](const PythonStudy& self) { return self; }, "An independent copy.")
        .def_property_readonly(
            "metric", [](const PythonStudy& self) { return self.study.metric; },
            "True for metric units (km, kJ/(kg K), kJ/kg), False for British units.")
        .def_property_readonly(
            "mode",
            [](const PythonStudy& self) { return self.study.choices.at(std::string(kModeKey)); },
            "The study mode (cmbCond): \"Mo\", \"Alpha\" or \"Both\".")
        .def("__eq__", &sameStudy, py::is_operator(),
             "Whether both hold the same engine name, unit system, numbers and texts.")
        .def(
            "__repr__",
            [](const PythonStudy& self) {
                return "<orvan.Study " + self.name + ": " + self.study.engine + ", " +
                       (self.study.metric ? "metric" : "British") + ", mode " +
                       self.study.choices.at(std::string(kModeKey)) + ">";
            },
            "The study's name, engine, unit system and mode.");
}
