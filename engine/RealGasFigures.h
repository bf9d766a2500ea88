#pragma once

#include "engine/RealGasCycle.h"
#include "engine/TextbookFigures.h"

// The figures a point of the real-gas cycle gives a study: the textbook cycle's list (CpgFigure,
// kCpgFigures, cpgFigureName of engine/TextbookFigures.h), in the study's unit system as the
// textbook cycle reports them: F_m0, Fc_mc, Ff_mf in lbf s/lbm or N s/kg; S in lbm/(lbf h) or
// mg/(N s); V9, V19 in ft/s or m/s; the rest without units.

double tpgFigure(const TpgPoint& point, CpgFigure figure);

// Why the figure is not a number at the point; None where it is one.
CycleGap tpgFigureGap(const TpgPoint& point, CpgFigure figure);
