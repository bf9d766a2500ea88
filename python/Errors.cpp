#include "python/Errors.h"

#include "engine/EngineError.h"
#include "python/FilePath.h"
#include "study/StudyFileError.h"

#include <system_error>

namespace py = pybind11;

namespace {

// The classes live as long as the interpreter: the module holds them, and so do these.
PyObject* baseError = nullptr;
PyObject* studyError = nullptr;
PyObject* invalidNumberError = nullptr;
PyObject* floatingPointFault = nullptr;
PyObject* rangeRefusedError = nullptr;

// Creation yields one reference, which the returned pointer keeps and nobody releases; the borrow
// adds a second for the module. Deleting the name from the module therefore leaves the
// translator's pointer valid.
PyObject* addClass(py::module_& module, const char* name, const char* doc, py::tuple bases) {
    // Python requires the dotted form and takes the part before the last dot as the class's
    // `__module__`.
    const std::string qualified = std::string("orvan.") + name;
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, bases.ptr(), nullptr);
    if (!type)
        throw py::error_already_set();
    module.add_object(name, py::reinterpret_borrow<py::object>(type));
    return type;
}

// The switch has no default, so a compiler can warn of a new kind without a case; until it has
// one, such a failure is raised as the base class.
PyObject* engineErrorClass(EngineFailure kind) {
    switch (kind) {
    case EngineFailure::InvalidNumber:
        return invalidNumberError;
    case EngineFailure::FloatingPointFault:
        return floatingPointFault;
    case EngineFailure::RangeRefused:
        return rangeRefusedError;
    }
    return baseError;
}

// The library's message, a name of bytes among it, as a str that never fails to decode.
void raise(PyObject* type, const char* message) {
    PyErr_SetObject(type, shownText(message).ptr());
}

void translate(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EngineError& e) {
        raise(engineErrorClass(e.kind()), e.what());
    } catch (const StudyFileError& e) {
        raise(studyError, e.what());
    } catch (const std::system_error& e) {
        // With an errno Python picks OSError's subclass (IsADirectoryError, ...); a refusal of
        // the program's own, such as a target that is no regular file, has none.
        const std::error_category& category = e.code().category();
        if (category == std::generic_category() || category == std::system_category())
            PyErr_SetObject(PyExc_OSError,
                            py::make_tuple(e.code().value(), shownText(e.what())).ptr());
        else
            raise(PyExc_OSError, e.what());
    }
}

} // namespace

void addErrors(py::module_& module) {
    baseError = addClass(module, "Error",
                         "Base of the module's errors; str() gives the message the window shows.",
                         py::make_tuple(py::handle(PyExc_Exception)));
    // Each is also the built-in error of its kind, so that `except ValueError` catches it.
    const struct {
        PyObject** type;
        const char* name;
        const char* doc;
        PyObject* builtin;
    } kinds[] = {
        {&studyError, "StudyError",
         "A study file that cannot be read, or a study that a check of the window refuses: the "
         "message names the file (or \"study\") and the key.",
         PyExc_ValueError},
        {&invalidNumberError, "InvalidNumberError",
         "A text that is no number, such as 'x' is not a valid floating point value.",
         PyExc_ValueError},
        {&floatingPointFault, "FloatingPointFault",
         "A division by zero, an overflow or an invalid operation while calculating, with the "
         "window's message.",
         PyExc_ArithmeticError},
        {&rangeRefusedError, "RangeRefusedError",
         "A range with a step of 0 or more than the 100 points an axis holds.", PyExc_ValueError},
    };
    // `baseError` is read here, so it must have been assigned above. Standing first among the
    // bases, it precedes the built-in class in the lookup order.
    for (const auto& kind : kinds)
        *kind.type = addClass(module, kind.name, kind.doc,
                              py::make_tuple(py::handle(baseError), py::handle(kind.builtin)));
    py::register_exception_translator(translate);
}
