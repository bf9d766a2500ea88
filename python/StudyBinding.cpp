/*
 * Gives Python the class orvan.Study over PythonStudy: it turns Python values into study inputs,
 * reads them back by key, and joins the study to its file and to the calculation. A key is looked
 * up with findStudyKey, and the kind found there chooses both the conversion and the member that
 * holds the value; the engine's name is handled apart. The constructor, set() and item assignment
 * all end in setInputs, which changes a copy, checks it and only then replaces the study. Whether
 * a study was set with check=False is not remembered, so save() and calculate() check it again by
 * their own flag.
 */
#include "python/StudyBinding.h"

#include "engine/NumberText.h"
#include "python/FilePath.h"
#include "python/ResultBinding.h"
#include "study/FileReplace.h"
#include "study/NumberInputs.h"
#include "study/StudyChecks.h"
#include "study/StudyFile.h"
#include "study/StudyFileError.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

// "metric, cmbCond, chart1y, chart2y, chart3z and engine": the keys of a study besides its numbers.
std::string otherKeys() {
    // Each name brings its own ", ", so the last two characters are cut before the engine's key is
    // joined with "and". This needs at least one key in kStudyKeys that is no number, since the
    // size of an empty text less two would wrap around.
    std::string keys;
    for (const StudyKey& key : kStudyKeys)
        if (!key.isNumber())
            keys += std::string(key.name) + ", ";
    keys.resize(keys.size() - 2);
    return keys + " and " + std::string(kEngineKey);
}

// Raises KeyError and never returns, which lets callers use the result of findStudyKey right after
// their null check.
[[noreturn]] void unknownKey(std::string_view key) {
    throw py::key_error("'" + std::string(key) +
                        "' is no input of a study; orvan.inputs() lists the numbers, and " +
                        otherKeys() + " are the others.");
}

// The type is named as Python names it: study.set(metric=1) gives "metric" takes True or False,
// not int.
[[noreturn]] void wrongType(std::string_view key, std::string_view takes, const py::handle& value) {
    throw py::type_error("\"" + std::string(key) + "\" takes " + std::string(takes) + ", not " +
                         Py_TYPE(value.ptr())->tp_name + ".");
}

// False chooses the narrower check and not none, so checkStudyInputs runs in either case.
StudyCheck studyCheck(bool check) {
    return check ? StudyCheck::Window : StudyCheck::ModelOnly;
}

// A number input takes a real number (a bool is no number here), or a text as typed in the
// window ('.' as the decimal separator), read as Calculate reads it.
double numberValue(std::string_view key, const py::handle& value) {
    constexpr std::string_view kTakes = "a number or a text as typed in the window";
    // Texts go first because PyFloat_AsDouble does not parse them but fails with a TypeError.
    if (py::isinstance<py::str>(value))
        return parseFloatText(value.cast<std::string>(), ".");
    // Python's bool is a kind of int, so without this test True would pass below as 1.0.
    if (py::isinstance<py::bool_>(value))
        wrongType(key, kTakes, value);
    // Takes whatever has a float or index conversion, so an int or a NumPy scalar passes as well
    // as a float.
    const double number = PyFloat_AsDouble(value.ptr());
    // PyFloat_AsDouble returns -1 on failure, but also for a true -1, so only the pending error
    // tells the two apart.
    if (number == -1 && PyErr_Occurred()) {
        // What cannot become a float is of the wrong type; any other failure (an integer beyond
        // a double's range) is Python's own and goes on as it is.
        if (!PyErr_ExceptionMatches(PyExc_TypeError))
            throw py::error_already_set();
        // Python's own TypeError is dropped here so that no error stays pending while wrongType
        // builds and throws the one that names the key.
        PyErr_Clear();
        wrongType(key, kTakes, value);
    }
    return number;
}

// Nothing is converted to text: engine=5 raises TypeError and does not become "5".
std::string textValue(std::string_view key, const py::handle& value) {
    if (!py::isinstance<py::str>(value))
        wrongType(key, "a text", value);
    return value.cast<std::string>();
}

// Truthiness does not count here, so 1, 0 and None raise TypeError.
bool switchValue(std::string_view key, const py::handle& value) {
    if (!py::isinstance<py::bool_>(value))
        wrongType(key, "True or False", value);
    return value.cast<bool>();
}

// Changes `study` in place and may throw, so the caller passes a copy it can drop. Numbers are
// only converted here; their limits are left to checkStudyInputs, which sees all the inputs
// together. `studyName` serves the message of checkChoice alone.
void setInput(Study& study, std::string_view key, const py::handle& value,
              std::string_view studyName) {
    // The engine's name has a field of its own and is listed apart from kStudyKeys, so it is dealt
    // with before the lookup.
    if (key == kEngineKey) {
        study.engine = textValue(key, value);
        return;
    }
    const StudyKey* studyKey = findStudyKey(key);
    if (!studyKey)
        unknownKey(key);
    switch (studyKey->kind) {
    case StudyValueKind::Switch:
        // Only the flag changes: numbers already in the study are not converted to the other unit
        // system. Every key of this kind writes the same field, so a second switch in kStudyKeys
        // would need a branch of its own, here and in input().
        study.metric = switchValue(key, value);
        return;
    case StudyValueKind::Number:
        // Only a key that findStudyKey knows gets this far, so the subscript cannot add an entry
        // under a mistyped name.
        study.numbers[std::string(key)] = numberValue(key, value);
        return;
    case StudyValueKind::Choice: {
        // A box of the window holds one of its texts and nothing else.
        const std::string text = textValue(key, value);
        // The check flag of setInputs does not reach this call, so check=False does not skip it.
        checkChoice(*studyKey, text, studyName);
        study.choices[std::string(key)] = text;
        return;
    }
    }
}

// All or nothing: every input is set on a copy, and the copy checked, before the study changes.
void setInputs(PythonStudy& self, const py::dict& inputs, bool check) {
    // Inputs are set in the order of the dict, and the first one that throws ends the call with
    // the copy dropped. The check waits until all are set, because a rule may span several inputs
    // and a half-changed study could fail it.
    Study changed = self.study;
    for (const auto& [key, value] : inputs)
        setInput(changed, key.cast<std::string>(), value, self.name);
    checkStudyInputs(changed, self.name, studyCheck(check));
    // Reached only when nothing above has thrown; this is the one place where the caller's study
    // changes.
    self.study = std::move(changed);
}

// A dict of one entry takes the same path as set(), always with the window's checks, since an
// assignment has no room for a flag. The whole study is checked: after set(emo=1.5, check=False),
// study["lpt25"] = 70 is refused because of emo.
void setOneInput(PythonStudy& self, const std::string& key, const py::handle& value) {
    py::dict input;
    input[py::str(key)] = value;
    setInputs(self, input, true);
}

// Numbers come back as float whatever they were given as: 70 reads as 70.0 and the text "0.7" as
// 0.7. The calls of at() rely on the study holding an entry for each number and choice key, and
// throw where one is missing.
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
    // Each kind above returns; this call, which does not return, closes the function without a
    // made-up value.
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

// Goes through keys() and input(), so the dict has the order of the study file. The uncertainties
// and the study's name are not in it, and giving the dict to set() on another study therefore
// carries over the inputs alone.
py::dict asDict(const PythonStudy& self) {
    py::dict inputs;
    for (const py::handle& key : keys())
        inputs[key] = input(self, key.cast<std::string>());
    return inputs;
}

// The name is left out, so a study read from a file equals one built in Python with the same
// contents. Numbers are compared exactly, without a tolerance.
bool sameStudy(const PythonStudy& a, const PythonStudy& b) {
    return a.study.engine == b.study.engine && a.study.metric == b.study.metric &&
           a.study.numbers == b.study.numbers && a.study.choices == b.study.choices &&
           a.study.uncertainties == b.study.uncertainties;
}

// The unit system must be known first, because it decides which defaults the other inputs change.
// Study(metric=True, emo=0.7) starts from the metric defaults, then sets metric once more, to the
// same value, along with emo.
PythonStudy constructed(bool check, const py::kwargs& inputs) {
    PythonStudy self;
    const bool metric = inputs.contains("metric") && switchValue(kMetricKey, inputs["metric"]);
    self.study = defaultStudy(metric);
    setInputs(self, inputs, check);
    return self;
}

} // namespace

// Must run before addUncertainty, which adds to the class made here. `check` is a named parameter
// beside the keyword inputs, so no study key may have that name. noconvert() keeps it to real
// booleans: check=0 raises TypeError and does not count as False.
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
    result = study.calculate()

One rule holds for a study wherever it comes from, as for the window's study
files and orvan-study: set(), load(), save() and calculate() refuse, with
orvan.StudyError naming the key and the rule, a value that the window's checks
would replace (emo above 1, an altitude beyond its range, a range row of more
than 100 points) and station data that the Engine data checks refuse (Pt2.5
equal to Pt2). check=False goes past the window's checks, for a script that
calculates beyond them (a Mach number above 1, a range row of one point);
station data the model cannot calculate with, a number that is not finite and
an empty engine name are refused all the same. A file saved with check=False
may hold values that only load(path, check=False) and orvan-study --unchecked
read.
)")
        .def(py::init(&constructed), py::kw_only(), py::arg("check").noconvert() = true,
             R"(The study a freshly opened window holds, with the inputs given changed.

metric=True starts from the metric defaults. Values are set as by set(), all or
nothing, and checked unless check=False.)")
        .def_static(
            "defaults",
            [](bool metric) {
                PythonStudy self;
                self.study = defaultStudy(metric);
                return self;
            },
            py::arg("metric").noconvert() = false,
            "The study a freshly opened window holds, in British units or, with metric=True, in "
            "metric units.")
        .def_static(
            "load",
            [](const py::object& path, bool check) {
                PythonStudy self;
                // The path becomes the study's name before the file is read, so messages of the
                // reading and of later checks name the file.
                self.name = filePath(path);
                self.study = readStudyFile(self.name, studyCheck(check));
                return self;
            },
            py::arg("path"), py::kw_only(), py::arg("check").noconvert() = true,
            "Reads a study file (.orvan), all or nothing, with the checks a study file passes "
            "(but the window's with check=False). `path` is a str, bytes or os.PathLike, as "
            "open() takes it (TypeError otherwise, ValueError for a NUL in it). Raises "
            "orvan.StudyError with the window's message naming the file and the key.")
        .def(
            "save",
            [](const PythonStudy& self, const py::object& path, bool check) {
                const std::string file = filePath(path);
                // The held study may have been set or loaded with check=False, so it is checked
                // again. Messages carry the study's own name, which saving under another path does
                // not change.
                checkStudyInputs(self.study, self.name, studyCheck(check));
                // The whole text is made before replaceFile is entered, so a failure in writeStudy
                // leaves the old file untouched.
                replaceFile(file, writeStudy(self.study, self.name));
            },
            py::arg("path"), py::kw_only(), py::arg("check").noconvert() = true,
            "Writes the study file (.orvan) the window writes, as the window saves it: through "
            "a temporary file renamed over `path` (a str, bytes or os.PathLike, as for load), "
            "so that the file holds its old contents or all of the new ones whatever ends the "
            "save. A study the checks refuse (orvan.StudyError) writes nothing; raises OSError "
            "when the file cannot be written.")
        .def(
            "set",
            [](PythonStudy& self, bool check, const py::kwargs& inputs) {
                setInputs(self, inputs, check);
            },
            py::kw_only(), py::arg("check").noconvert() = true,
            R"(Sets inputs by key, all or nothing: study.set(emo=0.7, lpt25=70, cmbCond="Both").

A number input takes a number or a text as typed in the window ('.' as the
decimal separator; one that is no number raises orvan.InvalidNumberError). A
box (cmbCond, chart1y, chart2y, chart3z) takes one of its texts (orvan.StudyError
otherwise), metric takes True or False, engine a text; a value of another type
raises TypeError, an unknown key KeyError. The study so changed must pass the
checks (orvan.StudyError naming the key and the rule; the window's checks are
skipped with check=False), so inputs that only pass together are set together:
study.set(cmbCond="Alpha", eloop1min=0, eloop1max=1, eloop1step=0.1,
eloop2min=0.3, eloop2max=2.1, eloop2step=0.2). On any failure the study stays
as it was.)")
        .def(
            "check",
            [](const PythonStudy& self) {
                checkStudyInputs(self.study, self.name, StudyCheck::Window);
            },
            R"(Applies every check a study file passes, the window's among them.

Raises orvan.StudyError with the message the window would give for the first
value it refuses, such as: "study": "emo" must be a number from 0 to 1, not 1.5.)")
        .def(
            "calculate",
            [](const PythonStudy& self, bool check) {
                // A study set or loaded with check=False needs check=False here too, or the
                // window's checks apply to it after all.
                checkStudyInputs(self.study, self.name, studyCheck(check));
                return calculateStudy(self);
            },
            py::kw_only(), py::arg("check").noconvert() = true,
            R"(Calculates the study as the window's Calculate does; returns an orvan.Result.

The study passes the checks first (orvan.StudyError; the window's checks are
skipped with check=False). Raises orvan.InvalidNumberError,
orvan.FloatingPointFault or orvan.RangeRefusedError with the window's message.)")
        .def("__getitem__", &input, py::arg("key"), "The input of that key.")
        .def("__setitem__", &setOneInput, py::arg("key"), py::arg("value"),
             "Sets one input, as set() does, with the checks.")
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
             "Whether both hold the same engine name, unit system, numbers, texts and "
             "uncertainties.")
        .def(
            "__repr__",
            [](const PythonStudy& self) {
                return shownText("<orvan.Study " + self.name + ": " + self.study.engine + ", " +
                                 (self.study.metric ? "metric" : "British") + ", mode " +
                                 self.study.choices.at(std::string(kModeKey)) + ">");
            },
            "The study's name, engine, unit system and mode.");
}
