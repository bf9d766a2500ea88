// The surface read with the keyboard: in the graph's window, which has the focus inside the plot,
// the arrow keys, Home and End move the pick from cell to cell and Escape clears it; the graph
// marks the cell as for a click, and the plot's accessible description is the picked text.

#include "present/SurfacePlot.h"
#include "support/SurfaceGraphWindow.h"

#include <QSurface3DSeries>
#include <QTest>

#include <optional>

namespace {

using Cell = std::optional<QPoint>;

// Three Mach numbers by two bypass ratios, each cell's value naming it.
void fillSmallGrid(SurfaceData& data) {
    data.resize(3, 2);
    data.columnValues = {0, 0.5, 1};
    data.rowValues = {0.7, 1.4};
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 2; ++row)
            data.setValue(column, row, 10 * column + row);
    data.rangeXLow = 0;
    data.rangeXHigh = 1;
    data.rangeYLow = 0.7;
    data.rangeYHigh = 1.4;
    data.rangeZLow = 11;
    data.rangeZHigh = 32;
}

} // namespace

class SurfaceKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveThePick_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Cell>("expected"); // column (Mach number), row (bypass ratio)
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down,
                  home = Qt::Key_Home, end = Qt::Key_End, escape = Qt::Key_Escape;
        QTest::newRow("the first arrow picks the first cell") << QList{up} << Cell({1, 1});
        QTest::newRow("Right to the next Mach number") << QList{right, right} << Cell({2, 1});
        QTest::newRow("End first, then Right at the last stays")
            << QList{end, right} << Cell({3, 1});
        QTest::newRow("Left at the first stays") << QList{right, left} << Cell({1, 1});
        QTest::newRow("Home") << QList{end, home} << Cell({1, 1});
        QTest::newRow("Up to the next bypass ratio") << QList{end, up} << Cell({3, 2});
        QTest::newRow("Up at the last stays, Down goes back")
            << QList{right, up, up, down} << Cell({1, 1});
        QTest::newRow("Escape clears") << QList{right, escape} << Cell();
        QTest::newRow("a key the plot does not read") << QList{int(Qt::Key_A)} << Cell();
    }

    void keysMoveThePick() {
        QFETCH(QList<int>, keys);
        QFETCH(Cell, expected);
        SurfacePlot plot;
        plot.resize(400, 300);
        plot.setReadoutFormat({QStringLiteral("F/mo")});
        fillSmallGrid(plot.data());
        plot.show();
        if (!plot.hasOpenGL())
            QSKIP("This display has no OpenGL");
        plot.refresh();
        Q3DSurface* graph = surfaceGraph();
        QVERIFY(graph);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QCOMPARE(plot.accessibleDescription(), SurfacePlot::pickHint());

        for (int key : keys)
            QTest::keyClick(graph, Qt::Key(key));
        QCOMPARE(plot.pickedCell(), expected);
        const QPoint marked = graph->seriesList().at(0)->selectedPoint();
        if (!expected) {
            QCOMPARE(marked, QSurface3DSeries::invalidSelectionPosition());
            QCOMPARE(plot.accessibleDescription(), SurfacePlot::pickHint());
            return;
        }
        QCOMPARE(marked, QPoint(expected->y() - 1, expected->x() - 1));
        const int value = 10 * expected->x() + expected->y();
        QVERIFY(plot.pickedText().contains(QStringLiteral("F/mo = %1.00").arg(value)));
        QCOMPARE(plot.accessibleDescription(), plot.pickedText());
    }
};

QTEST_MAIN(SurfaceKeysTest)
#include "SurfaceKeysTest.moc"
