#pragma once

// Drives the result side of the main window as a user does: the commands are clicked, the
// quantity and study-mode boxes are picked from their lists, the "Metric" box is clicked. The
// window's own bindings (click, pick, toggle) run as they do for a user.

#include "app/TForm1.h"
#include "present/LineChart.h"
#include "support/ShowActive.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Brings the tab that holds the control to the front, as a click on that tab would. The window
// must be active first, or the clicks and keys that follow would reach nothing.
inline void bringTabOf(TForm1& window, QWidget* control) {
    if (!activate(window))
        return;
    QTabBar* tabs = window.PageControl1->tabBar();
    for (int page = 0; page < window.PageControl1->count(); ++page)
        if (window.PageControl1->widget(page)->isAncestorOf(control) &&
            window.PageControl1->currentIndex() != page)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

inline void clickTab(TForm1& window, int page) {
    QTabBar* tabs = window.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

inline void clickCommand(TForm1& window, QAbstractButton* button) {
    bringTabOf(window, button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks an entry of a combo box's list with the mouse.
inline void pickFromList(TForm1& window, QComboBox* box, const QString& text) {
    bringTabOf(window, box);
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QModelIndex item = list->model()->index(box->findText(text), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

// Types a text over the one in an editable combo box, as a user may.
inline void typeIntoBox(TForm1& window, QComboBox* box, const QString& text) {
    bringTabOf(window, box);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->lineEdit(), text);
}

inline void setMetric(TForm1& window, bool metric) {
    if (window.units->isChecked() != metric)
        clickCommand(window, window.units);
}

inline void calculateAndDraw(TForm1& window) {
    clickCommand(window, window.Button1);
    clickCommand(window, window.Button4);
}

inline QStringList curveTitles(const LineChart& chart) {
    QStringList titles;
    for (QAbstractSeries* curve : chart.chart()->series())
        titles << curve->name();
    return titles;
}

inline QList<QPointF> curvePoints(const LineChart& chart, int index) {
    return static_cast<QLineSeries*>(chart.chart()->series().at(index))->points();
}

// The states of Calculate, Draw and Clear Charts.
struct CommandStates {
    bool calculate, draw, clearCharts;
    bool operator==(const CommandStates&) const = default;
};

inline CommandStates commandStates(const TForm1& window) {
    return {window.Button1->isEnabled(), window.Button4->isEnabled(), window.Button3->isEnabled()};
}

inline constexpr CommandStates kDrawingShown{false, false, true};
inline constexpr CommandStates kResultsReady{true, true, false};

namespace QTest {
template <> inline char* toString(const CommandStates& states) {
    return qstrdup(QStringLiteral("Calculate %1, Draw %2, Clear Charts %3")
                       .arg(states.calculate ? "on" : "off", states.draw ? "on" : "off",
                            states.clearCharts ? "on" : "off")
                       .toUtf8()
                       .constData());
}
} // namespace QTest
