#pragma once

#include <string>
#include <string_view>

// Writes `content` to the file at `path` through a temporary file beside it, renamed over it
// once complete: a failed write never leaves half a file nor destroys the file that stood there.
// Throws std::system_error naming `path` when the file cannot be written.
void replaceFile(const std::string& path, std::string_view content);
