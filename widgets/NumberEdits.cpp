#include "widgets/NumberEdits.h"

#include "engine/NumberText.h"
#include "widgets/LocaleText.h"

#include <QLineEdit>

QString numberText(double value) {
    return QString::fromStdString(formatGeneral(value, decimalSeparator()));
}

void writeNumber(QLineEdit* edit, double value) {
    edit->setText(numberText(value));
    // Show the leading digits of a number longer than the edit is wide, not its tail.
    edit->setCursorPosition(0);
}

std::string editText(const QLineEdit* edit) {
    return edit->text().toStdString();
}
