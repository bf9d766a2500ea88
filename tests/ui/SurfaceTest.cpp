// The surface of a study over both variables: the data the plot keeps (size, cells, axis
// ranges, Z range and colour scale) for the cases that decide the ranges, Draw and the quantity
// change in the window, the colours of the rendered view and, in a process of its own, a display
// without OpenGL.

#include "ResultsWindowDriver.h"
#include "present/SurfaceFill.h"
#include "present/SurfacePlot.h"
#include "support/UiTestMain.h"

#include <QLabel>
#include <QProcess>
#include <QStackedWidget>

#include <memory>

namespace {

// Set for the child process that runs on a platform without OpenGL.
constexpr char kNoOpenGLRun[] = "ORVAN_TEST_NO_OPENGL";

using Rows = QList<QList<double>>;

// An analysis record whose matrix gridfmo holds `rows` (bypass ratios) of Mach values.
std::unique_ptr<AnalysisState> stateWithGrid(const Rows& rows) {
    auto state = std::make_unique<AnalysisState>();
    for (int k = 0; k < rows.size(); ++k)
        for (int l = 0; l < rows[k].size(); ++l)
            state->gridfmo[k][l] = rows[k][l];
    state->momin = 0.1;
    state->momax = 0.9;
    state->alphamin = 0.5;
    state->alphamax = 2;
    return state;
}

void verifyCells(const SurfaceData& surface, const GridMatrix& matrix, int rows, int columns) {
    QCOMPARE(surface.columns(), columns);
    QCOMPARE(surface.rows(), rows);
    for (int k = 0; k < rows; ++k)
        for (int l = 0; l < columns; ++l)
            QCOMPARE(surface.value(l + 1, k + 1), matrix[k][l]);
}

struct ZSpan {
    double low, high;
};

ZSpan blockSpan(const GridMatrix& matrix, int rows, int columns) {
    ZSpan span{matrix[0][0], matrix[0][0]};
    for (int k = 0; k < rows; ++k)
        for (int l = 0; l < columns; ++l) {
            span.low = std::min(span.low, matrix[k][l]);
            span.high = std::max(span.high, matrix[k][l]);
        }
    return span;
}

// Pixels of the picture whose hue lies within `tolerance` degrees of `hue`, strongly coloured.
int pixelsOfHue(const QImage& image, int hue, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 128 && colour.value() > 96 &&
                std::abs(colour.hsvHue() - hue) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void rangesAndCells_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<double>("zLow");
        QTest::addColumn<double>("zHigh");
        QTest::newRow("all values equal") << Rows{{5, 5, 5}, {5, 5, 5}} << 5.0 << 5.00001;
        QTest::newRow("greatest just above the first")
            << Rows{{2, 2, 2.000001}, {2, 2, 2}} << 2.0 << 2.00001;
        QTest::newRow("from -2 to 7, first 3")
            << Rows{{3, 4, 7}, {-2, 0, 1}, {5, 6, 2}} << -2.0 << 7.0;
        QTest::newRow("first the least") << Rows{{1, 2}, {3, 4}} << 1.0 << 4.0;
        QTest::newRow("one cell") << Rows{{-3}} << -3.0 << -2.99999;
    }

    // Columns are Mach numbers, rows bypass ratios; the Z range and the colour scale run from
    // the least value to the greater of the greatest and the first + 0.00001.
    void rangesAndCells() {
        QFETCH(Rows, rows);
        QFETCH(double, zLow);
        QFETCH(double, zHigh);
        const auto state = stateWithGrid(rows);
        SurfaceData surface;
        const int k = int(rows.size()), l = int(rows.first().size());
        fillSurface(surface, *state, &state->gridfmo, k, l);

        verifyCells(surface, state->gridfmo, k, l);
        QCOMPARE(surface.rangeXLow, 0.1);
        QCOMPARE(surface.rangeXHigh, 0.9);
        QCOMPARE(surface.rangeYLow, 0.5);
        QCOMPARE(surface.rangeYHigh, 2.0);
        QCOMPARE(surface.rangeZLow, zLow);
        QCOMPARE(surface.rangeZHigh, zHigh);
        QCOMPARE(surface.colorScaleLow, zLow);
        QCOMPARE(surface.colorScaleHigh, zHigh);
    }

    // A text that names no quantity: a flat surface of zeros over the study's size.
    void noQuantityGivesAFlatSurface() {
        const auto state = stateWithGrid({{8, 9}, {7, 6}});
        SurfaceData surface;
        fillSurface(surface, *state, nullptr, 2, 2);
        QCOMPARE(surface.columns(), 2);
        QCOMPARE(surface.rows(), 2);
        for (int row = 1; row <= 2; ++row)
            for (int column = 1; column <= 2; ++column)
                QCOMPARE(surface.value(column, row), 0.0);
        QCOMPARE(surface.rangeZLow, 0.0);
        QCOMPARE(surface.rangeZHigh, 0.00001);
    }

    // Without a point on one axis there is no cell, not even a first one: the Z range and the
    // colour scale stay as they were.
    void noCellLeavesTheZRange_data() {
        QTest::addColumn<int>("bypassRatios");
        QTest::addColumn<int>("machNumbers");
        QTest::newRow("no bypass ratio") << 0 << 3;
        QTest::newRow("no Mach number") << 3 << 0;
    }

    void noCellLeavesTheZRange() {
        QFETCH(int, bypassRatios);
        QFETCH(int, machNumbers);
        const auto state = stateWithGrid({{8, 9, 1}, {7, 6, 1}, {1, 1, 1}});
        SurfaceData surface;
        fillSurface(surface, *state, &state->gridfmo, 3, 3);
        fillSurface(surface, *state, &state->gridfmo, bypassRatios, machNumbers);
        QCOMPARE(surface.columns(), machNumbers);
        QCOMPARE(surface.rows(), bypassRatios);
        QCOMPARE(surface.rangeXLow, 0.1);
        QCOMPARE(surface.rangeZLow, 1.0);
        QCOMPARE(surface.rangeZHigh, 9.0);
        QCOMPARE(surface.colorScaleHigh, 9.0);
    }

    // The default study over both variables: 29 bypass ratios by 21 Mach numbers.
    void drawOverBothVariables() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        const AnalysisState& s = window.state();

        QCOMPARE(window.Notebook1->currentIndex(), 1);
        const SurfaceData& surface = window.Plot3D1->data();
        verifyCells(surface, s.gridfmo, 29, 21);
        QCOMPARE(surface.rangeXLow, s.momin);
        QCOMPARE(surface.rangeXHigh, s.momax);
        QCOMPARE(surface.rangeYLow, s.alphamin);
        QCOMPARE(surface.rangeYHigh, s.alphamax);
        QCOMPARE(s.momax, 1.0);
        QCOMPARE(s.alphamax, 2.1);
        const ZSpan span = blockSpan(s.gridfmo, 29, 21);
        QCOMPARE(surface.rangeZLow, span.low);
        QCOMPARE(surface.rangeZHigh, span.high);
        QCOMPARE(surface.colorScaleLow, span.low);
        QCOMPARE(surface.colorScaleHigh, span.high);
        QCOMPARE(commandStates(window), kDrawingShown);
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
    }

    // A new quantity while the surface is shown: cleared and drawn again with that quantity.
    void newQuantityRedrawsTheSurface() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        pickFromList(window, window.chart3z, QStringLiteral("Etta_o"));
        const AnalysisState& s = window.state();
        verifyCells(window.Plot3D1->data(), s.gridettao, 29, 21);
        QCOMPARE(window.Plot3D1->data().rangeZHigh, blockSpan(s.gridettao, 29, 21).high);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // The view colours low values fuchsia and high values yellow, over the grey background.
    void viewIsColouredFromFuchsiaToYellow() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        QVERIFY(window.Plot3D1->hasOpenGL());
        const QImage picture = window.Plot3D1->renderToImage(QSize(600, 600));
        QVERIFY(!picture.isNull());
        QVERIFY(pixelsOfHue(picture, 300, 15) > 2000); // fuchsia
        QVERIFY(pixelsOfHue(picture, 60, 15) > 2000);  // yellow
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::gray));
    }

    // A display without OpenGL (run in a process of its own on the offscreen platform): the
    // page shows a sentence instead of the view, nothing crashes, and the data side works.
    void displayWithoutOpenGL() {
        if (!qEnvironmentVariableIsSet(kNoOpenGLRun)) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kNoOpenGLRun), QStringLiteral("1"));
            // Offscreen with no X display to borrow OpenGL from.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("displayWithoutOpenGL")});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     output.constData());
            return;
        }
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        QCOMPARE(window.Notebook1->currentIndex(), 1);
        QVERIFY(!window.Plot3D1->hasOpenGL());
        auto* sentence = window.Plot3D1->findChild<QLabel*>();
        QVERIFY(sentence);
        QTRY_VERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(), SurfacePlot::missingOpenGLText());
        verifyCells(window.Plot3D1->data(), window.state().gridfmo, 29, 21);
        QVERIFY(window.Plot3D1->renderToImage(QSize(100, 100)).isNull());
        clickCommand(window, window.Button3);
        QCOMPARE(window.Plot3D1->data().value(21, 29), 0.0);
    }
};

ORVAN_UI_TEST_MAIN(SurfaceTest)
#include "SurfaceTest.moc"
