#pragma once

#include "engine/TextbookCycle.h"

#include <array>
#include <string_view>

// The figures a point of a sound cycle gives a study, one by one: the study's figures, then those
// the sound models add. The real-gas cycle gives the same list (engine/RealGasFigures.h).
enum class CpgFigure {
    F_m0,
    Fc_mc,
    Ff_mf,
    f,
    S,
    M9,
    M19,
    eta_P,
    eta_T,
    eta_O,
    tau_t,
    pi_t,
    P0_P9,
    P0_P19,
    V9,
    V19,
    eta_T_exit,
    eta_P_exit,
};

inline constexpr std::array<CpgFigure, 18> kCpgFigures{
    CpgFigure::F_m0,       CpgFigure::Fc_mc,      CpgFigure::Ff_mf, CpgFigure::f,
    CpgFigure::S,          CpgFigure::M9,         CpgFigure::M19,   CpgFigure::eta_P,
    CpgFigure::eta_T,      CpgFigure::eta_O,      CpgFigure::tau_t, CpgFigure::pi_t,
    CpgFigure::P0_P9,      CpgFigure::P0_P19,     CpgFigure::V9,    CpgFigure::V19,
    CpgFigure::eta_T_exit, CpgFigure::eta_P_exit,
};

// Which of a point's reasons stands for a figure: the one of the steps it comes from. For the
// points of every sound cycle: CpgPoint, TpgPoint (engine/RealGasCycle.h).
template <class Point> CycleGap figureStepGap(const Point& p, CpgFigure figure) {
    switch (figure) {
    case CpgFigure::f:
        return p.flight.coreGap;
    case CpgFigure::Ff_mf:
    case CpgFigure::M19:
    case CpgFigure::P0_P19:
    case CpgFigure::V19:
        return p.flight.fanGap;
    case CpgFigure::tau_t:
    case CpgFigure::pi_t:
    case CpgFigure::M9:
    case CpgFigure::P0_P9:
    case CpgFigure::V9:
    case CpgFigure::Fc_mc:
        return p.coreGap;
    case CpgFigure::F_m0:
    case CpgFigure::S:
    case CpgFigure::eta_P:
    case CpgFigure::eta_T:
    case CpgFigure::eta_O:
    case CpgFigure::eta_T_exit:
    case CpgFigure::eta_P_exit:
        return p.engineGap;
    }
    return p.engineGap;
}

// The member's name ("F_m0"), for messages and tables of tests.
std::string_view cpgFigureName(CpgFigure figure);

double cpgFigure(const CpgPoint& point, CpgFigure figure);

// Why the figure is not a number at the point; None where it is one.
CycleGap cpgFigureGap(const CpgPoint& point, CpgFigure figure);
