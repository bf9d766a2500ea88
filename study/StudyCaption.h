#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

#include <string>
#include <string_view>

// One line that says which study a picture of its drawings shows, for a picture that leaves the
// window (a saved file, a print, a copy) without the input page beside it: the mode, the altitude,
// the values each curve holds fixed and the unit system, parts three blanks apart:
//
//   "Mode Mo   altitude 30 kft   curves at alpha = 0.7 to 2.1   British units"
//   "Mode Alpha   altitude 20 km   curves at Mo = 0.8   metric units"
//   "Mode Both   altitude 30 kft   Mo = 0 to 1, alpha = 0.7 to 2.1   British units"
//
// The values are the first and last of the axis Calculate filled (one value where the range has
// one), in the general number form with `decimalSeparator`. A mode that draws nothing and a range
// without points give no values.
std::string studyCaption(const AnalysisState& s, StudyMode mode, std::string_view decimalSeparator);

// The variable along the line charts' bottom axis, named for a picture: "Flight Mach number Mo" in
// mode "Mo", "Bypass ratio alpha" in mode "Alpha"; empty in any other mode.
std::string abscissaTitle(StudyMode mode);
