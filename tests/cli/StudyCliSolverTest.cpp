// orvan-study --goal and --optimise against the library's goalSeek and optimise for the same
// study: the design point of the study so changed bit for bit, the report on standard error line
// by line, and the exit status where nothing is found.

#include "analysis/GoalSeek.h"
#include "analysis/Optimise.h"
#include "results/ResultOutput.h"
#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// An empty report gives an empty string, so standard error would then have to be empty as well.
std::string reportText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "orvan-study: " + line + "\n";
    return text;
}

// The study must be one that calculates, because the state is dereferenced without a check.
std::string designOf(const Study& study, ResultFormat format) {
    const Calculated result = calculated(studyInputSource(study));
    std::ostringstream out;
    writeResults({*result.state, result.mode}, ResultSelection::Design, format, out);
    return out.str();
}

// The same arguments are passed to the program and read by libraryAnswer. An exitStatus of 0 also
// says that the library must return a study, any other that it must return none.
struct SolverCase {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
};

// The library's answer to what the arguments ask of the defaults: the report and the study.
std::pair<std::vector<std::string>, std::optional<Study>> libraryAnswer(Study study,
                                                                        const SolverCase& c) {
    // Gathers the argument after each occurrence of `name`, in order, and gives an empty list when
    // the option is absent. For OptimumOnLimits, "--free" gives "ealpha" and "lpt13=20:40". The
    // loop stops one short of the end because a value has to follow.
    const auto option = [&](const std::string& name) {
        std::vector<std::string> values;
        for (std::size_t i = 0; i + 1 < c.args.size(); ++i)
            if (c.args[i] == name)
                values.push_back(c.args[i + 1]);
        return values;
    };
    // The settings go in before either solver runs, since the search starts from the study as
    // changed. The study was taken by value, so the caller's copy keeps the defaults.
    for (const std::string& set : option("--set")) {
        const std::size_t equals = set.find('=');
        study.numbers.at(set.substr(0, equals)) = std::stod(set.substr(equals + 1));
    }
    if (!option("--goal").empty()) {
        const std::vector<std::string> vary = option("--vary");
        // GoalFound and GoalNone leave out --vary, so ealpha is varied here, and the program has
        // to choose the same input by itself for the reports to agree.
        const GoalSeekResult r =
            goalSeek(study,
                     {parseFigureTarget(option("--goal")[0]),
                      parseSolverInput(vary.empty() ? "ealpha" : vary[0]), StudyCheck::Window},
                     examplePath("defaults.orvan"));
        return {goalSeekReport(r), solvedStudy(study, r)};
    }
    // A row without --goal must have --optimise, as its first value is taken unchecked.
    OptimumRequest request{parseFigureObjective(option("--optimise")[0]), {}, {}};
    for (const std::string& free : option("--free"))
        request.free.push_back(parseSolverInput(free));
    for (const std::string& limit : option("--limit"))
        request.limits.push_back(parseFigureLimit(limit));
    const OptimumResult r = optimise(study, request);
    // The report is returned whatever the status, but a study only for an optimum that was found.
    return {optimumReport(r),
            r.status == OptimumStatus::Found ? optimisedStudy(study, r) : std::nullopt};
}

// Status 7 marks the rows where the solver finds nothing. GoalNone asks for an F/mo of 40, which
// GoesPastTheWindowsRangeWhenUnchecked does reach once ealpha may go up to 3.
const SolverCase kCases[] = {
    {"GoalFound", {"--goal", "F/mo=35"}, 0},
    {"GoalSeveral", {"--goal", "Etta_o=0.105", "--vary", "emo"}, 0},
    {"GoalNone", {"--goal", "F/mo=40"}, 7},
    // Etta_o peaks at 0.1113528577 near Mach 0.77: reached twice within one interval of the scan.
    {"GoalTwiceWithinOneInterval", {"--goal", "Etta_o=0.1113508574683754", "--vary", "emo"}, 0},
    // The fan nozzle is choked at every Mach number: the study's own 0.8 stands.
    {"GoalAlreadyMet", {"--goal", "P0/P19=1", "--vary", "emo"}, 0},
    {"OptimumOnLimits",
     {"--optimise", "min S", "--free", "ealpha", "--free", "lpt13=20:40", "--limit", "F/mo>=30",
      "--limit", "M19<=1"},
     0},
    {"OptimumInfeasible",
     {"--optimise", "min S", "--free", "ealpha", "--limit", "F/mo>=35", "--limit", "S>=0.9"},
     7},
    // S has no value at Mach 0 with Pt13 of 14.8 psia, whatever the bypass ratio.
    {"OptimumWithoutAValue",
     {"--set", "emo=0", "--set", "lpt13=14.8", "--optimise", "min S", "--free", "ealpha"},
     7},
};

class SolverThroughCli : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverThroughCli, WritesTheLibrarysStudyAndReport) {
    const SolverCase& c = GetParam();
    const Study study = readStudyFile(examplePath("defaults.orvan"));
    // Worked out once for both formats, since neither the report nor the solved study depends on
    // how the results are written.
    const auto [report, solved] = libraryAnswer(study, c);
    for (const char* format : {"csv", "json"}) {
        std::vector<std::string> args{examplePath("defaults.orvan"), "--format", format};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = runStudy(args);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        EXPECT_EQ(run.err, reportText(report));
        // Ties the status in the row to the library's answer, and stops the test before `solved`
        // could be dereferenced empty.
        ASSERT_EQ(solved.has_value(), c.exitStatus == 0);
        // Nothing was found, so the explanation is on standard error alone and no design point may
        // be written.
        if (!solved) {
            EXPECT_EQ(run.out, "");
            continue;
        }
        const std::string expected = designOf(
            *solved, std::string(format) == "csv" ? ResultFormat::Csv : ResultFormat::Json);
        // CSV goes through expectSameFigures. JSON is compared as parsed documents, so spacing and
        // the order of members do not count.
        if (std::string(format) == "csv")
            expectSameFigures(expected, run.out);
        else
            EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SolverThroughCli, testing::ValuesIn(kCases), ByCaseName());

struct RefusedRequest {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
    std::string message; // a part of standard error
};

// Status 2 is for a range that leaves the values the input's check accepts, status 1 for a request
// that is itself refused. In the first row 3 lies above the limit of 2.1; in the second the start
// 0 is itself excluded, as lpt13 must be above 0. A message that ends in a newline also pins where
// the line ends.
const RefusedRequest kRefused[] = {
    {"RangePastTheCheck",
     {"--goal", "F/mo=40", "--vary", "ealpha=0.3:3"},
     2,
     "\"ealpha\" is taken from 0.3 to 3, past the values its check accepts: from 0.3 to 2.1."},
    {"RangePastAnOpenEnd",
     {"--goal", "F/mo=35", "--vary", "lpt13=0:40"},
     2,
     "\"lpt13\" is taken from 0 to 40, past the values its check accepts: above 0.\n"},
    {"UnknownFigure", {"--goal", "G=1"}, 1, "'G' names no figure of the design point"},
    {"InputThatEntersNoFigure",
     {"--goal", "S=1", "--vary", "eettam"},
     1,
     "'eettam' is no input that enters the design point's figures"},
    {"FreeTwice",
     {"--optimise", "min S", "--free", "emo", "--free", "emo"},
     1,
     "orvan-study: 'emo' is freed twice.\n"},
    {"LimitWithoutOptimum", {"--limit", "S<=1"}, 1, "--limit requires --optimise"},
    {"GoalAndSweep", {"--goal", "S=1", "--sweep", "emo=0:1:0.5"}, 1, "excludes"},
};

class SolverCliRefusal : public testing::TestWithParam<RefusedRequest> {};

TEST_P(SolverCliRefusal, FailsWithItsStatusAndReason) {
    std::vector<std::string> args{examplePath("defaults.orvan")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramRun run = runStudy(args);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    // Only a part has to match, and the whole of standard error is printed when it does not.
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, SolverCliRefusal, testing::ValuesIn(kRefused), ByCaseName());

// With --unchecked the range may go past the window's ends: F/mo reaches 40 below ealpha 3.
TEST(SolverCli, GoesPastTheWindowsRangeWhenUnchecked) {
    // The same range without --unchecked is the RangePastTheCheck row above, refused with status
    // 2, so the option alone makes the difference.
    const ProgramRun run = runStudy({examplePath("defaults.orvan"), "--unchecked", "--goal",
                                     "F/mo=40", "--vary", "ealpha=0.3:3"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.err.find("(target 40)"), std::string::npos) << run.err;
}

} // namespace
