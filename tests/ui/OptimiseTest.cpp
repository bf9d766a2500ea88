// The optimum within limits in the window: offered with the results, the library's answer for the
// study as calculated with the search plotted, Apply writes the free inputs as if typed, an
// infeasible set of limits has nothing to apply, and a limit that does not read is said so.

#include "analysis/Optimise.h"
#include "ResultsWindowDriver.h"
#include "app/EngineDataCommands.h"
#include "app/OptimiseCommands.h"
#include "app/StudyFileCommands.h"
#include "engine/NumberText.h"
#include "present/OptimiseView.h"
#include "present/SearchHistory.h"
#include "study/NumberInputs.h"
#include "study/StudyFile.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

// Lowest S over the bypass ratio (the first free row's input), with `limits` one a line.
OptimiseView& optimiseWith(TForm1& window, const QString& limits) {
    namedChild<QAction>(window, "Optimise")->trigger();
    OptimiseView& view = *window.optimum->view();
    namedChild<QPlainTextEdit>(view, "OptimiseLimits")->setPlainText(limits);
    QTest::mouseClick(namedChild<QPushButton>(view, "OptimiseRun"), Qt::LeftButton);
    return view;
}

OptimumResult libraryOptimum(const std::vector<const char*>& limits) {
    const Study study = defaultStudy(false);
    OptimumRequest request;
    request.objective = parseFigureObjective("min S");
    request.free = {{"ealpha", defaultInputRange(study, "ealpha")}};
    for (const char* limit : limits)
        request.limits.push_back(parseFigureLimit(limit));
    return optimise(study, request);
}

QString reportOf(const OptimumResult& result) {
    QStringList lines;
    for (const std::string& line : optimumReport(result))
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

// The grid quantities there, as the view adds them to an optimum's report.
QString figuresThere(const OptimumResult& result) {
    QStringList parts;
    for (std::size_t q = kDesignPointFigures.size(); q < kSensitivityFigures.size(); ++q)
        parts << QString::fromUtf8(kSensitivityFigures[q].data()) + QStringLiteral(" = ") +
                     QString::fromStdString(formatSignificant(result.figures[q], 6, "."));
    return QStringLiteral("There: ") + parts.join(QStringLiteral(", "));
}

} // namespace

class OptimiseTest : public QObject {
    Q_OBJECT

private slots:
    void offeredWhileResultsStand() {
        TForm1 window;
        QVERIFY(showActive(window));
        auto* command = namedChild<QAction>(window, "Optimise");
        QVERIFY(!command->isEnabled());
        QVERIFY(window.TabSheet4->actions().contains(command));
        QVERIFY(namedChild<QToolButton>(window, "OptimiseButton")
                    ->toolTip()
                    .startsWith(QStringLiteral("Optimise: the free inputs")));
        clickCommand(window, window.Button1);
        QVERIFY(command->isEnabled());
    }

    void optimumIsTheLibrarysAndApplyWritesIt() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        OptimiseView& view = optimiseWith(window, QStringLiteral("F/mo >= 30\n"));
        const OptimumResult expected = libraryOptimum({"F/mo>=30"});
        QCOMPARE(expected.status, OptimumStatus::Found);
        QCOMPARE(namedChild<QLabel>(view, "OptimiseAnswer")->text(),
                 reportOf(expected) + QLatin1Char('\n') + figuresThere(expected));
        QCOMPARE(view.history()->values().size(), expected.history.size());
        // The plot counts what the report counts, those that break a limit marked.
        QCOMPARE(view.history()->values().size(), expected.evaluations);
        QCOMPARE(view.history()->keepsLimits(), expected.historyKeepsLimits);
        const auto breaking = std::count(expected.historyKeepsLimits.begin(),
                                         expected.historyKeepsLimits.end(), false);
        QVERIFY(breaking > 0);
        QCOMPARE(view.history()->caption(),
                 QStringLiteral("%1 evaluations, %2 of them breaking a limit (×)")
                     .arg(expected.evaluations)
                     .arg(breaking));
        auto* apply = namedChild<QPushButton>(view, "OptimiseApply");
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(window.ealpha->text(),
                 QString::fromStdString(formatRoundTrip(expected.inputs.front(), ".")));
        QVERIFY(!window.Button2->isEnabled());
    }

    // At Mach 0 with Pt13 of 14.8 psia S has no value at any bypass ratio: the view says so and
    // has nothing to apply.
    void noPointWithAValueHasNothingToApply() {
        Study study = defaultStudy(false);
        study.numbers.at("emo") = 0;
        study.numbers.at("lpt13") = 14.8;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mach0.orvan"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(writeStudy(study)));
        file.close();
        TForm1 window;
        QVERIFY(showActive(window));
        window.studyFiles->openStudyFile(path);
        clickCommand(window, window.Button1);
        OptimiseView& view = optimiseWith(window, QString());
        OptimumRequest request{
            parseFigureObjective("min S"), {{"ealpha", defaultInputRange(study, "ealpha")}}, {}};
        const OptimumResult expected = optimise(study, request);
        QCOMPARE(expected.status, OptimumStatus::NoValue);
        QCOMPARE(namedChild<QLabel>(view, "OptimiseAnswer")->text(), reportOf(expected));
        QVERIFY(!namedChild<QPushButton>(view, "OptimiseApply")->isEnabled());
        QCOMPARE(view.history()->values().size(), expected.evaluations);
    }

    // The bounds of a free input the wrong way round are refused, as the library refuses them.
    void boundsTheWrongWayRoundAreRefused() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "Optimise")->trigger();
        OptimiseView& view = *window.optimum->view();
        namedChild<QLineEdit>(view, "OptimiseLow1")->setText(QStringLiteral("2"));
        namedChild<QLineEdit>(view, "OptimiseHigh1")->setText(QStringLiteral("1"));
        optimiseWith(window, QStringLiteral("F/mo >= 30"));
        QCOMPARE(namedChild<QLabel>(view, "OptimiseAnswer")->text(),
                 QStringLiteral("the range of 'ealpha' runs from 2 to 1: its low end must lie "
                                "below its high end"));
        QVERIFY(!namedChild<QPushButton>(view, "OptimiseApply")->isEnabled());
    }

    // The value applied shows from its first digit in the narrow edit, and the Result page says
    // its tables are of the study before until Show Result shows the study applied.
    void applyShowsTheValueFromItsStartAndMarksTheResults() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        const QLabel* mark = namedChild<QLabel>(window, "earlierStudyMark");
        const auto marked = [&] { return mark->isVisibleTo(window.TabSheet4); };
        QVERIFY(!marked());
        OptimiseView& view = optimiseWith(window, QStringLiteral("F/mo <= 35"));
        QTest::mouseClick(namedChild<QPushButton>(view, "OptimiseApply"), Qt::LeftButton);

        QVERIFY(window.ealpha->text().size() > 10);
        QCOMPARE(window.ealpha->cursorPosition(), 0);
        QVERIFY(marked());
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QVERIFY(!marked());
    }

    // Pt13 as the free input: its value applied leaves the measured engine's name, as in the
    // Engine data dialog.
    void applyToAStationNamesTheEngineAsTheDialogDoes() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "Optimise")->trigger();
        OptimiseView& view = *window.optimum->view();
        namedChild<QComboBox>(view, "OptimiseFree1")
            ->setCurrentText(QString::fromStdString(captionedKey("lpt13")));
        QTest::mouseClick(namedChild<QPushButton>(view, "OptimiseRun"), Qt::LeftButton);
        auto* apply = namedChild<QPushButton>(view, "OptimiseApply");
        QVERIFY2(apply->isEnabled(),
                 qPrintable(namedChild<QLabel>(view, "OptimiseAnswer")->text()));
        QTest::mouseClick(apply, Qt::LeftButton);

        QVERIFY(window.lpt13->text() != QStringLiteral("28"));
        QCOMPARE(namedChild<QLabel>(window, "EngineName")->text(),
                 QStringLiteral("Engine: Edited engine"));
        QCOMPARE(window.engineData->shownEngine().name, std::string("Edited engine"));
    }

    void infeasibleOrUnreadLimitsHaveNothingToApply() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        OptimiseView& view = optimiseWith(window, QStringLiteral("F/mo>=35\nS>=0.9"));
        const OptimumResult expected = libraryOptimum({"F/mo>=35", "S>=0.9"});
        QCOMPARE(expected.status, OptimumStatus::Infeasible);
        QCOMPARE(namedChild<QLabel>(view, "OptimiseAnswer")->text(), reportOf(expected));
        QVERIFY(!namedChild<QPushButton>(view, "OptimiseApply")->isEnabled());
        optimiseWith(window, QStringLiteral("F/mo => 30"));
        QVERIFY(namedChild<QLabel>(view, "OptimiseAnswer")
                    ->text()
                    .startsWith(QStringLiteral("'F/mo => 30' is no limit")));
        QVERIFY(!namedChild<QPushButton>(view, "OptimiseApply")->isEnabled());
    }
};

ORVAN_UI_TEST_MAIN(OptimiseTest)
#include "OptimiseTest.moc"
