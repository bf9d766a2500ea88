// Picking a point of the surface in the real window: a click without a drag picks the grid point
// under the pointer and names its Mach number, bypass ratio and value; a drag rotates the view
// and picks nothing; after Clear Charts nothing is picked.

#include "ResultsWindowDriver.h"
#include "SurfaceGraph.h"
#include "engine/NumberText.h"
#include "present/SurfacePlot.h"
#include "support/UiTestMain.h"

#include <Q3DCamera>
#include <Q3DScene>

#include <optional>

class SurfacePickTest : public QObject {
    Q_OBJECT

private slots:
    void clickPicksDragRotates() {
        TForm1 window;
        QVERIFY(showActive(window));
        Q3DSurface* graph = drawDefaultSurface(window);
        QVERIFY(graph);
        SurfacePlot& plot = *window.Plot3D1;
        QTRY_VERIFY(graph->isExposed());

        // Looking straight down, the middle of the view is the middle of the grid: of the
        // default study's 21 Mach numbers (0 to 1) by 29 bypass ratios (0.7 to 2.1), column 11
        // (Mach 0.5) and row 15 (bypass ratio 1.4).
        Q3DCamera* camera = graph->scene()->activeCamera();
        camera->setCameraPreset(Q3DCamera::CameraPresetDirectlyAbove);
        // The view answers a click at its next frame, and only frames after the camera has
        // moved pick from above: the click is repeated until one does. A software renderer on a
        // loaded machine can take seconds for those frames.
        const QPoint middle(graph->width() / 2, graph->height() / 2);
        const auto clickMiddle = [&] {
            QTest::mouseClick(graph, Qt::LeftButton, {}, middle);
            return plot.pickedCell();
        };
        QTRY_COMPARE_WITH_TIMEOUT(clickMiddle(), std::optional<QPoint>(QPoint(11, 15)), 30000);
        const double value = window.state().gridfmo[14][10];
        QCOMPARE(plot.pickedText(), QStringLiteral("Mo = 0.5   alpha = 1.4   F/mo = %1 lbf.s/lbm")
                                        .arg(QString::fromStdString(formatFixed(value, 2, "."))));

        // A drag from elsewhere turns the view and leaves the pick as it was.
        const float turned = camera->xRotation();
        QTRY_COMPARE_WITH_TIMEOUT(camera->yRotation(), 90.0f, 30000);
        const QPoint start = middle + QPoint(80, 0);
        QTest::mousePress(graph, Qt::LeftButton, {}, start);
        QTest::mouseMove(graph, start + QPoint(40, 5));
        QTest::mouseMove(graph, start + QPoint(90, 10));
        QTest::mouseRelease(graph, Qt::LeftButton, {}, start + QPoint(90, 10));
        QTRY_VERIFY_WITH_TIMEOUT(camera->xRotation() != turned, 30000);
        QTest::qWait(300); // a pick would come with the next frames
        QCOMPARE(plot.pickedCell(), std::optional<QPoint>(QPoint(11, 15)));

        clickCommand(window, window.Button3);
        QVERIFY(!plot.pickedCell());
        QCOMPARE(plot.pickedText(), QString());
    }
};

ORVAN_UI_TEST_MAIN(SurfacePickTest)
#include "SurfacePickTest.moc"
