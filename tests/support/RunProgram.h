#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Runs a program to its end with standard input read from a file (or /dev/null) and standard
// output and error caught in files; what a user sees of a command-line program.
struct ProgramRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

namespace run_program_detail {

inline std::string temporaryFile(const char* stem) {
    std::string path = std::string("/tmp/") + stem + "-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("no temporary file");
    close(fd);
    return path;
}

inline std::string contentAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return content;
}

} // namespace run_program_detail

// Where the program's standard output goes: caught and read back, into the file at `path` (not
// read back), or nowhere, closed before the program starts.
struct OutputTarget {
    enum class Kind { Caught, File, Closed } kind = Kind::Caught;
    std::string path;
};

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& inputPath = "/dev/null",
                             const OutputTarget& output = {}) {
    using namespace run_program_detail;
    const bool caught = output.kind == OutputTarget::Kind::Caught;
    const std::string outPath = caught ? temporaryFile("orvan-out") : output.path;
    const std::string errPath = temporaryFile("orvan-err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    constexpr int kWriteAnew = O_WRONLY | O_CREAT | O_TRUNC;
    if (output.kind == OutputTarget::Kind::Closed)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), kWriteAnew, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), kWriteAnew, 0600);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = caught ? contentAndRemove(outPath) : std::string();
    run.err = contentAndRemove(errPath);
    return run;
}
