#pragma once

#include "analysis/Percentiles.h"
#include "engine/StudyAxes.h"
#include "engine/UnitText.h"
#include "results/ResultExport.h"
#include "study/Study.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The uncertainty that the measured engine data carry into every figure of a study, by Monte
// Carlo: each sample draws every input that has an uncertainty (io/Uncertainties.h) from its
// normal distribution and calculates the drawn study as Calculate does, the grid, the sweep and
// the design point. What a study's figures are over the samples is given as the 2.5, 50 and
// 97.5 % percentiles (io/Percentiles.h) of the samples that calculate.
//
// A sample fails, and is counted under its reason, where the drawn station data fail the Engine
// data checks (a pressure not above 0, a polytropic efficiency without a finite value) or where
// Calculate fails on the drawn study (a floating-point fault): it enters no percentile anywhere.
// The draws themselves pass no check of the window (a drawn efficiency may exceed 1, as a reading
// may): only what the model cannot calculate with fails. In a sample that calculates, a figure may
// have no value at a point (the square root of a negative number, which raises no fault: a nozzle
// drawn below its exit pressure): each figure's band at each point is over the samples that give
// it a value there, with the share of those that do not beside it.
//
// The same seed gives the same numbers with any number of threads: sample i draws input j with
// the deviate normalDeviate(seed, i, j), j its place in kUncertainInputs.
//
// Memory: about 0.8 kB a sample, 56 bytes more a sample for each sweep point, and at most 32 MB
// for the grid, whose figures are gathered a block of points at a time.

inline constexpr std::size_t kDefaultUncertaintySamples = 10000;
// The most samples a run takes from the window, orvan-study and Python: 10^5 keep 70 MB of them;
// more would ask more of the machine than any interval needs.
inline constexpr std::size_t kMostUncertaintySamples = 100000;
// The seed of a run that names none, so that a run is repeated by default.
inline constexpr std::uint64_t kDefaultUncertaintySeed = 20270102;

struct UncertaintyOptions {
    std::size_t samples = kDefaultUncertaintySamples;
    std::uint64_t seed = kDefaultUncertaintySeed;
    unsigned threads = 0; // 0: every usable processor, and never more (threadsFor)
    // Called with the fraction done, from 0 to 1, from the calling thread alone, now and then
    // while the run goes on and with 1 at its end (not when cancelled).
    std::function<void(double fraction)> progress;
    // Set from any thread to stop the run soon (within milliseconds); null: never.
    const std::atomic<bool>* cancel = nullptr;
};

struct SampleFailure {
    std::string reason;
    std::size_t count;
};

// A figure of the design point or of the components, over the samples.
struct FigureDistribution {
    std::string_view symbol; // as the result page shows it, UTF-8
    UnitText unit;
    double nominal;              // with the study's own data
    std::vector<double> samples; // of each sample that succeeded and gives it a value, in order
    PercentileBand band;         // over `samples`
    double withoutValue;         // share of the samples that succeeded without a value, 0 to 1
};

// One quantity of the grid or the sweep at each of its points.
struct QuantityBands {
    std::string_view name; // the quantity's name in kGridColumns ("F/mo")
    UnitText caption;
    std::vector<double> nominal;
    std::vector<PercentileBand> bands; // over the samples that give the point a value
    std::vector<double> withoutValue;  // share of the samples that succeeded without, 0 to 1
};

struct UncertaintyResults {
    std::uint64_t seed = 0;
    std::size_t samples = 0;             // drawn
    std::size_t succeeded = 0;           // of them, those that calculate
    std::vector<SampleFailure> failures; // the others by reason, most frequent first
    bool cancelled = false;              // stopped early: nothing below is filled
    bool metric = false;
    StudyMode mode = StudyMode::Unknown;
    // The sixteen figures under the result tables (kDesignPointFigures), F/mo and S at the design
    // point's Mach number and bypass ratio (emo, ealpha) as the sensitivity takes them, then the
    // polytropic efficiencies of the low-pressure compressor and the turbine.
    std::vector<FigureDistribution> figures;
    // The grid's points in the order of gridTable (loop-1 point outer, loop-2 point inner), its
    // ten quantities in the order of kGridColumns; the sweep's points in their order, with the
    // first seven of them (F/mo ... S), which a sweep holds.
    std::vector<PointCoordinates> gridPoints, sweepPoints;
    std::size_t gridRows = 0, gridColumns = 0; // K loop-1 points by L loop-2 points
    std::vector<QuantityBands> grid, sweep;
};

// Runs `options.samples` samples of a study that passes its checks. Throws the EngineError of
// Calculate where the study itself does not calculate; a sample's failure is counted, never
// thrown.
UncertaintyResults runUncertainty(const Study& study, const UncertaintyOptions& options = {});

// The study that sample `sample` of `seed` calculates: every input with an uncertainty drawn,
// the rest as they are.
Study drawnStudy(const Study& study, std::uint64_t seed, std::uint64_t sample);
