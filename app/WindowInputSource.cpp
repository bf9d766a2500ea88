/*
 * Looks controls up by name in the caller's table and reads their current text at each call, while
 * the metric flag stays as it was at construction.
 */
#include "app/WindowInputSource.h"

#include "widgets/LocaleText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The table is held by reference and must outlive this object.
WindowInputSource::WindowInputSource(const QHash<QString, QWidget*>& controls, bool metric)
    : controls(controls), isMetric(metric) {}

std::string WindowInputSource::text(std::string_view control) const {
    QWidget* widget = controls.value(QString::fromUtf8(control.data(), qsizetype(control.size())));
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText().toStdString();
    // Unknown names and other widget types give an empty text.
    return {};
}

std::string WindowInputSource::decimalSeparator() const {
    // The leading :: picks the free function; without it this method would call itself endlessly.
    return ::decimalSeparator();
}
