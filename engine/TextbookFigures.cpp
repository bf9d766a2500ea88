/*
 * Gives a figure's printable name, its value at a point and the reason a value is absent. Value
 * and reason come from the header's templates pointFigure and figureStepGap, so a new enumerator
 * needs a case in both of those switches as well as in the one here.
 */
#include "engine/TextbookFigures.h"

#include <cmath>

std::string_view cpgFigureName(CpgFigure figure) {
    switch (figure) {
    case CpgFigure::F_m0:
        return "F_m0";
    case CpgFigure::Fc_mc:
        return "Fc_mc";
    case CpgFigure::Ff_mf:
        return "Ff_mf";
    case CpgFigure::f:
        return "f";
    case CpgFigure::S:
        return "S";
    case CpgFigure::M9:
        return "M9";
    case CpgFigure::M19:
        return "M19";
    case CpgFigure::eta_P:
        return "eta_P";
    case CpgFigure::eta_T:
        return "eta_T";
    case CpgFigure::eta_O:
        return "eta_O";
    case CpgFigure::tau_t:
        return "tau_t";
    case CpgFigure::pi_t:
        return "pi_t";
    case CpgFigure::P0_P9:
        return "P0_P9";
    case CpgFigure::P0_P19:
        return "P0_P19";
    case CpgFigure::V9:
        return "V9";
    case CpgFigure::V19:
        return "V19";
    case CpgFigure::eta_T_exit:
        return "eta_T_exit";
    case CpgFigure::eta_P_exit:
        return "eta_P_exit";
    }
    return {};
}

double cpgFigure(const CpgPoint& p, CpgFigure figure) {
    return pointFigure(p, figure);
}

CycleGap cpgFigureGap(const CpgPoint& p, CpgFigure figure) {
    // The number decides, not the gap: with engineGap at NoThrust, S reports it, while an F_m0
    // that is a number reports None.
    return std::isnan(cpgFigure(p, figure)) ? figureStepGap(p, figure) : CycleGap::None;
}
