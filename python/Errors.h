#pragma once

#include <pybind11/pybind11.h>

// The module's exception classes, each carrying the message the window shows, and the
// translation of the library's failures into them: a study that cannot be read or fails its
// checks (StudyError), a text that is no number (InvalidNumberError), a floating-point fault
// (FloatingPointFault), a range the calculation refuses (RangeRefusedError), a file that cannot
// be written (OSError). All but OSError derive from orvan.Error.
void addErrors(pybind11::module_& module);
