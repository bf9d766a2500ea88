/*
 * Leaves text() whole and works out the elided form whenever it is asked for: painting, elided()
 * and the tool tip all rest on shownText(), and a text that fits goes through QLabel's own code.
 */
#include "widgets/ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

int ElidingLabel::textRoom() const {
    // The margin comes off both sides, as it does in paintEvent(): contents 100 px wide with a
    // margin of 4 leave 92 for the text.
    return contentsRect().width() - 2 * margin();
}

QString ElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRoom());
}

QString ElidingLabel::shownToolTip() const {
    if (!elided())
        return toolTip();
    return toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    if (!elided()) {
        QLabel::paintEvent(event);
        return;
    }
    // As the label draws its text (the frame or style sheet first), but the part that fits.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room,
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidingLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && elided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownToolTip(), this);
        // Ends the event here; passed on to QLabel, it would bring up the plain tool tip instead.
        return true;
    }
    return QLabel::event(event);
}
