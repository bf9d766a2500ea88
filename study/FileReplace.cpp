#include "study/FileReplace.h"

#include "study/NulInPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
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

// The name of a temporary file beside `target`, its last six characters to be filled: the
// target's own name with ".XXXXXX", that name cut where the whole would pass the bytes a file
// name may have, and cut before a character rather than inside one.
std::string temporaryTemplate(const std::string& target) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const fs::path path = target;
    std::string name = path.filename().string();
    std::size_t kept = std::min(name.size(), std::size_t{NAME_MAX} - kSuffix.size());
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xc0) == 0x80)
        --kept;
    name.resize(kept);
    return (path.parent_path() / (name + std::string(kSuffix))).string();
}

// Six letters or digits in place of the template's last six characters, as mkostemp puts them,
// drawn afresh by each process (a generator's state would pass to a forked child).
void fillName(std::string& name) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (std::size_t i = name.size() - 6; i < name.size(); ++i)
        name[i] = kLetters[pick(source)];
}

// An unnamed file is named through its link in /proc, which a system may lack.
bool unnamedFilesCanBeNamed() {
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

// A file without a name in the target's folder, so that the rename stays within one file
// system; -1 where the file system has none (EOPNOTSUPP), nor the kernel (EISDIR, EINVAL).
int openUnnamedFile(const std::string& path, const std::string& target) {
    if (!unnamedFilesCanBeNamed())
        return -1;
    const fs::path folder = fs::path(target).parent_path();
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        failWithErrno(path, errno);
    return descriptor;
}

// Makes the rename itself outlast a power cut. The new contents are complete and in place by
// now, so a folder that cannot be flushed does not turn the save into a failure.
void flushFolder(const fs::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(path) {
    refuseNulInPath(path);
    target_ = linkTarget(path);
    mode_ = replacementMode(path, target_);
    descriptor_ = openUnnamedFile(path, target_);
    if (descriptor_ >= 0)
        return;
    std::string name = temporaryTemplate(target_);
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0)
        failWithErrno(path_, errno);
    temporary_ = std::move(name);
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!temporary_.empty() && !renamed_)
        ::unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor_, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            failWithErrno(path_, errno);
        if (written > 0)
            content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Links the complete file into the folder under a name of its own, which the rename then moves
// over the target: only between these two calls does a killed save leave a file behind.
void FileReplacement::nameUnnamedFile() {
    // Names drawn before giving up: among 62^6 of them, a clash is left to chance alone.
    constexpr int kMostNames = 100;
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor_);
    std::string name = temporaryTemplate(target_);
    for (int tried = 1;; ++tried) {
        fillName(name);
        if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            break;
        if (errno != EEXIST || tried == kMostNames)
            failWithErrno(path_, errno);
    }
    temporary_ = std::move(name);
}

// Gives the file its mode, puts it on the disk and only then renames it over the target: after a
// crash the target holds either its old contents or all of the new ones.
void FileReplacement::commit(std::string_view content) {
    write(content);
    if (::fchmod(descriptor_, mode_) != 0 || ::fsync(descriptor_) != 0)
        failWithErrno(path_, errno);
    if (temporary_.empty())
        nameUnnamedFile();
    // A full disk or a failing network file system may show only when the file is closed.
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0)
        failWithErrno(path_, errno);
    renamed_ = true;
    flushFolder(fs::path(target_).parent_path());
}

void replaceFile(const std::string& path, std::string_view content) {
    FileReplacement(path).commit(content);
}
