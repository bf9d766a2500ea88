#pragma once

#include <QChar>
#include <QList>
#include <QString>

// What the value labels of a chart axis read, and where they stand.

// A number format in the manner of "#,##0.###": thousands always grouped, at most
// `maxDecimals` decimals with trailing zeros dropped, and a "0" before the separator of a value
// below one only when `leadingZero` is set.
struct AxisNumberFormat {
    int maxDecimals;
    bool leadingZero;
};

// "#,###.#######": 0.25 reads ".25", 1234.5 reads "1,234.5".
inline constexpr AxisNumberFormat kGroupedSevenDecimals{7, false};
// "#,##0.###": 0.25 reads "0.25".
inline constexpr AxisNumberFormat kGroupedThreeDecimals{3, true};

// Zero reads "0" in both formats; a value that rounds to zero carries no minus sign.
QString formatAxisValue(double value, AxisNumberFormat format, QChar decimalPoint,
                        QChar groupSeparator);

// The smallest step between two labels that the format still tells apart (1E-7, 0.001).
double leastDistinctStep(AxisNumberFormat format);

// The label values of an axis from `low` to `high`: the multiples of a step of 1, 2 or 5 times a
// power of ten that lie in the range, the step chosen for about `targetCount` labels and never
// below `leastStep`. Empty for an empty or non-finite range.
QList<double> tickValues(double low, double high, int targetCount, double leastStep);

// The least of 1, 2 or 5 times a power of ten that is not below `step` (> 0).
double niceStep(double step);

// A range that takes in `low` to `high` and ends at multiples of a step of 1, 2 or 5 times a
// power of ten, chosen for about `targetCount` intervals and never below `leastStep`, so that a
// label at each interval's end reads a round value. An empty range (high == low) is taken as
// one least step upwards.
struct RoundRange {
    double low;
    double high;
    double step;
    int intervals;
};
RoundRange roundRangeAround(double low, double high, int targetCount, double leastStep);
