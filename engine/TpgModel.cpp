#include "engine/TpgModel.h"

#include "engine/CycleUnits.h"
#include "engine/RealGasComponents.h"
#include "engine/SoundModelSteps.h"

TpgHeld TpgCycle::hold(const AnalysisState& s) {
    const TpgInputs inputs{s.ettab, s.ettam, s.pd, s.pn, s.pfn, s.hpr, cycleUnits(s.metric)};
    return tpgFromStations(measuredStationsOf(s), inputs).held;
}

// The cycle's flight figures are SI: a0 and V0 in m/s.
double TpgCycle::a0(const TpgFlightState& flight) {
    return cycle_units::velocityOfSI(flight.figures.a0, flight.figures.metric);
}

DesignFigures TpgCycle::design(const TpgPoint& point) {
    const TpgFlight& flight = point.flight;
    // No constant cp gives the real gas a tau_lambda.
    return {cycle_units::velocityOfSI(flight.V0, flight.metric),
            flight.Tt2 / flight.T0,
            flight.pi_r,
            kNoAnswer,
            point.P0_P9,
            flight.P0_P19};
}

template struct SoundModel<TpgCycle>;
