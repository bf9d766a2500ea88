// Help in the window: every control the keyboard reaches has a name and a description that a
// screen reader says, and a tool tip; the help follows the unit system; F1 and the "?" glyph open
// the user guide at the section about what has the focus; the result tables' headers start at the
// left and say themselves whole in their tool tips.

#include "ResultsWindowDriver.h"
#include "app/HelpCommands.h"
#include "extras/UserGuide.h"
#include "present/LineChart.h"
#include "support/UiTestMain.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// What a screen reader says a widget is.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A row of tabs is described tab by tab: each tab's description, or none where one lacks it.
QString spokenDescription(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
    if (!qobject_cast<QTabBar*>(widget))
        return accessible->text(QAccessible::Description);
    QStringList tabs;
    for (int child = 0; child < accessible->childCount(); ++child) {
        QAccessibleInterface* tab = accessible->child(child);
        if (tab->role() != QAccessible::PageTab) // the row's scroll buttons
            continue;
        const QString description = tab->text(QAccessible::Description);
        if (description.isEmpty())
            return {};
        tabs << description;
    }
    return tabs.join(QLatin1Char('\n'));
}

// The window on the screen with its help, which it gives its controls once it has painted.
bool showWithHelp(TForm1& window) {
    return showActive(window) &&
           QTest::qWaitFor([&] { return !window.ecpc->toolTip().isEmpty(); }, 5000);
}

QString guideSection(TForm1& window) {
    return window.help->userGuide()->findChild<QTextBrowser*>()->source().fragment();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Page by page, every control Tab can reach on the window (the pages' own and the drawings'
    // beside them) says what it is.
    void everyReachableControlIsNamedAndExplained() {
        TForm1 window;
        QVERIFY(showWithHelp(window));
        QStringList unexplained;
        for (int page = 0; page < window.PageControl1->count(); ++page) {
            window.PageControl1->setCurrentIndex(page);
            for (int drawing = 0; drawing < window.Notebook1->count(); ++drawing) {
                window.Notebook1->setCurrentIndex(drawing);
                for (QWidget* control : window.findChildren<QWidget*>()) {
                    const bool reachable =
                        control->isVisibleTo(&window) && control->window() == &window &&
                        (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
                    if (reachable &&
                        (spokenName(control).isEmpty() || spokenDescription(control).isEmpty() ||
                         control->toolTip().isEmpty()))
                        unexplained << control->objectName() + " (" +
                                           control->metaObject()->className() + ")";
                }
            }
        }
        unexplained.removeDuplicates();
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QStringLiteral(", "))));
        for (int page = 0; page < window.PageControl1->count(); ++page)
            QVERIFY(!window.PageControl1->tabToolTip(page).isEmpty());
    }

    // The help of an input names its unit in the unit system shown, as do its unit's label and
    // the quantity boxes' items.
    void helpFollowsTheUnitSystem() {
        TForm1 window;
        QVERIFY(showWithHelp(window));
        QVERIFY(window.ecpc->toolTip().contains(QStringLiteral("Btu/(lbm R)")));
        QCOMPARE(window.Label61->toolTip(), window.ecpc->toolTip());
        QVERIFY(!window.ecpc->whatsThis().isEmpty());
        QVERIFY(!window.lpt25->toolTip().isEmpty());
        const int thrust = window.chart1y->findText(QStringLiteral("F/mo"));
        QVERIFY(window.chart1y->itemData(thrust, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("lbf")));
        window.units->click();
        QVERIFY(window.ecpc->toolTip().contains(QStringLiteral("kJ/(kg K)")));
        QCOMPARE(window.Label61->toolTip(), window.ecpc->toolTip());
        QVERIFY(window.chart1y->itemData(thrust, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("N/(kg/s)")));
    }

    // F1 opens the guide at the section about the page or drawing that has the focus; the glyph
    // opens it as F1 does.
    void f1OpensTheGuideWhereTheFocusIs() {
        TForm1 window;
        QVERIFY(showWithHelp(window));
        window.showPage(MainPage::Constants);
        window.egamac->setFocus();
        QTest::keyClick(window.egamac, Qt::Key_F1);
        QTRY_VERIFY(window.help->userGuide()->isVisible());
        QCOMPARE(guideSection(window), QStringLiteral("constants"));
        window.help->userGuide()->close();

        calculateAndDraw(window);
        window.Chart1->setFocus();
        QTest::keyClick(window.Chart1, Qt::Key_F1);
        QTRY_VERIFY(window.help->userGuide()->isVisible());
        QCOMPARE(guideSection(window), QStringLiteral("charts"));
        window.help->userGuide()->close();

        window.showPage(MainPage::Result);
        window.StringGrid1->setFocus();
        window.findChild<QToolButton*>(QStringLiteral("GuideButton"))->click();
        QTRY_VERIFY(window.help->userGuide()->isVisible());
        QCOMPARE(guideSection(window), QStringLiteral("result"));
    }

    void tableHeadersStartAtTheLeftAndSayThemselvesWhole() {
        TForm1 window;
        QVERIFY(showWithHelp(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QHeaderView* header = window.StringGrid1->horizontalHeader();
        QVERIFY(header->defaultAlignment() & Qt::AlignLeft);
        const QTableWidgetItem* coreThrust = window.StringGrid1->horizontalHeaderItem(2);
        QCOMPARE(coreThrust->text(), QStringLiteral("Fc/mc (lbf/lbm.s)"));
        QVERIFY(coreThrust->toolTip().startsWith(coreThrust->text() + QLatin1Char('\n')));
    }
};

ORVAN_UI_TEST_MAIN(HelpTest)
#include "HelpTest.moc"
