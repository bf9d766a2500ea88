#pragma once

#include <QLabel>

// A one-line caption that shows as much of its text as its width holds. A text too long for it
// ends in "…" on screen, and its tool tip then starts with the whole text; text() is the whole
// text whatever is shown, so that what reads the caption reads every digit of a number.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the caption shows: its text, or the part of it its width holds ending in "…".
    QString shownText() const;
    bool elided() const { return shownText() != text(); }
    // The tool tip it shows: the whole text first where it is elided, then its own tool tip.
    QString shownToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int textRoom() const;
};
