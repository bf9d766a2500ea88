// A line chart read with the keyboard: the arrow keys, Home and End move the read-out along a
// curve and from curve to curve, Escape takes it away; each point reads as the pointer reads it,
// additions included, and the chart's accessible description says it. The focus frame stays out
// of the chart's picture.

#include "present/LineChart.h"

#include <QChart>
#include <QFocusFrame>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The study's curves in the chart's order: the middle one has its points at other abscissae, the
// last none at its first.
const QList<ChartCurve> kCurves = {
    {QStringLiteral("alpha=0.7"), {{0, 1}, {0.5, 2}, {1, 3}}},
    {QStringLiteral("alpha=0.9"), {{0, 4}, {0.45, 5}, {0.7, 4.5}, {1, 6}}},
    {QStringLiteral("alpha=1.1"), {{0, kNoValue}, {0.5, 7}, {1, 8}}},
};
// Beneath them, so that the study's curves do not count from 0.
const QList<ChartCurve> kReference = {{QStringLiteral("alpha=0.7"), {{0, 0.5}, {1, 2.5}}}};

using Point = std::optional<CurvePointIndex>;

// A chart of its own in a window, its curves drawn and read out with an addition that names the
// point, as the window's charts add the reference's value.
struct ChartWindow {
    QWidget window;
    QLineEdit before{&window}; // Tab goes from here to the chart
    LineChart chart{LineChart::ValueFormat::GroupedThreeDecimals, &window};

    explicit ChartWindow(bool withCurves) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&before);
        layout->addWidget(&chart);
        window.resize(640, 480);
        chart.setReadoutFormat({QStringLiteral("F/mo")}, QStringLiteral("Mo"));
        chart.setReadoutAddition([](const CurvePointIndex& point) {
            return QStringLiteral("\ncurve %1 point %2").arg(point.curve).arg(point.point);
        });
        if (withCurves) {
            chart.addReferenceCurves(kReference, {Qt::gray}, QStringLiteral("Reference"));
            chart.addCurves(kCurves);
        }
    }

    QPointF onScreen(CurvePointIndex point) const {
        QLineSeries* series = chart.curve(point.curve - chart.referenceCurveCount());
        const QPointF inChart = chart.chart()->mapToPosition(series->at(point.point), series);
        return chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
    }
};

} // namespace

class ChartKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheReadout_data() {
        QTest::addColumn<bool>("withCurves");
        QTest::addColumn<QList<int>>("keys"); // key | modifiers
        QTest::addColumn<Point>("expected");  // among the study's curves
        using P = CurvePointIndex;
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down,
                  home = Qt::Key_Home, end = Qt::Key_End, escape = Qt::Key_Escape;
        QTest::newRow("the first arrow starts at the first point")
            << true << QList{right} << Point(P{0, 0});
        QTest::newRow("Right along the curve")
            << true << QList{right, right, right} << Point(P{0, 2});
        QTest::newRow("End") << true << QList{right, end} << Point(P{0, 2});
        QTest::newRow("End first, then Right at the last point stays")
            << true << QList{end, right} << Point(P{0, 2});
        QTest::newRow("Left at the first point stays")
            << true << QList{right, left} << Point(P{0, 0});
        QTest::newRow("Home") << true << QList{end, left, home} << Point(P{0, 0});
        QTest::newRow("Up to the next curve at the nearest abscissa")
            << true << QList{right, right, up} << Point(P{1, 1});
        QTest::newRow("Down to the nearest abscissa, not the same index")
            << true << QList{end, up, left, down} << Point(P{0, 1});
        QTest::newRow("Down on the first curve stays")
            << true << QList{right, down} << Point(P{0, 0});
        QTest::newRow("Up past a point without a value")
            << true << QList{right, up, up} << Point(P{2, 1});
        QTest::newRow("Up on the last curve stays")
            << true << QList{right, up, up, up} << Point(P{2, 1});
        QTest::newRow("Home past a point without a value")
            << true << QList{end, up, up, home} << Point(P{2, 1});
        QTest::newRow("Escape takes it away") << true << QList{right, up, escape} << Point();
        QTest::newRow("after Escape a key starts again")
            << true << QList{end, up, escape, left} << Point(P{0, 0});
        QTest::newRow("a key the chart does not read") << true << QList{int(Qt::Key_A)} << Point();
        QTest::newRow("Shift with an arrow")
            << true << QList{int(Qt::ShiftModifier) | right} << Point();
        QTest::newRow("no curves to read") << false << QList{right, end, up} << Point();
    }

    void keysMoveTheReadout() {
        QFETCH(bool, withCurves);
        QFETCH(QList<int>, keys);
        QFETCH(Point, expected);
        ChartWindow shown(withCurves);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        LineChart& chart = shown.chart;
        QTRY_VERIFY(chart.chart()->plotArea().width() > 0);
        QCOMPARE(chart.accessibleDescription(), LineChart::readoutHint());

        for (int key : keys)
            QTest::keyClick(&chart, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        if (expected)
            expected->curve += chart.referenceCurveCount();
        QCOMPARE(chart.readoutPoint(), expected);
        if (!expected) {
            QCOMPARE(chart.readoutText(), QString());
            QCOMPARE(chart.accessibleDescription(), LineChart::readoutHint());
            return;
        }
        const QString keysText = chart.readoutText();
        QCOMPARE(chart.accessibleDescription(), keysText);

        // The pointer on the same point reads the same, addition and all.
        QTest::keyClick(&chart, Qt::Key_Escape);
        QCOMPARE(chart.accessibleDescription(), LineChart::readoutHint());
        // From a corner off the plot first: the pointer may rest on the point since a row before,
        // and a move to where it is goes unreported.
        QTest::mouseMove(chart.viewport(), QPoint(1, 1));
        QTest::mouseMove(chart.viewport(), shown.onScreen(*expected).toPoint());
        QCOMPARE(chart.readoutPoint(), expected);
        QCOMPARE(chart.readoutText(), keysText);
    }

    // Tab reaches the chart; the frame that shows it has the focus stays out of its picture, which
    // is what saving, printing and copying take.
    void focusFrameStaysOutOfThePicture() {
        ChartWindow shown(true);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        LineChart& chart = shown.chart;
        shown.before.setFocus();
        QTRY_VERIFY(shown.before.hasFocus());
        const QImage withoutFocus = chart.viewport()->grab().toImage();

        QTest::keyClick(&shown.before, Qt::Key_Tab);
        QVERIFY(chart.hasFocus());
        const auto* frame = shown.window.findChild<QFocusFrame*>();
        QVERIFY(frame && frame->isVisible() && frame->widget() == &chart);
        QCOMPARE(chart.viewport()->grab().toImage(), withoutFocus);

        shown.before.setFocus();
        QVERIFY(!frame->isVisible());
    }
};

QTEST_MAIN(ChartKeysTest)
#include "ChartKeysTest.moc"
