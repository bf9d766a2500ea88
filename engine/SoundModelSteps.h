/*
 * Runs a cycle's steps in the order hold, flight, point, and copies the resulting figures into the
 * record. The held engine is built from the record's inputs, a flight condition from that engine,
 * a Mach number and s.to, and a point from both with a bypass ratio, so the input stage must have
 * filled the record first. The loops over many points reach the same cells as the single-point
 * methods but repeat hold and flight less often. One table ties each figure to its matrix and
 * sweep array, and the two store functions walk it.
 */
#pragma once

// The definitions of SoundModel (engine/SoundModel.h), for the two files that instantiate it
// (engine/CpgModel.cpp, engine/TpgModel.cpp).

#include "engine/ClassicModel.h"
#include "engine/SoundModel.h"
#include "engine/SoundModelInputs.h"
#include "engine/TextbookFigures.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sound_model {

// The study's figures of a sound point, each in its grid matrix and (but the efficiencies) its
// sweep array.
struct StudyFigure {
    CpgFigure figure;
    GridMatrix AnalysisState::*grid;
    AxisArray AnalysisState::*sweep;
};

// A null sweep marks a figure that has a matrix but no sweep array; storeSweepEntry tests for it
// before it dereferences the member pointer.
inline constexpr std::array<StudyFigure, 10> kStudyFigures{{
    {CpgFigure::M9, &AnalysisState::gridm9, &AnalysisState::sweepm9},
    {CpgFigure::M19, &AnalysisState::gridm19, &AnalysisState::sweepm19},
    {CpgFigure::f, &AnalysisState::gridf, &AnalysisState::sweepf},
    {CpgFigure::Fc_mc, &AnalysisState::gridfcmc, &AnalysisState::sweepfcmc},
    {CpgFigure::Ff_mf, &AnalysisState::gridffmf, &AnalysisState::sweepffmf},
    {CpgFigure::F_m0, &AnalysisState::gridfmo, &AnalysisState::sweepfmo},
    {CpgFigure::S, &AnalysisState::grids, &AnalysisState::sweeps},
    {CpgFigure::eta_P, &AnalysisState::gridettap, nullptr},
    {CpgFigure::eta_T, &AnalysisState::gridettat, nullptr},
    {CpgFigure::eta_O, &AnalysisState::gridettao, nullptr},
}};

template <class Cycle>
void storeGridCell(AnalysisState& s, const typename Cycle::Point& point, int k, int l) {
    for (const StudyFigure& figure : kStudyFigures)
        (s.*figure.grid)[k][l] = Cycle::figure(point, figure.figure);
}

template <class Cycle>
void storeSweepEntry(AnalysisState& s, const typename Cycle::Point& point, int m) {
    for (const StudyFigure& figure : kStudyFigures)
        if (figure.sweep)
            (s.*figure.sweep)[m] = Cycle::figure(point, figure.figure);
}

// The held engine's flight conditions met so far in one call, by the bits of the Mach number.
template <class Cycle> class FlightCache {
public:
    FlightCache(const typename Cycle::Held& held, double T0) : held(held), T0(T0) {}

    const typename Cycle::Flight& operator()(double m0) {
        // Keyed by bits rather than by value: 0 and -0 get separate entries, and a Mach number
        // that is not a number finds its own entry again, which a comparison with == would never
        // let it do.
        const auto bits = std::bit_cast<std::uint64_t>(m0);
        auto found = flights.find(bits);
        if (found == flights.end())
            found = flights.emplace(bits, Cycle::flight(held, m0, T0)).first;
        // The reference stays valid while later Mach numbers are added, since an unordered_map
        // does not move its elements when it rehashes.
        return found->second;
    }

private:
    // Kept by reference, so the held engine must outlive the cache.
    const typename Cycle::Held& held;
    double T0;
    std::unordered_map<std::uint64_t, typename Cycle::Flight> flights;
};

} // namespace sound_model

template <class Cycle>
void SoundModel<Cycle>::runInputStage(AnalysisState& s, const InputSource& source) {
    readSoundModelInputs(s, source, kModel, Cycle::kReadsGases);
}

template <class Cycle> void SoundModel<Cycle>::runComponentStage(AnalysisState& s) {
    const CpgComponents c = Cycle::hold(s).engine.components;
    s.pcl = c.pi_cL, s.pch = c.pi_cH, s.pb = c.pi_b, s.pf = c.pi_f;
    // The turbine's pressure ratio is taken straight from the stations, Pt6a over Pt4, not from
    // the held components.
    s.pt = stationRatio(s.pt6a, s.pt4);
    s.ecl = c.e_cL, s.ef = c.e_f, s.et = c.e_t;
    // The classic model's temperature ratios of the stations: a record calculated before with it
    // must not show them as this model's.
    for (double AnalysisState::*ratio :
         {&AnalysisState::tawcl, &AnalysisState::tawch, &AnalysisState::tawb, &AnalysisState::tawt,
          &AnalysisState::tawf, &AnalysisState::tawn})
        s.*ratio = kNoAnswer;
}

template <class Cycle> void SoundModel<Cycle>::runGasStage(AnalysisState& s) {
    // Mach 0 will do, as the ambient speed of sound is all that is taken from this flight
    // condition. It rests on s.to, so the input stage has to come first.
    s.ao = Cycle::a0(Cycle::flight(Cycle::hold(s), 0, s.to));
}

template <class Cycle>
StationVerdict SoundModel<Cycle>::checkStations(const StationValues& values,
                                                const ComponentConstants& constants,
                                                AnalysisState& scratch) {
    // The scratch record therefore ends up with the classic component figures, temperature ratios
    // included, not with those of this cycle's held engine.
    return ClassicModel::checkStations(values, constants, scratch);
}

template <class Cycle>
void SoundModel<Cycle>::evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l) {
    const typename Cycle::Held held = Cycle::hold(s);
    sound_model::storeGridCell<Cycle>(s, Cycle::point(held, Cycle::flight(held, m0, s.to), alpha),
                                      k, l);
}

template <class Cycle>
void SoundModel<Cycle>::evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m) {
    const typename Cycle::Held held = Cycle::hold(s);
    sound_model::storeSweepEntry<Cycle>(s, Cycle::point(held, Cycle::flight(held, m0, s.to), alpha),
                                        m);
}

template <class Cycle> void SoundModel<Cycle>::evaluateDesignPoint(AnalysisState& s, double m0) {
    const typename Cycle::Held held = Cycle::hold(s);
    // The point is taken at the record's own bypass ratio s.alpha; m0 comes from the caller and is
    // not stored.
    const DesignFigures d =
        Cycle::design(Cycle::point(held, Cycle::flight(held, m0, s.to), s.alpha));
    s.vor = d.V0, s.tawrr = d.Tt0_T0, s.prr = d.Pt0_P0, s.tawlmr = d.tau_lambda;
    s.po9r = d.P0_P9, s.po19r = d.P0_P19;
}

template <class Cycle>
void SoundModel<Cycle>::evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l) {
    // The mode decides which axis the rows follow. Cell [2][5] takes moaxis[2] and alphaaxis[5] in
    // a BypassRatio study, but moaxis[5] and alphaaxis[2] in the others. An Unknown mode fails
    // hasGrid at once and evaluates nothing.
    for (int row = 0; row < k && hasGrid(mode); ++row)
        for (int col = 0; col < l; ++col) {
            if (mode == StudyMode::BypassRatio)
                evaluateGridPoint(s, s.moaxis[row], s.alphaaxis[col], row, col);
            else
                evaluateGridPoint(s, s.moaxis[col], s.alphaaxis[row], row, col);
        }
    // The sweep has as many entries as the grid has columns, because it runs over the same axis as
    // they do.
    for (int m = 0; m < l && hasSweep(mode); ++m) {
        if (mode == StudyMode::Mach)
            evaluateSweepPoint(s, s.moaxis[m], s.alpha, m);
        else
            evaluateSweepPoint(s, s.mo, s.alphaaxis[m], m);
    }
}

template <class Cycle>
void SoundModel<Cycle>::evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l) {
    using namespace sound_model;
    if (!hasGrid(mode))
        return;
    const typename Cycle::Held held = Cycle::hold(s);
    const bool machAlongRows = mode == StudyMode::BypassRatio;
    std::vector<typename Cycle::Flight> flights;
    // One flight condition per value on the Mach axis: k of them when the Mach numbers run along
    // the rows, otherwise l. The cell loop below indexes flights by the same choice.
    for (int i = 0; i < (machAlongRows ? k : l); ++i)
        flights.push_back(Cycle::flight(held, s.moaxis[i], s.to));
    for (int row = 0; row < k; ++row)
        for (int col = 0; col < l; ++col) {
            const auto& flight = flights[machAlongRows ? row : col];
            const double alpha = s.alphaaxis[machAlongRows ? col : row];
            storeGridCell<Cycle>(s, Cycle::point(held, flight, alpha), row, col);
        }
    // In this mode the Mach numbers run along the columns, so flights holds exactly l entries and
    // the sweep can use them again.
    if (mode == StudyMode::Mach)
        for (int m = 0; m < l; ++m)
            storeSweepEntry<Cycle>(s, Cycle::point(held, flights[m], s.alpha), m);
    // This sweep runs at s.mo, which need not be on the Mach axis, so it needs a flight condition
    // of its own. With no columns there is no entry to use it, and it is not formed.
    if (mode == StudyMode::BypassRatio && l > 0) {
        const auto flight = Cycle::flight(held, s.mo, s.to);
        for (int m = 0; m < l; ++m)
            storeSweepEntry<Cycle>(s, Cycle::point(held, flight, s.alphaaxis[m]), m);
    }
}

template <class Cycle>
void SoundModel<Cycle>::evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                                           std::span<const double> alpha) {
    const typename Cycle::Held held = Cycle::hold(s);
    sound_model::FlightCache<Cycle> flightAt(held, s.to);
    // Points fill the matrices row by row: with a capacity of 100, point 250 goes to cell [2][50].
    // Both spans must have the same length, at most the capacity squared; the free
    // evaluateGridPoints checks this before it dispatches here.
    for (std::size_t i = 0; i < m0.size(); ++i)
        sound_model::storeGridCell<Cycle>(s, Cycle::point(held, flightAt(m0[i]), alpha[i]),
                                          static_cast<int>(i / kAxisCapacity),
                                          static_cast<int>(i % kAxisCapacity));
}
