/*
 * Carries names and messages between Python objects and the library's byte strings, turning each
 * failed Python call into error_already_set so that the pending Python exception reaches the
 * caller.
 */
#include "python/FilePath.h"

namespace py = pybind11;

std::string filePath(const py::handle& path) {
    auto name = py::reinterpret_steal<py::object>(PyOS_FSPath(path.ptr()));
    if (!name)
        throw py::error_already_set();
    if (PyUnicode_Check(name.ptr())) {
        name = py::reinterpret_steal<py::object>(PyUnicode_EncodeFSDefault(name.ptr()));
        if (!name)
            throw py::error_already_set();
    }
    char* bytes = nullptr;
    Py_ssize_t size = 0;
    // Asking for the size lets a NUL byte through; without it Python raises ValueError.
    if (PyBytes_AsStringAndSize(name.ptr(), &bytes, &size) != 0)
        throw py::error_already_set();
    // Copied because bytes points into name, which is released on return.
    return std::string(bytes, static_cast<std::size_t>(size));
}

py::str shownText(std::string_view text) {
    auto shown = py::reinterpret_steal<py::str>(PyUnicode_DecodeUTF8(
        text.data(), static_cast<Py_ssize_t>(text.size()), "backslashreplace"));
    if (!shown)
        throw py::error_already_set();
    return shown;
}
