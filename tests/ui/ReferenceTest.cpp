// Comparing designs in the window: a study kept as reference (Ctrl+K, its glyph), or opened from a
// file as one, is drawn beneath the studies that follow, dashed, in the colour of the curve of the
// same parameter; the read-out of a point adds the reference's value there; the caption names it
// and lists what differs; a reference of other units is not drawn and the caption says why;
// Clear Charts and Calculate keep it, Remove drops it.

#include "ChartGeometry.h"
#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "engine/NumberText.h"
#include "present/ComparisonTable.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {

QList<QPointF> seriesPoints(const LineChart& chart, int series) {
    return static_cast<QLineSeries*>(chart.chart()->series().at(series))->points();
}

QColor seriesColour(const LineChart& chart, int series) {
    return static_cast<QLineSeries*>(chart.chart()->series().at(series))->pen().color();
}

} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT

private slots:
    void keptStudyIsDrawnBeneathTheNextOne() {
        TForm1 window;
        QVERIFY(showActive(window));
        QVERIFY(!window.KeepReference->isEnabled()); // nothing calculated yet
        for (const char* name :
             {"KeepReferenceButton", "OpenReferenceButton", "RemoveReferenceButton"}) {
            auto* glyph = window.findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(glyph && !glyph->toolTip().isEmpty() && !glyph->accessibleName().isEmpty());
        }
        clickCommand(window, window.Button1);
        QVERIFY(window.KeepReference->isEnabled());
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(window.referenceStudy());
        const auto kept = std::make_unique<AnalysisState>(window.state());

        window.epn->setText(QStringLiteral("0.95"));
        window.ealpha->setText(QStringLiteral("1.3"));
        calculateAndDraw(window);
        const LineChart& chart = *window.Chart1;
        QCOMPARE(chart.referenceCurveCount(), 8);
        QCOMPARE(chart.curveCount(), 8);
        for (int curve = 0; curve < 8; ++curve) {
            // Beneath: the reference's curves come first; each as calculated when kept.
            const QList<QPointF> points = seriesPoints(chart, curve);
            QCOMPARE(points.size(), 21);
            QCOMPARE(points[20].y(), kept->gridfmo[curve][20]);
            QColor current = seriesColour(chart, 8 + curve);
            current.setAlpha(160);
            QCOMPARE(seriesColour(chart, curve), current);
            QCOMPARE(static_cast<QLineSeries*>(chart.chart()->series().at(curve))->pen().style(),
                     Qt::DashLine);
        }
        QVERIFY(window.ReferenceCaption->isVisible());
        QVERIFY(window.ReferenceCaption->text().startsWith(QLatin1String("Reference: Reference ")));
        QVERIFY(window.ReferenceCaption->toolTip().contains(QStringLiteral("epn 0.99 → 0.95")));
        QVERIFY(window.ReferenceCaption->toolTip().contains(QStringLiteral("ealpha 1.1 → 1.3")));

        // The read-out of a point on screen gives the reference's value at that point.
        LineChart& shown = *window.Chart1;
        const QString text = readoutAtPoint(shown, 8 + 2, 16); // alpha 1.1, Mach 0.8
        const double reference = kept->gridfmo[2][16];
        const double current = window.state().gridfmo[2][16];
        QVERIFY2(text.contains(
                     QStringLiteral("reference: F/mo = %1 lbf.s/lbm").arg(reference, 0, 'f', 2)),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("difference %1%2")
                                   .arg(current >= reference ? "+" : "")
                                   .arg(current - reference, 0, 'f', 2)),
                 qPrintable(text));
        QVERIFY(readoutAtPoint(shown, 2, 16).startsWith(QLatin1String("Reference:   alpha=1.1")));

        // The chart's data carries both studies, each row led by its study's name.
        QTest::mouseClick(window.CopyChart1, Qt::LeftButton);
        const QStringList rows =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(rows.first().startsWith(QLatin1String("Study\t")));
        const QString referenceName = QString::fromStdString(window.referenceStudy()->name());
        QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^current\t"))).size(), 8 * 21);
        QCOMPARE(rows.filter(QRegularExpression(QLatin1Char('^') + referenceName + "\t")).size(),
                 8 * 21);

        // The design point is copied beside the reference's, with the differences.
        window.CopyDesignPoint->trigger();
        const QStringList figures =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(figures.size(), 1 + 16);
        QVERIFY2(figures.first().startsWith(QStringLiteral("Symbol\tUnit\tcurrent\t") +
                                            referenceName + QLatin1Char('\t')),
                 qPrintable(figures.first()));

        // On the "Result" page, the same comparison in a window of its own.
        QVERIFY(window.CompareDesignPoint->isEnabled());
        window.CompareDesignPoint->trigger();
        auto* comparison = window.findChild<ComparisonTable*>();
        QVERIFY(comparison && comparison->isVisible());
        QTableWidget* cells = comparison->cells();
        QCOMPARE(cells->rowCount(), 16);
        const int nozzle = 14; // P0/P9, which the nozzle pressure ratio moves
        const auto general = [](double value) {
            return QString::fromStdString(formatGeneral(value, "."));
        };
        QCOMPARE(cells->item(nozzle, 2)->text(), general(window.state().po9r));
        QCOMPARE(cells->item(nozzle, 3)->text(), general(kept->po9r));
        QCOMPARE(cells->item(nozzle, 4)->text(), general(window.state().po9r - kept->po9r));
        QVERIFY(window.state().po9r != kept->po9r);

        // Clear Charts and Draw keep the reference; Remove takes it off the charts.
        clickCommand(window, window.Button3);
        QCOMPARE(chart.referenceCurveCount(), 0);
        clickCommand(window, window.Button4);
        QCOMPARE(chart.referenceCurveCount(), 8);
        window.RemoveReference->trigger();
        QCOMPARE(chart.referenceCurveCount(), 0);
        QCOMPARE(chart.curveCount(), 8);
        QVERIFY(!window.ReferenceCaption->isVisible());
        QVERIFY(!window.RemoveReference->isEnabled());
        QVERIFY(!window.CompareDesignPoint->isEnabled());
    }

    // A study file opened as reference is calculated with the window's exact numbers; in the
    // other unit system it is not drawn, and the caption says why.
    void openedReferenceOfOtherUnitsIsNotDrawn() {
        TForm1 window;
        QVERIFY(showActive(window));
        DialogAnswers answers;
        chartDialogs().askOpenFile = [](QWidget*, const QStringList&) {
            return QStringLiteral(ORVAN_EXAMPLES_DIR "/defaults.orvan");
        };
        window.OpenReference->trigger();
        QVERIFY(window.referenceStudy());
        calculateAndDraw(window);
        QCOMPARE(window.Chart2->referenceCurveCount(), 8);
        QCOMPARE(window.ReferenceCaption->text(),
                 QStringLiteral("Reference: defaults.orvan (dashed)"));
        QCOMPARE(window.ReferenceCaption->toolTip(),
                 QStringLiteral("The reference has the inputs of the study on screen."));
        // The same inputs: the same curves, bit for bit.
        for (int curve = 0; curve < 8; ++curve)
            QCOMPARE(seriesPoints(*window.Chart2, curve), seriesPoints(*window.Chart2, 8 + curve));

        clickCommand(window, window.Button3);
        setMetric(window, true);
        calculateAndDraw(window);
        QCOMPARE(window.Chart1->referenceCurveCount(), 0);
        QCOMPARE(window.ReferenceCaption->text(),
                 QStringLiteral("Reference: defaults.orvan. The reference is in British units."));
    }

private:
    static QString readoutAtPoint(LineChart& chart, int series, int point) {
        const QPointF position = pointOnScreen(chart, series, point);
        QString text;
        for (int attempt = 0; attempt < 20 && text.isEmpty(); ++attempt)
            text = readoutAt(chart, position);
        return text;
    }
};

ORVAN_UI_TEST_MAIN(ReferenceTest)
#include "ReferenceTest.moc"
