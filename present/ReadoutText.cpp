#include "present/ReadoutText.h"

#include "engine/NumberText.h"

#include <cmath>

namespace {

struct ValueForm {
    const char* quantity;
    int britishDecimals;
    const char* britishUnit;
    int metricDecimals;
    const char* metricUnit;
};

constexpr ValueForm kValueForms[] = {
    {"F/mo", 2, "lbf.s/lbm", 1, "N.s/Kg"},
    {"Ff/mf", 2, "lbf.s/lbm", 1, "N.s/Kg"},
    {"Fc/mc", 2, "lbf.s/lbm", 1, "N.s/Kg"},
    {"S", 4, "lbm/lbf.h", 2, "mg/N.s"},
    {"f", 5, "", 5, ""},
    {"Etta_p", 4, "", 4, ""},
    {"Etta_t", 4, "", 4, ""},
    {"Etta_o", 4, "", 4, ""},
};

// Parts of a read-out stand three blanks apart, so that they read as columns.
const QString kPartSeparator = QStringLiteral("   ");

QString general(double value, const std::string& decimalSeparator) {
    return QString::fromStdString(formatGeneral(value, decimalSeparator));
}

QString variableText(const QString& name, double value, const std::string& decimalSeparator) {
    return name + QStringLiteral(" = ") + general(value, decimalSeparator);
}

const ValueForm* valueForm(const QString& quantity) {
    for (const ValueForm& form : kValueForms)
        if (quantity == QLatin1String(form.quantity))
            return &form;
    return nullptr;
}

// The value alone, with the quantity's decimals.
QString valueNumber(const ReadoutFormat& format, double value) {
    const ValueForm* form = valueForm(format.quantity);
    if (!form)
        return general(value, format.decimalSeparator);
    const int decimals = format.metric ? form->metricDecimals : form->britishDecimals;
    return QString::fromStdString(formatFixed(value, decimals, format.decimalSeparator));
}

QString valueUnit(const ReadoutFormat& format) {
    const ValueForm* form = valueForm(format.quantity);
    return form ? QLatin1String(format.metric ? form->metricUnit : form->britishUnit) : QString();
}

// The value and its unit after a blank where it has one.
QString valueWithUnit(const ReadoutFormat& format, double value) {
    const QString number = valueNumber(format, value);
    const QString unit = valueUnit(format);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString signedText(const QString& number) {
    return number.startsWith(QLatin1Char('-')) ? number : QLatin1Char('+') + number;
}

} // namespace

QString quantityValueText(const ReadoutFormat& format, double value) {
    return format.quantity + QStringLiteral(" = ") + valueWithUnit(format, value);
}

QString referenceComparisonText(const ReadoutFormat& format, double current, double reference) {
    const double difference = current - reference;
    QString text = QStringLiteral("reference: ") + quantityValueText(format, reference) +
                   kPartSeparator + QStringLiteral("difference ") +
                   signedText(valueWithUnit(format, difference));
    const double percent = difference / reference * 100;
    if (reference != 0 && std::isfinite(percent))
        text +=
            QStringLiteral(" (") +
            signedText(QString::fromStdString(formatFixed(percent, 1, format.decimalSeparator))) +
            QStringLiteral(" %)");
    return text;
}

QString bandText(double low, double high, const ReadoutFormat& format, double withoutValue) {
    QString text = QStringLiteral("(95 %: ") + valueNumber(format, low) +
                   QStringLiteral(" \u2013 ") + valueNumber(format, high);
    if (withoutValue > 0)
        text += QStringLiteral("; no value in ") +
                QString::fromStdString(
                    formatSignificant(withoutValue * 100, 3, format.decimalSeparator)) +
                QStringLiteral(" % of the samples");
    return text + QLatin1Char(')');
}

QString curvePointText(const ReadoutFormat& format, const QString& curveTitle,
                       const QString& abscissaName, QPointF point) {
    return curveTitle + kPartSeparator +
           variableText(abscissaName, point.x(), format.decimalSeparator) + kPartSeparator +
           quantityValueText(format, point.y());
}

QString carpetNodeText(bool metric, const std::string& decimalSeparator, double machNumber,
                       double bypassRatio, double specificThrust, double consumption) {
    return variableText(QStringLiteral("Mo"), machNumber, decimalSeparator) + kPartSeparator +
           variableText(QStringLiteral("alpha"), bypassRatio, decimalSeparator) + kPartSeparator +
           quantityValueText({QStringLiteral("F/mo"), metric, decimalSeparator}, specificThrust) +
           kPartSeparator +
           quantityValueText({QStringLiteral("S"), metric, decimalSeparator}, consumption);
}

QString surfacePointText(const ReadoutFormat& format, double machNumber, double bypassRatio,
                         double value) {
    return variableText(QStringLiteral("Mo"), machNumber, format.decimalSeparator) +
           kPartSeparator +
           variableText(QStringLiteral("alpha"), bypassRatio, format.decimalSeparator) +
           kPartSeparator + quantityValueText(format, value);
}
