// The read-out of the line charts in the real window: the point under the pointer read out in
// both modes and unit systems and with a decimal comma, nothing between the curves or off the
// plot, nothing after Clear Charts or a new Draw; the rectangle zoom and its restore work with
// the read-out about, and after a zoom the read-out reads the points where they now stand.

#include "ChartGeometry.h"
#include "ResultsWindowDriver.h"
#include "engine/NumberText.h"
#include "present/NumberAxis.h"
#include "present/Quantities.h"
#include "support/DecimalCommaRun.h"
#include "support/UiTestMain.h"

#include <QApplication>
#include <QChart>
#include <QHelpEvent>
#include <QTableWidget>
#include <QToolTip>

namespace {

// Set for the child process whose locale writes a decimal comma.
constexpr char kDecimalCommaRun[] = "ORVAN_READOUT_DECIMAL_COMMA";

// The read-out of a point: curve title, the bottom axis' variable, the quantity with its digits
// and unit; `form` holds the fixed parts with %1 for the quantity's value.
QString expectedReadout(TForm1& window, const QString& form, const QString& quantity, int curve,
                        int point, int decimals) {
    const GridMatrix* matrix = quantityMatrix(window.state(), quantity);
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return form.arg(
        QString::fromStdString(formatFixed((*matrix)[curve][point], decimals, separator)));
}

} // namespace

class ChartReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void readsThePointUnderThePointer_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("decimals");
        // The default studies: bypass ratios 0.7 to 2.1 by 0.2 and Mach numbers 0 to 1 by 0.05
        // in mode "Mo"; Mach numbers 0 to 1 by 0.2 and bypass ratios 0.7 to 2.1 by 0.05 in
        // mode "Alpha".
        QTest::newRow("Mo, British, F/mo") << "Mo" << false << "F/mo" << 2 << 11
                                           << "alpha=1.1   Mo = 0.55   F/mo = %1 lbf.s/lbm" << 2;
        QTest::newRow("Mo, metric, F/mo")
            << "Mo" << true << "F/mo" << 5 << 4 << "alpha=1.7   Mo = 0.2   F/mo = %1 N.s/Kg" << 1;
        QTest::newRow("Alpha, metric, S")
            << "Alpha" << true << "S" << 3 << 4 << "Mo=0.6   alpha = 0.9   S = %1 mg/N.s" << 2;
        QTest::newRow("Alpha, British, Etta_p")
            << "Alpha" << false << "Etta_p" << 1 << 28 << "Mo=0.2   alpha = 2.1   Etta_p = %1" << 4;
    }

    void readsThePointUnderThePointer() {
        QFETCH(QString, mode);
        QFETCH(bool, metric);
        QFETCH(QString, quantity);
        QFETCH(int, curve);
        QFETCH(int, point);
        QFETCH(QString, form);
        QFETCH(int, decimals);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, mode);
        setMetric(window, metric);
        pickFromList(window, window.chart1y, quantity);
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(chart.chart()->plotArea().width() > 0);

        const QString expected = expectedReadout(window, form, quantity, curve, point, decimals);
        const QPointF onThePoint = pointOnScreen(chart, curve, point);
        QTRY_COMPARE(readoutAt(chart, emptySpot(chart)), QString());
        const QImage plain = chart.viewport()->grab().toImage();
        QTRY_COMPARE(readoutAt(chart, onThePoint), expected);
        QCOMPARE(chart.readoutPoint(), (CurvePointIndex{curve, point}));
        QVERIFY(chart.viewport()->grab().toImage() != plain);

        // Gone again, the read-out leaves the chart exactly as it was.
        QTRY_COMPARE(readoutAt(chart, emptySpot(chart)), QString());
        QTRY_COMPARE(chart.viewport()->grab().toImage(), plain);
        QTRY_COMPARE(readoutAt(chart, onThePoint), expected);
        QTRY_COMPARE(readoutAt(chart, QPointF(4, 4)), QString()); // over the title, off the plot

        QTRY_COMPARE(readoutAt(chart, onThePoint), expected);
        clickCommand(window, window.Button3);
        QCOMPARE(chart.readoutText(), QString());
        QVERIFY(!chart.readoutPoint());
        QTRY_COMPARE(readoutAt(chart, onThePoint), QString());
    }

    // The Mach axis of the default study ends a hair past 1 (20 steps of 0.05 add up to
    // 1.0000000000000002): its last point lies on the chart, End and Right reach it, the pointer
    // finds it, and it reads as the table's last row; the bottom axis still ends at "1".
    void lastMachPointIsReached() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(chart.chart()->plotArea().width() > 0);
        const AnalysisState& s = window.state();
        QVERIFY(s.moaxis[20] > 1);
        QVERIFY(chart.bottomAxis()->max() == s.moaxis[20]); // exactly: QCOMPARE is fuzzy
        QCOMPARE(chart.bottomAxis()->categoriesLabels().last(), QStringLiteral("1"));

        // Curve alpha=1.1 is the bypass ratio of the tables' sweep: the table's row at Mo = 1.
        const QString expected =
            QStringLiteral("alpha=1.1   Mo = 1   F/mo = %1 lbf.s/lbm")
                .arg(QString::fromStdString(formatFixed(s.sweepfmo[20], 2, ".")));
        QCOMPARE(s.gridfmo[2][20], s.sweepfmo[20]);
        clickCommand(window, window.Button2);
        QCOMPARE(window.StringGrid1->rowCount(), 21);
        QCOMPARE(window.StringGrid1->item(20, 0)->text(), QStringLiteral("1.0000"));

        chart.setFocus();
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Up})
            QTest::keyClick(&chart, key);
        QCOMPARE(chart.readoutPoint(), (CurvePointIndex{2, 20}));
        QCOMPARE(chart.readoutText(), expected);
        QTest::keyClick(&chart, Qt::Key_Left);
        QCOMPARE(chart.readoutPoint(), (CurvePointIndex{2, 19}));
        QTest::keyClick(&chart, Qt::Key_Right);
        QCOMPARE(chart.readoutPoint(), (CurvePointIndex{2, 20}));
        QTest::keyClick(&chart, Qt::Key_Escape);

        QTRY_COMPARE(readoutAt(chart, pointOnScreen(chart, 2, 20)), expected);
        QCOMPARE(chart.readoutPoint(), (CurvePointIndex{2, 20}));
    }

    // The chart's tool tip and its read-out never stand over each other: a pointer resting on a
    // point gets the read-out and no tool tip; one resting between the curves gets the tool tip,
    // which goes when the pointer comes to rest on a point.
    void toolTipKeepsClearOfTheReadout() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(chart.chart()->plotArea().width() > 0);
        QTRY_VERIFY(!chart.toolTip().isEmpty()); // the help is given after the first paint
        // What the pointer's rest asks of the chart's viewport, as the application sends it. The
        // tip stands beneath the place given: below the chart here, so that the pointer, moved
        // on, reaches the chart and not the tip.
        const auto rest = [&](QPointF at) {
            const QPoint belowTheChart(int(at.x()), chart.viewport()->height());
            QHelpEvent help(QEvent::ToolTip, at.toPoint(),
                            chart.viewport()->mapToGlobal(belowTheChart));
            QApplication::sendEvent(chart.viewport(), &help);
        };
        const QPointF onThePoint = pointOnScreen(chart, 2, 11);
        const QPoint between = emptySpot(chart);

        QTRY_VERIFY(!readoutAt(chart, onThePoint).isEmpty());
        rest(onThePoint);
        QCOMPARE(QToolTip::isVisible(), false);

        QTRY_COMPARE(readoutAt(chart, between), QString());
        rest(between);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), chart.toolTip());

        // The pointer's rest on the point takes the tip down, and brings none up.
        QTRY_VERIFY(!readoutAt(chart, onThePoint).isEmpty());
        rest(onThePoint);
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(!chart.readoutText().isEmpty());
    }

    // A new Draw (the quantity changed while the charts are shown) takes the read-out away.
    void drawTakesTheReadoutAway() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(!readoutAt(chart, pointOnScreen(chart, 0, 0)).isEmpty());
        pickFromList(window, window.chart1y, QStringLiteral("Etta_o"));
        QCOMPARE(chart.readoutText(), QString());
        QTRY_VERIFY(readoutAt(chart, pointOnScreen(chart, 0, 0)).contains(QLatin1String("Etta_o")));
    }

    // Dragging a rectangle zooms in as before, with the read-out shown when the drag starts;
    // after the zoom the read-out finds the point where it now stands; a right click restores.
    void zoomWithTheReadoutAbout() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        const QString expected =
            expectedReadout(window, QStringLiteral("alpha=1.1   Mo = 0.5   F/mo = %1 lbf.s/lbm"),
                            QStringLiteral("F/mo"), 2, 10, 2);
        const QPointF before = pointOnScreen(chart, 2, 10);
        QTRY_COMPARE(readoutAt(chart, before), expected);

        // A rectangle with the point near its upper left corner, within the plot area, where
        // dragging zooms: the point moves up and to the left.
        QWidget* plot = chart.viewport();
        const QRect area = plotArea(chart).adjusted(5, 5, -5, -5);
        const QPoint from(std::max(area.left(), int(before.x()) - 15),
                          std::max(area.top(), int(before.y()) - 15));
        const QPoint to(std::min(area.right(), int(before.x()) + 100),
                        std::min(area.bottom(), int(before.y()) + 80));
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        QTest::mouseMove(plot, to);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
        QTRY_VERIFY(chart.bottomAxis()->max() < 0.9);
        QVERIFY(chart.bottomAxis()->min() > 0.1);

        const QPointF after = pointOnScreen(chart, 2, 10);
        QVERIFY(QLineF(before, after).length() > 20);
        QTRY_COMPARE(readoutAt(chart, after), expected);

        QTest::mouseClick(plot, Qt::RightButton, {}, after.toPoint());
        QCOMPARE(chart.readoutText(), QString());
        QTRY_VERIFY(qFuzzyCompare(chart.bottomAxis()->max(), 1.0));
        QTRY_COMPARE(readoutAt(chart, pointOnScreen(chart, 2, 10)), expected);
    }

    // The user's decimal comma (in a process of its own, whose locale is German): titles, the
    // variable and the value all write it.
    void readsWithADecimalComma() {
        if (!qEnvironmentVariableIsSet(kDecimalCommaRun)) {
            QString output;
            runWithDecimalComma(kDecimalCommaRun, {QStringLiteral("readsWithADecimalComma")},
                                output);
            return;
        }
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart2;
        QTRY_COMPARE(readoutAt(chart, pointOnScreen(chart, 2, 11)),
                     expectedReadout(window,
                                     QStringLiteral("alpha=1,1   Mo = 0,55   F/mo = %1 lbf.s/lbm"),
                                     QStringLiteral("F/mo"), 2, 11, 2));
    }
};

ORVAN_UI_TEST_MAIN(ChartReadoutTest)
#include "ChartReadoutTest.moc"
