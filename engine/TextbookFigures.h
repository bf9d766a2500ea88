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

// What a figure's number depends on besides the point: the unit system of its unit (specific
// thrust lbf s/lbm or N s/kg, fuel consumption lbm/(lbf h) or mg/(N s), velocity ft/s or m/s),
// or nothing (a ratio, a Mach number, an efficiency).
enum class FigureUnit { None, SpecificThrust, FuelConsumption, Velocity };

constexpr FigureUnit figureUnit(CpgFigure figure) {
    switch (figure) {
    case CpgFigure::F_m0:
    case CpgFigure::Fc_mc:
    case CpgFigure::Ff_mf:
        return FigureUnit::SpecificThrust;
    case CpgFigure::S:
        return FigureUnit::FuelConsumption;
    case CpgFigure::V9:
    case CpgFigure::V19:
        return FigureUnit::Velocity;
    case CpgFigure::f:
    case CpgFigure::M9:
    case CpgFigure::M19:
    case CpgFigure::eta_P:
    case CpgFigure::eta_T:
    case CpgFigure::eta_O:
    case CpgFigure::tau_t:
    case CpgFigure::pi_t:
    case CpgFigure::P0_P9:
    case CpgFigure::P0_P19:
    case CpgFigure::eta_T_exit:
    case CpgFigure::eta_P_exit:
        return FigureUnit::None;
    }
    return FigureUnit::None;
}

// The member a figure is of a point of any sound cycle (CpgPoint, TpgPoint), in the units the
// cycle computes it in.
template <class Point> double pointFigure(const Point& p, CpgFigure figure) {
    switch (figure) {
    case CpgFigure::F_m0:
        return p.F_m0;
    case CpgFigure::Fc_mc:
        return p.Fc_mc;
    case CpgFigure::Ff_mf:
        return p.flight.Ff_mf;
    case CpgFigure::f:
        return p.flight.f;
    case CpgFigure::S:
        return p.S;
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
        return p.V9;
    case CpgFigure::V19:
        return p.flight.V19;
    case CpgFigure::eta_T_exit:
        return p.eta_T_exit;
    case CpgFigure::eta_P_exit:
        return p.eta_P_exit;
    }
    return kNoAnswer;
}

// The member's name ("F_m0"), for messages and tables of tests.
std::string_view cpgFigureName(CpgFigure figure);

// The figure in the study's unit system, as the textbook cycle computes it.
double cpgFigure(const CpgPoint& point, CpgFigure figure);

// Why the figure is not a number at the point; None where it is one.
CycleGap cpgFigureGap(const CpgPoint& point, CpgFigure figure);
