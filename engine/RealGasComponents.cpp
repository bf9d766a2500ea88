/*
 * Binds the generic station templates to the shared tpgGases() object, so callers need not choose
 * gases.
 */
#include "engine/RealGasComponents.h"

TpgComponents tpgComponentsFromStations(const MeasuredStations& stations, const TpgInputs& inputs) {
    return tpgComponentsFromStations(tpgGases(), stations, inputs);
}

TpgMeasured tpgFromStations(const MeasuredStations& stations, const TpgInputs& inputs) {
    return tpgFromStations(tpgGases(), stations, inputs);
}
