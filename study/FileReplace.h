#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// Writes a file as every save of the program does (the window's, orvan-study's --output-file,
// the Python module's): through a temporary file of its own in the target's folder, flushed to
// disk and then renamed over the target, so that a failed write never leaves half a file nor
// destroys the file that stood there. Where the file system has unnamed files (O_TMPFILE), the
// temporary file has no name until it is complete and flushed, so that a save killed on its way
// leaves nothing behind, but for the moment between naming it and renaming it over the target
// (Linux has no call that links a file over another): then the complete new contents stay
// beside the target. Elsewhere the temporary file is named from the start. Its name is the
// target's with ".XXXXXX", the target's part cut to fit a file name's 255 bytes.
//
// A symbolic link is written through to the file it names (created if it does not exist yet);
// an existing file keeps its permission bits, and a new one gets those an ordinary open() would
// give it (0666 less the umask). What is not a regular file (a folder, a FIFO, a device, a
// socket) is refused with nothing changed.
//
// Every step throws std::invalid_argument for a path holding a NUL byte, and std::system_error
// naming the path ("cannot write PATH: reason") when the file cannot be written or is no regular
// file.
class FileReplacement {
public:
    // Checks the target of `path` and makes the temporary file: what cannot be created fails here.
    explicit FileReplacement(const std::string& path);
    // Removes the temporary file unless it has become the target.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes `content` and puts it in place of the target; once only.
    void commit(std::string_view content);

private:
    void write(std::string_view content);
    void nameUnnamedFile();

    std::string path_;      // as given, for messages
    std::string target_;    // the file `path_` stands for, its links followed
    mode_t mode_ = 0;       // the permission bits the new contents take
    int descriptor_ = -1;   // the temporary file, open until it is renamed
    std::string temporary_; // its name; empty while it has none
    bool renamed_ = false;
};

// The two steps at once.
void replaceFile(const std::string& path, std::string_view content);
