// What reaches the screen: the pixels the display server holds for the window, read back after the
// event loop has settled, not a widget's own picture (grab() paints afresh and so shows what the
// screen should show, whatever it does show). A Draw, Clear Charts, a new quantity and a read-out
// coming and going each leave the charts on the screen exactly as the charts themselves are.

#include "ChartGeometry.h"
#include "ResultsWindowDriver.h"
#include "support/UiTestMain.h"

#include <QScreen>

namespace {

// The pixels of the widget's area as the display server holds them, once every paint that the
// event loop has queued is done.
QImage onScreen(QWidget& widget, const QRect& area) {
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QWidget* top = widget.window();
    const QPoint origin = widget.mapTo(top, area.topLeft());
    return top->screen()
        ->grabWindow(top->winId(), origin.x(), origin.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same area as the widget paints it now.
QImage ownPicture(QWidget& widget, const QRect& area) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of a strong colour: curves, never the white plot, grey grid lines or black text.
int colouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const int spread = std::max({colour.red(), colour.green(), colour.blue()}) -
                               std::min({colour.red(), colour.green(), colour.blue()});
            count += spread > 100;
        }
    return count;
}

// The plot area of the chart's viewport, on the screen and in the chart's own picture.
struct PlotPixels {
    QImage screen, own;
};

PlotPixels plotPixels(LineChart& chart) {
    const QRect area = plotArea(chart);
    return {onScreen(*chart.viewport(), area), ownPicture(*chart.viewport(), area)};
}

// Waits until the screen shows what the chart paints, for as long as a user would notice.
bool screenFollows(LineChart& chart, int tries = 20) {
    for (int i = 0; i < tries; ++i) {
        const PlotPixels pixels = plotPixels(chart);
        if (pixels.screen == pixels.own)
            return true;
    }
    return false;
}

// Paints of a widget while the event loop idles: none once a drawing is on the screen, or the
// view would repaint itself for ever.
int paintsWhileIdle(QWidget& widget, int ms) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    QTest::qWait(50);
    widget.installEventFilter(&count);
    QTest::qWait(ms);
    return count.paints;
}

} // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void drawClearAndANewQuantityReachTheScreen() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        for (LineChart* chart : {window.Chart1, window.Chart2}) {
            QTRY_VERIFY(chart->curveCount() > 0);
            QVERIFY(screenFollows(*chart));
            QVERIFY(colouredPixels(plotPixels(*chart).screen) > 1000);
            QCOMPARE(paintsWhileIdle(*chart->viewport(), 300), 0);
        }

        clickCommand(window, window.Button3); // Clear Charts
        for (LineChart* chart : {window.Chart1, window.Chart2}) {
            QVERIFY(screenFollows(*chart));
            QCOMPARE(colouredPixels(plotPixels(*chart).screen), 0);
        }

        // Drawn again, then another quantity for the upper chart: the screen follows each time.
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button4);
        QVERIFY(screenFollows(*window.Chart1));
        const QImage thrust = plotPixels(*window.Chart1).screen;
        pickFromList(window, window.chart1y, QStringLiteral("S"));
        QTRY_COMPARE(window.Chart1->title().left(1), QStringLiteral("S"));
        QVERIFY(screenFollows(*window.Chart1));
        QVERIFY(plotPixels(*window.Chart1).screen != thrust);
        QVERIFY(colouredPixels(plotPixels(*window.Chart1).screen) > 1000);
    }

    void readoutComesAndGoesOnTheScreen() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(chart.curveCount() > 0);
        QTRY_COMPARE(readoutAt(chart, emptySpot(chart)), QString());
        QVERIFY(screenFollows(chart));
        const QImage plain = plotPixels(chart).screen;

        QTRY_VERIFY(!readoutAt(chart, pointOnScreen(chart, 2, 10)).isEmpty());
        QVERIFY(screenFollows(chart));
        QVERIFY(plotPixels(chart).screen != plain);

        QTRY_COMPARE(readoutAt(chart, emptySpot(chart)), QString());
        QVERIFY(screenFollows(chart));
        QCOMPARE(plotPixels(chart).screen, plain);
    }
};

ORVAN_UI_TEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
