/*
 * Looks texts up at each call, while the metric flag stays as constructed.
 */
#include "app/WindowInputSource.h"

#include "widgets/ControlText.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

// The table is held by reference and must outlive this object.
WindowInputSource::WindowInputSource(const QHash<QString, QWidget*>& controls, bool metric)
    : controls(controls), isMetric(metric) {}

std::string WindowInputSource::text(std::string_view control) const {
    return controlText(controls.value(qtText(control))).value_or(QString()).toStdString();
}

// Without the leading :: this method would call itself endlessly.
std::string WindowInputSource::decimalSeparator() const {
    return ::decimalSeparator();
}
