/*
 * Tries the edit, the label and the combo box in turn; qobject_cast of a null control gives null,
 * so that too ends at nullopt.
 */
#include "widgets/ControlText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

std::optional<QString> controlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<const QComboBox*>(control))
        return box->currentText();
    return std::nullopt;
}
