#include "engine/StudyKernel.h"

#include "engine/CycleModels.h"
#include "engine/FigureCatalogue.h"
#include "engine/PointSteps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Figures of a grid or sweep point that depend on the flight Mach number alone.
struct MachFigures {
    double m0, vo, tawr, pr, tawlm, po9, po19, pt9p9, tt9to, t9to, m9f, v9ao, pt19p19, tt19to,
        t19to, m19, v19ao, f, ffmf;
};

MachFigures machFigures(const AnalysisState& s, double m0) {
    MachFigures m{};
    m.m0 = m0;
    ramAndNozzleSteps<UncheckedSteps>(s, m0, true, m);
    exitStateSteps<UncheckedSteps>(s, m);
    m.ffmf = fanSpecificThrust(s, m0, m.po19, m.t19to, m.v19ao);
    return m;
}

// The figures of one cell that depend on the Mach number.
struct CellMach {
    double m0, m9f, m19, f, t9to, v9ao, v19ao, ffmf;
};

CellMach cellMach(const MachFigures& m) {
    return {m.m0, m.m9f, m.m19, m.f, m.t9to, m.v9ao, m.v19ao, m.ffmf};
}

// The cell figures of a study's Mach numbers, one array per figure: a row over the Mach numbers
// reads each figure from contiguous doubles, which lets the compiler take two cells at a time.
struct MachColumns {
    AxisArray m0, m9f, m19, f, t9to, v9ao, v19ao, ffmf;

    void set(int i, const CellMach& m) {
        m0[i] = m.m0, m9f[i] = m.m9f, m19[i] = m.m19, f[i] = m.f;
        t9to[i] = m.t9to, v9ao[i] = m.v9ao, v19ao[i] = m.v19ao, ffmf[i] = m.ffmf;
    }
    CellMach operator()(int i) const {
        return {m0[i], m9f[i], m19[i], f[i], t9to[i], v9ao[i], v19ao[i], ffmf[i]};
    }
};

// One Mach number for every cell of a row.
struct SameMach {
    CellMach m;
    CellMach operator()(int) const { return m; }
};

struct AlphaPerCell {
    const double* alpha;
    double operator()(int i) const { return alpha[i]; }
};

struct SameAlpha {
    double alpha;
    double operator()(int) const { return alpha; }
};

// One grid row or the sweep, built before it is stored: the cells of each grid quantity, in the
// order of kGridFigures.
using PointRow = std::array<AxisArray, kGridFigures.size()>;
constexpr std::size_t kM9 = gridFigureIndex(&AnalysisState::gridm9);
constexpr std::size_t kM19 = gridFigureIndex(&AnalysisState::gridm19);
constexpr std::size_t kFuelAir = gridFigureIndex(&AnalysisState::gridf);
constexpr std::size_t kCoreThrust = gridFigureIndex(&AnalysisState::gridfcmc);
constexpr std::size_t kFanThrust = gridFigureIndex(&AnalysisState::gridffmf);
constexpr std::size_t kThrust = gridFigureIndex(&AnalysisState::gridfmo);
constexpr std::size_t kConsumption = gridFigureIndex(&AnalysisState::grids);
constexpr std::size_t kPropulsive = gridFigureIndex(&AnalysisState::gridettap);
constexpr std::size_t kThermal = gridFigureIndex(&AnalysisState::gridettat);
constexpr std::size_t kOverall = gridFigureIndex(&AnalysisState::gridettao);

// Cells c < count of a row at the Mach figures machAt(c) and the bypass ratio alphaAt(c). Either
// is the same for the whole row in a study: what depends on it alone the compiler computes once.
template <bool withEfficiencies, class MachAt, class AlphaAt>
void evaluateRow(const AnalysisState& s, const MachAt& machAt, const AlphaAt& alphaAt,
                 PointRow& row, int count) {
    for (int c = 0; c < count; ++c) {
        const CellMach m = machAt(c);
        const double alpha = alphaAt(c);
        row[kM9][c] = m.m9f;
        row[kM19][c] = m.m19;
        row[kFuelAir][c] = m.f;
        const double fcmc = coreSpecificThrust(s, m.m0, alpha, m.t9to, m.v9ao);
        const double fmo = specificThrust(alpha, fcmc, m.ffmf);
        row[kCoreThrust][c] = fcmc;
        row[kFanThrust][c] = m.ffmf;
        row[kThrust][c] = fmo;
        row[kConsumption][c] = fuelConsumption(s, alpha, m.f, fmo);
        if constexpr (withEfficiencies) {
            const double etap = propulsiveEfficiency(m.m0, alpha, m.f, m.v9ao, m.v19ao);
            const double etat = thermalEfficiency(s, m.m0, alpha, m.f, m.v9ao, m.v19ao);
            row[kPropulsive][c] = etap;
            row[kThermal][c] = etat;
            row[kOverall][c] = etat * etap;
        }
    }
}

void store(double* target, const double* values, int count) {
    std::memcpy(target, values, sizeof(double) * count);
}

void storeGridRow(AnalysisState& s, const PointRow& row, int k, int count) {
    for (std::size_t q = 0; q < kGridFigures.size(); ++q)
        store((s.*kGridFigures[q]->grid)[k], row[q], count);
}

// The efficiencies have no sweep array, and a sweep's row no cells of them.
void storeSweep(AnalysisState& s, const PointRow& row, int count) {
    for (std::size_t q = 0; q < kGridFigures.size(); ++q)
        if (kGridFigures[q]->sweep)
            store(s.*kGridFigures[q]->sweep, row[q], count);
}

// One grid cell at the Mach number and bypass ratio that the mode gives its row and column.
void evaluateGridCell(AnalysisState& s, StudyMode mode, int row, int col) {
    if (mode == StudyMode::BypassRatio)
        ClassicModel::evaluateGridPoint(s, s.moaxis[row], s.alphaaxis[col], row, col);
    else
        ClassicModel::evaluateGridPoint(s, s.moaxis[col], s.alphaaxis[row], row, col);
}

// One sweep entry: over the Mach numbers at alpha, or over the bypass ratios at mo.
void evaluateSweepEntry(AnalysisState& s, StudyMode mode, int m) {
    if (mode == StudyMode::Mach)
        ClassicModel::evaluateSweepPoint(s, s.moaxis[m], s.alpha, m);
    else
        ClassicModel::evaluateSweepPoint(s, s.mo, s.alphaaxis[m], m);
}

void evaluateGridRowsPointByPoint(AnalysisState& s, StudyMode mode, int fromRow, int k, int l) {
    if (!hasGrid(mode))
        return;
    for (int row = fromRow; row < k; ++row)
        for (int col = 0; col < l; ++col)
            evaluateGridCell(s, mode, row, col);
}

void evaluateSweepPointByPoint(AnalysisState& s, StudyMode mode, int l) {
    for (int m = 0; m < l && hasSweep(mode); ++m)
        evaluateSweepEntry(s, mode, m);
}

// The buffered rows write no scratch member. Evaluating a point once more, checked, leaves its
// figures there as the point-by-point evaluation does, and stores the same doubles in its cell.
void reevaluateLastGridPoint(AnalysisState& s, StudyMode mode, int k, int l) {
    if (hasGrid(mode) && k > 0 && l > 0)
        evaluateGridCell(s, mode, k - 1, l - 1);
}

// After a study without fault the last point evaluated is the sweep's last one, or the grid's
// when there is no sweep.
void reevaluateLastPoint(AnalysisState& s, StudyMode mode, int k, int l) {
    if (hasSweep(mode) && l > 0)
        evaluateSweepEntry(s, mode, l - 1);
    else
        reevaluateLastGridPoint(s, mode, k, l);
}

} // namespace

void evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l) {
    withCycleModel(s.model,
                   [&]<class Model>(Model) { Model::evaluateStudyPointByPoint(s, mode, k, l); });
}

void evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l) {
    withCycleModel(s.model, [&]<class Model>(Model) { Model::evaluateStudy(s, mode, k, l); });
}

void evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                        std::span<const double> alpha) {
    // The matrices hold no more cells: a point beyond would be written over the next matrix.
    if (m0.size() > std::size_t{kAxisCapacity} * kAxisCapacity)
        throw std::length_error("evaluateGridPoints: " + std::to_string(m0.size()) +
                                " points, more than the grid's 100 x 100");
    if (alpha.size() != m0.size())
        throw std::invalid_argument("evaluateGridPoints: " + std::to_string(alpha.size()) +
                                    " bypass ratios for " + std::to_string(m0.size()) +
                                    " Mach numbers");
    withCycleModel(s.model, [&]<class Model>(Model) { Model::evaluateGridPoints(s, m0, alpha); });
}

void ClassicModel::evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l) {
    evaluateGridRowsPointByPoint(s, mode, 0, k, l);
    evaluateSweepPointByPoint(s, mode, l);
}

void ClassicModel::evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l) {
    if (!hasGrid(mode))
        return;
    const bool machAlongRows = mode == StudyMode::BypassRatio;
    const int machCount = machAlongRows ? k : l;

    clearFloatFaults();
    MachColumns byMach;
    for (int i = 0; i < machCount; ++i)
        byMach.set(i, cellMach(machFigures(s, s.moaxis[i])));
    if (floatFaultRaised()) {
        evaluateStudyPointByPoint(s, mode, k, l);
        return;
    }

    PointRow row;
    for (int r = 0; r < k; ++r) {
        if (machAlongRows)
            evaluateRow<true>(s, SameMach{byMach(r)}, AlphaPerCell{s.alphaaxis}, row, l);
        else
            evaluateRow<true>(s, byMach, SameAlpha{s.alphaaxis[r]}, row, l);
        if (floatFaultRaised()) {
            evaluateGridRowsPointByPoint(s, mode, r, k, l);
            evaluateSweepPointByPoint(s, mode, l);
            return;
        }
        storeGridRow(s, row, r, l);
    }

    if (hasSweep(mode) && l > 0) {
        if (mode == StudyMode::Mach)
            evaluateRow<false>(s, byMach, SameAlpha{s.alpha}, row, l);
        else
            evaluateRow<false>(s, SameMach{cellMach(machFigures(s, s.mo))},
                               AlphaPerCell{s.alphaaxis}, row, l);
        if (floatFaultRaised()) {
            // The sweep over alpha runs at mo, whose figures no grid row checked: a fault early
            // in its first point leaves later scratch figures as the last grid point left them.
            reevaluateLastGridPoint(s, mode, k, l);
            evaluateSweepPointByPoint(s, mode, l);
            return;
        }
        storeSweep(s, row, l);
    }
    reevaluateLastPoint(s, mode, k, l);
}

namespace {

// The Mach figures met so far in one call of evaluateGridPoints, by the bits of the Mach number
// (-0 and 0 are different inputs): points given in any order compute each Mach number's figures
// once, as Calculate does. Open addressing: two Mach numbers of one slot both stay, where a
// slot holding one would make them evict each other at every point (a hundred Mach numbers of a
// grid share slots by the dozen). Once three quarters full it starts afresh.
class MachFiguresCache {
public:
    const MachFigures& figures(const AnalysisState& s, double m0) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(m0);
        std::size_t slot = (bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits);
        for (; used[slot]; slot = (slot + 1) % kSlots)
            if (std::bit_cast<std::uint64_t>(slots[slot].m0) == bits)
                return slots[slot];
        if (filled == kSlots * 3 / 4) {
            clear();
            return figures(s, m0);
        }
        slots[slot] = machFigures(s, m0);
        used[slot] = true;
        ++filled;
        return slots[slot];
    }

    void clear() {
        used.fill(false);
        filled = 0;
    }

private:
    static constexpr int kSlotBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    std::array<MachFigures, kSlots> slots;
    std::array<bool, kSlots> used{};
    std::size_t filled = 0;
};

} // namespace

void ClassicModel::evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                                      std::span<const double> alpha) {
    // One per thread, kept between calls: a fresh one each call would be mapped and faulted in
    // anew (its slots take 150 kB), which costs a caller of 10^4 points more than evaluating
    // them. Default-initialised, and only the flags of the slots are cleared, not the slots.
    thread_local const std::unique_ptr<MachFiguresCache> cache(new MachFiguresCache);
    cache->clear();
    MachColumns byPoint;
    PointRow row;
    for (std::size_t first = 0; first < m0.size(); first += kAxisCapacity) {
        const int r = static_cast<int>(first / kAxisCapacity);
        const int count = static_cast<int>(std::min<std::size_t>(kAxisCapacity, m0.size() - first));
        clearFloatFaults();
        for (int c = 0; c < count; ++c)
            byPoint.set(c, cellMach(cache->figures(s, m0[first + c])));
        evaluateRow<true>(s, byPoint, AlphaPerCell{alpha.data() + first}, row, count);
        if (floatFaultRaised()) {
            // Figures computed in this row may have raised the flag: none is used again.
            cache->clear();
            for (int c = 0; c < count; ++c)
                ClassicModel::evaluateGridPoint(s, m0[first + c], alpha[first + c], r, c);
            continue;
        }
        storeGridRow(s, row, r, count);
    }
}
