#pragma once

#include "engine/CycleUnits.h"
#include "engine/TextbookFigures.h"

// A sound cycle's figure in British units to the same figure in metric ones.
inline double metricPerBritish(CpgFigure figure) {
    using namespace cycle_units;
    switch (figureUnit(figure)) {
    case FigureUnit::None:
        return 1;
    case FigureUnit::SpecificThrust:
        return kSpecificThrustFactor;
    case FigureUnit::FuelConsumption:
        return kFuelConsumptionFactor;
    case FigureUnit::Velocity:
        return kMetresPerFoot;
    }
    return 1;
}
