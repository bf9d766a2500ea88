/*
 * Chooses round label values for an axis and writes them as text. tickValues and roundRangeAround
 * both take their step from niceStep, but the first keeps the multiples inside the range while the
 * second moves the ends outwards to multiples. A leastStep taken from leastDistinctStep keeps
 * neighbouring labels from reading alike.
 */
#include "present/AxisLabels.h"

#include <algorithm>
#include <cmath>

namespace {

QString groupThousands(const QString& digits, QChar groupSeparator) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts from the right: "1234567" gets separators before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += groupSeparator;
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

double niceStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    // For 0.17 the power is 0.1 and the factor 2, giving 0.2. The tolerance keeps a step that is
    // round up to rounding from jumping to the next factor.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= step * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

QString formatAxisValue(double value, AxisNumberFormat format, QChar decimalPoint,
                        QChar groupSeparator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    // Formatted without its sign, which is added only once the rounded digits are known not to be
    // zero.
    const QString fixed = QString::number(std::fabs(value), 'f', format.maxDecimals);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    // Tested after rounding: -0.0004 at three decimals becomes "0.000" and so reads "0".
    const bool roundsToZero = whole == QLatin1String("0") && fraction.isEmpty();
    if (roundsToZero)
        return QStringLiteral("0");
    if (whole == QLatin1String("0") && !format.leadingZero)
        whole.clear();

    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += groupThousands(whole, groupSeparator);
    if (!fraction.isEmpty())
        text += decimalPoint + fraction;
    return text;
}

double leastDistinctStep(AxisNumberFormat format) {
    return std::pow(10.0, -format.maxDecimals);
}

QList<double> tickValues(double low, double high, int targetCount, double leastStep) {
    QList<double> ticks;
    if (!std::isfinite(low) || !std::isfinite(high) || high <= low)
        return ticks;
    const double step = std::max(niceStep((high - low) / std::max(targetCount, 1)), leastStep);
    // Multiples of the step, formed afresh each time so that no rounding accumulates; the
    // tolerance keeps an end that equals a multiple up to rounding.
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    // Rounding up a small negative quotient gives -0.0, which is replaced by plain zero.
    for (double k = first; k <= last; ++k)
        ticks.append(k == 0 ? 0.0 : k * step);
    return ticks;
}

RoundRange roundRangeAround(double low, double high, int targetCount, double leastStep) {
    const double span = std::max(high - low, 0.0);
    const double step =
        std::max(span > 0 ? niceStep(span / std::max(targetCount, 1)) : leastStep, leastStep);
    // The tolerance keeps an end that is a multiple up to rounding where it is.
    const double first = std::floor(low / step + 1e-9);
    double last = std::ceil(high / step - 1e-9);
    // A range lying on a single multiple would otherwise have no intervals.
    if (last <= first)
        last = first + 1;
    // For 0.13 to 0.98 and five intervals the step is 0.2, so the range becomes 0 to 1.
    return {first == 0 ? 0.0 : first * step, last * step, step, int(last - first)};
}
