#include "engine/RealGasFigures.h"

#include <cmath>

double tpgFigure(const TpgPoint& p, CpgFigure figure) {
    using namespace cycle_units;
    const bool metric = p.flight.metric;
    switch (figure) {
    case CpgFigure::F_m0:
        return specificThrustOfSI(p.F_m0, metric);
    case CpgFigure::Fc_mc:
        return specificThrustOfSI(p.Fc_mc, metric);
    case CpgFigure::Ff_mf:
        return specificThrustOfSI(p.flight.Ff_mf, metric);
    case CpgFigure::f:
        return p.flight.f;
    case CpgFigure::S:
        return fuelConsumptionOfSI(p.S, metric);
    case CpgFigure::M9:
        return p.M9;
    case CpgFigure::M19:
        return p.flight.M19;
    case CpgFigure::eta_P:
        return p.eta_P;
    case CpgFigure::eta_T:
        return p.eta_T;
    case CpgFigure::eta_O:
        return p.eta_O;
    case CpgFigure::tau_t:
        return p.tau_t;
    case CpgFigure::pi_t:
        return p.pi_t;
    case CpgFigure::P0_P9:
        return p.P0_P9;
    case CpgFigure::P0_P19:
        return p.flight.P0_P19;
    case CpgFigure::V9:
        return velocityOfSI(p.V9, metric);
    case CpgFigure::V19:
        return velocityOfSI(p.flight.V19, metric);
    case CpgFigure::eta_T_exit:
        return p.eta_T_exit;
    case CpgFigure::eta_P_exit:
        return p.eta_P_exit;
    }
    return kNoAnswer;
}

CycleGap tpgFigureGap(const TpgPoint& p, CpgFigure figure) {
    return std::isnan(tpgFigure(p, figure)) ? figureStepGap(p, figure) : CycleGap::None;
}
