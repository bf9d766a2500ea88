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

private:
    void relabel(double low, double high);

    AxisNumberFormat format;
    double leastStep;
    int targetCount;
};
