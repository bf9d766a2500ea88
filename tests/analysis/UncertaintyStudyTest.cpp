// The Monte Carlo of a study: the very numbers with any number of threads, each sample the
// calculation of its drawn study, intervals as a first-order estimate gives them, failed samples
// counted by their reasons, progress and cancel.

#include "analysis/UncertaintyStudy.h"

#include "analysis/Sensitivity.h"
#include "engine/Calculate.h"
#include "engine/FigureCatalogue.h"
#include "engine/NormalDeviates.h"
#include "results/ResultColumns.h"
#include "study/NumberInputs.h"
#include "study/Uncertainties.h"

#include "study/StudyFile.h"
#include "support/Examples.h"
#include "support/SameDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// The window's defaults on a grid of 3 bypass ratios by 5 Mach numbers, in `mode`.
Study smallStudy(const char* mode) {
    Study study = defaultStudy(false);
    study.choices[std::string(kModeKey)] = mode;
    const bool machFirst = std::string(mode) == "Alpha";
    const double mach[] = {0, 1, 0.25}, alpha[] = {0.7, 1.9, 0.6};
    const double* upper = machFirst ? mach : alpha;
    const double* lower = machFirst ? alpha : mach;
    study.numbers["eloop1min"] = upper[0], study.numbers["eloop1max"] = upper[1];
    study.numbers["eloop1step"] = upper[2];
    study.numbers["eloop2min"] = lower[0], study.numbers["eloop2max"] = lower[1];
    study.numbers["eloop2step"] = lower[2];
    return study;
}

UncertaintyOptions optionsOf(std::size_t samples, unsigned threads, std::uint64_t seed = 5) {
    UncertaintyOptions options;
    options.samples = samples;
    options.threads = threads;
    options.seed = seed;
    return options;
}

void expectSameBand(const PercentileBand& expected, const PercentileBand& actual) {
    EXPECT_TRUE(sameDouble(expected.low, actual.low));
    EXPECT_TRUE(sameDouble(expected.median, actual.median));
    EXPECT_TRUE(sameDouble(expected.high, actual.high));
}

void expectSameResults(const UncertaintyResults& a, const UncertaintyResults& b) {
    ASSERT_EQ(a.succeeded, b.succeeded);
    ASSERT_EQ(a.failures.size(), b.failures.size());
    for (std::size_t i = 0; i < a.failures.size(); ++i) {
        EXPECT_EQ(a.failures[i].reason, b.failures[i].reason);
        EXPECT_EQ(a.failures[i].count, b.failures[i].count);
    }
    ASSERT_EQ(a.figures.size(), b.figures.size());
    for (std::size_t f = 0; f < a.figures.size(); ++f) {
        ASSERT_EQ(a.figures[f].samples.size(), b.figures[f].samples.size());
        for (std::size_t i = 0; i < a.figures[f].samples.size(); ++i)
            ASSERT_TRUE(sameDouble(a.figures[f].samples[i], b.figures[f].samples[i]));
        expectSameBand(a.figures[f].band, b.figures[f].band);
    }
    for (const auto part : {&UncertaintyResults::grid, &UncertaintyResults::sweep}) {
        ASSERT_EQ((a.*part).size(), (b.*part).size());
        for (std::size_t q = 0; q < (a.*part).size(); ++q)
            for (std::size_t p = 0; p < (a.*part)[q].bands.size(); ++p)
                expectSameBand((a.*part)[q].bands[p], (b.*part)[q].bands[p]);
    }
}

TEST(UncertaintyStudy, GivesTheSameNumbersWithAnyNumberOfThreads) {
    // A large uncertainty on Pt2.5 makes some samples fail, so that the failures' places in the
    // order of the samples count as well.
    Study study = smallStudy("Mo");
    study.uncertainties["lpt25"] = 80;
    const UncertaintyResults one = runUncertainty(study, optionsOf(150, 1));
    ASSERT_GT(one.failures.size(), 0u);
    for (unsigned threads : {3u, 8u})
        expectSameResults(one, runUncertainty(study, optionsOf(150, threads)));
}

TEST(UncertaintyStudy, AnotherSeedGivesOtherNumbers) {
    const Study study = smallStudy("Mo");
    const UncertaintyResults a = runUncertainty(study, optionsOf(20, 2, 1));
    const UncertaintyResults b = runUncertainty(study, optionsOf(20, 2, 2));
    EXPECT_NE(a.figures[0].samples, b.figures[0].samples);
    EXPECT_EQ(a.seed, 1u);
}

class OneSample : public testing::TestWithParam<const char*> {};

// A band of one sample is that sample's figure: each, bit for bit, what Calculate gives for the
// drawn study, by way of the fast evaluation of the grid a block at a time.
TEST_P(OneSample, IsTheCalculationOfItsDrawnStudy) {
    const Study study = smallStudy(GetParam());
    const UncertaintyResults results = runUncertainty(study, optionsOf(1, 1, 99));
    ASSERT_EQ(results.succeeded, 1u);
    auto drawn = std::make_unique<AnalysisState>();
    calculate(*drawn, studyInputSource(drawnStudy(study, 99, 0)));
    ASSERT_EQ(results.grid.size(), kGridColumns.size());
    ASSERT_EQ(results.gridPoints.size(), 15u);
    // Loop 2 is the Mach numbers but in "Alpha".
    const std::size_t columns = std::string(GetParam()) == "Alpha" ? 3 : 5;
    for (std::size_t q = 0; q < kGridColumns.size(); ++q)
        for (std::size_t p = 0; p < results.gridPoints.size(); ++p) {
            const double expected =
                (drawn.get()->*kGridColumns[q].values)[p / columns][p % columns];
            const PercentileBand& band = results.grid[q].bands[p];
            EXPECT_TRUE(sameDouble(expected, band.low)) << q << ", " << p;
            EXPECT_TRUE(sameDouble(expected, band.high)) << q << ", " << p;
        }
    for (std::size_t m = 0; m < results.sweepPoints.size(); ++m)
        EXPECT_TRUE(sameDouble(drawn->sweepfmo[m], results.sweep[0].bands[m].median)) << m;
    EXPECT_TRUE(sameDouble(drawn->po19r, results.figures[15].samples.at(0)));
    EXPECT_TRUE(sameDouble(drawn->et, results.figures.back().samples.at(0)));
    // F/mo and S at the design point, as the sensitivity takes them.
    const SensitivityFigures atDesignPoint = figuresAtDesignPoint(drawnStudy(study, 99, 0));
    for (std::size_t q : {0u, 6u}) {
        const auto figure = std::find_if(
            results.figures.begin(), results.figures.end(),
            [&](const FigureDistribution& f) { return f.symbol == kGridColumns[q].name; });
        ASSERT_NE(figure, results.figures.end()) << kGridColumns[q].name;
        EXPECT_TRUE(
            sameDouble(atDesignPoint[kDesignPointFigures.size() + q], figure->samples.at(0)))
            << kGridColumns[q].name;
    }
    // The drawn study differs from the study: the sample is no copy of the nominal figures.
    EXPECT_NE(results.grid[0].bands[7].median, results.grid[0].nominal[7]);
}

INSTANTIATE_TEST_SUITE_P(Modes, OneSample, testing::Values("Mo", "Alpha", "Both"));

class SweepBands : public testing::TestWithParam<const char*> {};

// Each band of the sweep holds the sweep array of the figure it names, in the nominal study and
// in its one sample, whatever the order of the figures: a band paired with its array by its place
// in another list would name the wrong figure once a column is put before it.
TEST_P(SweepBands, HoldTheSweepOfTheFigureTheyName) {
    const Study study = smallStudy(GetParam());
    const UncertaintyResults results = runUncertainty(study, optionsOf(1, 1, 99));
    ASSERT_EQ(results.succeeded, 1u);
    auto nominal = std::make_unique<AnalysisState>();
    calculate(*nominal, studyInputSource(study));
    auto drawn = std::make_unique<AnalysisState>();
    calculate(*drawn, studyInputSource(drawnStudy(study, 99, 0)));
    ASSERT_EQ(results.sweep.size(), kSweepFigures.size());
    ASSERT_FALSE(results.sweepPoints.empty());
    for (const QuantityBands& bands : results.sweep) {
        SCOPED_TRACE(std::string(bands.name));
        const Figure* figure = findFigure(bands.name);
        ASSERT_TRUE(figure && figure->sweep);
        EXPECT_EQ(bands.caption.british, figure->caption.british);
        EXPECT_EQ(bands.caption.metric, figure->caption.metric);
        ASSERT_EQ(bands.nominal.size(), results.sweepPoints.size());
        for (std::size_t m = 0; m < results.sweepPoints.size(); ++m) {
            EXPECT_TRUE(sameDouble((nominal.get()->*figure->sweep)[m], bands.nominal[m])) << m;
            EXPECT_TRUE(sameDouble((drawn.get()->*figure->sweep)[m], bands.bands[m].median)) << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SweepBands, testing::Values("Mo", "Alpha"));

TEST(UncertaintyStudy, SmallUncertaintyGivesTheFirstOrderInterval) {
    // Tt4 alone is uncertain, by ±2 F: the interval of F/mo at each point is the derivative
    // (a central difference of ±0.5 F) times 2 F, to the accuracy of 2000 samples: the standard
    // error of each end is about 0.06 standard deviations, 3 % of the half-width.
    Study study = smallStudy("Mo");
    for (std::string_view key : kUncertainInputs)
        study.uncertainties[std::string(key)] = 0;
    study.uncertainties["ltt4"] = 2;
    const UncertaintyResults results = runUncertainty(study, optionsOf(2000, 0));
    ASSERT_EQ(results.succeeded, 2000u);
    const auto fmoAt = [&](double tt4) {
        Study changed = study;
        changed.numbers["ltt4"] = tt4;
        auto s = std::make_unique<AnalysisState>();
        calculate(*s, studyInputSource(changed));
        return s;
    };
    const auto above = fmoAt(1720.5), below = fmoAt(1719.5);
    for (std::size_t p : {0u, 7u, 14u}) {
        const double derivative = (above->gridfmo[p / 5][p % 5] - below->gridfmo[p / 5][p % 5]);
        const double halfWidth = std::fabs(derivative) * 2;
        const PercentileBand& band = results.grid[0].bands[p];
        EXPECT_NEAR((band.high - band.low) / 2, halfWidth, 0.1 * halfWidth) << p;
        EXPECT_NEAR(band.median, results.grid[0].nominal[p], 0.15 * halfWidth / kHalfWidth95) << p;
    }
}

TEST(UncertaintyStudy, CountsFailedSamplesByReasonAndLeavesThemOutOfEveryBand) {
    // Pt2.5 of 60 ± 80 psia: a standard deviation of 40.8, so 7 % of the draws are not above 0.
    Study study = smallStudy("Mo");
    study.uncertainties["lpt25"] = 80;
    const UncertaintyResults results = runUncertainty(study, optionsOf(400, 0));
    std::size_t failed = 0, notAboveZero = 0;
    for (const SampleFailure& failure : results.failures) {
        failed += failure.count;
        if (failure.reason ==
            "The drawn station data fail the Engine data checks: Pt2.5 must be above 0 psia.")
            notAboveZero = failure.count;
    }
    EXPECT_EQ(results.succeeded + failed, 400u);
    EXPECT_GT(notAboveZero, 12u);
    EXPECT_LT(notAboveZero, 48u);
    for (std::size_t i = 1; i < results.failures.size(); ++i)
        EXPECT_GE(results.failures[i - 1].count, results.failures[i].count);
    for (const FigureDistribution& figure : results.figures) {
        EXPECT_EQ(figure.samples.size(), results.succeeded);
        EXPECT_TRUE(std::isfinite(figure.band.median)) << figure.symbol;
    }
    for (const QuantityBands& quantity : results.grid)
        for (std::size_t p = 0; p < quantity.bands.size(); ++p)
            if (std::isfinite(quantity.nominal[p]))
                EXPECT_TRUE(std::isfinite(quantity.bands[p].median)) << quantity.name << p;
}

TEST(UncertaintyStudy, NamesTheDesignPointsThrustAndConsumptionWithTheirUnits) {
    Study study = smallStudy("Mo");
    study.metric = true;
    const UncertaintyResults results = runUncertainty(study, optionsOf(20, 2));
    ASSERT_EQ(results.figures.size(), kDesignPointFigures.size() + 4);
    const FigureDistribution& thrust = results.figures[kDesignPointFigures.size()];
    const FigureDistribution& consumption = results.figures[kDesignPointFigures.size() + 1];
    EXPECT_EQ(thrust.symbol, "F/mo");
    EXPECT_EQ(thrust.unit.in(false), "lbf/lbm.s");
    EXPECT_EQ(consumption.symbol, "S");
    EXPECT_EQ(consumption.unit.in(true), "mg/N.s");
    // The study's own values, as the sensitivity has them.
    const SensitivityFigures nominal = figuresAtDesignPoint(study);
    EXPECT_TRUE(sameDouble(thrust.nominal, nominal[kDesignPointFigures.size()]));
    EXPECT_TRUE(sameDouble(consumption.nominal, nominal[kDesignPointFigures.size() + 6]));
}

// Pt13 of 14.8 psia, about Pt2, in mode Both: in about a quarter of the samples the fan's exit
// has no Mach number at some points (the square root of a negative number), and F/mo none there.
// Such a sample calculates all the same: each band at each point is that of the samples with a
// value there, the share without it beside, and every other band as if no value were missing.
TEST(UncertaintyStudy, BandsEachFigureOverTheSamplesThatGiveItAValue) {
    Study study = defaultStudy(false);
    study.choices[std::string(kModeKey)] = "Both";
    study.numbers["lpt13"] = 14.8;
    constexpr std::size_t kSamples = 300;
    const UncertaintyResults results = runUncertainty(study, optionsOf(kSamples, 3, 17));
    EXPECT_EQ(results.succeeded, kSamples);
    EXPECT_TRUE(results.failures.empty());

    // Each sample's own calculation.
    const std::size_t points = results.gridPoints.size(), columns = results.gridColumns;
    std::vector<std::vector<double>> grid(kGridColumns.size() * points);
    std::vector<double> fanPressureRatio;
    auto drawn = std::make_unique<AnalysisState>();
    for (std::size_t i = 0; i < kSamples; ++i) {
        calculate(*drawn, studyInputSource(drawnStudy(study, 17, i)));
        fanPressureRatio.push_back(drawn->pf);
        for (std::size_t q = 0; q < kGridColumns.size(); ++q)
            for (std::size_t p = 0; p < points; ++p)
                grid[q * points + p].push_back(
                    (drawn.get()->*kGridColumns[q].values)[p / columns][p % columns]);
    }
    // Points where some samples give F/mo a value and others none.
    std::size_t partly = 0;
    for (std::size_t q = 0; q < kGridColumns.size(); ++q)
        for (std::size_t p = 0; p < points; ++p) {
            const ValueBand expected = bandOfValues(grid[q * points + p]);
            expectSameBand(expected.band, results.grid[q].bands[p]);
            EXPECT_EQ(results.grid[q].withoutValue[p], expected.withoutValue);
            partly += q == 0 && expected.withoutValue > 0.1 && expected.withoutValue < 0.9;
        }
    EXPECT_GT(partly, 0u);
    // πf = Pt13 / Pt2 has a value in every sample: its band is that of all of them.
    const FigureDistribution& fan = results.figures[8];
    ASSERT_EQ(fan.symbol, "πf");
    EXPECT_EQ(fan.samples, fanPressureRatio);
    EXPECT_EQ(fan.withoutValue, 0);
    expectSameBand(percentileBand(fanPressureRatio), fan.band);
}

TEST(UncertaintyStudy, ReportsProgressFromTheCallingThreadUpToOne) {
    std::vector<double> fractions;
    const std::thread::id caller = std::this_thread::get_id();
    bool otherThread = false;
    UncertaintyOptions options = optionsOf(400, 4);
    options.progress = [&](double fraction) {
        otherThread |= std::this_thread::get_id() != caller;
        fractions.push_back(fraction);
    };
    runUncertainty(smallStudy("Mo"), options);
    EXPECT_FALSE(otherThread);
    ASSERT_GT(fractions.size(), 2u);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);
}

// How soon a report must come: within a quarter of a second, or, in a build so slow that one
// calculation of the study takes more than 0.25 ms, within a thousand of them.
double reportWithin(const Study& study) {
    auto state = std::make_unique<AnalysisState>();
    calculate(*state, studyInputSource(study));
    const auto start = std::chrono::steady_clock::now();
    calculate(*state, studyInputSource(study));
    const double calculation =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::max(0.25, 1000 * calculation);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(UncertaintyStudy, ReportsProgressAndHeedsACancelSoonInTheFirstPhaseOfALargeRun) {
    // 100 x 100 points and 20,000 samples on two threads: calculating the samples alone, before
    // any band, takes a second or more. The first report, with a fraction above 0, comes within
    // milliseconds, and a cancel then ends the run as soon.
    const Study study = readStudyFile(examplePath("both-100x100.orvan"));
    const double within = reportWithin(study);
    std::atomic<bool> cancel{false};
    UncertaintyOptions options = optionsOf(20000, 2);
    options.cancel = &cancel;
    std::vector<double> fractions;
    const auto start = std::chrono::steady_clock::now();
    double firstReport = 0;
    options.progress = [&](double fraction) {
        if (fractions.empty())
            firstReport = secondsSince(start);
        fractions.push_back(fraction);
        cancel = true;
    };
    const UncertaintyResults results = runUncertainty(study, options);
    const double ended = secondsSince(start);
    EXPECT_TRUE(results.cancelled);
    ASSERT_FALSE(fractions.empty());
    EXPECT_GT(fractions.front(), 0);
    EXPECT_LT(fractions.front(), 0.05);
    EXPECT_LT(firstReport, within);
    EXPECT_LT(ended - firstReport, within);
}

TEST(UncertaintyStudy, ReportsProgressSoonThroughoutARun) {
    // Every phase of a run of 100 x 100 points: no two reports, nor the start and the first, as
    // far apart as that.
    const Study study = readStudyFile(examplePath("both-100x100.orvan"));
    const double within = reportWithin(study);
    UncertaintyOptions options = optionsOf(400, 2);
    auto last = std::chrono::steady_clock::now();
    double longest = 0;
    options.progress = [&](double) {
        longest = std::max(longest, secondsSince(last));
        last = std::chrono::steady_clock::now();
    };
    runUncertainty(study, options);
    EXPECT_LT(longest, within);
}

TEST(UncertaintyStudy, CancelStopsTheRunAndSaysSo) {
    std::atomic<bool> cancel{false};
    UncertaintyOptions options = optionsOf(20000, 2);
    options.cancel = &cancel;
    double last = 0;
    options.progress = [&](double fraction) {
        last = fraction;
        cancel = true;
    };
    const UncertaintyResults results = runUncertainty(smallStudy("Mo"), options);
    EXPECT_TRUE(results.cancelled);
    EXPECT_LT(last, 0.1);
    EXPECT_TRUE(results.figures.empty());
}

} // namespace
