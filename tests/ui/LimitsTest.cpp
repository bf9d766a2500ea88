// Limits in the window: typed in the carpet's list they are drawn on the carpet with the best grid
// point that keeps them marked, and on a line chart of a limited figure as a level line; a line
// that does not read keeps the list open with its reason; an optimiser's run brings its limits and
// its optimum to the carpet.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "analysis/LimitContours.h"
#include "app/LimitsCommands.h"
#include "app/OptimiseCommands.h"
#include "engine/AnalysisState.h"
#include "present/CarpetChart.h"
#include "present/LimitsView.h"
#include "present/OptimiseView.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Sets both fields outright, so a second call replaces the earlier limits instead of adding to
// them. The action is triggered before the view is fetched, and accept() is called directly,
// without a button click. Text that does not read leaves the list open, so callers check its
// visibility or message themselves.
void typeLimits(TForm1& window, const QString& limits, const QString& objective) {
    namedChild<QAction>(window, "CarpetLimits")->trigger();
    LimitsView& view = *window.limits->view();
    namedChild<QPlainTextEdit>(view, "LimitLines")->setPlainText(limits);
    namedChild<QLineEdit>(view, "LimitObjective")->setText(objective);
    view.accept();
}

// "Both" is picked before calculating, so that the results cover Mach number and bypass ratio
// together, as a carpet needs. The glyph is a toggle: a second click would go back to the surface.
// The window owns the chart returned, so the reference lasts only as long as the window.
CarpetChart& drawCarpet(TForm1& window) {
    pickFromList(window, window.cmbCond, QStringLiteral("Both"));
    calculateAndDraw(window);
    QTest::mouseClick(namedChild<QToolButton>(window, "CarpetToggle"), Qt::LeftButton);
    return *namedChild<CarpetChart>(window, "Carpet");
}

} // namespace

class LimitsTest : public QObject {
    Q_OBJECT

private slots:
    void limitsAreDrawnOnTheCarpetWithTheBestPoint() {
        TForm1 window;
        QVERIFY(showActive(window));
        CarpetChart& carpet = drawCarpet(window);
        // One limit a line; the objective decides which of the grid points keeping both limits
        // gets the mark.
        typeLimits(window, QStringLiteral("F/mo >= 35\nS <= 1"), QStringLiteral("min S"));
        QVERIFY(!window.limits->view()->isVisible());
        QCOMPARE(carpet.limits().size(), 2);
        QCOMPARE(carpet.limits()[0].label, QStringLiteral("F/mo ≥ 35"));
        // Parsed here without the spaces typed above: the expected lines come from the library's
        // own reading of the limit, not from the window.
        const FigureLimit fmo = parseFigureLimit("F/mo>=35");
        QCOMPARE(carpet.limits()[0].lines.size(),
                 limitBoundary(window.state(), StudyMode::Both, fmo).lines.size());
        const std::vector<FigureLimit> limits{fmo, parseFigureLimit("S<=1")};
        // Makes sure that a grid point keeping both limits exists, so that the single mark
        // expected next has something to stand on.
        QVERIFY(
            bestGridNode(window.state(), StudyMode::Both, limits, parseFigureObjective("min S")));
        QCOMPARE(carpet.markCount(), 1);
        // Drawn again with the carpet: a toggle to the surface and back keeps them.
        QTest::mouseClick(namedChild<QToolButton>(window, "CarpetToggle"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QToolButton>(window, "CarpetToggle"), Qt::LeftButton);
        QCOMPARE(carpet.limits().size(), 2);
        QCOMPARE(carpet.markCount(), 1);

        // The boundary lines saved are the library's table of them.
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("limits.csv"));
        // The answer is set before the save button is clicked, since the click asks for the file
        // name at once.
        DialogAnswers answers;
        answers.saveAs(path);
        // Accepting the limits closed the list, so it is opened again to reach its save button.
        namedChild<QAction>(window, "CarpetLimits")->trigger();
        QTest::mouseClick(namedChild<QPushButton>(*window.limits->view(), "SaveLimitLines"),
                          Qt::LeftButton);
        std::vector<LimitBoundary> boundaries;
        // Filled in the order the limits were typed, because the saved file is compared as a whole
        // text and a different order would fail.
        for (const FigureLimit& limit : limits)
            boundaries.push_back(limitBoundary(window.state(), StudyMode::Both, limit));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(),
                 numberTableCsv(limitBoundaryTable(std::move(boundaries), false)));
    }

    void aLineThatDoesNotReadKeepsTheList() {
        TForm1 window;
        QVERIFY(showActive(window));
        drawCarpet(window);
        typeLimits(window, QStringLiteral("F/mo => 40"), QString());
        LimitsView& view = *window.limits->view();
        QVERIFY(view.isVisible());
        // Only the start of the message is compared, enough to show that it quotes the line as
        // typed.
        QVERIFY(namedChild<QLabel>(view, "LimitMessage")
                    ->text()
                    .startsWith(QStringLiteral("'F/mo => 40' is no limit")));
        // The refused text must not reach the stored limits either.
        QVERIFY(window.limits->limits().empty());
    }

    void aLimitedFigureOnALineChartHasItsLevel() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        typeLimits(window, QStringLiteral("F/mo >= 30"), QString());
        QCOMPARE(window.Chart1->limitLineValues(), QList<double>{30});
        // Chart2 now shows S, which has no limit, so the level at 30 must not appear there.
        pickFromList(window, window.chart2y, QStringLiteral("S"));
        QVERIFY(window.Chart2->limitLineValues().isEmpty());
        QCOMPARE(window.Chart1->limitLineValues(), QList<double>{30}); // drawn again
    }

    // Every limit on a chart's quantity has its level there, the others' none.
    void everyLimitOnAChartsQuantityHasItsLevel() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.chart2y, QStringLiteral("S"));
        calculateAndDraw(window);
        typeLimits(window, QStringLiteral("F/mo >= 26\nS <= 1.2\nF/mo <= 31"), QString());
        // The two F/mo levels come in the order typed, though the S limit stands between them.
        QCOMPARE(window.Chart1->limitLineValues(), QList<double>({26, 31}));
        QCOMPARE(window.Chart2->limitLineValues(), QList<double>{1.2});
        typeLimits(window, QStringLiteral("F/mo <= 31"), QString());
        QCOMPARE(window.Chart1->limitLineValues(), QList<double>{31});
        QVERIFY(window.Chart2->limitLineValues().isEmpty());
    }

    void theOptimisersLimitsAndOptimumReachTheCarpet() {
        TForm1 window;
        QVERIFY(showActive(window));
        CarpetChart& carpet = drawCarpet(window);
        namedChild<QAction>(window, "Optimise")->trigger();
        OptimiseView& view = *window.optimum->view();
        namedChild<QPlainTextEdit>(view, "OptimiseLimits")
            ->setPlainText(QStringLiteral("F/mo>=30"));
        QTest::mouseClick(namedChild<QPushButton>(view, "OptimiseRun"), Qt::LeftButton);
        QCOMPARE(carpet.limits().size(), 1);
        // Typed without spaces, yet labelled with them and with ≥: the label does not simply
        // repeat the typed text.
        QCOMPARE(carpet.limits()[0].label, QStringLiteral("F/mo ≥ 30"));
        QCOMPARE(carpet.markCount(), 1); // the optimum over the bypass ratio
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the full
// definition.
ORVAN_UI_TEST_MAIN(LimitsTest)
#include "LimitsTest.moc"
