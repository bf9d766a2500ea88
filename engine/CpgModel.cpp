/*
 * Holds the textbook engine from the record's measured stations and gas inputs, and picks the
 * design figures out of a computed point.
 */
#include "engine/CpgModel.h"

#include "engine/SoundModelSteps.h"
#include "engine/TextbookComponents.h"

CpgHeld CpgCycle::hold(const AnalysisState& s) {
    const CpgInputs inputs{
        {s.gamac, s.cpc},    {s.gamat, s.cpt}, s.ettab, s.ettam, s.pd, s.pn, s.pfn, s.hpr,
        cycleUnits(s.metric)};
    return cpgFromStations(measuredStationsOf(s), inputs).held;
}

DesignFigures CpgCycle::design(const CpgPoint& point) {
    const CpgFlight& flight = point.flight;
    return {flight.V0, flight.tau_r, flight.pi_r, flight.tau_lambda, point.P0_P9, flight.P0_P19};
}

// The header declares this instantiation extern, so other files link against this one.
template struct SoundModel<CpgCycle>;
