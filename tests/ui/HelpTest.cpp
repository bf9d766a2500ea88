// Help in the window: every control the keyboard reaches has a name and a description that a
// screen reader says, and a tool tip; the help follows the unit system; F1 and the "?" glyph open
// the user guide at the section about what has the focus; the result tables' headers start at the
// left and say themselves whole in their tool tips; the What's This texts wrap between words.

#include "ResultsWindowDriver.h"
#include "app/HelpCommands.h"
#include "extras/UserGuide.h"
#include "help/ControlHelp.h"
#include "present/LineChart.h"
#include "support/UiTestMain.h"
#include "widgets/WhatsThisText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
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

// Where the lines of a What's This text break inside a word ("th|e"), laid out `width` pixels
// wide in the application's font, or as the popup lays it out where `width` is 0: in a document
// that QTextDocument::adjustSize sizes.
QStringList wordsBrokenInLines(const QString& richText, int width) {
    QTextDocument document;
    document.setDefaultFont(QApplication::font());
    document.setHtml(richText);
    if (width > 0)
        document.setTextWidth(width);
    else
        document.adjustSize();
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            if (start > 0 && start < text.size() && text[start - 1].isLetterOrNumber() &&
                text[start].isLetterOrNumber())
                broken << text.mid(start - 8, 8) + QLatin1Char('|') + text.mid(start, 8);
        }
    }
    return broken;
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

    // Every What's This text wraps between words: laid out as its popup lays it out, and
    // narrower, no line ends inside a word. The window's controls carry those very texts.
    void whatsThisWrapsBetweenWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("quantity");
        QTest::addColumn<bool>("metric");
        for (bool metric : {false, true}) {
            const char* units = metric ? "metric" : "British";
            for (std::string_view name : helpedControls())
                QTest::addRow("%s, %s", std::string(name).c_str(), units)
                    << QString::fromUtf8(name.data(), qsizetype(name.size())) << false << metric;
            for (std::string_view symbol : helpedQuantities())
                QTest::addRow("quantity %s, %s", std::string(symbol).c_str(), units)
                    << QString::fromUtf8(symbol.data(), qsizetype(symbol.size())) << true << metric;
        }
    }

    void whatsThisWrapsBetweenWords() {
        QFETCH(QString, name);
        QFETCH(bool, quantity);
        QFETCH(bool, metric);
        const std::optional<ControlHelp> help = quantity ? quantityHelp(name.toStdString(), metric)
                                                         : controlHelp(name.toStdString(), metric);
        QVERIFY(help);
        const QString richText = whatsThisRichText(help->whatsThis);
        for (int width : {0, 240}) {
            const QStringList broken = wordsBrokenInLines(richText, width);
            QVERIFY2(
                broken.isEmpty(),
                qPrintable(
                    QStringLiteral("%1 px: %2").arg(width).arg(broken.join(QStringLiteral(", ")))));
        }
    }

    void controlsCarryTheirWhatsThisTexts() {
        TForm1 window;
        QVERIFY(showWithHelp(window));
        for (QWidget* control :
             std::initializer_list<QWidget*>{window.emo, window.eto, window.Chart1, window.cmbCond})
            QCOMPARE(control->whatsThis(),
                     whatsThisRichText(
                         controlHelp(control->objectName().toStdString(), false)->whatsThis));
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
