#include "engine/RealGasFigures.h"

#include <cmath>

namespace {

// A figure computed in SI (N s/kg, kg/(N s), m/s) in the study's unit system.
double ofSI(double value, FigureUnit unit, bool metric) {
    using namespace cycle_units;
    switch (unit) {
    case FigureUnit::None:
        return value;
    case FigureUnit::SpecificThrust:
        return specificThrustOfSI(value, metric);
    case FigureUnit::FuelConsumption:
        return fuelConsumptionOfSI(value, metric);
    case FigureUnit::Velocity:
        return velocityOfSI(value, metric);
    }
    return value;
}

} // namespace

double tpgFigure(const TpgPoint& p, CpgFigure figure) {
    return ofSI(pointFigure(p, figure), figureUnit(figure), p.flight.metric);
}

CycleGap tpgFigureGap(const TpgPoint& p, CpgFigure figure) {
    return std::isnan(tpgFigure(p, figure)) ? figureStepGap(p, figure) : CycleGap::None;
}
