// orvan-study --uncertainty run as a user runs it: the numbers of the library's Monte Carlo for
// the same study and seed, bit for bit, the seed shown, and the exit statuses of the others.

#include "analysis/UncertaintyOutput.h"
#include "analysis/UncertaintyStudy.h"
#include "study/StudyFile.h"

#include "support/Examples.h"
#include "support/StudyCliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// The defaults on 3 bypass ratios by 5 Mach numbers, Tt4 known to ±10 F and Pt2.5 to ±80 psia,
// so that some samples fail.
std::string smallStudyText() {
    // ordered_json keeps the keys in the order of the file, so the study written out differs from
    // the default one only in the entries set below.
    nlohmann::ordered_json study = nlohmann::ordered_json::parse(exampleText("defaults.orvan"));
    // Three bypass ratios: 0.7, 1.3 and 1.9.
    study["eloop1min"] = 0.7, study["eloop1max"] = 1.9, study["eloop1step"] = 0.6;
    // Five Mach numbers: 0, 0.25, 0.5, 0.75 and 1. The JSON test counts on 3 x 5 = 15 grid rows
    // and 5 sweep rows, so its numbers have to change with these ranges.
    study["eloop2min"] = 0, study["eloop2max"] = 1, study["eloop2step"] = 0.25;
    study["uncertainty"] = {{"lpt25", 80}, {"ltt4", 10}};
    return study.dump(4);
}

// Reads the very file the program is given, so both sides start from the same study. Options other
// than samples and seed keep their defaults, as they do in the program's runs.
UncertaintyResults libraryResults(const std::string& path, std::size_t samples,
                                  std::uint64_t seed) {
    UncertaintyOptions options;
    options.samples = samples;
    options.seed = seed;
    return runUncertainty(readStudyFile(path), options);
}

// Expects `values` to be an array of three in the order low, median, high; callers with separate
// members or columns put them together first.
void expectSameBand(const PercentileBand& band, const nlohmann::json& values) {
    EXPECT_TRUE(sameDouble(band.low, jsonDouble(values[0])));
    EXPECT_TRUE(sameDouble(band.median, jsonDouble(values[1])));
    EXPECT_TRUE(sameDouble(band.high, jsonDouble(values[2])));
}

// Repeats the program's Monte Carlo in process with the same file, 300 samples and seed 11. The
// samples depend on the seed, so each number can be compared exactly and needs no statistical
// tolerance.
TEST(StudyCliUncertainty, JsonHoldsTheLibrarysNumbers) {
    const WrittenStudy study(smallStudyText());
    const ProgramRun run =
        runStudy({study.path(), "--uncertainty", "300", "--seed", "11", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    const UncertaintyResults expected = libraryResults(study.path(), 300, 11);

    const nlohmann::json& summary = document.at("uncertainty");
    EXPECT_EQ(summary.at("seed"), 11);
    EXPECT_EQ(summary.at("succeeded"), expected.succeeded);
    // The study is made to let some samples fail. With no failures at all the loop below would
    // check nothing and pass.
    ASSERT_GT(expected.failures.size(), 0u);
    ASSERT_EQ(summary.at("failures").size(), expected.failures.size());
    for (std::size_t i = 0; i < expected.failures.size(); ++i) {
        // `summary` is const, and [] on a const JSON object requires the key to exist; the at() in
        // the size check has already made sure of that.
        EXPECT_EQ(summary["failures"][i].at("reason"), expected.failures[i].reason);
        EXPECT_EQ(summary["failures"][i].at("count"), expected.failures[i].count);
    }
    const nlohmann::json& design = document.at("design");
    ASSERT_EQ(design.size(), expected.figures.size());
    for (std::size_t f = 0; f < design.size(); ++f) {
        EXPECT_EQ(design[f].at("symbol"), expected.figures[f].symbol);
        expectSameBand(expected.figures[f].band,
                       {design[f].at("p2.5"), design[f].at("p50"), design[f].at("p97.5")});
    }
    const nlohmann::json& grid = document.at("grid").at("rows");
    // Also keeps p within expected.gridPoints and the bands, which are indexed by the row.
    ASSERT_EQ(grid.size(), 15u);
    for (std::size_t p = 0; p < grid.size(); ++p) {
        EXPECT_TRUE(sameDouble(expected.gridPoints[p].bypassRatio, grid[p][0].get<double>()));
        EXPECT_TRUE(sameDouble(expected.gridPoints[p].machNumber, grid[p][1].get<double>()));
        // Columns 0 and 1 hold the bypass ratio and the Mach number, then each quantity takes
        // three: low, median and high. Quantity 0 is in columns 2 to 4, quantity 1 in 5 to 7.
        for (std::size_t q = 0; q < expected.grid.size(); ++q)
            expectSameBand(expected.grid[q].bands[p],
                           {grid[p][2 + 3 * q], grid[p][3 + 3 * q], grid[p][4 + 3 * q]});
    }
    EXPECT_EQ(document.at("sweep").at("rows").size(), 5u);
}

// Leaves out --seed, so the run has to fall back on the default seed and show it, or a user could
// not repeat the run.
TEST(StudyCliUncertainty, CsvIsTheLibrarysCsvAndShowsTheDefaultSeed) {
    const WrittenStudy study(smallStudyText());
    const ProgramRun run = runStudy({study.path(), "--uncertainty", "40", "--output", "sweep"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::ostringstream expected;
    writeUncertaintyResults(libraryResults(study.path(), 40, kDefaultUncertaintySeed),
                            ResultSelection::Sweep, ResultFormat::Csv, expected);
    expectSameFigures(expected.str(), run.out);
    // The seed is written out here on purpose of the check: the comparison above uses
    // kDefaultUncertaintySeed and would follow a changed constant, while this line fails.
    EXPECT_TRUE(run.out.starts_with("Seed,Samples,Succeeded,Failed\n20270102,40,")) << run.out;
}

struct SeedCase {
    const char* name;
    // The largest case is 2^64 - 1. It has more digits than a double can hold, so a seed that
    // passed through one on its way would come out changed.
    const char* typed;
    const char* seed; // as the run's first table gives it
};

class StudyCliSeed : public testing::TestWithParam<SeedCase> {};

// Only the start of the first table is checked, so three samples are enough. The ",3," after the
// seed makes sure that the seed ends there and has no further digits.
TEST_P(StudyCliSeed, IsTheWholeNumberTypedInDecimal) {
    const WrittenStudy study(smallStudyText());
    const ProgramRun run = runStudy(
        {study.path(), "--uncertainty", "3", "--seed", GetParam().typed, "--output", "design"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(std::string("Seed,Samples,Succeeded,Failed\n") +
                                    GetParam().seed + ",3,"))
        << run.out;
}

// A leading 0 is no octal prefix: 010 is ten, as Python's seed=10 and the window's seed box have
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCliSeed,
    testing::Values(SeedCase{"Zero", "0", "0"}, SeedCase{"LeadingZero", "010", "10"},
                    SeedCase{"Largest", "18446744073709551615", "18446744073709551615"}),
    ByCaseName());

// One run refused before it writes any result, with the status that tells which kind of refusal it
// was.
struct RefusedRun {
    const char* name;
    std::vector<std::string> arguments; // after the study
    int exitStatus;
    const char* error; // what standard error says, among the rest
};

class StudyCliUncertaintyRefusal : public testing::TestWithParam<RefusedRun> {};

// Looks for the text anywhere in standard error, so a case may give just the part that matters and
// leave out a path or a closing hint.
TEST_P(StudyCliUncertaintyRefusal, GivesTheStatusOfItsKind) {
    const WrittenStudy study(smallStudyText());
    std::vector<std::string> arguments{study.path()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = runStudy(arguments);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

// The limits are tried one step outside: 0 and 100001 samples, seeds of -1 and 2^64. A seed of
// 10^30 must still get the message about the range, though it fits no 64-bit integer. The last two
// cases show that --uncertainty keeps the statuses of a plain run: 2 when the checks refuse the
// study, 5 when --unchecked lets it through to Calculate.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCliUncertaintyRefusal,
    testing::Values(
        RefusedRun{"SeedAlone", {"--seed", "3"}, 1, "--seed requires --uncertainty"},
        RefusedRun{"NoSamples", {"--uncertainty", "0"}, 1, "--uncertainty: Value 0 not in range"},
        RefusedRun{"MoreThanTheMostSamples",
                   {"--uncertainty", "100001"},
                   1,
                   "--uncertainty: Value 100001 not in range 1 to 100000"},
        // 1000 in value, but no whole number as written.
        RefusedRun{"SamplesInExponentForm",
                   {"--uncertainty", "1e3"},
                   1,
                   "--uncertainty: Value 1e3 is not a whole number written in digits"},
        RefusedRun{"SeedBelowZero",
                   {"--uncertainty", "5", "--seed", "-1"},
                   1,
                   "--seed: Value -1 not in range 0 to 18446744073709551615"},
        RefusedRun{"SeedOfTwoToThe64",
                   {"--uncertainty", "5", "--seed", "18446744073709551616"},
                   1,
                   "--seed: Value 18446744073709551616 not in range 0 to 18446744073709551615"},
        RefusedRun{"SeedFarBeyond64Bits",
                   {"--uncertainty", "5", "--seed", "1000000000000000000000000000000"},
                   1,
                   "not in range 0 to 18446744073709551615"},
        RefusedRun{"SeedInHexadecimal",
                   {"--uncertainty", "5", "--seed", "0x10"},
                   1,
                   "--seed: Value 0x10 is not a whole number written in digits"},
        RefusedRun{"SeedWithAFraction",
                   {"--uncertainty", "5", "--seed", "1.5"},
                   1,
                   "--seed: Value 1.5 is not a whole number written in digits"},
        RefusedRun{"WithASweep",
                   {"--uncertainty", "5", "--sweep", "lpt25=40:80:5"},
                   1,
                   "--sweep excludes --uncertainty"},
        RefusedRun{"Carpet",
                   {"--uncertainty", "5", "--mode", "Both", "--output", "carpet"},
                   1,
                   "orvan-study: --uncertainty writes the percentiles of the design point, the "
                   "sweep and the grid"},
        RefusedRun{"Sensitivity",
                   {"--uncertainty", "5", "--output", "sensitivity"},
                   1,
                   "orvan-study: --uncertainty writes the percentiles of the design point, the "
                   "sweep and the grid (--output design, sweep, grid or all), not --output "
                   "sensitivity."},
        RefusedRun{"StudyRefusedByTheChecks",
                   {"--uncertainty", "5", "--set", "emo=2"},
                   2,
                   "\"emo\" must be a number from 0 to 1, not 2."},
        // Past the window's checks the study's own calculation refuses the range: as without
        // --uncertainty.
        RefusedRun{"StudyRefusedByCalculate",
                   {"--uncertainty", "5", "--unchecked", "--set", "eloop2step=0.001"},
                   5,
                   "orvan-study: The Mach range asks for 1001 points"}),
    ByCaseName());

} // namespace
