#include "io/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Links followed before giving up: the kernel's own limit on the links of one path.
constexpr int kMaxLinks = 40;

class FileKindCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "not a regular file"; }
};

const std::error_category& fileKindCategory() {
    static const FileKindCategory category;
    return category;
}

[[noreturn]] void fail(const std::string& path, std::error_code cause) {
    throw std::system_error(cause, "cannot write " + path);
}

[[noreturn]] void failWithErrno(const std::string& path, int error) {
    fail(path, {error, std::generic_category()});
}

// The file `path` stands for once its symbolic links are followed, a relative link read from
// the link's own folder. A dangling link gives the file that open() would create through it.
std::string linkTarget(const std::string& path) {
    fs::path target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(target, error))
            return target.string();
        if (links == kMaxLinks)
            failWithErrno(path, ELOOP);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            fail(path, error);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// 0666 less the umask: what open() gives a file it creates. Only /proc shows the umask without
// changing it. Setting it and back is left for a system without /proc, since a file another
// thread creates in between would get no mask at all.
mode_t newFileMode() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The permission bits the new contents take: the target's own, or a new file's. A target that is
// no regular file is refused here, before anything is written.
mode_t replacementMode(const std::string& path, const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT)
            failWithErrno(path, errno);
        return newFileMode();
    }
    if (S_ISDIR(status.st_mode))
        failWithErrno(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        fail(path, {1, fileKindCategory()});
    // Writing to a file clears its set-user-ID and set-group-ID bits; so does replacing it.
    return status.st_mode & 0777;
}

// A temporary file of this save's own in the target's folder, so that the rename stays within
// one file system and is atomic; removed unless it has become the target.
class TemporaryFile {
public:
    TemporaryFile(const std::string& path, const std::string& target)
        : path_(path), name_(target + ".XXXXXX") {
        descriptor_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (descriptor_ < 0)
            failWithErrno(path_, errno);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!renamed_)
            ::unlink(name_.c_str());
    }

    void write(std::string_view content) {
        while (!content.empty()) {
            const ssize_t written = ::write(descriptor_, content.data(), content.size());
            if (written < 0 && errno != EINTR)
                failWithErrno(path_, errno);
            if (written > 0)
                content.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Gives the file `mode`, puts it on the disk and only then renames it over `target`: after a
    // crash the target holds either its old contents or all of the new ones.
    void renameOver(const std::string& target, mode_t mode) {
        if (::fchmod(descriptor_, mode) != 0 || ::fsync(descriptor_) != 0)
            failWithErrno(path_, errno);
        // A full disk or a failing network file system may show only when the file is closed.
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0 || ::rename(name_.c_str(), target.c_str()) != 0)
            failWithErrno(path_, errno);
        renamed_ = true;
        flushFolder(fs::path(target).parent_path());
    }

private:
    // Makes the rename itself outlast a power cut. The new contents are complete and in place by
    // now, so a folder that cannot be flushed does not turn the save into a failure.
    static void flushFolder(const fs::path& folder) {
        const int descriptor =
            ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    }

    const std::string& path_;
    std::string name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

} // namespace

void replaceFile(const std::string& path, std::string_view content) {
    // The system's calls end a path at its first NUL byte: what they wrote would be another file.
    if (path.find('\0') != std::string::npos)
        throw std::invalid_argument("embedded null byte");
    const std::string target = linkTarget(path);
    const mode_t mode = replacementMode(path, target);
    TemporaryFile temporary(path, target);
    temporary.write(content);
    temporary.renameOver(target, mode);
}
