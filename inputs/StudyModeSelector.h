#pragma once

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

// The controls of the "Main Inputs" page that follow the study mode.
struct StudyModeControls {
    std::array<QLabel*, 3> upperRowCaptions; // min, max, step
    std::array<QLabel*, 3> lowerRowCaptions;
    std::array<QLineEdit*, 6> rangeEdits; // upper min, max, step, then lower min, max, step
    QLabel* chart1AxisCaption;
    QLabel* chart2AxisCaption;
    QComboBox* chart1Quantity;
    QComboBox* chart2Quantity;
    QComboBox* surfaceQuantity;
};

// Names the range rows and the charts' horizontal axis after what the mode studies, and offers
// the quantity boxes that apply: the two line charts' for "Mo" and "Alpha", the surface's for
// any other text (taken for "Both", also a partial text being typed).
void showStudyMode(const StudyModeControls& controls, const QString& mode);

// Writes the mode's default ranges into the six range edits.
void writeStudyModeRanges(const StudyModeControls& controls, const QString& mode);
