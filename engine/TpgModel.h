#pragma once

#include "engine/RealGasCycle.h"
#include "engine/RealGasFigures.h"
#include "engine/SoundModel.h"

// The real-gas model: the same cycle with a thermally perfect gas, air and the burner's products
// (engine/RealGasCycle.h), its engine held from the measured stations (tpgFromStations). It has
// no use for the inputs gamma_c, gamma_t, cp_c, cp_t.
struct TpgCycle {
    static constexpr CycleModel kModel = CycleModel::Tpg;
    static constexpr bool kReadsGases = false;
    using Held = TpgHeld;
    using Flight = TpgFlightState;
    using Point = TpgPoint;

    static Held hold(const AnalysisState& s);
    static Flight flight(const Held& held, double m0, double t0) { return tpgFlight(held, m0, t0); }
    static Point point(const Held& held, const Flight& flight, double alpha) {
        return tpgPoint(held, flight, alpha);
    }
    static double figure(const Point& point, CpgFigure figure) { return tpgFigure(point, figure); }
    static double a0(const Flight& flight);
    static DesignFigures design(const Point& point);
};

using TpgModel = SoundModel<TpgCycle>;
extern template struct SoundModel<TpgCycle>;
