/*
 * Measures each new position from the label's first x, so that repeated changes do not add up.
 */
#include "inputs/Captions.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int kCaptionGap = 3;
constexpr char kPlacedLeft[] = "placedLeft"; // where the layout put the caption

} // namespace

void setCaption(QLabel* label, const QString& text) {
    // Recorded once only: the label must already stand in its place at the first call.
    if (!label->property(kPlacedLeft).isValid())
        label->setProperty(kPlacedLeft, label->x());
    label->setText(text);
    label->adjustSize();

    int left = label->property(kPlacedLeft).toInt();
    const QWidget* edit = label->buddy();
    // With the edit at 100 and a label 60 wide, left is at most 100 - 3 - 60 = 37.
    if (edit && edit->parentWidget() == label->parentWidget() && left < edit->x())
        left = std::min(left, edit->x() - kCaptionGap - label->width());
    label->move(left, label->y());
}
