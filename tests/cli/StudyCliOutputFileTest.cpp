// orvan-study --output-file (-o): the results written to a file as the window saves one, whole
// once the run succeeds, the file as it was when the run fails or is killed, and nothing else
// left in its folder.

#include "support/Examples.h"
#include "support/KilledSave.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kOldContents = "the old results\n";

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& item : fs::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    return names;
}

// A folder of the test's own holding results.csv with kOldContents.
class OutputFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "orvan-output-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        root = name;
        results = (root / "results.csv").string();
        std::ofstream(results, std::ios::binary) << kOldContents;
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string results;
};

TEST_F(OutputFolder, TheFileHoldsWhatStandardOutputWouldGet) {
    const std::string study = examplePath("defaults.orvan");
    const std::vector<std::vector<std::string>> commands{
        {study},
        {study, "--output", "sweep", "--format", "json"},
        {study, "--sweep", "lpt25=40:80:5"},
        {"--list-inputs"},
    };
    for (std::vector<std::string> command : commands) {
        const ProgramRun toStandardOutput = runStudy(command);
        ASSERT_EQ(toStandardOutput.exitStatus, 0) << toStandardOutput.err;
        command.insert(command.end(), {"-o", results});
        const ProgramRun toFile = runStudy(command);
        ASSERT_EQ(toFile.exitStatus, 0) << toFile.err;
        EXPECT_EQ(toFile.out, "") << command.front();
        EXPECT_EQ(toFile.err, toStandardOutput.err) << command.front();
        EXPECT_EQ(contentsOf(results), toStandardOutput.out) << command.front();
        EXPECT_EQ(namesIn(root), std::vector<std::string>{"results.csv"});
    }
}

TEST_F(OutputFolder, AFailedRunLeavesTheFileAsItWas) {
    const std::string study = examplePath("defaults.orvan");
    const ProgramRun run = runStudy({study, "--set", "emo=1.5", "--output-file", results});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err,
              "orvan-study: \"" + study + "\": \"emo\" must be a number from 0 to 1, not 1.5.\n");
    EXPECT_EQ(contentsOf(results), kOldContents);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"results.csv"});
}

TEST_F(OutputFolder, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {(root / "missing" / "results.csv").string(), "No such file or directory"},
        {root.string(), "Is a directory"},
    };
    for (const auto& unwritable : cases) {
        const ProgramRun run = runStudy({examplePath("defaults.orvan"), "-o", unwritable.path});
        EXPECT_EQ(run.exitStatus, 6);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "orvan-study: \"" + unwritable.path +
                               "\": cannot be written: " + unwritable.reason + ".\n");
    }
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"results.csv"});
}

// Starts orvan-study with `args`, its standard streams on /dev/null.
pid_t startStudy(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    std::vector<char*> argv{const_cast<char*>(ORVAN_STUDY_PROGRAM)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, ORVAN_STUDY_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Runs killed at moments spread over a whole run, writing the file among them, as a user ends
// `orvan-study ... -o FILE` with kill -9: FILE is the old results or the new ones whole, and only
// a whole file may be left beside it, seldom (KilledSave.h).
TEST_F(OutputFolder, AKilledRunLeavesTheResultsWholeAndSeldomAWholeFileBeside) {
    constexpr int kKills = 50;
    // The 100 x 100 grid: 2 MB of CSV, whose writing takes a good part of a run.
    const std::vector<std::string> args{examplePath("both-100x100.orvan"), "--output", "grid", "-o",
                                        results};
    const auto started = std::chrono::steady_clock::now();
    const ProgramRun whole = runStudy(args);
    const auto runTime = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(whole.exitStatus, 0) << whole.err;
    const std::string newContents = contentsOf(results);
    ASSERT_GT(newContents.size(), 1'000'000u);

    std::mt19937 generator(2024); // fixed moments, the same each run
    std::uniform_real_distribution<double> share(0, 1.5);
    int leavingAFile = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::ofstream(results, std::ios::binary | std::ios::trunc) << kOldContents;
        const pid_t study = startStudy(args);
        ASSERT_GT(study, 0);
        std::this_thread::sleep_for(runTime * share(generator));
        ::kill(study, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(study, &status, 0), study);
        leavingAFile += checkKilledSave(root, "results.csv", {kOldContents, newContents}, kill) > 0;
    }
    EXPECT_LE(leavingAFile, kMostKillsLeavingAFile);
}

} // namespace
