#pragma once

#include <string>
#include <string_view>

// Writes `content` to the file at `path` as the window's saves do: through a temporary file of
// its own in the target's folder, flushed to disk and then renamed over the target, so that a
// failed write never leaves half a file nor destroys the file that stood there.
//
// A symbolic link is written through to the file it names (created if it does not exist yet);
// an existing file keeps its permission bits, and a new one gets those an ordinary open() would
// give it (0666 less the umask). What is not a regular file (a folder, a FIFO, a device, a
// socket) is refused with nothing changed.
//
// Throws std::invalid_argument for a path holding a NUL byte, and std::system_error naming
// `path` when the file cannot be written or is no regular file.
void replaceFile(const std::string& path, std::string_view content);
