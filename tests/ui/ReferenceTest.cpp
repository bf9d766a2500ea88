// Comparing designs in the window: a study kept as reference (Ctrl+K, its glyph), or opened from a
// file as one, is drawn beneath the studies that follow, dashed, in the colour of the curve of the
// same parameter; the read-out of a point adds the reference's value there; the caption names it
// and lists what differs; a reference of other units is not drawn and the caption says why;
// Clear Charts and Calculate keep it, Remove drops it.

#include "ChartGeometry.h"
#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "WholeCaption.h"
#include "analysis/Sensitivity.h"
#include "app/ReferenceCommands.h"
#include "engine/NumberText.h"
#include "present/CarpetChart.h"
#include "present/ComparisonTable.h"
#include "present/ReadoutText.h"
#include "present/SurfacePlot.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <limits>
#include <memory>

namespace {

// Which curves a point is on: the study's on screen, or the reference's beneath them.
enum class Curves { Study, Reference };

QPointF pointOf(const LineChart& chart, Curves curves, int curve, int point) {
    return curves == Curves::Study ? chart.curve(curve)->at(point)
                                   : chart.referenceCurves().points()[curve][point];
}

QByteArray fileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a PDF strokes anything fainter than opaque: the reference's curves are drawn at alpha
// 160 of 255 (the PDF writer lays their dashes out as strokes of their own, so no dash pattern
// tells them).
bool pdfHasFaintStrokes(const QByteArray& pdf) {
    return pdf.contains("/CA " + QByteArray::number(160.0 / 255, 'f', 9).chopped(3));
}

// The rows of the clipboard's text that name a study.
int rowsOf(const QStringList& rows, const QString& study) {
    return int(rows.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(study) +
                                              QLatin1Char('\t')))
                   .size());
}

} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT

private slots:
    void keptStudyIsDrawnBeneathTheNextOne() {
        TForm1 window;
        QVERIFY(showActive(window));
        QVERIFY(
            !namedChild<QAction>(window, "KeepReference")->isEnabled()); // nothing calculated yet
        for (const char* name :
             {"KeepReferenceButton", "OpenReferenceButton", "RemoveReferenceButton"}) {
            auto* glyph = window.findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(glyph && !glyph->toolTip().isEmpty() && !glyph->accessibleName().isEmpty());
        }
        clickCommand(window, window.Button1);
        QVERIFY(namedChild<QAction>(window, "KeepReference")->isEnabled());
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(window.reference->kept());
        const auto kept = std::make_unique<AnalysisState>(window.state());

        window.epn->setText(QStringLiteral("0.95"));
        window.ealpha->setText(QStringLiteral("1.3"));
        calculateAndDraw(window);
        const LineChart& chart = *window.Chart1;
        QCOMPARE(chart.referenceCurveCount(), 8);
        QCOMPARE(chart.curveCount(), 8);
        for (int curve = 0; curve < 8; ++curve) {
            // Each as calculated when kept, in the colour of the study's curve of its parameter.
            const QList<QPointF> points = chart.referenceCurves().points()[curve];
            QCOMPARE(points.size(), 21);
            QCOMPARE(points[20].y(), kept->gridfmo[curve][20]);
            QColor current = chart.curve(curve)->pen().color();
            current.setAlpha(160);
            QCOMPARE(chart.referenceCurves().colour(curve), current);
        }
        // One legend entry for them all, ahead of the study's curves, in the reference's pen.
        const auto* entry = static_cast<QLineSeries*>(chart.chart()->series().first());
        QCOMPARE(entry->name(), QStringLiteral("Reference"));
        QCOMPARE(entry->pen().style(), Qt::DashLine);
        QCOMPARE(entry->count(), 0);
        // Its legend entry is a dashed stroke, not the square of a study's curve.
        const QList<QLegendMarker*> markers = chart.chart()->legend()->markers();
        QCOMPARE(markers.first()->series(), entry);
        QCOMPARE(markers.first()->shape(), QLegend::MarkerShapeFromSeries);
        QCOMPARE(markers.first()->pen().style(), Qt::DashLine);
        QCOMPARE(markers.last()->shape(), QLegend::MarkerShapeDefault);
        QVERIFY(namedChild<QLabel>(window, "ReferenceCaption")->isVisible());
        QVERIFY(namedChild<QLabel>(window, "ReferenceCaption")
                    ->text()
                    .startsWith(QLatin1String("Reference: Reference ")));
        QVERIFY(namedChild<QLabel>(window, "ReferenceCaption")
                    ->toolTip()
                    .contains(QStringLiteral("Pn (epn) 0.99 → 0.95")));
        QVERIFY(namedChild<QLabel>(window, "ReferenceCaption")
                    ->toolTip()
                    .contains(QStringLiteral("alpha (ealpha) 1.1 → 1.3")));

        // The read-out of a point on screen gives the reference's value at that point.
        LineChart& shown = *window.Chart1;
        const QString text = readoutAtPoint(shown, Curves::Study, 2, 16); // alpha 1.1, Mach 0.8
        const double reference = kept->gridfmo[2][16];
        const double current = window.state().gridfmo[2][16];
        QVERIFY2(text.contains(
                     QStringLiteral("reference: F/mo = %1 lbf.s/lbm").arg(reference, 0, 'f', 2)),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("difference %1%2")
                                   .arg(current >= reference ? "+" : "")
                                   .arg(current - reference, 0, 'f', 2)),
                 qPrintable(text));
        QCOMPARE(shown.readoutCurveStyle(), Qt::SolidLine);
        QVERIFY(readoutAtPoint(shown, Curves::Reference, 2, clearestReferencePoint(shown, 2))
                    .startsWith(QLatin1String("Reference:   alpha=1.1")));
        // The picked reference curve is drawn heavier, and dashed still.
        QCOMPARE(shown.readoutCurveStyle(), Qt::DashLine);

        // Pictures of the chart carry the reference's dashed curves; without it, no dashes.
        QTemporaryDir folder;
        DialogAnswers answers;
        const auto savedChart = [&](const char* name) {
            answers.saveAs(folder.filePath(QLatin1String(name)));
            QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
            return fileBytes(folder.filePath(QLatin1String(name)));
        };
        QVERIFY(savedChart("with.svg").contains("stroke-dasharray"));
        QVERIFY(pdfHasFaintStrokes(savedChart("with.pdf")));

        // The chart's data carries both studies, each row led by its study's name.
        QTest::mouseClick(namedChild<QToolButton>(window, "CopyChart1"), Qt::LeftButton);
        const QStringList rows =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(rows.first().startsWith(QLatin1String("Study\t")));
        const QString referenceName = QString::fromStdString(window.reference->kept()->name());
        QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^current\t"))).size(), 8 * 21);
        QCOMPARE(rows.filter(QRegularExpression(QLatin1Char('^') + referenceName + "\t")).size(),
                 8 * 21);

        // The design point is copied beside the reference's, with the differences.
        namedChild<QAction>(window, "CopyDesignPoint")->trigger();
        const QStringList figures =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(figures.size(), 1 + int(kSensitivityFigures.size()));
        QVERIFY2(figures.first().startsWith(QStringLiteral("Symbol\tUnit\tcurrent\t") +
                                            referenceName + QLatin1Char('\t')),
                 qPrintable(figures.first()));

        // On the "Result" page, the same comparison in a window of its own.
        QVERIFY(namedChild<QAction>(window, "CompareDesignPoint")->isEnabled());
        namedChild<QAction>(window, "CompareDesignPoint")->trigger();
        auto* comparison = window.findChild<ComparisonTable*>();
        QVERIFY(comparison && comparison->isVisible());
        QTableWidget* cells = comparison->cells();
        QCOMPARE(cells->rowCount(), int(kSensitivityFigures.size()));
        const int nozzle = 14; // P0/P9, which the nozzle pressure ratio moves
        // Six significant digits, as the tables of figures read.
        const auto significant = [](double value) {
            return QString::fromStdString(formatSignificant(value, 6, "."));
        };
        QCOMPARE(cells->item(nozzle, 0)->text(), QStringLiteral("P0/P9"));
        QCOMPARE(cells->item(nozzle, 2)->text(), significant(window.state().po9r));
        QCOMPARE(cells->item(nozzle, 3)->text(), significant(kept->po9r));
        QCOMPARE(cells->item(nozzle, 4)->text(), significant(window.state().po9r - kept->po9r));
        QVERIFY(window.state().po9r != kept->po9r);

        // Clear Charts and Draw keep the reference; Remove takes it off the charts.
        clickCommand(window, window.Button3);
        QCOMPARE(chart.referenceCurveCount(), 0);
        clickCommand(window, window.Button4);
        QCOMPARE(chart.referenceCurveCount(), 8);
        QVERIFY(!namedChild<QToolButton>(window, "CompareDesignPointButton")->isHidden());
        namedChild<QAction>(window, "RemoveReference")->trigger();
        QCOMPARE(chart.referenceCurveCount(), 0);
        QCOMPARE(chart.curveCount(), 8);
        QVERIFY(!savedChart("without.svg").contains("stroke-dasharray"));
        QVERIFY(!pdfHasFaintStrokes(savedChart("without.pdf")));
        QVERIFY(namedChild<QToolButton>(window, "CompareDesignPointButton")->isHidden());
        QVERIFY(!namedChild<QLabel>(window, "ReferenceCaption")->isVisible());
        QVERIFY(!namedChild<QAction>(window, "RemoveReference")->isEnabled());
        QVERIFY(!namedChild<QAction>(window, "CompareDesignPoint")->isEnabled());
    }

    // A study file opened as reference is calculated with the window's exact numbers; in the
    // other unit system it is not drawn, and the caption says why.
    // The design point of both studies: the figures the sensitivity lists, six significant
    // digits each, copied to full precision.
    void designComparisonShowsTheSensitivitysFigures() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        window.ealpha->setText(QStringLiteral("1.3"));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "CompareDesignPoint")->trigger();
        QTableWidget* cells = window.findChild<ComparisonTable*>()->cells();

        QStringList symbols;
        for (int row = 0; row < cells->rowCount(); ++row)
            symbols << cells->item(row, 0)->text();
        QStringList expected;
        for (std::string_view figure : kSensitivityFigures)
            expected << QString::fromUtf8(figure.data(), qsizetype(figure.size()));
        QCOMPARE(symbols, expected);
        const SensitivityFigures ours =
            figuresAtDesignPoint(static_cast<const StudyWindow&>(window).calculatedStudy());
        const int thrust = int(symbols.indexOf(QStringLiteral("F/mo")));
        const int consumption = int(symbols.indexOf(QStringLiteral("S")));
        for (int row : {thrust, consumption, int(symbols.indexOf(QStringLiteral("Etta_o")))}) {
            QCOMPARE(cells->item(row, 2)->text(),
                     QString::fromStdString(formatSignificant(ours[std::size_t(row)], 6, ".")));
            QVERIFY(cells->item(row, 3)->text().remove(QLatin1Char('.')).size() <= 7);
        }
        QCOMPARE(cells->item(thrust, 1)->text(), QStringLiteral("lbf/lbm.s"));
        QCOMPARE(cells->item(consumption, 1)->text(), QStringLiteral("lbm/lbf.hr"));

        // A copy of the study's and the reference's S: each to the last digit.
        cells->setCurrentCell(consumption, 2);
        cells->setRangeSelected(QTableWidgetSelectionRange(consumption, 2, consumption, 3), true);
        QTest::keySequence(cells, QKeySequence::Copy);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        Study referenceStudy = static_cast<const StudyWindow&>(window).calculatedStudy();
        referenceStudy.numbers["ealpha"] = 1.1; // the study kept
        const double theirs = figuresAtDesignPoint(referenceStudy)[std::size_t(consumption)];
        QCOMPARE(lines.value(1),
                 QString::fromStdString(formatRoundTrip(ours[std::size_t(consumption)], ".")) +
                     QLatin1Char('\t') + QString::fromStdString(formatRoundTrip(theirs, ".")));
    }

    // Why a reference is not drawn reads whole on the charts' and the surface's strip, or elided
    // with the whole caption in its tool tip; the comparison glyph stands on its page.
    void captionsAndGlyphOfAReferenceStayOnTheirPages() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier); // "Reference hh:mm:ss", in Mo
        pickFromList(window, window.cmbCond, QStringLiteral("Alpha"));
        calculateAndDraw(window);
        QLabel* charts = namedChild<QLabel>(window, "ReferenceCaption");
        QVERIFY(charts->isVisible());
        QVERIFY2(charts->text().endsWith(QStringLiteral("of another mode (Mo).")),
                 qPrintable(charts->text()));
        QVERIFY(charts->parentWidget()->rect().contains(charts->geometry()));
        expectWholeTextShown(*charts);

        clickCommand(window, window.Button3);
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        QLabel* surface = namedChild<QLabel>(window, "SurfaceReferenceCaption");
        QVERIFY(surface->isVisible());
        QVERIFY2(surface->text().endsWith(QStringLiteral("of another mode (Mo).")),
                 qPrintable(surface->text()));
        QVERIFY(surface->parentWidget()->rect().contains(surface->geometry()));
        expectWholeTextShown(*surface);

        clickCommand(window, window.Button2);
        const auto* glyph = namedChild<QToolButton>(window, "CompareDesignPointButton");
        QVERIFY(glyph->isVisible());
        QVERIFY(window.TabSheet4->rect().contains(glyph->geometry()));
        const QRect onScreen(glyph->mapTo(&window, QPoint()), glyph->size());
        QVERIFY(window.PageControl1->geometry().contains(onScreen));
    }

    void openedReferenceOfOtherUnitsIsNotDrawn() {
        TForm1 window;
        QVERIFY(showActive(window));
        DialogAnswers answers;
        chartDialogs().askOpenFile = [](QWidget*, const QStringList&) {
            return QStringLiteral(ORVAN_EXAMPLES_DIR "/defaults.orvan");
        };
        namedChild<QAction>(window, "OpenReference")->trigger();
        QVERIFY(window.reference->kept());
        calculateAndDraw(window);
        QCOMPARE(window.Chart2->referenceCurveCount(), 8);
        QCOMPARE(namedChild<QLabel>(window, "ReferenceCaption")->text(),
                 QStringLiteral("Reference: defaults.orvan (dashed)"));
        QCOMPARE(namedChild<QLabel>(window, "ReferenceCaption")->toolTip(),
                 QStringLiteral("The reference has the inputs of the study on screen."));
        // The same inputs: the same curves, bit for bit.
        for (int curve = 0; curve < 8; ++curve)
            QCOMPARE(window.Chart2->referenceCurves().points()[curve],
                     window.Chart2->curve(curve)->points());

        clickCommand(window, window.Button3);
        setMetric(window, true);
        calculateAndDraw(window);
        QCOMPARE(window.Chart1->referenceCurveCount(), 0);
        QCOMPARE(namedChild<QLabel>(window, "ReferenceCaption")->text(),
                 QStringLiteral("Reference: defaults.orvan. The reference is in British units."));
    }

    // Over both variables the surface shows the reference's values at its own grid points as a
    // mesh, and the carpet glyph switches to the carpet plot, the reference's carpet dashed.
    void surfaceAndCarpetShowTheReference() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        clickCommand(window, window.Button1);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        const ReferenceStudy& reference = *window.reference->kept();
        window.epn->setText(QStringLiteral("0.95"));
        calculateAndDraw(window);
        const AnalysisState& study = window.state();

        SurfacePlot& plot = *window.Plot3D1;
        QVERIFY(plot.reference());
        QVERIFY(namedChild<QLabel>(window, "SurfaceReferenceCaption")->isVisible());
        for (const QPoint cell : {QPoint(1, 1), QPoint(11, 15), QPoint(21, 29)}) {
            const double mach = study.moaxis[cell.x() - 1], alpha = study.alphaaxis[cell.y() - 1];
            QCOMPARE(plot.reference()->value(cell.x(), cell.y()),
                     reference.valueAt(&AnalysisState::gridfmo, mach, alpha));
        }
        plot.pick(QPoint(11, 15));
        const double theirs = plot.reference()->value(11, 15);
        QVERIFY2(plot.pickedText().contains(
                     QStringLiteral("\nreference: F/mo = %1 lbf.s/lbm").arg(theirs, 0, 'f', 2)),
                 qPrintable(plot.pickedText()));
        plot.pick(QPoint(11, 15), true);
        QVERIFY(plot.pickedText().startsWith(QLatin1String("Reference:   Mo = 0.5   alpha = 1.4")));

        // The carpet: 11 of the 21 Mach numbers and 11 of the 29 bypass ratios.
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("CarpetToggle")),
                          Qt::LeftButton);
        CarpetChart& carpet = *window.findChild<CarpetChart*>(QStringLiteral("Carpet"));
        QTRY_VERIFY(carpet.isVisible());
        QCOMPARE(carpet.lineCount(), 22);
        QCOMPARE(carpet.referenceCurveCount(), 22);
        QCOMPARE(carpet.endLabels().first(), QStringLiteral("Mo = 0"));
        QCOMPARE(carpet.endLabels().last(), QStringLiteral("alpha = 2.1"));
        QCOMPARE(namedChild<QToolButton>(window, "PrintSurface")->toolTip(),
                 QStringLiteral("Print the carpet plot"));
        QVERIFY(namedChild<QToolButton>(window, "SaveSurface")->isEnabled());

        // A node of the line of Mach 0, at bypass ratio 0.85 (the fourth).
        const QString text = readoutAtPoint(carpet, Curves::Study, 0, 3);
        QVERIFY2(text.startsWith(
                     carpetNodeText(false, ".", 0, 0.85, study.gridfmo[3][0], study.grids[3][0])),
                 qPrintable(text));
        const double theirConsumption = reference.valueAt(&AnalysisState::grids, 0, 0.85);
        QVERIFY2(
            text.contains(
                QStringLiteral("\nreference: S = %1 lbm/lbf.h").arg(theirConsumption, 0, 'f', 4)),
            qPrintable(text));

        QTest::mouseClick(namedChild<QToolButton>(window, "CopySurface"), Qt::LeftButton);
        const QStringList rows =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(rows.first().startsWith(QLatin1String("Study\tLine\t")));
        QCOMPARE(rowsOf(rows, QStringLiteral("current")), 11 * 29 + 11 * 21);
        QCOMPARE(rowsOf(rows, QString::fromStdString(reference.name())), 11 * 29 + 11 * 21);

        // Clear Charts takes the carpet off; Draw brings it back while its glyph is down.
        clickCommand(window, window.Button3);
        QCOMPARE(carpet.lineCount(), 0);
        QVERIFY(!plot.reference());
        clickCommand(window, window.Button4);
        QCOMPARE(carpet.lineCount(), 22);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("CarpetToggle")),
                          Qt::LeftButton);
        QTRY_VERIFY(!carpet.isVisible());
        QCOMPARE(namedChild<QToolButton>(window, "PrintSurface")->toolTip(),
                 QStringLiteral("Print the surface"));

        namedChild<QAction>(window, "RemoveReference")->trigger();
        QVERIFY(!plot.reference());
        QVERIFY(!namedChild<QLabel>(window, "SurfaceReferenceCaption")->isVisible());
    }

    // Keep as reference again takes the place of the reference kept: one is kept at a time, and
    // the one drawn beneath is the latest.
    void keepingAgainReplacesTheReference() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "KeepReference")->trigger();
        const auto first = window.reference->kept();
        window.epn->setText(QStringLiteral("0.95"));
        calculateAndDraw(window);
        namedChild<QAction>(window, "KeepReference")->trigger();

        QCOMPARE(window.reference->references().size(), 1);
        QVERIFY(window.reference->kept() != first);
        QCOMPARE(window.reference->kept()->texts().at("epn"), "0.95");
        QCOMPARE(window.Chart1->referenceCurves().points()[3], window.Chart1->curve(3)->points());
    }

    // The first comparison a user tries: the drawn study kept, one constant changed. The
    // drawing is withdrawn at the keystroke, the caption's tooltip lists the constant as it
    // stands, and Calculate and Draw show the study with it over the reference. A shown-only
    // constant is listed too, though it withdraws nothing.
    void constantChangedAfterDrawIsComparedWithTheReference() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(namedChild<QLabel>(window, "ReferenceCaption")->toolTip(),
                 QStringLiteral("The reference has the inputs of the study on screen."));

        retype(window, window.epn, QStringLiteral("0.9"));

        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button3->isEnabled());
        QCOMPARE(window.Chart1->curveCount(), 0);
        const QString tip = namedChild<QLabel>(window, "ReferenceCaption")->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("Pn (epn) 0.99 → 0.9")), qPrintable(tip));
        calculateAndDraw(window);
        QCOMPARE(window.state().pn, 0.9);
        QCOMPARE(window.Chart1->curveCount(), 8);
        QCOMPARE(window.Chart1->referenceCurveCount(), 8);

        retype(window, window.eettam, QStringLiteral("0.95"));
        QVERIFY(!window.Button1->isEnabled()); // the drawing stands
        QVERIFY2(namedChild<QLabel>(window, "ReferenceCaption")
                     ->toolTip()
                     .contains(QStringLiteral("(eettam) 0.99 → 0.95")),
                 qPrintable(namedChild<QLabel>(window, "ReferenceCaption")->toolTip()));
    }

private:
    // Types a text over an edit's own, as a user does; the focus stays in the edit.
    static void retype(TForm1& window, QLineEdit* edit, const QString& text) {
        bringTabOf(window, edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    static QPointF onScreen(LineChart& chart, Curves curves, int curve, int point) {
        QChart& plot = *chart.chart();
        const QPointF inChart =
            plot.mapToPosition(pointOf(chart, curves, curve, point), plot.series().first());
        return chart.viewportTransform().map(plot.mapToScene(inChart));
    }

    // The point of a reference curve farthest on screen from every point of the study's, so that
    // a pointer on it meets the reference's point, not one of the study's a pixel away.
    static int clearestReferencePoint(LineChart& chart, int curve) {
        int clearest = 0;
        double farthest = -1;
        for (int point = 0; point < chart.referenceCurves().points()[curve].size(); ++point) {
            double nearest = std::numeric_limits<double>::infinity();
            for (int other = 0; other < chart.curveCount(); ++other)
                for (int p = 0; p < chart.curve(other)->count(); ++p)
                    nearest =
                        std::min(nearest, QLineF(onScreen(chart, Curves::Reference, curve, point),
                                                 onScreen(chart, Curves::Study, other, p))
                                              .length());
            if (nearest > farthest) {
                farthest = nearest;
                clearest = point;
            }
        }
        return clearest;
    }

    static QString readoutAtPoint(LineChart& chart, Curves curves, int curve, int point) {
        QChart& plot = *chart.chart();
        const QPointF inChart =
            plot.mapToPosition(pointOf(chart, curves, curve, point), plot.series().first());
        const QPointF position = chart.viewportTransform().map(plot.mapToScene(inChart));
        // The pointer lands on whole pixels and is nudged by one to move at all: where the other
        // record's point lies a pixel or two away, the read-out may take that one first. (A node
        // of the carpet is a point of two of its lines, either of which the read-out may show.)
        auto onTheRecordAsked = [&chart, curves] {
            const std::optional<CurvePointIndex> shown = chart.readoutPoint();
            return shown &&
                   (shown->curve >= chart.referenceCurveCount()) == (curves == Curves::Study);
        };
        QString text;
        for (int attempt = 0; attempt < 20 && (attempt == 0 || !onTheRecordAsked()); ++attempt)
            text = readoutAt(chart, position);
        return onTheRecordAsked() ? text : QString();
    }
};

ORVAN_UI_TEST_MAIN(ReferenceTest)
#include "ReferenceTest.moc"
