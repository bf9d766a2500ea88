#pragma once

#include "analysis/Sensitivity.h"

#include <cstddef>
#include <string>
#include <string_view>

// What a user asks of the design point's figures, in words a command line and a field of the
// window take alike. A figure is named as kSensitivityFigures names it: the sixteen design-point
// symbols ("πcl", "P0/P9") and the grid quantities at the design point ("F/mo", "S", "M19",
// "Etta_o"). Blanks around the parts are allowed.
//
//   target     FIGURE = NUMBER        "F/mo=40"     goal seek: the figure at that value
//   limit      FIGURE >= NUMBER       "F/mo>=30"    a bound the design must keep
//              FIGURE <= NUMBER       "M19 <= 1"
//   objective  min FIGURE | max FIGURE  "min S"     what an optimum makes lowest or highest
//
// Numbers are read as the command line reads them ('.' as the decimal separator). A text that is
// none of these throws std::invalid_argument with a message that names the text and what is
// expected.

enum class LimitSide { AtLeast, AtMost };

struct FigureTarget {
    std::size_t figure; // an index into kSensitivityFigures
    double value;
};

struct FigureLimit {
    std::size_t figure;
    LimitSide side;
    double value;
};

struct FigureObjective {
    std::size_t figure;
    bool highest; // "max"; "min" otherwise
};

FigureTarget parseFigureTarget(std::string_view text);
FigureLimit parseFigureLimit(std::string_view text);
FigureObjective parseFigureObjective(std::string_view text);

// The place of a figure's name in kSensitivityFigures; throws std::invalid_argument naming it and
// listing the names where it is none.
std::size_t figureIndexOf(std::string_view name);

// A limit as its text reads: "F/mo ≥ 30", "M19 ≤ 1" (UTF-8), the number in the shortest form
// that reads back to the same double.
std::string limitText(const FigureLimit& limit);

// Whether `value` keeps the limit (a value without a number keeps none).
bool keepsLimit(const FigureLimit& limit, double value);
