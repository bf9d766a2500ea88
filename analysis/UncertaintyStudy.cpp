#include "analysis/UncertaintyStudy.h"

#include "analysis/ParallelJobs.h"
#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/FigureCatalogue.h"
#include "engine/NormalDeviates.h"
#include "engine/OperatingPoint.h"
#include "engine/RecordParts.h"
#include "engine/StudyKernel.h"
#include "results/ResultColumns.h"
#include "study/StudyChecks.h"
#include "study/Uncertainties.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <span>

namespace {

// The grid's quantities at the design point (emo, ealpha), as the sensitivity takes them: into
// cell [0][0] of the matrices, over the grid's own; none where the model faults there.
void evaluateAtDesignPoint(AnalysisState& s) {
    try {
        evaluateGridPoint(s, s.mo, s.alpha, 0, 0);
    } catch (const EngineError&) {
        for (const Figure* figure : kSampledFigures)
            if (figure->grid)
                (s.*figure->grid)[0][0] = std::numeric_limits<double>::quiet_NaN();
    }
}

using SampledValues = std::array<double, kSampledFigures.size()>;

// The sampled figures of a calculated record, whose grid's cell [0][0] they take.
SampledValues sampledValues(AnalysisState& s) {
    evaluateAtDesignPoint(s);
    SampledValues values{};
    for (std::size_t f = 0; f < values.size(); ++f)
        values[f] = designPointValue(s, *kSampledFigures[f]);
    return values;
}

constexpr std::size_t kGridQuantities = kGridColumns.size();
constexpr std::size_t kSweepQuantities = kSweepFigures.size();

// A job calculates at most this many samples, and about kPointsPerJob points of the grid and the
// sweep among them, a sample at least: a millisecond or so of work on a processor of 2025 (10^4
// points of a 100 x 100 grid take about one), so that a cancel and the progress are heeded soon.
constexpr std::size_t kSamplesPerJob = 16;
constexpr std::size_t kPointsPerJob = 4096;
// The grid's figures of every sample for a block of points are held at once, at most this many
// doubles (32 MB), so that a 100 x 100 grid of 10^4 samples never needs its 8 * 10^8.
constexpr std::size_t kBlockValues = std::size_t{1} << 22;
// Progress is reported in steps of at least this fraction, or at least this often while the run
// goes on, where a step takes longer: the caller looks for a cancel when told (Python's Ctrl+C).
constexpr double kProgressStep = 0.005;
constexpr auto kProgressInterval = std::chrono::milliseconds(10);

// The points of a study, the grid's in the order of the Mach numbers for its evaluation a block
// at a time: each Mach number's figures are computed about once per sample.
struct StudyLayout {
    std::size_t gridCount = 0, sweepCount = 0;
    std::vector<std::size_t> machOrder; // grid points (k * L + l) by Mach number
    std::vector<double> orderedMach, orderedAlpha;
};

StudyLayout studyLayout(const AnalysisState& s, StudyMode mode, UncertaintyResults& results) {
    StudyLayout layout;
    const bool evaluated = mode != StudyMode::Unknown;
    const std::size_t rows = evaluated ? pointCount(s.loop1count) : 0;
    const std::size_t columns = evaluated ? pointCount(s.loop2count) : 0;
    for (std::size_t k = 0; k < rows; ++k)
        for (std::size_t l = 0; l < columns; ++l)
            results.gridPoints.push_back(gridPoint(s, mode, k, l));
    const bool machAlongRows = mode == StudyMode::BypassRatio;
    const std::size_t machCount = machAlongRows ? rows : columns;
    const std::size_t alphaCount = machAlongRows ? columns : rows;
    for (std::size_t m = 0; m < machCount; ++m)
        for (std::size_t a = 0; a < alphaCount; ++a) {
            const std::size_t cell = machAlongRows ? m * columns + a : a * columns + m;
            layout.machOrder.push_back(cell);
            layout.orderedMach.push_back(results.gridPoints[cell].machNumber);
            layout.orderedAlpha.push_back(results.gridPoints[cell].bypassRatio);
        }
    layout.gridCount = results.gridPoints.size();
    results.gridRows = rows;
    results.gridColumns = columns;
    if (mode == StudyMode::Mach || mode == StudyMode::BypassRatio)
        for (std::size_t m = 0; m < columns; ++m)
            results.sweepPoints.push_back(sweepPoint(s, mode, m));
    layout.sweepCount = results.sweepPoints.size();
    return layout;
}

double gridValue(const AnalysisState& s, std::size_t q, std::size_t cell, std::size_t columns) {
    return (s.*kGridColumns[q].values)[cell / columns][cell % columns];
}

// What a sample keeps, by its index.
struct SampleStore {
    std::size_t count;
    std::vector<std::string> failure;  // empty: succeeded
    std::vector<PointFigures> scalars; // with them evaluateGridPoints evaluates the sample's points
    std::vector<double> figures;       // figure f of sample i at f * count + i
    std::vector<double> sweep; // quantity q at sweep point m of sample i at (q M + m) count + i
};

std::size_t gridColumnsOf(const AnalysisState& s, StudyMode mode) {
    return mode == StudyMode::Unknown ? 1 : std::max(1, pointCount(s.loop2count));
}

// The refusal of the Engine data checks without the drawn value, which differs from sample to
// sample ("Pt2 must be above 0 psia, not -0.3."), so that samples failing for one reason are
// counted together.
std::string stationFailure(const std::string& refusal) {
    const auto value = refusal.rfind(", not ");
    return "The drawn station data fail the Engine data checks: " +
           (value == std::string::npos ? refusal : refusal.substr(0, value) + ".");
}

// Calculates sample i into `work`, keeping what the bands need; its failure otherwise. A figure
// without a value (the square root of a negative number, which raises no fault) is kept as it is,
// and left out of its band.
void calculateSample(const Study& study, std::uint64_t seed, std::size_t i,
                     const StudyLayout& layout, AnalysisState& work, SampleStore& store) {
    const Study drawn = drawnStudy(study, seed, i);
    if (const StationVerdict verdict = stationVerdict(drawn, work); !verdict.accepted()) {
        store.failure[i] = stationFailure(verdict.refusal);
        return;
    }
    try {
        calculate(work, studyInputSource(drawn));
    } catch (const EngineError& e) {
        store.failure[i] = std::string("Calculate fails: ") + e.what() + ".";
        return;
    }
    store.scalars[i] = pointFigures(work);
    const SampledValues figures = sampledValues(work);
    for (std::size_t f = 0; f < figures.size(); ++f)
        store.figures[f * store.count + i] = figures[f];
    for (std::size_t q = 0; q < kSweepQuantities; ++q)
        for (std::size_t m = 0; m < layout.sweepCount; ++m)
            store.sweep[(q * layout.sweepCount + m) * store.count + i] =
                (work.*kSweepFigures[q]->sweep)[m];
}

std::vector<SampleFailure> failureCounts(const SampleStore& store) {
    std::map<std::string, std::size_t, std::less<>> counts;
    for (const std::string& failure : store.failure)
        if (!failure.empty())
            ++counts[failure];
    std::vector<SampleFailure> failures;
    for (const auto& [reason, count] : counts)
        failures.push_back({reason, count});
    std::stable_sort(
        failures.begin(), failures.end(),
        [](const SampleFailure& a, const SampleFailure& b) { return a.count > b.count; });
    return failures;
}

// The values of the samples that succeeded, in their order, from `all` (one per sample).
std::vector<double> succeededValues(const double* all, std::span<const std::size_t> succeeded) {
    std::vector<double> values;
    values.reserve(succeeded.size());
    for (std::size_t i : succeeded)
        values.push_back(all[i]);
    return values;
}

// The values of the samples that succeeded and give the figure a value, in their order.
std::vector<double> withValue(std::vector<double> values) {
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    return values;
}

// Samples a job takes where each calculates `points` points.
std::size_t samplesPerJob(std::size_t points) {
    return std::clamp<std::size_t>(kPointsPerJob / std::max<std::size_t>(points, 1), 1,
                                   kSamplesPerJob);
}

// Reports the fraction done from the calling thread, in steps, and now and then without one.
class ProgressReport {
public:
    explicit ProgressReport(const std::function<void(double)>& report) : report(report) {}
    // The units of work of the whole run; the fraction told never falls where it shrinks.
    void setTotal(std::size_t units) { total = std::max<std::size_t>(units, 1); }
    void add(std::size_t units) { done.fetch_add(units, std::memory_order_relaxed); }
    void maybeReport() {
        if (!report)
            return;
        const double fraction = std::max(
            reported,
            std::min(1.0, static_cast<double>(done.load(std::memory_order_relaxed)) / total));
        const auto now = std::chrono::steady_clock::now();
        if (fraction - reported >= kProgressStep || now - reportedAt >= kProgressInterval) {
            reported = fraction;
            reportedAt = now;
            report(fraction);
        }
    }
    void finish() {
        if (report)
            report(1.0);
    }

private:
    const std::function<void(double)>& report;
    std::atomic<std::size_t> done{0};
    std::size_t total = 1;
    double reported = 0;
    std::chrono::steady_clock::time_point reportedAt = std::chrono::steady_clock::now();
};

class UncertaintyRun {
public:
    UncertaintyRun(const Study& study, const UncertaintyOptions& options)
        : study(study), options(options), progress(options.progress),
          threads(threadsFor(options.threads)) {}

    UncertaintyResults run() {
        results.seed = options.seed;
        results.samples = options.samples;
        results.metric = study.metric;
        auto nominal = std::make_unique<AnalysisState>();
        const TableInputSource source = studyInputSource(study);
        calculate(*nominal, source);
        mode = studyModeFromText(source.text(kModeKey));
        results.mode = mode;
        layout = studyLayout(*nominal, mode, results);
        columns = gridColumnsOf(*nominal, mode);
        for (std::size_t w = 0; w < threads; ++w)
            work.push_back(std::make_unique<AnalysisState>(*nominal));
        // In a copy: the figures at the design point take the grid's first cell.
        const SampledValues nominalFigures = sampledValues(*work.front());

        progress.setTotal(options.samples * sampleUnits() + bandUnits(options.samples));
        calculateSamples();
        if (cancelled())
            return cancelledResults();
        for (std::size_t i = 0; i < options.samples; ++i)
            if (store.failure[i].empty())
                succeeded.push_back(i);
        results.succeeded = succeeded.size();
        results.failures = failureCounts(store);
        progress.setTotal(options.samples * sampleUnits() + bandUnits(succeeded.size()));

        figureDistributions(nominalFigures);
        sweepBands(*nominal);
        gridBands(*nominal);
        if (cancelled())
            return cancelledResults();
        progress.finish();
        return std::move(results);
    }

private:
    bool cancelled() const { return options.cancel && options.cancel->load(); }

    UncertaintyResults cancelledResults() {
        UncertaintyResults stopped;
        stopped.seed = options.seed;
        stopped.samples = options.samples;
        stopped.cancelled = true;
        return stopped;
    }

    // Points of the grid per block for `samples` samples.
    std::size_t pointsPerBlock(std::size_t samples) const {
        const std::size_t fitting =
            kBlockValues / (kGridQuantities * std::max<std::size_t>(samples, 1));
        return std::clamp<std::size_t>(fitting, 1, kAxisCapacity * kAxisCapacity);
    }

    // The units of progress: a point calculated or evaluated counts kGridQuantities, a value
    // entering a percentile one.
    std::size_t sampleUnits() const {
        return kGridQuantities * (layout.gridCount + layout.sweepCount + 1);
    }
    std::size_t bandUnits(std::size_t samples) const {
        return samples * (kSampledFigures.size() + kSweepQuantities * layout.sweepCount +
                          2 * kGridQuantities * layout.gridCount);
    }

    void parallel(std::size_t count, const std::function<void(std::size_t, unsigned)>& job) {
        runParallelJobs(
            count, threads, job, [this] { progress.maybeReport(); }, options.cancel);
    }

    void calculateSamples() {
        const std::size_t n = options.samples;
        store.count = n;
        store.failure.resize(n);
        store.scalars.resize(n);
        store.figures.resize(kSampledFigures.size() * n);
        store.sweep.resize(kSweepQuantities * layout.sweepCount * n);
        const std::size_t perJob = samplesPerJob(layout.gridCount + layout.sweepCount + 1);
        parallel((n + perJob - 1) / perJob, [&](std::size_t job, unsigned worker) {
            const std::size_t end = std::min(n, (job + 1) * perJob);
            for (std::size_t i = job * perJob; i < end; ++i)
                calculateSample(study, options.seed, i, layout, *work[worker], store);
            progress.add((end - job * perJob) * sampleUnits());
        });
    }

    void figureDistributions(const SampledValues& nominal) {
        for (std::size_t f = 0; f < kSampledFigures.size(); ++f)
            results.figures.push_back(
                {kSampledFigures[f]->key, figureUnit(*kSampledFigures[f]), nominal[f], {}, {}, 0});
        parallel(kSampledFigures.size(), [&](std::size_t f, unsigned) {
            FigureDistribution& figure = results.figures[f];
            std::vector<double> values =
                succeededValues(store.figures.data() + f * store.count, succeeded);
            figure.samples = withValue(values);
            const ValueBand band = bandOfValues(values);
            figure.band = band.band;
            figure.withoutValue = band.withoutValue;
            progress.add(succeeded.size());
        });
    }

    static void setBand(QuantityBands& quantity, std::size_t point, const ValueBand& band) {
        quantity.bands[point] = band.band;
        quantity.withoutValue[point] = band.withoutValue;
    }

    void sweepBands(const AnalysisState& nominal) {
        const std::size_t m = layout.sweepCount;
        for (const Figure* figure : kSweepFigures) {
            QuantityBands& bands =
                results.sweep.emplace_back(QuantityBands{figure->key,
                                                         figure->caption,
                                                         {},
                                                         std::vector<PercentileBand>(m),
                                                         std::vector<double>(m)});
            for (std::size_t p = 0; p < m; ++p)
                bands.nominal.push_back((nominal.*figure->sweep)[p]);
        }
        parallel(kSweepQuantities * m, [&](std::size_t job, unsigned) {
            std::vector<double> values =
                succeededValues(store.sweep.data() + job * store.count, succeeded);
            setBand(results.sweep[job / m], job % m, bandOfValues(values));
            progress.add(succeeded.size());
        });
    }

    void gridBands(const AnalysisState& nominal) {
        for (std::size_t q = 0; q < kGridQuantities; ++q) {
            QuantityBands& bands = results.grid.emplace_back(
                QuantityBands{kGridColumns[q].name,
                              kGridColumns[q].caption,
                              {},
                              std::vector<PercentileBand>(layout.gridCount),
                              std::vector<double>(layout.gridCount)});
            for (std::size_t p = 0; p < layout.gridCount; ++p)
                bands.nominal.push_back(gridValue(nominal, q, p, columns));
        }
        const std::size_t perBlock = pointsPerBlock(succeeded.size());
        // Not zeroed: every place is written before it is read, by the threads that share the
        // work, which also take the first touch of its pages.
        const std::unique_ptr<double[]> values(
            new double[kGridQuantities * std::min(perBlock, layout.gridCount) * succeeded.size()]);
        for (std::size_t first = 0; first < layout.gridCount && !cancelled(); first += perBlock)
            gridBlockBands(first, std::min(perBlock, layout.gridCount - first), values.get());
    }

    // The bands of the grid points machOrder[first, first + count): every sample's figures
    // there, quantity q of point j of sample rank r at (q count + j) S + r, then their bands.
    void gridBlockBands(std::size_t first, std::size_t count, double* values) {
        const std::size_t s = succeeded.size();
        const std::span<const double> mach(layout.orderedMach.data() + first, count);
        const std::span<const double> alpha(layout.orderedAlpha.data() + first, count);
        const std::size_t perJob = samplesPerJob(count);
        parallel((s + perJob - 1) / perJob, [&](std::size_t job, unsigned worker) {
            AnalysisState& state = *work[worker];
            const std::size_t end = std::min(s, (job + 1) * perJob);
            for (std::size_t r = job * perJob; r < end; ++r) {
                setPointFigures(state, store.scalars[succeeded[r]]);
                evaluateGridPoints(state, mach, alpha);
                for (std::size_t q = 0; q < kGridQuantities; ++q)
                    for (std::size_t j = 0; j < count; ++j)
                        values[(q * count + j) * s + r] = gridValue(state, q, j, kAxisCapacity);
            }
            progress.add((end - job * perJob) * kGridQuantities * count);
        });
        parallel(kGridQuantities * count, [&](std::size_t job, unsigned) {
            const std::size_t q = job / count;
            const std::size_t cell = layout.machOrder[first + job % count];
            setBand(results.grid[q], cell, bandOfValues(std::span(values + job * s, s)));
            progress.add(s);
        });
    }

    const Study& study;
    const UncertaintyOptions& options;
    ProgressReport progress;
    const unsigned threads;
    UncertaintyResults results;
    StudyMode mode = StudyMode::Unknown;
    StudyLayout layout;
    std::size_t columns = 1;
    std::vector<std::unique_ptr<AnalysisState>> work; // one per thread
    SampleStore store;
    std::vector<std::size_t> succeeded; // the samples that succeeded, in order
};

} // namespace

UncertaintyResults runUncertainty(const Study& study, const UncertaintyOptions& options) {
    return UncertaintyRun(study, options).run();
}

Study drawnStudy(const Study& study, std::uint64_t seed, std::uint64_t sample) {
    Study drawn = study;
    for (std::size_t i = 0; i < kUncertainInputs.size(); ++i) {
        const std::string_view key = kUncertainInputs[i];
        const double halfWidth = uncertaintyOf(study, key);
        if (halfWidth == 0)
            continue;
        double& value = drawn.numbers.at(std::string(key));
        value = drawnValue(value, halfWidth,
                           normalDeviate(seed, sample, static_cast<std::uint32_t>(i)));
    }
    return drawn;
}
