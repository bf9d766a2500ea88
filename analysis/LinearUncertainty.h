#pragma once

#include "analysis/Sensitivity.h"
#include "study/Study.h"

// The first-order (linear) propagation of the inputs' uncertainties into the figures of the
// design point: with each input's 95 % half-width u (io/Uncertainties.h) and the figure's slope
// dF/dx from the sensitivity table, the figure's 95 % half-width is
//   sqrt(sum over the inputs of (dF/dx u)^2),
// exact for a model linear over the inputs' spread with independent normal inputs. Beside the
// Monte Carlo interval it shows where the model is not linear there.
//
// The slope is the elasticity times F/x (per unit: times F/100); at a kink, where the slopes
// either side differ, the larger of the two, the bound of a linear estimate. Inputs without an
// uncertainty (Mo, the altitude, the bypass ratio) add nothing; a figure whose needed slope has no
// value (a figure of 0) gets no half-width (not a number).
SensitivityFigures linearHalfWidths(const SensitivityTable& sensitivity, const Study& study);
