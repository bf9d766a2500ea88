#pragma once

// Whether a caption of the window shows what it holds as a user sees it: the whole text within
// the label, or, where the label is too narrow, an elided text whose tool tip (asked for as the
// pointer rests on it) starts with the whole text and keeps the label's own help after it.

#include "widgets/ElidingLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <source_location>

inline bool textFits(const QLabel& caption) {
    return caption.fontMetrics().horizontalAdvance(caption.text()) <=
           caption.contentsRect().width() - 2 * caption.margin();
}

// Fails the running test at the caller's line where the caption cuts its text off unsaid.
inline void expectWholeTextShown(QLabel& caption,
                                 std::source_location caller = std::source_location::current()) {
    const auto fail = [&caller](const QString& why) {
        QTest::qFail(qPrintable(why), caller.file_name(), static_cast<int>(caller.line()));
    };
    if (textFits(caption))
        return;
    const auto* eliding = qobject_cast<const ElidingLabel*>(&caption);
    if (!eliding || !eliding->elided()) {
        fail(QStringLiteral("'%1' is cut to %2 px, unsaid")
                 .arg(caption.text())
                 .arg(caption.contentsRect().width()));
        return;
    }
    const QString help = caption.toolTip();
    const QPoint inside = caption.rect().center();
    QHelpEvent ask(QEvent::ToolTip, inside, caption.mapToGlobal(inside));
    QApplication::sendEvent(&caption, &ask);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    if (!shown.startsWith(caption.text()) || !shown.endsWith(help))
        fail(QStringLiteral("'%1' is elided and its tool tip reads '%2'")
                 .arg(caption.text(), shown));
}
