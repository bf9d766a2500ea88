#include "engine/RecordParts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace {

using Scalar = double AnalysisState::*;

constexpr auto kAxes = std::to_array<AxisArray AnalysisState::*>({
    &AnalysisState::alphaaxis,
    &AnalysisState::moaxis,
});

// The members after the sweep arrays but the unit system and the model.
constexpr auto kCountScalars = std::to_array<Scalar>({
    &AnalysisState::loop1count,
    &AnalysisState::loop2count,
    &AnalysisState::loop1max,
    &AnalysisState::loop1min,
    &AnalysisState::loop1step,
    &AnalysisState::loop2max,
    &AnalysisState::loop2min,
    &AnalysisState::loop2step,
});

template <class Member, std::size_t n>
constexpr bool noneTwice(const std::array<Member, n>& members) {
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (members[i] == members[j])
                return false;
    return true;
}

// Each list fills its stretch of the record, none twice, so that a member added there and not
// listed fails the build; the grid matrices and the sweep arrays lie between the axes and the
// counts.
static_assert(noneTwice(kPointScalars) && noneTwice(kAxes) && noneTwice(kCountScalars));
static_assert(sizeof(double) * kPointScalars.size() == offsetof(AnalysisState, alphaaxis));
static_assert(sizeof(AxisArray) * kAxes.size() ==
              offsetof(AnalysisState, gridm9) - offsetof(AnalysisState, alphaaxis));
static_assert(sizeof(double) * kCountScalars.size() ==
              offsetof(AnalysisState, metric) - offsetof(AnalysisState, loop1count));
// After the counts, the unit system and the model alone, with the padding of the record's
// alignment (a member of a byte or two beside them would hide in that padding: list it here).
static_assert(sizeof(AnalysisState) - offsetof(AnalysisState, metric) ==
              (sizeof(bool) + sizeof(CycleModel) + alignof(AnalysisState) - 1) /
                  alignof(AnalysisState) * alignof(AnalysisState));

} // namespace

PointFigures pointFigures(const AnalysisState& s) {
    PointFigures figures;
    for (std::size_t i = 0; i < kPointScalars.size(); ++i)
        figures.scalars[i] = s.*kPointScalars[i];
    figures.metric = s.metric;
    figures.model = s.model;
    return figures;
}

void setPointFigures(AnalysisState& s, const PointFigures& figures) {
    for (std::size_t i = 0; i < kPointScalars.size(); ++i)
        s.*kPointScalars[i] = figures.scalars[i];
    s.metric = figures.metric;
    s.model = figures.model;
}

void clearAllButResults(AnalysisState& s) {
    for (double AnalysisState::*member : kPointScalars)
        s.*member = 0;
    for (AxisArray AnalysisState::*axis : kAxes)
        std::fill(std::begin(s.*axis), std::end(s.*axis), 0.0);
    for (Scalar member : kCountScalars)
        s.*member = 0;
    s.metric = false;
    s.model = CycleModel{};
}
