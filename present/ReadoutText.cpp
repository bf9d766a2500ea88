/*
 * Composes the one-line texts that describe a point, a comparison or a band of values. The
 * quantity's name is looked up in the figure catalogue, which gives its decimals and unit for the
 * chosen unit system; coordinates such as Mo and alpha use the general number format instead. The
 * public functions share the helpers above them, so a value reads the same wherever it appears.
 */
#include "present/ReadoutText.h"

#include "engine/NumberText.h"
#include "present/Quantities.h"

#include <cmath>

namespace {

// Parts of a read-out stand three blanks apart, so that they read as columns.
const QString kPartSeparator = QStringLiteral("   ");

// The length is passed along because a string_view need not end in a null character.
QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString general(double value, const std::string& decimalSeparator) {
    return QString::fromStdString(formatGeneral(value, decimalSeparator));
}

QString variableText(const QString& name, double value, const std::string& decimalSeparator) {
    return name + QStringLiteral(" = ") + general(value, decimalSeparator);
}

// The value alone, with the quantity's decimals.
QString valueNumber(const ReadoutFormat& format, double value) {
    const Figure* figure = quantityFigure(format.quantity);
    // A text that names no catalogue figure still gets its number, in the general format and
    // without a unit.
    if (!figure)
        return general(value, format.decimalSeparator);
    const int decimals = format.metric ? figure->readout.metric : figure->readout.british;
    return QString::fromStdString(formatFixed(value, decimals, format.decimalSeparator));
}

// Empty both for an unknown quantity and for a figure without a unit; valueWithUnit() then adds no
// trailing blank.
QString valueUnit(const ReadoutFormat& format) {
    const Figure* figure = quantityFigure(format.quantity);
    return figure ? qtText(figure->chartUnit.in(format.metric)) : QString();
}

// The value and its unit after a blank where it has one.
QString valueWithUnit(const ReadoutFormat& format, double value) {
    const QString number = valueNumber(format, value);
    const QString unit = valueUnit(format);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// Works on the finished text, so a unit may follow the number. Zero gets a plus sign, as does
// anything else that doesn't begin with a minus.
QString signedText(const QString& number) {
    return number.startsWith(QLatin1Char('-')) ? number : QLatin1Char('+') + number;
}

} // namespace

QString quantityValueText(const ReadoutFormat& format, double value) {
    return format.quantity + QStringLiteral(" = ") + valueWithUnit(format, value);
}

// The difference is current minus reference, so a plus means the current value is the larger one.
// With 33 against 30 it is +3, and the percentage is 3 / 30 * 100 = +10.
QString referenceComparisonText(const ReadoutFormat& format, double current, double reference) {
    const double difference = current - reference;
    QString text = QStringLiteral("reference: ") + quantityValueText(format, reference) +
                   kPartSeparator + QStringLiteral("difference ") +
                   signedText(valueWithUnit(format, difference));
    const double percent = difference / reference * 100;
    // A zero reference has no percentage, and a tiny one can overflow to infinity; the absolute
    // difference then stands alone. The finite test also drops a NaN from either value.
    if (reference != 0 && std::isfinite(percent))
        text +=
            QStringLiteral(" (") +
            signedText(QString::fromStdString(formatFixed(percent, 1, format.decimalSeparator))) +
            QStringLiteral(" %)");
    return text;
}

// `low` and `high` are written without their unit. `withoutValue` is a fraction of the samples,
// not a percentage: 0.025 is reported as 2.5 %.
QString bandText(double low, double high, const ReadoutFormat& format, double withoutValue) {
    QString text = QStringLiteral("(95 %: ") + valueNumber(format, low) +
                   QStringLiteral(" \u2013 ") + valueNumber(format, high);
    // At zero the remark is left out and the bracket closes right after the band.
    if (withoutValue > 0)
        text += QStringLiteral("; no value in ") +
                QString::fromStdString(
                    formatSignificant(withoutValue * 100, 3, format.decimalSeparator)) +
                QStringLiteral(" % of the samples");
    return text + QLatin1Char(')');
}

// `format` describes the ordinate; the abscissa takes only its decimal separator from it.
QString curvePointText(const ReadoutFormat& format, const QString& curveTitle,
                       const QString& abscissaName, QPointF point) {
    return curveTitle + kPartSeparator +
           variableText(abscissaName, point.x(), format.decimalSeparator) + kPartSeparator +
           quantityValueText(format, point.y());
}

// The two quantity texts must match catalogue keys exactly, with case, or their values would lose
// both unit and fixed decimals. Both use the same unit system, so one read-out never mixes the
// two.
QString carpetNodeText(bool metric, const std::string& decimalSeparator, double machNumber,
                       double bypassRatio, double specificThrust, double consumption) {
    return variableText(QStringLiteral("Mo"), machNumber, decimalSeparator) + kPartSeparator +
           variableText(QStringLiteral("alpha"), bypassRatio, decimalSeparator) + kPartSeparator +
           quantityValueText({QStringLiteral("F/mo"), metric, decimalSeparator}, specificThrust) +
           kPartSeparator +
           quantityValueText({QStringLiteral("S"), metric, decimalSeparator}, consumption);
}

// Unlike in carpetNodeText(), the quantity is the caller's choice, through `format`.
QString surfacePointText(const ReadoutFormat& format, double machNumber, double bypassRatio,
                         double value) {
    return variableText(QStringLiteral("Mo"), machNumber, format.decimalSeparator) +
           kPartSeparator +
           variableText(QStringLiteral("alpha"), bypassRatio, format.decimalSeparator) +
           kPartSeparator + quantityValueText(format, value);
}
