#pragma once

#include "engine/TextbookCycle.h"

#include <array>
#include <string_view>

// The figures a point of the textbook cycle gives a study, one by one: the study's figures, then
// those the sound models add.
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

// The member's name ("F_m0"), for messages and tables of tests.
std::string_view cpgFigureName(CpgFigure figure);

double cpgFigure(const CpgPoint& point, CpgFigure figure);

// Why the figure is not a number at the point; None where it is one.
CycleGap cpgFigureGap(const CpgPoint& point, CpgFigure figure);
