#pragma once

#include "engine/InputChecks.h"

#include <QString>

class QLineEdit;
class QWidget;

// The checks that run when the user leaves an edit: a bad text is replaced in place by the
// check's value, written as the program writes numbers into edits.

// An edit checked against fixed bounds, found by its objectName (emo, ealpha, eettam, eettab,
// epd, epn, epfn).
void checkValueEdit(QLineEdit* edit);

// The altitude, in the unit system shown.
void checkAltitudeEdit(QLineEdit* edit, bool metric);

// The three edits of a range row.
struct RangeRowEdits {
    RangeRow row;
    QLineEdit* minimum;
    QLineEdit* maximum;
    QLineEdit* step;
};

// The figures of the range a row holds follow the study-mode text at the moment of the check.
void checkRangeMinimumEdit(const RangeRowEdits& edits, const QString& studyMode);
// An end above the range's upper bound stays and is warned about in a plain message box over
// `warningParent`.
void checkRangeMaximumEdit(const RangeRowEdits& edits, const QString& studyMode,
                           QWidget* warningParent);
void checkRangeStepEdit(const RangeRowEdits& edits);
