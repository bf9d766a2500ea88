#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QIODevice;

// Writes a file the user named as every save of the program does (io/FileReplace.h): through a
// temporary file beside it, renamed over the name only once everything is written, so that a
// failure never leaves a half-written file nor destroys the file that stood there. `write` puts
// the contents on the device and returns false (or throws) on failure. Throws std::runtime_error
// with the system's reason, e.g. `Cannot create file "/sys/x.bmp": Permission denied`, or
// `Cannot write file "name": ...` once the temporary file stands; std::invalid_argument for a
// name holding a NUL character.
void saveFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// The same with `text` as the whole of the file.
void saveTextAtomically(const QString& fileName, std::string_view text);
