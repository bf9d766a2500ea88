// The surface of a study over both variables: the data the plot keeps (size, cells, axis
// ranges, Z range and colour scale) for the cases that decide the ranges, Draw and the quantity
// change in the window, the colours of the rendered view, the decimal separator of its labels, the
// note for a study that makes no surface and, in a process of its own, a display without OpenGL.

#include "ResultsWindowDriver.h"
#include "SurfaceGraph.h"
#include "present/CarpetChart.h"
#include "present/NumberAxis.h"
#include "present/SurfaceFill.h"
#include "present/SurfacePlot.h"
#include "support/DecimalCommaRun.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QToolTip>
#include <QValue3DAxis>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Set for the child process that runs on a platform without OpenGL.
constexpr char kNoOpenGLRun[] = "ORVAN_TEST_NO_OPENGL";
// Set for the child process whose locale writes a decimal comma.
constexpr char kDecimalCommaRun[] = "ORVAN_SURFACE_DECIMAL_COMMA";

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

// The pixels of a picture that show the box's faces: light and hardly coloured, unlike the
// background, the grid lines, the labels and the surface. `darkest` and `brightest` are the
// least and greatest of their green channels, in steps of the counts' 1 % either end, so that
// the antialiased edges do not count.
struct FaceShades {
    int count = 0;
    int white = 0;  // all channels 0xF8 or above
    int bluish = 0; // blue above green, as in the high face colour
    int darkest = 0, brightest = 0;
};

FaceShades faceShades(const QImage& image) {
    FaceShades faces;
    std::vector<int> greens;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 40 || colour.value() < 0xB0)
                continue;
            ++faces.count;
            greens.push_back(colour.green());
            if (colour.red() >= 0xF8 && colour.green() >= 0xF8 && colour.blue() >= 0xF8)
                ++faces.white;
            if (colour.blue() > colour.green())
                ++faces.bluish;
        }
    if (greens.empty())
        return faces;
    std::sort(greens.begin(), greens.end());
    faces.darkest = greens[greens.size() / 100];
    faces.brightest = greens[greens.size() - 1 - greens.size() / 100];
    return faces;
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

    // The carpet in the surface's place explains itself: its own tool tip, not the surface's,
    // and its axes with the units the line charts and its read-out write.
    void carpetHasItsOwnTexts_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("readoutUnits");
        QTest::newRow("British") << false << "F/mo (lbf.s/lbm)"
                                 << "S (lbm/lbf.h)"
                                 << "lbf.s/lbm   S = .* lbm/lbf.h$";
        QTest::newRow("metric") << true << "F/mo (N.s/Kg)"
                                << "S (mg/N.s)"
                                << "N.s/Kg   S = .* mg/N.s$";
    }

    void carpetHasItsOwnTexts() {
        QFETCH(bool, metric);
        QFETCH(QString, across);
        QFETCH(QString, up);
        QFETCH(QString, readoutUnits);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        setMetric(window, metric);
        calculateAndDraw(window);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("CarpetToggle")),
                          Qt::LeftButton);
        CarpetChart& carpet = *window.findChild<CarpetChart*>(QStringLiteral("Carpet"));
        QTRY_VERIFY(carpet.isVisible());
        QTRY_VERIFY(carpet.toolTip().startsWith(QLatin1String("Carpet plot:")));

        const QPoint inside = carpet.viewport()->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, carpet.viewport()->mapToGlobal(inside));
        QApplication::sendEvent(carpet.viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), carpet.toolTip());
        QVERIFY(!QToolTip::text().contains(QLatin1String("rotate")));
        QToolTip::hideText();

        QCOMPARE(carpet.bottomAxis()->titleText(), across);
        QCOMPARE(carpet.leftAxis()->titleText(), up);
        carpet.setFocus();
        QTest::keyClick(&carpet, Qt::Key_Right);
        QVERIFY2(carpet.readoutText().contains(QRegularExpression(readoutUnits)),
                 qPrintable(carpet.readoutText()));
    }

    // Drawn at once after the mode became "Both", before the view was made ready ahead: the view
    // is made on the spot, renders off screen and on screen, and draws again as usual.
    void drawBeforeTheViewIsReady() {
        TForm1 window;
        QVERIFY(showActive(window));
        Q3DSurface* graph = drawDefaultSurface(window);
        QVERIFY(graph);
        QTRY_VERIFY(graph->isExposed());
        QTest::qWait(500); // the frames and the rendering off screen that follow the first Draw
        clickCommand(window, window.Button3);
        clickCommand(window, window.Button4);
        QTest::qWait(200);
        QVERIFY(graph->isExposed());
        verifyCells(window.Plot3D1->data(), window.state().gridfmo, 29, 21);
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

    // The view colours low values fuchsia and high values yellow, over the plot's grey
    // (#808080); the box's faces are shaded from silver towards the high face colour #EEEEFE,
    // not lit white.
    void viewColours() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        QVERIFY(window.Plot3D1->hasOpenGL());
        const QImage picture = window.Plot3D1->renderToImage(QSize(600, 600));
        QVERIFY(!picture.isNull());
        QVERIFY(pixelsOfHue(picture, 300, 15) > 2000); // fuchsia
        QVERIFY(pixelsOfHue(picture, 60, 15) > 2000);  // yellow
        QCOMPARE(picture.pixelColor(2, 2), QColor(0x80, 0x80, 0x80));

        const FaceShades faces = faceShades(picture);
        QVERIFY2(faces.count > 20000, qPrintable(QString::number(faces.count)));
        QVERIFY2(faces.white < faces.count / 100, qPrintable(QString::number(faces.white)));
        QVERIFY(faces.darkest >= 0xB8 && faces.darkest <= 0xCC); // about silver
        QVERIFY(faces.brightest <= 0xEE);
        QVERIFY(faces.bluish > faces.count * 9 / 10); // the high colour's hue
    }

    // The labels of the surface's axes and its picked point write the user's decimal separator
    // (in a process of its own, whose locale is German).
    void labelsWithADecimalComma() {
        if (!qEnvironmentVariableIsSet(kDecimalCommaRun)) {
            QString output;
            runWithDecimalComma(kDecimalCommaRun, {QStringLiteral("labelsWithADecimalComma")},
                                output);
            return;
        }
        TForm1 window;
        QVERIFY(showActive(window));
        Q3DSurface* graph = drawDefaultSurface(window);
        QVERIFY(graph);
        for (QValue3DAxis* axis : {graph->axisX(), graph->axisY(), graph->axisZ()}) {
            const QStringList labels = axis->labels();
            QVERIFY(!labels.isEmpty());
            for (const QString& label : labels)
                QVERIFY2(label.contains(QLatin1Char(',')) && !label.contains(QLatin1Char('.')),
                         qPrintable(label));
        }
    }

    // A study with a single Mach number or bypass ratio makes no surface: the page says so
    // instead of showing an empty box, with nothing to print, save or copy, until a study that
    // spans a surface is drawn.
    void studyWithOnePointOnAnAxisGetsANote_data() {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("one bypass ratio") << "eloop1min"
                                          << "eloop1max";
        QTest::newRow("one Mach number") << "eloop2min"
                                         << "eloop2max";
    }

    void studyWithOnePointOnAnAxisGetsANote() {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        auto* maximumEdit = window.findChild<QLineEdit*>(maximum);
        const QString spanningMaximum = maximumEdit->text();
        maximumEdit->setText(window.findChild<QLineEdit*>(minimum)->text());
        calculateAndDraw(window);
        QVERIFY(!window.Plot3D1->data().spansASurface());
        auto* note = window.Plot3D1->findChild<QLabel*>(QStringLiteral("needsTwoPoints"));
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), SurfacePlot::needsTwoPointsText());
        QVERIFY(!surfaceGraph()->isExposed());
        const QList<QToolButton*> glyphs{namedChild<QToolButton>(window, "PrintSurface"),
                                         namedChild<QToolButton>(window, "SaveSurface"),
                                         namedChild<QToolButton>(window, "CopySurface")};
        for (QToolButton* glyph : glyphs)
            QVERIFY(!glyph->isEnabled());

        clickCommand(window, window.Button3);
        maximumEdit->setText(spanningMaximum);
        calculateAndDraw(window);
        QTRY_VERIFY(surfaceGraph()->isExposed());
        QVERIFY(!note->isVisible());
        for (QToolButton* glyph : glyphs)
            QVERIFY(glyph->isEnabled());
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
        auto* sentence = window.Plot3D1->findChild<QLabel*>(QStringLiteral("missingOpenGL"));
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
