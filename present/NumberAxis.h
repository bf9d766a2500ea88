#pragma once

#include "present/AxisLabels.h"

#include <QCategoryAxis>

// A value axis whose labels follow an AxisNumberFormat. QValueAxis takes printf formats only,
// which can neither group thousands nor drop trailing zeros, so this axis writes its own labels
// at round values and writes them anew whenever its range changes (a new drawing, a zoom).
class NumberAxis : public QCategoryAxis {
    Q_OBJECT

public:
    // `leastStep`: the least distance between two labels; `targetCount`: about how many labels
    // the axis shows over its length.
    NumberAxis(AxisNumberFormat format, double leastStep, int targetCount,
               QObject* parent = nullptr);

    // The range from exactly `low` to exactly `high`. The axis's own setRange() keeps an end that
    // lies within a relative 1E-12 of the new one: an axis ending at 1 would stay there for a
    // last Mach number of 1.0000000000000002 (0 + 20 steps of 0.05), and that point would lie
    // past the axis's end, clipped and out of the read-out's reach.
    void setExactRange(double low, double high);

private:
    void relabel(double low, double high);

    AxisNumberFormat format;
    double leastStep;
    int targetCount;
};
