#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

// File names between Python and the library, which takes them as bytes.

// A path as open() takes it: a str, bytes or os.PathLike (os.fspath), a str encoded as the file
// system encodes names (os.fsencode), so that a name os.listdir gave names that very file. Raises
// TypeError, as open() does, for anything else. A NUL byte stays, for the library to refuse.
std::string filePath(const pybind11::handle& path);

// A text of the library as a str: a message or a name, which a file's name of bytes may have
// made no UTF-8, a byte that starts no character shown as \xff (as orvan-study shows it).
pybind11::str shownText(std::string_view text);
