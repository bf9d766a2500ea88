#include "io/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

// Removes the temporary file and reports `error`, the errno of the step that failed.
[[noreturn]] void fail(const std::string& path, const std::string& temporary, int error) {
    std::remove(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

} // namespace

void replaceFile(const std::string& path, std::string_view content) {
    // Beside the target, so that the rename stays within one file system and is atomic.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
        const int error = errno;
        std::fclose(file);
        fail(path, temporary, error);
    }
    // A full disk may show only when the buffer is flushed by the close.
    if (std::fclose(file) != 0)
        fail(path, temporary, errno);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        fail(path, temporary, errno);
}
