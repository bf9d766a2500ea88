#pragma once

#include "engine/AnalysisState.h"

#include <array>

// Parts of the analysis record copied or cleared member by member, for a caller that reuses a
// record rather than making a new one of 0.8 MB. RecordParts.cpp fails to build when a member of
// the record is in none of the parts.

// The double members before the axes, in the order of the record: the inputs, unit constants,
// component and gas figures, the scratch figures of a point, the ranges and the design point.
inline constexpr auto kPointScalars = std::to_array<double AnalysisState::*>({
    &AnalysisState::h,        &AnalysisState::pt2,       &AnalysisState::pt25,
    &AnalysisState::pt3,      &AnalysisState::pt13,      &AnalysisState::pt4,
    &AnalysisState::pt6a,     &AnalysisState::pch,       &AnalysisState::ao,
    &AnalysisState::tt2,      &AnalysisState::tt25,      &AnalysisState::tt3,
    &AnalysisState::tt4,      &AnalysisState::tt6a,      &AnalysisState::to,
    &AnalysisState::alpha,    &AnalysisState::mo,        &AnalysisState::gamac,
    &AnalysisState::gamat,    &AnalysisState::cpc,       &AnalysisState::cpt,
    &AnalysisState::hpr,      &AnalysisState::pd,        &AnalysisState::pn,
    &AnalysisState::tawn,     &AnalysisState::pfn,       &AnalysisState::ef,
    &AnalysisState::ettab,    &AnalysisState::ettam,     &AnalysisState::tt13,
    &AnalysisState::pcl,      &AnalysisState::tawcl,     &AnalysisState::ecl,
    &AnalysisState::tawch,    &AnalysisState::pb,        &AnalysisState::tawb,
    &AnalysisState::pt,       &AnalysisState::tawt,      &AnalysisState::et,
    &AnalysisState::pf,       &AnalysisState::tawf,      &AnalysisState::rc,
    &AnalysisState::rt,       &AnalysisState::vo,        &AnalysisState::tawr,
    &AnalysisState::pr,       &AnalysisState::tawlm,     &AnalysisState::po9,
    &AnalysisState::po19,     &AnalysisState::pt9p9,     &AnalysisState::tt9to,
    &AnalysisState::t9to,     &AnalysisState::v9ao,      &AnalysisState::pt19p19,
    &AnalysisState::tt19to,   &AnalysisState::t19to,     &AnalysisState::jeq,
    &AnalysisState::v19ao,    &AnalysisState::gc,        &AnalysisState::alphamin,
    &AnalysisState::alphamax, &AnalysisState::alphastep, &AnalysisState::momin,
    &AnalysisState::momax,    &AnalysisState::mostep,    &AnalysisState::vor,
    &AnalysisState::tawrr,    &AnalysisState::prr,       &AnalysisState::tawlmr,
    &AnalysisState::po9r,     &AnalysisState::po19r,
});

// What the evaluation of an operating point reads, kept apart from a record: the members above,
// the unit system and the model. A record given them evaluates any point (evaluateGridPoints) as
// the record they were taken from does.
struct PointFigures {
    std::array<double, kPointScalars.size()> scalars;
    bool metric;
    CycleModel model;
};

PointFigures pointFigures(const AnalysisState& s);
void setPointFigures(AnalysisState& s, const PointFigures& figures);

// Sets every member but the grid matrices and the sweep arrays as in a value-initialised record:
// 0, false, the classic model. What a calculation may leave unwritten is then as in a fresh
// record; the matrices and arrays (0.8 MB) keep the cells the last calculation wrote.
void clearAllButResults(AnalysisState& s);
