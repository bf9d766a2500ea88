#pragma once

#include "engine/CycleUnits.h"
#include "engine/TextbookFigures.h"

// A sound cycle's figure in British units to the same figure in metric ones.
inline double metricPerBritish(CpgFigure figure) {
    using namespace cycle_units;
    switch (figure) {
    case CpgFigure::F_m0:
    case CpgFigure::Fc_mc:
    case CpgFigure::Ff_mf:
        return kSpecificThrustFactor;
    case CpgFigure::S:
        return kFuelConsumptionFactor;
    case CpgFigure::V9:
    case CpgFigure::V19:
        return kMetresPerFoot;
    default:
        return 1;
    }
}
