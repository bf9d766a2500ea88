#include "present/NumberAxis.h"

#include <QLocale>

#include <algorithm>

NumberAxis::NumberAxis(AxisNumberFormat format, double leastStep, int targetCount, QObject* parent)
    : QCategoryAxis(parent), format(format),
      leastStep(std::max(leastStep, leastDistinctStep(format))), targetCount(targetCount) {
    setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    connect(this, &QValueAxis::rangeChanged, this, &NumberAxis::relabel);
    relabel(min(), max());
}

void NumberAxis::setExactRange(double low, double high) {
    setRange(low, high);
    if (min() == low && max() == high)
        return;
    // Through a range that differs from both by far more than that, so that both ends take.
    const double span = high > low ? high - low : 1;
    setRange(low - span, high + span);
    setRange(low, high);
}

void NumberAxis::relabel(double low, double high) {
    for (const QString& label : categoriesLabels())
        remove(label);
    const QList<double> ticks = tickValues(low, high, targetCount, leastStep);
    if (ticks.isEmpty())
        return;
    // A label stands at the end of its category; the first category starts below the range so
    // that the lowest tick gets its label too.
    setStartValue(ticks.first() - (high - low));
    const QLocale locale = QLocale::system();
    for (double tick : ticks)
        append(formatAxisValue(tick, format, locale.decimalPoint().front(),
                               locale.groupSeparator().front()),
               tick);
}
