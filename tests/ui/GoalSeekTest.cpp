// Goal seek in the window: offered with the results, it gives the library's answer for the study
// as calculated, Apply writes the value found into its input as if typed, and a target out of
// reach or that is no number is said so with nothing to apply.

#include "analysis/GoalSeek.h"
#include "ResultsWindowDriver.h"
#include "app/EngineDataCommands.h"
#include "app/GoalSeekCommands.h"
#include "engine/NumberText.h"
#include "present/GoalSeekView.h"
#include "study/NumberInputs.h"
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

GoalSeekResult libraryAnswer(const Study& study, const char* figure, double target,
                             std::optional<InputRange> range = std::nullopt) {
    return goalSeek(study, {{figureIndexOf(figure), target}, {"ealpha", range}});
}

// Types the range's ends into the view ("": as checked).
void typeRange(GoalSeekView& view, const QString& low, const QString& high) {
    namedChild<QLineEdit>(view, "GoalSeekLow")->setText(low);
    namedChild<QLineEdit>(view, "GoalSeekHigh")->setText(high);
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

    // F/mo = 35 is reached at a bypass ratio of 1.479: not from 1.5 to 2.1, but from 1 to what
    // the check accepts (2.1) when the high end is left empty; ends the wrong way round are
    // refused, as the library refuses them.
    void rangeEndsAsTypedOrAsChecked() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "GoalSeek")->trigger();
        GoalSeekView& view = *window.goalSeek->view();
        auto* answer = namedChild<QLabel>(view, "GoalSeekAnswer");
        auto* apply = namedChild<QPushButton>(view, "GoalSeekApply");
        const Study study = defaultStudy(false);
        const struct {
            QString low, high;
            InputRange range;
            GoalSeekStatus status;
        } cases[] = {
            {QStringLiteral("1.5"), QStringLiteral("2.1"), {1.5, 2.1}, GoalSeekStatus::NoSolution},
            {QStringLiteral("1"), QString(), {1, 2.1}, GoalSeekStatus::Found},
            {QString(), QString(), {0.3, 2.1}, GoalSeekStatus::Found},
        };
        for (const auto& c : cases) {
            typeRange(view, c.low, c.high);
            seek(window, QStringLiteral("F/mo"), QStringLiteral("35"));
            const GoalSeekResult expected = libraryAnswer(study, "F/mo", 35, c.range);
            QCOMPARE(expected.status, c.status);
            QCOMPARE(answer->text(), libraryReport(expected));
            QCOMPARE(apply->isEnabled(), c.status == GoalSeekStatus::Found);
        }
        typeRange(view, QStringLiteral("2"), QStringLiteral("1"));
        seek(window, QStringLiteral("F/mo"), QStringLiteral("35"));
        QCOMPARE(answer->text(), QStringLiteral("the range of 'ealpha' runs from 2 to 1: its low "
                                                "end must lie below its high end"));
        QVERIFY(!apply->isEnabled());
        typeRange(view, QStringLiteral("one"), QString());
        seek(window, QStringLiteral("F/mo"), QStringLiteral("35"));
        QVERIFY(answer->text().startsWith(QStringLiteral("The bound 'one' of ")));
        QVERIFY(!apply->isEnabled());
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
