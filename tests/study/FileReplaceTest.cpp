// Files written by the program's saves: through a symbolic link to the file it names, with the
// mode the file had, through a temporary file of the save's own that leaves every other file
// alone, even when the save is killed; what is not a regular file is refused with nothing
// changed. Each case lays out a folder,
// saves into it, and compares the whole folder afterwards, so that a replaced link, a lost mode
// or a temporary file left behind all show.

#include "study/FileReplace.h"

#include "support/CaseNames.h"
#include "support/KilledSave.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNewContents = "Mo,F/mo\n0.5,100\n";

// The umask the tests run with, so that a new file's mode is known: 0666 & ~027 = 0640.
constexpr mode_t kUmask = 027;

// One entry of a folder: a regular file with its mode and contents, a link with what it names,
// a folder, or a FIFO.
struct Entry {
    enum class Kind { File, Link, Folder, Fifo };
    Kind kind;
    std::string name;
    std::string detail; // a file's contents, a link's target
    mode_t mode = 0;

    bool operator==(const Entry&) const = default;
};

Entry file(std::string name, mode_t mode, std::string contents) {
    return {Entry::Kind::File, std::move(name), std::move(contents), mode};
}
Entry link(std::string name, std::string target) {
    return {Entry::Kind::Link, std::move(name), std::move(target)};
}
Entry folder(std::string name) {
    return {Entry::Kind::Folder, std::move(name), {}};
}
Entry fifo(std::string name) {
    return {Entry::Kind::Fifo, std::move(name), {}};
}

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    switch (entry.kind) {
    case Entry::Kind::File:
        return out << entry.name << " (mode " << std::oct << entry.mode << std::dec << ") \""
                   << entry.detail << '"';
    case Entry::Kind::Link:
        return out << entry.name << " -> " << entry.detail;
    case Entry::Kind::Folder:
        return out << entry.name << "/";
    case Entry::Kind::Fifo:
        return out << entry.name << " (FIFO)";
    }
    return out;
}

using Entries = std::vector<Entry>;

void create(const fs::path& root, const Entry& entry) {
    const fs::path path = root / entry.name;
    switch (entry.kind) {
    case Entry::Kind::File:
        std::ofstream(path, std::ios::binary) << entry.detail;
        ASSERT_EQ(::chmod(path.c_str(), entry.mode), 0) << path;
        return;
    case Entry::Kind::Link:
        fs::create_symlink(entry.detail, path);
        return;
    case Entry::Kind::Folder:
        fs::create_directory(path);
        return;
    case Entry::Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
        return;
    }
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Everything under `root`, links not followed, sorted by name.
Entries entriesOf(const fs::path& root) {
    Entries entries;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
        const std::string name = item.path().lexically_relative(root).string();
        struct stat status {};
        ::lstat(item.path().c_str(), &status);
        if (S_ISLNK(status.st_mode))
            entries.push_back(link(name, fs::read_symlink(item.path()).string()));
        else if (S_ISDIR(status.st_mode))
            entries.push_back(folder(name));
        else if (S_ISFIFO(status.st_mode))
            entries.push_back(fifo(name));
        else
            entries.push_back(file(name, status.st_mode & 07777, contentsOf(item.path())));
    }
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

// A folder of its own for each test, under the umask the cases expect.
class FileReplaceFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "orvan-replace-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        root = name;
        oldUmask = ::umask(kUmask);
    }
    void TearDown() override {
        ::umask(oldUmask);
        fs::remove_all(root);
    }

    void layOut(const Entries& entries) {
        for (const Entry& entry : entries)
            create(root, entry);
    }

    fs::path root;
    mode_t oldUmask = 0;
};

struct Written {
    const char* name;
    Entries before;
    std::string saved; // the path given, relative to the folder
    Entries after;
};

// A row is shown by its name when a case fails, not by its bytes.
void PrintTo(const Written& row, std::ostream* out) {
    *out << row.name;
}

class FileReplaceWrites : public FileReplaceFolder, public testing::WithParamInterface<Written> {};

TEST_P(FileReplaceWrites, TheFolderHoldsTheNewContentsWhereTheyBelong) {
    const Written& row = GetParam();
    layOut(row.before);
    replaceFile((root / row.saved).string(), kNewContents);
    EXPECT_EQ(entriesOf(root), row.after);
}

const std::string kNew = kNewContents;

// File names as long as a file system allows (NAME_MAX, 255 bytes) and nearly so: the temporary
// file's name must fit beside them.
const std::string kName249 = std::string(245, 'a') + ".csv";
const std::string kName255 = std::string(251, 'b') + ".csv";

INSTANTIATE_TEST_SUITE_P(
    Table, FileReplaceWrites,
    testing::Values(
        Written{"NewFileTakesTheModeOpenWouldGive", {}, "a.csv", {file("a.csv", 0640, kNew)}},
        Written{
            "Mode600IsKept", {file("a.csv", 0600, "old")}, "a.csv", {file("a.csv", 0600, kNew)}},
        Written{
            "Mode755IsKept", {file("a.csv", 0755, "old")}, "a.csv", {file("a.csv", 0755, kNew)}},
        Written{"WrittenThroughALinkToItsTarget",
                {file("target.csv", 0600, "old"), link("a.csv", "target.csv")},
                "a.csv",
                {link("a.csv", "target.csv"), file("target.csv", 0600, kNew)}},
        Written{"WrittenThroughALinkIntoAnotherFolder",
                {folder("kept"), file("kept/target.csv", 0604, "old"),
                 link("a.csv", "kept/target.csv")},
                "a.csv",
                {link("a.csv", "kept/target.csv"), folder("kept"),
                 file("kept/target.csv", 0604, kNew)}},
        Written{"WrittenThroughAChainOfLinks",
                {folder("kept"), file("kept/target.csv", 0600, "old"),
                 link("kept/b.csv", "target.csv"), link("a.csv", "kept/b.csv")},
                "a.csv",
                {link("a.csv", "kept/b.csv"), folder("kept"), link("kept/b.csv", "target.csv"),
                 file("kept/target.csv", 0600, kNew)}},
        Written{"DanglingLinkCreatesItsTarget",
                {link("a.csv", "target.csv")},
                "a.csv",
                {link("a.csv", "target.csv"), file("target.csv", 0640, kNew)}},
        Written{"NewFileOf249Characters", {}, kName249, {file(kName249, 0640, kNew)}},
        Written{"FileOf249CharactersReplaced",
                {file(kName249, 0600, "old")},
                kName249,
                {file(kName249, 0600, kNew)}},
        Written{"NewFileOf255Characters", {}, kName255, {file(kName255, 0640, kNew)}},
        Written{"FileOf255CharactersReplaced",
                {file(kName255, 0604, "old")},
                kName255,
                {file(kName255, 0604, kNew)}},
        Written{"PartFileOfTheSameNameIsLeftAlone",
                {file("a.csv", 0644, "old"), file("a.csv.part", 0600, "another program's")},
                "a.csv",
                {file("a.csv", 0644, kNew), file("a.csv.part", 0600, "another program's")}}),
    ByCaseName());

struct Refused {
    const char* name;
    Entries before; // sorted by name, as the folder is compared with it afterwards
    std::string saved;
    const char* reason; // after "cannot write PATH: "
};

void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class FileReplaceRefuses : public FileReplaceFolder, public testing::WithParamInterface<Refused> {};

TEST_P(FileReplaceRefuses, NamesThePathAndChangesNothing) {
    const Refused& row = GetParam();
    layOut(row.before);
    const std::string path = (root / row.saved).string();
    try {
        replaceFile(path, kNewContents);
        ADD_FAILURE() << "written";
    } catch (const std::system_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write " + path + ": " + row.reason);
    }
    EXPECT_EQ(entriesOf(root), row.before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileReplaceRefuses,
    testing::Values(
        Refused{"Fifo", {fifo("pipe")}, "pipe", "not a regular file"},
        Refused{
            "LinkToAFifo", {link("a.csv", "pipe"), fifo("pipe")}, "a.csv", "not a regular file"},
        Refused{"Folder", {folder("a.csv")}, "a.csv", "Is a directory"},
        Refused{
            "LinkToAFolder", {link("a.csv", "kept"), folder("kept")}, "a.csv", "Is a directory"},
        Refused{"MissingFolder", {}, "missing/a.csv", "No such file or directory"},
        Refused{"LoopOfLinks",
                {link("a.csv", "b.csv"), link("b.csv", "a.csv")},
                "a.csv",
                "Too many levels of symbolic links"}),
    ByCaseName());

TEST_F(FileReplaceFolder, PathWithANulByteIsRefusedRatherThanCutShort) {
    layOut({file("a.csv", 0600, "old")});
    const std::string path = (root / "a.csv").string() + std::string(1, '\0') + "b";
    EXPECT_THROW(replaceFile(path, kNewContents), std::invalid_argument);
    EXPECT_EQ(entriesOf(root), (Entries{file("a.csv", 0600, "old")}));
}

// Two writers of one path at once, as two processes saving the same study: each save must
// succeed whole through a temporary file of its own, and the file end as one of them wrote it.
TEST_F(FileReplaceFolder, WritersOfOnePathAtOnceEachWriteAFileOfTheirOwn) {
    const std::string path = (root / "a.csv").string();
    // Large enough that one writer's temporary file is still open while the other's renames.
    const std::string first(1 << 16, 'a');
    const std::string second(1 << 16, 'b');
    const auto save = [&path](const std::string& contents, std::string& failure) {
        for (int i = 0; i < 100 && failure.empty(); ++i) {
            try {
                replaceFile(path, contents);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
    };
    std::string firstFailure;
    std::string secondFailure;
    std::thread other(save, std::cref(second), std::ref(secondFailure));
    save(first, firstFailure);
    other.join();
    EXPECT_EQ(firstFailure, "");
    EXPECT_EQ(secondFailure, "");
    const Entries after = entriesOf(root);
    ASSERT_EQ(after.size(), 1u) << testing::PrintToString(after);
    EXPECT_TRUE(after[0].detail == first || after[0].detail == second);
}

// Saves killed at moments of their own, as a user ends a program that is saving a large file:
// the target is whole, and only a whole file may be left beside it, seldom (KilledSave.h).
TEST_F(FileReplaceFolder, AKilledSaveLeavesTheTargetWholeAndSeldomAWholeFileBeside) {
    constexpr int kKills = 50;
    const std::string path = (root / "results.csv").string();
    // 2 MB, a large CSV: writing it takes most of a save, so most kills land while it is written.
    const std::string first(2 << 20, 'a');
    const std::string second(2 << 20, 'b');
    replaceFile(path, first);
    // Fixed moments within the first saves (a save of 2 MB takes some milliseconds).
    std::mt19937 generator(2024);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    int leavingAFile = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            try {
                for (;;) {
                    replaceFile(path, second);
                    replaceFile(path, first);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(generator)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed on its own, kill " << kill;
        leavingAFile += checkKilledSave(root, "results.csv", {first, second}, kill) > 0;
    }
    EXPECT_LE(leavingAFile, kMostKillsLeavingAFile);
}

} // namespace
