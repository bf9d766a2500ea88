#pragma once

#include "engine/SoundModel.h"
#include "engine/TextbookCycle.h"
#include "engine/TextbookFigures.h"

// The textbook model: the textbook cycle with a calorically perfect gas on each side
// (engine/TextbookCycle.h), its engine held from the measured stations (cpgFromStations).
struct CpgCycle {
    static constexpr CycleModel kModel = CycleModel::Cpg;
    static constexpr bool kReadsGases = true;
    using Held = CpgHeld;
    using Flight = CpgFlight;
    using Point = CpgPoint;

    static Held hold(const AnalysisState& s);
    static Flight flight(const Held& held, double m0, double t0) { return cpgFlight(held, m0, t0); }
    static Point point(const Held& held, const Flight& flight, double alpha) {
        return cpgPoint(held, flight, alpha);
    }
    static double figure(const Point& point, CpgFigure figure) { return cpgFigure(point, figure); }
    static double a0(const Flight& flight) { return flight.a0; }
    static DesignFigures design(const Point& point);
};

using CpgModel = SoundModel<CpgCycle>;
extern template struct SoundModel<CpgCycle>;
