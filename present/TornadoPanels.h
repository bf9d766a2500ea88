#pragma once

#include "analysis/Sensitivity.h"
#include "present/TornadoChart.h"

#include <cstddef>

// The tornado of the effects on figure `figure` (an index into kSensitivityFigures): the
// elasticities ("% per %") in one panel, the rows measured per unit of an input whose value is 0
// ("% per unit") in a panel of their own, since a per cent per unit of Mach number and a per
// cent per per cent share no scale. Each panel ranks its rows by the size of their effect, the
// largest first; rows without an effect and panels without rows are left out. Bars are labelled
// as the table names the inputs ("Mo (emo)").
QList<TornadoChart::Panel> tornadoPanels(const SensitivityTable& table, std::size_t figure);
