// The window program's command line on a terminal without a display: --help and --version
// answer and exit 0 (the window's application object would abort for want of a display).

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class WindowCommandLine : public testing::Test {
protected:
    // The program inherits this environment: no display of any kind to open.
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            unsetenv(name);
    }
};

struct AnswerCase {
    const char* name;
    std::vector<std::string> args;
    const char* printed;
};

class Answers : public WindowCommandLine, public testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, PrintAndExitWithoutADisplay) {
    const ProgramRun run = runProgram(ORVAN_WINDOW_PROGRAM, GetParam().args);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find(GetParam().printed), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Answers,
    testing::Values(
        AnswerCase{"Help", {"--help"}, "[study]"},
        AnswerCase{"ShortHelp", {"-h"}, "A study file (.orvan) to open."},
        AnswerCase{"Version", {"--version"}, "Orvan Analysis 1.0\n"},
        AnswerCase{"VersionAfterAQtOption", {"-style", "fusion", "-v"}, "Orvan Analysis 1.0\n"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

} // namespace
