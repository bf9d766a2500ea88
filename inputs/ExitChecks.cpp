#include "app/LocaleText.h"
#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "inputs/InputChecks.h"
#include "inputs/NumberEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {

constexpr ValueBounds kFraction{0, 1};

void writeReplacement(QLineEdit* edit, std::optional<double> replacement) {
    if (replacement)
        writeNumber(edit, *replacement);
}

void checkSingleEdit(QLineEdit* edit, ValueBounds bounds, double replacement) {
    writeReplacement(edit,
                     checkSingleValue(editText(edit), decimalSeparator(), bounds, replacement));
}

struct RangeRowEdits {
    RangeRow row;
    QLineEdit* minimum;
    QLineEdit* maximum;
    QLineEdit* step;
};

RangeRowEdits upperRow(const TForm1& window) {
    return {RangeRow::Upper, window.eloop1min, window.eloop1max, window.eloop1step};
}

RangeRowEdits lowerRow(const TForm1& window) {
    return {RangeRow::Lower, window.eloop2min, window.eloop2max, window.eloop2step};
}

// The figures of the range a row holds depend on the study mode at the moment of the check.
RangeFigures figuresOf(const RangeRowEdits& edits, const TForm1& window) {
    return rangeFigures(rangeOfRow(edits.row, window.cmbCond->currentText().toStdString()));
}

void checkMinimum(const RangeRowEdits& edits, const TForm1& window) {
    writeReplacement(edits.minimum,
                     checkRangeMinimum(editText(edits.minimum), editText(edits.maximum),
                                       decimalSeparator(), figuresOf(edits, window)));
}

void checkMaximum(const RangeRowEdits& edits, TForm1& window) {
    const MaximumCheck check = checkRangeMaximum(editText(edits.maximum), editText(edits.minimum),
                                                 decimalSeparator(), figuresOf(edits, window));
    writeReplacement(edits.maximum, check.replacement);
    if (check.warnAboveUpperBound) {
        QMessageBox warning(QMessageBox::NoIcon, kApplicationTitle,
                            QStringLiteral("This is not a real value! Normaly < 1"),
                            QMessageBox::Ok, &window);
        warning.exec();
    }
}

void checkStep(const RangeRowEdits& edits) {
    writeReplacement(edits.step,
                     checkRangeStep(editText(edits.minimum), editText(edits.maximum),
                                    editText(edits.step), decimalSeparator(), edits.row));
}

} // namespace

void TForm1::emoExit() {
    checkSingleEdit(emo, kFraction, 0.8);
}

void TForm1::etoExit() {
    writeReplacement(eto, checkAltitude(editText(eto), decimalSeparator(), units->isChecked()));
}

void TForm1::ealphaExit() {
    checkSingleEdit(ealpha, {0.3, 2.1}, 1.1);
}

void TForm1::eettamExit() {
    checkSingleEdit(eettam, kFraction, 0.99);
}

void TForm1::eettabExit() {
    checkSingleEdit(eettab, kFraction, 0.99);
}

void TForm1::epdExit() {
    checkSingleEdit(epd, kFraction, 0.96);
}

void TForm1::epnExit() {
    checkSingleEdit(epn, kFraction, 0.97);
}

void TForm1::epfnExit() {
    checkSingleEdit(epfn, kFraction, 0.99);
}

void TForm1::eloop1minExit() {
    checkMinimum(upperRow(*this), *this);
}

void TForm1::eloop1maxExit() {
    checkMaximum(upperRow(*this), *this);
}

void TForm1::eloop1stepExit() {
    checkStep(upperRow(*this));
}

void TForm1::eloop2minExit() {
    checkMinimum(lowerRow(*this), *this);
}

void TForm1::eloop2maxExit() {
    checkMaximum(lowerRow(*this), *this);
}

void TForm1::eloop2stepExit() {
    checkStep(lowerRow(*this));
}
