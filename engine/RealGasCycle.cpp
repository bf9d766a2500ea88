/*
 * Instantiates the cycle's step templates for CombustionGas, matching the header's extern
 * declarations, and owns the shared gas object.
 */
#include "engine/RealGasCycle.h"

#include "engine/RealGasCycleSteps.h"

template TpgHeld holdTpg(const CombustionGas&, const TpgEngine&);
template TpgFlightState tpgFlight(const TpgHeld&, double, double);
template TpgPoint tpgPoint(const TpgHeld&, const TpgFlightState&, double);
template TpgPoint tpgPoint(const TpgHeld&, double, double, double);

const CombustionGas& tpgGases() {
    // Built on the first call, thread-safely; the reference stays valid until exit.
    static const CombustionGas gases(hydrogenPerCarbonCH2);
    return gases;
}

TpgHeld holdTpg(const TpgEngine& engine) {
    return holdTpg(tpgGases(), engine);
}
