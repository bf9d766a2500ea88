#pragma once

#include <QPointF>
#include <QString>

#include <string>

// The texts that read a value of a drawing to the user: the read-out beside the pointer on a line
// chart and the picked point of the surface.
//
// Study variables (Mach number, bypass ratio) read in the general number form, as the curve titles
// do ("0.55", "1.1"); a quantity of the boxes reads with the fixed read-out decimals its figure
// has in the catalogue, chosen for about four significant digits of its usual size, and its chart
// unit: F/mo 2 decimals in lbf.s/lbm, 1 decimal in N.s/Kg; S 4 in lbm/lbf.h, 2 in mg/N.s; the
// ratios without unit. Both charts write the metric thrust unit "N.s/Kg" (the upper chart's title
// has "N.S/Kg"). A text that names no quantity reads its value in the general form without unit.
// Every number has the given decimal separator.

// What a drawing shows and how its numbers read.
struct ReadoutFormat {
    QString quantity;
    bool metric = false;
    std::string decimalSeparator = ".";
};

// "F/mo = 38.21 lbf.s/lbm", "Etta_p = 0.6534".
QString quantityValueText(const ReadoutFormat& format, double value);

// A value of the study on screen beside the reference's at the same operating point:
// "reference: F/mo = 38.02 lbf.s/lbm   difference +0.19 lbf.s/lbm (+0.5 %)"; no per cent where
// the reference's value is 0 or either is no number.
QString referenceComparisonText(const ReadoutFormat& format, double current, double reference);

// The 95 % band of a value, its ends in the value's digits without the unit, which the value
// before it names: "(95 %: 37.90 – 38.52)" (an en dash between blanks). Where some samples give
// the value none (`withoutValue` their share, above 0), the band, which is over the others, says
// how many, in per cent to three significant digits: "(95 %: 37.90 – 38.52; no value in 25.3 %
// of the samples)".
QString bandText(double low, double high, const ReadoutFormat& format, double withoutValue = 0);

// A point of a curve: "alpha=1.1   Mo = 0.55   F/mo = 38.21 lbf.s/lbm". `abscissaName` names the
// variable along the bottom axis ("Mo" or "alpha"), `point` is (that variable, the quantity).
QString curvePointText(const ReadoutFormat& format, const QString& curveTitle,
                       const QString& abscissaName, QPointF point);

// A node of the carpet plot:
// "Mo = 0.55   alpha = 1.1   F/mo = 38.21 lbf.s/lbm   S = 1.0123 lbm/lbf.h".
QString carpetNodeText(bool metric, const std::string& decimalSeparator, double machNumber,
                       double bypassRatio, double specificThrust, double consumption);

// A cell of the surface: "Mo = 0.55   alpha = 1.1   F/mo = 38.21 lbf.s/lbm".
QString surfacePointText(const ReadoutFormat& format, double machNumber, double bypassRatio,
                         double value);
