#pragma once

// Drives the main window's inputs as a user does: mouse clicks and keystrokes only, so that the
// window's own event bindings (change, exit, pick) run as they do for a user.

#include "app/TForm1.h"
#include "support/ShowActive.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Brings the notebook page that holds the control to the front, as a click on its tab would.
// A message box that has just closed gives the window back its activation asynchronously; until
// then clicks would move no focus and run no exit check, so the window must be active first.
inline void bringPageOf(TForm1& window, QWidget* control) {
    if (!activate(window))
        return;
    for (int page = 0; page < window.PageControl1->count(); ++page)
        if (window.PageControl1->widget(page)->isAncestorOf(control))
            QTest::mouseClick(window.PageControl1->tabBar(), Qt::LeftButton, {},
                              window.PageControl1->tabBar()->tabRect(page).center());
}

// Clicks into the edit, selects its text and types the new one over it. The focus stays in the
// edit: no exit check has run for it yet.
inline void typeInto(TForm1& window, QLineEdit* edit, const QString& text) {
    bringPageOf(window, edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

enum class Leave { Tab, Backtab, Click };

// Moves the focus out of the edit to another control of the window: its exit check runs. A click
// lands on the study-mode box or, on the Constants page, on the first gas constant: neither has a
// check of its own.
inline void leaveEdit(TForm1& window, QLineEdit* edit, Leave how) {
    switch (how) {
    case Leave::Tab:
        QTest::keyClick(edit, Qt::Key_Tab);
        break;
    case Leave::Backtab:
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Leave::Click:
        QWidget* target = window.TabSheet1->isAncestorOf(edit)
                              ? static_cast<QWidget*>(window.egamac)
                              : window.cmbCond->lineEdit();
        QTest::mouseClick(target, Qt::LeftButton);
        break;
    }
}

inline void typeAndLeave(TForm1& window, QLineEdit* edit, const QString& text,
                         Leave how = Leave::Tab) {
    typeInto(window, edit, text);
    leaveEdit(window, edit, how);
}

inline void clickCommand(TForm1& window, QAbstractButton* button) {
    bringPageOf(window, button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks a study mode from the box's list.
inline void pickStudyMode(TForm1& window, const QString& mode) {
    bringPageOf(window, window.cmbCond);
    window.cmbCond->showPopup();
    QAbstractItemView* list = window.cmbCond->view();
    const QModelIndex item = list->model()->index(window.cmbCond->findText(mode), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

// Replaces the study-mode text by typing, one keystroke at a time, calling afterKey after each.
template <class AfterKey>
void typeStudyMode(TForm1& window, const QString& mode, AfterKey afterKey) {
    bringPageOf(window, window.cmbCond);
    QLineEdit* text = window.cmbCond->lineEdit();
    QTest::mouseClick(text, Qt::LeftButton);
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    for (qsizetype typed = 1; typed <= mode.size(); ++typed) {
        QTest::keyClicks(text, mode.mid(typed - 1, 1));
        afterKey(mode.left(typed));
    }
}

inline void typeStudyMode(TForm1& window, const QString& mode) {
    typeStudyMode(window, mode, [](const QString&) {});
}

// A caption shows its whole text and, when it stands left of the edit it names, keeps clear of it.
inline bool captionFits(const QLabel* caption) {
    if (caption->width() < caption->sizeHint().width())
        return false;
    const QWidget* edit = caption->buddy();
    return !edit || caption->x() > edit->x() || caption->geometry().right() < edit->x();
}
