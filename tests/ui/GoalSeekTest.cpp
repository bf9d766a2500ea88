// Goal seek in the window: offered with the results, it gives the library's answer for the study
// as calculated, Apply writes the value found into its input as if typed, and a target out of
// reach or that is no number is said so with nothing to apply.

#include "io/GoalSeek.h"
#include "ResultsWindowDriver.h"
#include "app/EngineDataCommands.h"
#include "app/GoalSeekCommands.h"
#include "engine/NumberText.h"
#include "io/NumberInputs.h"
#include "present/GoalSeekView.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Asks the view for `figure` = `target` by the bypass ratio, the input it offers first, or by
// the input of the key given.
GoalSeekView& seek(TForm1& window, const QString& figure, const QString& target,
                   std::string_view input = "ealpha") {
    GoalSeekView& view = *window.goalSeek->view();
    namedChild<QComboBox>(view, "GoalSeekFigure")->setCurrentText(figure);
    namedChild<QComboBox>(view, "GoalSeekInput")
        ->setCurrentText(QString::fromStdString(captionedKey(input)));
    namedChild<QLineEdit>(view, "GoalSeekTarget")->setText(target);
    QTest::mouseClick(namedChild<QPushButton>(view, "GoalSeekRun"), Qt::LeftButton);
    return view;
}

QString libraryReport(const GoalSeekResult& result) {
    QStringList lines;
    for (const std::string& line : goalSeekReport(result))
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

GoalSeekResult libraryAnswer(const Study& study, const char* figure, double target) {
    return goalSeek(study, {{figureIndexOf(figure), target}, {"ealpha", {}}});
}

} // namespace

class GoalSeekTest : public QObject {
    Q_OBJECT

private slots:
    void offeredWhileResultsStand() {
        TForm1 window;
        QVERIFY(showActive(window));
        auto* command = namedChild<QAction>(window, "GoalSeek");
        QVERIFY(!command->isEnabled());
        QVERIFY(window.TabSheet4->actions().contains(command));
        QVERIFY(namedChild<QToolButton>(window, "GoalSeekButton")
                    ->toolTip()
                    .startsWith(QStringLiteral("Goal seek: the value of an input")));
        clickCommand(window, window.Button1);
        QVERIFY(command->isEnabled());
    }

    // F/mo = 35 by the bypass ratio: the library's answer, applied as typed, calculates to it.
    void answerIsTheLibrarysAndApplyWritesTheValue() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "GoalSeek")->trigger();
        GoalSeekView& view = seek(window, QStringLiteral("F/mo"), QStringLiteral("35"));
        const GoalSeekResult expected = libraryAnswer(defaultStudy(false), "F/mo", 35);
        QCOMPARE(expected.status, GoalSeekStatus::Found);
        QCOMPARE(namedChild<QLabel>(view, "GoalSeekAnswer")->text(), libraryReport(expected));
        auto* apply = namedChild<QPushButton>(view, "GoalSeekApply");
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(window.ealpha->text(),
                 QString::fromStdString(formatRoundTrip(expected.solution->value, ".")));
        QVERIFY(!window.Button2->isEnabled()); // the results of the value before are withdrawn
        Study solved = defaultStudy(false);
        solved.numbers["ealpha"] = expected.solution->value;
        const double reached = figuresAtDesignPoint(solved)[figureIndexOf("F/mo")];
        QVERIFY(std::abs(reached - 35) <= 1e-10 * 35);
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
        namedChild<QAction>(window, "GoalSeek")->trigger();
        GoalSeekView& view = seek(window, QStringLiteral("F/mo"), QStringLiteral("35"));
        QTest::mouseClick(namedChild<QPushButton>(view, "GoalSeekApply"), Qt::LeftButton);

        QVERIFY(window.ealpha->text().size() > 10);
        QCOMPARE(window.ealpha->cursorPosition(), 0);
        QVERIFY(marked());
        clickCommand(window, window.Button1);
        QVERIFY(marked()); // the tables still show the study before
        clickCommand(window, window.Button2);
        QVERIFY(!marked());
    }

    // A station value applied leaves the measured engine's name, as in the Engine data dialog:
    // Pt13 for the fan's pressure ratio πf = Pt13 / Pt2 of 2 (29.4 psia).
    void applyToAStationNamesTheEngineAsTheDialogDoes() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "GoalSeek")->trigger();
        GoalSeekView& view = seek(window, QStringLiteral("πf"), QStringLiteral("2"), "lpt13");
        QVERIFY2(namedChild<QPushButton>(view, "GoalSeekApply")->isEnabled(),
                 qPrintable(namedChild<QLabel>(view, "GoalSeekAnswer")->text()));
        QTest::mouseClick(namedChild<QPushButton>(view, "GoalSeekApply"), Qt::LeftButton);

        QVERIFY(std::abs(window.lpt13->text().toDouble() - 29.4) < 1e-9);
        QCOMPARE(namedChild<QLabel>(window, "EngineName")->text(),
                 QStringLiteral("Engine: Edited engine"));
        QCOMPARE(window.engineData->shownEngine().name, std::string("Edited engine"));
        QVERIFY(!window.Button2->isEnabled());
    }

    void targetOutOfReachOrNoNumberHasNothingToApply() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "GoalSeek")->trigger();
        GoalSeekView& view = seek(window, QStringLiteral("F/mo"), QStringLiteral("40"));
        const GoalSeekResult expected = libraryAnswer(defaultStudy(false), "F/mo", 40);
        QCOMPARE(expected.status, GoalSeekStatus::NoSolution);
        QCOMPARE(namedChild<QLabel>(view, "GoalSeekAnswer")->text(), libraryReport(expected));
        QVERIFY(!namedChild<QPushButton>(view, "GoalSeekApply")->isEnabled());
        seek(window, QStringLiteral("F/mo"), QStringLiteral("forty"));
        QCOMPARE(namedChild<QLabel>(view, "GoalSeekAnswer")->text(),
                 QStringLiteral("The target 'forty' is not a number."));
        QVERIFY(!namedChild<QPushButton>(view, "GoalSeekApply")->isEnabled());
    }
};

ORVAN_UI_TEST_MAIN(GoalSeekTest)
#include "GoalSeekTest.moc"
