// The surface plot of cells without a value, in a window of its own: it draws the block of cells
// that have values, its axes labelled with finite values and titled, its picks and keys within
// that block; without a block of values it says so instead of showing an empty box.

#include "present/SurfacePlot.h"
#include "support/SurfaceGraphWindow.h"

#include <QLabel>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QTest>
#include <QValue3DAxis>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Four Mach numbers by three bypass ratios, each cell's value naming it (10 column + row), but
// those listed, which have none. The ranges are as fillSurface sets them from the values.
void fillGrid(SurfaceData& data, const QList<QPoint>& missing) {
    data.resize(4, 3);
    data.columnValues = {0, 0.25, 0.5, 0.75};
    data.rowValues = {0.7, 1.4, 2.1};
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 3; ++row)
            data.setValue(column, row,
                          missing.contains(QPoint(column, row)) ? kNaN : 10 * column + row);
    data.rangeXLow = 0;
    data.rangeXHigh = 0.75;
    data.rangeYLow = 0.7;
    data.rangeYHigh = 2.1;
    data.rangeZLow = data.colorScaleLow = 11;
    data.rangeZHigh = data.colorScaleHigh = 43;
    data.valueTitle = QStringLiteral("F/mo (lbf.s/lbm)");
}

// Pixels of the picture coloured as the surface is (from fuchsia to yellow): strongly
// saturated, unlike the grey background, the silver box and the labels.
int surfacePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).hsvSaturation() > 128;
    return count;
}

} // namespace

class SurfaceMissingValuesTest : public QObject {
    Q_OBJECT

private slots:
    // A corner cell without a value: the three columns by three rows that have values are drawn.
    void drawsTheCellsWithValues() {
        SurfacePlot plot;
        plot.resize(500, 400);
        plot.setReadoutFormat({QStringLiteral("F/mo")});
        fillGrid(plot.data(), {QPoint(4, 3)});
        plot.show();
        if (!plot.hasOpenGL())
            QSKIP("This display has no OpenGL");
        plot.refresh();
        Q3DSurface* graph = surfaceGraph();
        QVERIFY(graph);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QVERIFY(!plot.findChild<QLabel*>(QStringLiteral("noValues"))->isVisible());

        QSurfaceDataProxy* drawn = graph->seriesList().at(0)->dataProxy();
        QCOMPARE(drawn->rowCount(), 3);
        QCOMPARE(drawn->columnCount(), 3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                QVERIFY(std::isfinite(drawn->itemAt(row, column)->y()));
        QVERIFY(surfacePixels(plot.renderToImage(QSize(400, 400))) > 5000);

        // Round values upwards, titles on every axis, and no label without a value.
        QCOMPARE(graph->axisY()->min(), 10.0f);
        QCOMPARE(graph->axisY()->max(), 50.0f);
        QCOMPARE(graph->axisX()->title(), QStringLiteral("Mo"));
        QCOMPARE(graph->axisZ()->title(), QStringLiteral("Alpha"));
        QCOMPARE(graph->axisY()->title(), QStringLiteral("F/mo (lbf.s/lbm)"));
        for (QValue3DAxis* axis : {graph->axisX(), graph->axisY(), graph->axisZ()}) {
            QVERIFY(axis->isTitleVisible());
            for (const QString& label : axis->labels())
                QVERIFY2(!label.contains(QLatin1String("nan"), Qt::CaseInsensitive),
                         qPrintable(label));
        }

        // End goes to the last column drawn, Up to the last row; a pick of the cell without a
        // value picks nothing.
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            QTest::keyClick(graph, key);
        QCOMPARE(plot.pickedCell(), std::optional<QPoint>(QPoint(3, 3)));
        QVERIFY(plot.pickedText().contains(QLatin1String("F/mo = 33.00")));
        plot.pick(QPoint(4, 3));
        QCOMPARE(plot.pickedCell(), std::nullopt);
    }

    // A block of values that starts past the first column and row stands where its cells belong,
    // and a click on it names the cell of the grid.
    void blockPastTheFirstCells() {
        SurfacePlot plot;
        plot.resize(500, 400);
        plot.setReadoutFormat({QStringLiteral("F/mo")});
        fillGrid(plot.data(), {QPoint(1, 1), QPoint(1, 2), QPoint(1, 3)});
        plot.show();
        if (!plot.hasOpenGL())
            QSKIP("This display has no OpenGL");
        plot.refresh();
        Q3DSurface* graph = surfaceGraph();
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QSurface3DSeries* series = graph->seriesList().at(0);
        QCOMPARE(series->dataProxy()->columnCount(), 3);
        QCOMPARE(series->dataProxy()->itemAt(0, 0)->x(), 0.25f); // the second Mach number
        series->setSelectedPoint(QPoint(1, 0));                  // as a click on it does
        QCOMPARE(plot.pickedCell(), std::optional<QPoint>(QPoint(2, 2)));
        QVERIFY(plot.pickedText().contains(QLatin1String("F/mo = 22.00")));
    }

    // No two neighbouring Mach numbers and bypass ratios with values: a sentence instead.
    void noBlockOfValuesGetsASentence() {
        SurfacePlot plot;
        plot.resize(500, 400);
        QList<QPoint> everyCell;
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 3; ++row)
                everyCell << QPoint(column, row);
        fillGrid(plot.data(), everyCell);
        plot.show();
        if (!plot.hasOpenGL())
            QSKIP("This display has no OpenGL");
        plot.refresh();
        auto* sentence = plot.findChild<QLabel*>(QStringLiteral("noValues"));
        QVERIFY(sentence);
        QTRY_VERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(), SurfacePlot::noValuesText());
        QVERIFY(!plot.findChild<QLabel*>(QStringLiteral("needsTwoPoints"))->isVisible());
        QVERIFY(!surfaceGraph()->isExposed());
    }
};

QTEST_MAIN(SurfaceMissingValuesTest)
#include "SurfaceMissingValuesTest.moc"
