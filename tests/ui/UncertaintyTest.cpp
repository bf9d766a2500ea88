// How sure each figure is, in the window: the run of the study as calculated gives the library's
// numbers for its seed, its bands reach the screen beneath the curves and the read-out, a saved
// run is what orvan-study writes, failed samples are named, and Escape on the progress bar stops
// a long run with the charts left as they were.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "analysis/UncertaintyOutput.h"
#include "app/EngineDataCommands.h"
#include "app/UncertaintyCommands.h"
#include "present/Histogram.h"
#include "present/LineChart.h"
#include "present/UncertaintyView.h"
#include "study/NumberInputs.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>

#include <sstream>

namespace {

constexpr std::size_t kSamples = 2000;

bool runEnded(const TForm1& window) {
    return QTest::qWaitFor([&] { return !window.uncertainty->running(); }, 30000);
}

// Opens the view over a calculated and drawn study and runs `samples` samples to the end; the
// view, or null where a run did not end.
UncertaintyView* runToTheEnd(TForm1& window, std::size_t samples = kSamples) {
    namedChild<QAction>(window, "Uncertainty")->trigger(); // the first run, at the defaults
    if (!runEnded(window))
        return nullptr;
    UncertaintyView* view = window.uncertainty->view();
    namedChild<QSpinBox>(*view, "UncertaintySamples")->setValue(int(samples));
    QTest::mouseClick(view->runButton(), Qt::LeftButton);
    return runEnded(window) ? view : nullptr;
}

UncertaintyResults libraryRun(const Study& study, std::size_t samples) {
    UncertaintyOptions options;
    options.samples = samples;
    return runUncertainty(study, options);
}

// The pixel of the screen at a point of the chart's data.
QColor screenPixel(const LineChart& chart, QPointF value) {
    const QPointF inScene = chart.chart()->mapToScene(chart.chart()->mapToPosition(value));
    const QPoint onScreen = chart.viewport()->mapToGlobal(chart.mapFromScene(inScene));
    const QImage shot = chart.screen()->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    return shot.pixelColor(0, 0);
}

} // namespace

class UncertaintyTest : public QObject {
    Q_OBJECT

private slots:
    void runGivesTheLibrarysNumbersForItsSeed() {
        TForm1 window;
        QVERIFY(showActive(window));
        QVERIFY(!namedChild<QAction>(window, "Uncertainty")->isEnabled());
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window);
        QVERIFY(view);
        const UncertaintyResults expected = libraryRun(defaultStudy(false), kSamples);
        const UncertaintyResults& shown = view->results();
        QCOMPARE(shown.seed, kDefaultUncertaintySeed);
        QCOMPARE(shown.succeeded, expected.succeeded);
        QCOMPARE(shown.figures.size(), expected.figures.size());
        for (std::size_t f = 0; f < shown.figures.size(); ++f) {
            QCOMPARE(shown.figures[f].band.low, expected.figures[f].band.low);
            QCOMPARE(shown.figures[f].band.high, expected.figures[f].band.high);
        }
        QVERIFY(namedChild<QLabel>(*view, "UncertaintySummary")
                    ->text()
                    .contains(QStringLiteral("every one calculated")));
        // The histogram shows every sample of the figure picked.
        int counted = 0;
        for (int count : view->histogram()->binCounts())
            counted += count;
        QCOMPARE(counted, int(kSamples));
    }

    // The band of each curve beneath it: on the screen between its edges in the curve's colour,
    // the read-out giving the interval, and the curve data carrying the edges.
    void bandsReachTheScreenAndTheReadout() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.eloop1step->setText(QStringLiteral("10")); // one curve: no other band over it
        calculateAndDraw(window);
        Study study = defaultStudy(false);
        study.numbers["eloop1step"] = 10;
        const UncertaintyResults expected = libraryRun(study, kSamples);
        const QuantityBands& fmo = expected.grid.front(); // F/mo, the upper chart's
        QCOMPARE(QString::fromUtf8(fmo.name.data(), qsizetype(fmo.name.size())),
                 window.chart1y->currentText());
        const std::size_t point = 10; // alpha 0.7, Mo 0.5
        const PercentileBand& at = fmo.bands[point];
        const double mach = window.Chart1->curve(0)->points()[int(point)].x();
        QVERIFY(runToTheEnd(window));
        QCOMPARE(window.Chart1->curveCount(), 1);
        QCOMPARE(window.Chart1->curveBandCount(), 1);
        QCOMPARE(window.Chart1->curveBands()[0].upper[int(point)].y(), at.high);
        QTest::qWait(50);
        const QColor inside =
            screenPixel(*window.Chart1, {mach, (fmo.nominal[point] + 2 * at.high) / 3});
        const QColor outside = screenPixel(*window.Chart1, {mach, at.high + (at.high - at.low)});
        const QColor curve = window.Chart1->curve(0)->color();
        // Tinted towards the curve's colour: closer to it than the plot's background beside.
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        QVERIFY2(distance(inside, curve) + 60 < distance(outside, curve),
                 qPrintable(inside.name() + " " + outside.name() + " " + curve.name()));

        window.Chart1->setFocus();
        QTest::keyClick(window.Chart1, Qt::Key_Home);
        QVERIFY2(window.Chart1->readoutText().contains(QStringLiteral("(95 %: ")),
                 qPrintable(window.Chart1->readoutText()));

        // The curve data saved beside the picture carry each point's band.
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("curves.csv"));
        {
            DialogAnswers answers;
            answers.saveAs(path);
            QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        }
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.first().endsWith(QStringLiteral(" P2.5,F/mo (lbf/lbm.s) P97.5")));
        const QStringList fields = lines[1 + int(point)].split(QLatin1Char(','));
        QCOMPARE(fields[fields.size() - 2].toDouble(), at.low);
        QCOMPARE(fields.last().toDouble(), at.high);

        // Another quantity drawn over the same study takes its own bands.
        pickFromList(window, window.chart1y, QStringLiteral("S"));
        const QuantityBands& consumption = expected.grid[6];
        QCOMPARE(QString::fromUtf8(consumption.name.data(), qsizetype(consumption.name.size())),
                 QStringLiteral("S"));
        QCOMPARE(window.Chart1->curveBandCount(), 1);
        QCOMPARE(window.Chart1->curveBands()[0].lower[int(point)].y(),
                 consumption.bands[point].low);
    }

    void savedRunIsWhatTheCommandLineWrites() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window);
        QVERIFY(view);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("uncertainty.csv"));
        DialogAnswers answers;
        answers.saveAs(path);
        namedChild<QAction>(*view, "SaveUncertaintyCsv")->trigger();
        std::ostringstream expected;
        writeUncertaintyResults(libraryRun(defaultStudy(false), kSamples), ResultSelection::All,
                                ResultFormat::Csv, expected);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), expected.str());
    }

    void failedSamplesAreCountedAndNamed() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.engineData->setUncertainties({{"lpt25", 80.0}}); // wider than the reading itself
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window);
        QVERIFY(view);
        Study study = defaultStudy(false);
        study.uncertainties["lpt25"] = 80;
        const UncertaintyResults expected = libraryRun(study, kSamples);
        QVERIFY(expected.succeeded < kSamples);
        const QString summary = namedChild<QLabel>(*view, "UncertaintySummary")->text();
        QVERIFY2(summary.contains(QStringLiteral("%1 failed").arg(kSamples - expected.succeeded)),
                 qPrintable(summary));
        QVERIFY(summary.contains(QString::fromStdString(expected.failures.front().reason)));
    }

    // The view opens wide enough for every column, the linear ones too, beside the window's
    // inputs, and its table has the design point's F/mo and S with their linear intervals.
    void viewShowsEveryColumnAndTheDesignPointsThrustAndConsumption() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window, 200);
        QVERIFY(view);
        QTableWidget* table = view->figures();
        QTest::qWait(50);
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(table->viewport()->width() >= table->horizontalHeader()->length());
        QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(),
                 QStringLiteral("Linear: 97.5 %"));
        QVERIFY(view->frameGeometry().right() <= view->screen()->availableGeometry().right());
        QStringList figures;
        for (int row = 0; row < table->rowCount(); ++row)
            figures << table->item(row, 0)->text();
        for (const QString& name :
             {QStringLiteral("F/mo (lbf/lbm.s)"), QStringLiteral("S (lbm/lbf.hr)")}) {
            const int row = int(figures.indexOf(name));
            QVERIFY2(row >= 0, qPrintable(figures.join(QStringLiteral(", "))));
            const QString low = table->item(row, table->columnCount() - 2)->text();
            QVERIFY2(low.toDouble() > 0, qPrintable(name + QStringLiteral(": ") + low));
        }
    }

    // Samples from 1 to 100,000 and a seed from 0 to 2^64 - 1, as orvan-study and Python take
    // them: the largest seed runs and is shown; beyond it, or below 0, nothing can be typed.
    void takesTheSamplesAndSeedsOfTheCommandLine() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window, 1);
        QVERIFY(view);
        auto* samples = namedChild<QSpinBox>(*view, "UncertaintySamples");
        QCOMPARE(samples->minimum(), 1);
        QCOMPARE(samples->maximum(), 100000);
        QCOMPARE(view->results().samples, 1u);
        auto* seed = namedChild<QLineEdit>(*view, "UncertaintySeed");
        seed->selectAll();
        QTest::keyClicks(seed, QStringLiteral("18446744073709551615"));
        QCOMPARE(view->seed(), std::uint64_t(18446744073709551615u));
        samples->setValue(5);
        QTest::mouseClick(view->runButton(), Qt::LeftButton);
        QVERIFY(runEnded(window));
        QCOMPARE(view->results().seed, std::uint64_t(18446744073709551615u));
        QVERIFY(namedChild<QLabel>(*view, "UncertaintySummary")
                    ->text()
                    .contains(QStringLiteral("seed 18446744073709551615")));
        // One more digit, or a sign, is refused as typed.
        QTest::keyClick(seed, Qt::Key_End);
        QTest::keyClicks(seed, QStringLiteral("6"));
        QCOMPARE(seed->text(), QStringLiteral("18446744073709551615"));
        seed->selectAll();
        QTest::keyClicks(seed, QStringLiteral("-1"));
        QCOMPARE(seed->text(), QStringLiteral("1"));
        seed->clear();
        QVERIFY(!view->runButton()->isEnabled());
    }

    // A figure that some samples give no value is banded over the others, the share without
    // beside it: in the curves' bands, which the read-out takes, and in the view's table.
    void sharesWithoutAValueReachTheBandsAndTheTable() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.lpt13->setText(QStringLiteral("14.8")); // about Pt2: the fan's exit chokes or not
        calculateAndDraw(window);
        QVERIFY(runToTheEnd(window, 300));
        Study study = defaultStudy(false);
        study.numbers["lpt13"] = 14.8;
        const UncertaintyResults expected = libraryRun(study, 300);
        const QuantityBands& fmo = expected.grid.front();
        QCOMPARE(window.Chart1->curveBandCount(), int(expected.gridRows));
        double partly = 0;
        for (std::size_t k = 0; k < expected.gridRows; ++k)
            for (std::size_t l = 0; l < expected.gridColumns; ++l) {
                const double share = fmo.withoutValue[k * expected.gridColumns + l];
                QCOMPARE(window.Chart1->curveBands()[int(k)].withoutValue[int(l)], share);
                partly = std::max(partly, share < 1 ? share : 0);
            }
        QVERIFY(partly > 0);

        UncertaintyView view(nullptr, [] {});
        UncertaintyResults shown = expected;
        shown.figures[1].withoutValue = 0.25;
        view.setResults(shown, {}, QStringLiteral("study"));
        QTableWidget* table = view.figures();
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Without value"));
        QCOMPARE(table->item(1, 5)->text(), QStringLiteral("25 %"));
        QCOMPARE(table->item(0, 5)->text(), QString());
    }

    // The progress bar moves while the samples are calculated, before any band: in a run of
    // 10^5 samples over 94 curves of 99 points, which takes a second or more to calculate the
    // samples alone (several on two cores), it stands above 0 within a second, the progress
    // dialog's delay of 300 ms and a loaded machine's scheduling included.
    void progressBarMovesWhileTheSamplesAreCalculated() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        UncertaintyView* view = runToTheEnd(window, 100);
        QVERIFY(view);
        window.eloop1step->setText(QStringLiteral("0.015"));
        window.eloop2step->setText(QStringLiteral("0.0102"));
        calculateAndDraw(window);
        QTRY_VERIFY(!window.findChild<QProgressDialog*>(QStringLiteral("BackgroundProgress")));
        namedChild<QSpinBox>(*view, "UncertaintySamples")->setValue(100000);
        QTest::mouseClick(view->runButton(), Qt::LeftButton);
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress = window.findChild<QProgressDialog*>(QStringLiteral("BackgroundProgress"))) &&
                progress->value() > 0,
            1000);
        QVERIFY(window.uncertainty->running());
        QTRY_VERIFY(progress->isVisible());
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(runEnded(window));
    }

    // A long run (94 curves of 99 points, 10,000 samples) shows its progress bar, and Escape on
    // it stops the run with the charts, their bands and the view's figures as they were.
    void escapeStopsALongRunAndLeavesTheChartsAsTheyWere() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.eloop1step->setText(QStringLiteral("0.015"));
        window.eloop2step->setText(QStringLiteral("0.0102"));
        calculateAndDraw(window);
        QCOMPARE(window.Chart1->curveCount(), 94);
        const QList<QPointF> points = window.Chart1->curve(50)->points();
        namedChild<QAction>(window, "Uncertainty")->trigger();
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress = window.findChild<QProgressDialog*>(QStringLiteral("BackgroundProgress"))) &&
                progress->isVisible(),
            10000);
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(runEnded(window));
        QCOMPARE(window.Chart1->curveBandCount(), 0);
        QCOMPARE(window.Chart1->curve(50)->points(), points);
        QVERIFY(!window.uncertainty->results());
        QVERIFY(window.uncertainty->view()->results().figures.empty());
    }
};

ORVAN_UI_TEST_MAIN(UncertaintyTest)
#include "UncertaintyTest.moc"
