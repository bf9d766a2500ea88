/*
 * Passes the texts of the edits, with the decimal separator, to the engine's input checks and
 * writes back what they return. The checks decide what is wrong and which value takes its place;
 * the functions here only gather the arguments and touch the widgets.
 */
#include "inputs/ExitChecks.h"

#include "widgets/ErrorBox.h"
#include "widgets/LocaleText.h"
#include "widgets/NumberEdits.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

// No replacement means that the text stays exactly as typed, without being written anew.
void writeReplacement(QLineEdit* edit, std::optional<double> replacement) {
    if (replacement)
        writeNumber(edit, *replacement);
}

RangeFigures figuresOf(const RangeRowEdits& edits, const QString& studyMode) {
    return rangeFigures(rangeOfRow(edits.row, studyMode.toStdString()));
}

} // namespace

void checkValueEdit(QLineEdit* edit) {
    // The rule hangs on the objectName alone: an edit whose name has no rule is left unchecked, so
    // renaming a widget can turn its check off.
    const SingleValueRule* rule = singleValueRule(edit->objectName().toStdString());
    if (!rule)
        return;
    writeReplacement(edit, checkSingleValue(editText(edit), decimalSeparator(), rule->bounds,
                                            rule->replacement));
}

void checkAltitudeEdit(QLineEdit* edit, bool metric) {
    writeReplacement(edit, checkAltitude(editText(edit), decimalSeparator(), metric));
}

void checkRangeMinimumEdit(const RangeRowEdits& edits, const QString& studyMode) {
    writeReplacement(edits.minimum,
                     checkRangeMinimum(editText(edits.minimum), editText(edits.maximum),
                                       decimalSeparator(), figuresOf(edits, studyMode)));
}

void checkRangeMaximumEdit(const RangeRowEdits& edits, const QString& studyMode,
                           QWidget* warningParent) {
    const MaximumCheck check = checkRangeMaximum(editText(edits.maximum), editText(edits.minimum),
                                                 decimalSeparator(), figuresOf(edits, studyMode));
    // Written before the box opens, since exec() blocks until the user closes it and the edit
    // should show its final text meanwhile.
    writeReplacement(edits.maximum, check.replacement);
    if (check.warnAboveUpperBound) {
        QMessageBox warning(QMessageBox::NoIcon, kApplicationTitle,
                            QStringLiteral("This is not a real value! Normaly < 1"),
                            QMessageBox::Ok, warningParent);
        warning.exec();
    }
}

// The check gets the row itself rather than range figures, so no study mode is needed here.
void checkRangeStepEdit(const RangeRowEdits& edits) {
    writeReplacement(edits.step,
                     checkRangeStep(editText(edits.minimum), editText(edits.maximum),
                                    editText(edits.step), decimalSeparator(), edits.row));
}
