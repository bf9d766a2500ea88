// The checks that run when the user leaves an edit: replacement texts, the warning for a range
// end above its bound, the step that keeps a range within 100 points, and the error for a row
// that holds no number.

#include "inputs/InputChecks.h"
#include "InputWindowDriver.h"
#include "engine/EngineError.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QMap>

#include <limits>

Q_DECLARE_METATYPE(Leave)

namespace {

const QString kNotARealValue = QStringLiteral("This is not a real value! Normaly < 1");

QLineEdit* edit(TForm1& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

using Texts = QMap<QString, QString>;

} // namespace

class InputChecksTest : public QObject {
    Q_OBJECT

private slots:
    void singleValues_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("expected");

        auto row = [](const char* name, const char* edit, const char* typed, const char* expected,
                      Leave leave = Leave::Tab, bool metric = false) {
            QTest::newRow(name) << edit << metric << typed << leave << expected;
        };
        row("alpha at its upper bound", "ealpha", "2.1", "2.1");
        row("alpha at its lower bound", "ealpha", "0.3", "0.3");
        row("alpha above", "ealpha", "2.11", "1.1");
        row("alpha below", "ealpha", "0.29", "1.1", Leave::Click);
        row("alpha letters", "ealpha", "abc", "1.1", Leave::Backtab);
        row("Mach within", "emo", "0.5", "0.5", Leave::Click);
        row("Mach zero", "emo", "0", "0");
        row("Mach one", "emo", "1", "1");
        row("Mach above", "emo", "1.0001", "0.8");
        row("Mach empty", "emo", "", "0.8");
        row("Mach with blanks and exponent", "emo", " 5e-1 ", " 5e-1 ");
        row("Mach with a decimal comma", "emo", "0,5", "0.8");
        row("Pdmax above gets its own replacement", "epd", "1.2", "0.96");
        row("Pn below gets its own replacement", "epn", "-0.1", "0.97", Leave::Click);
        row("Pn within", "epn", "0.95", "0.95");
        row("Pfn above", "epfn", "1.01", "0.99", Leave::Backtab);
        row("Etta M above", "eettam", "2", "0.99", Leave::Click);
        row("Etta M at one", "eettam", "1", "1");
        row("Etta B below", "eettab", "-0.5", "0.99");
        row("Etta B letters", "eettab", "x", "0.99");
        row("altitude zero", "eto", "0", "0");
        row("altitude 180 kft", "eto", "180", "180");
        row("altitude above 180 kft", "eto", "180.5", "30");
        row("altitude below zero", "eto", "-1", "30", Leave::Click);
        row("altitude letters", "eto", "high", "30");
        row("altitude 55 km", "eto", "55", "55", Leave::Tab, true);
        row("altitude above 55 km", "eto", "56", "30", Leave::Tab, true);
        row("altitude 100 kft", "eto", "100", "100");
    }

    void singleValues() {
        QFETCH(QString, editName);
        QFETCH(bool, metric);
        QFETCH(QString, typed);
        QFETCH(Leave, leave);
        QFETCH(QString, expected);
        TForm1 window;
        QVERIFY(showActive(window));
        if (metric)
            clickCommand(window, window.units);
        QCOMPARE(window.units->isChecked(), metric);
        ModalAnswerer answerer;

        typeInto(window, edit(window, editName), typed);
        QCOMPARE(edit(window, editName)->text(), typed);
        leaveEdit(window, edit(window, editName), leave);

        QCOMPARE(edit(window, editName)->text(), expected);
        QCOMPARE(answerer.texts, QStringList());
    }

    // Nothing is checked while the user types, nor when the window loses the focus.
    void checkWaitsForTheEditToBeLeft() {
        TForm1 window;
        QVERIFY(showActive(window));
        typeInto(window, window.ealpha, QStringLiteral("7"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(window.ealpha->text(), QStringLiteral("7"));
    }

    void rangeStartsAndEnds_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Texts>("rowTexts");
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warned");

        const Texts none;
        QTest::newRow("Mach end above its bound warns and stays") << "Mo" << none << "eloop2max"
                                                                  << "1.5"
                                                                  << "1.5" << true;
        QTest::newRow("Mach end below zero") << "Mo" << none << "eloop2max"
                                             << "-1"
                                             << "1" << false;
        QTest::newRow("Mach end at its bound") << "Mo" << none << "eloop2max"
                                               << "1"
                                               << "1" << false;
        QTest::newRow("Mach end below the start")
            << "Mo" << Texts{{"eloop2min", "0.5"}} << "eloop2max"
            << "0.4"
            << "1" << false;
        QTest::newRow("Mach end equal to the start")
            << "Mo" << Texts{{"eloop2min", "0.5"}} << "eloop2max"
            << "0.5"
            << "0.5" << false;
        QTest::newRow("Mach end letters") << "Mo" << none << "eloop2max"
                                          << "x"
                                          << "1" << false;
        QTest::newRow("Mach end above its bound, start no number")
            << "Mo" << Texts{{"eloop2min", "x"}} << "eloop2max"
            << "5"
            << "1" << false;
        QTest::newRow("bypass-ratio end above 2.1 warns with the same text")
            << "Mo" << none << "eloop1max"
            << "2.2"
            << "2.2" << true;
        QTest::newRow("bypass-ratio end at 2.1") << "Mo" << Texts{{"eloop1max", "1"}} << "eloop1max"
                                                 << "2.1"
                                                 << "2.1" << false;
        QTest::newRow("bypass-ratio end below 0.3")
            << "Mo" << Texts{{"eloop1min", "0.2"}} << "eloop1max"
            << "0.25"
            << "2.1" << false;
        QTest::newRow("Alpha: upper row end holds Mach numbers") << "Alpha" << none << "eloop1max"
                                                                 << "1.2"
                                                                 << "1.2" << true;
        QTest::newRow("Alpha: lower row end holds bypass ratios") << "Alpha" << none << "eloop2max"
                                                                  << "-1"
                                                                  << "2.1" << false;
        QTest::newRow("Both: lower row end holds Mach numbers") << "Both" << none << "eloop2max"
                                                                << "1.01"
                                                                << "1.01" << true;
        QTest::newRow("start above the end, bypass ratios")
            << "Mo" << Texts{{"eloop1max", "2.1"}} << "eloop1min"
            << "2.5"
            << "0.3" << false;
        QTest::newRow("start above the end, Mach numbers in Alpha")
            << "Alpha" << Texts{{"eloop1max", "2.1"}} << "eloop1min"
            << "2.5"
            << "0" << false;
        QTest::newRow("start above the Mach bound, end above it too")
            << "Mo" << Texts{{"eloop2max", "3"}} << "eloop2min"
            << "2"
            << "0" << false;
        QTest::newRow("start at the bypass-ratio bound") << "Mo" << none << "eloop1min"
                                                         << "0.3"
                                                         << "0.3" << false;
        QTest::newRow("start below the bypass-ratio bound") << "Both" << none << "eloop1min"
                                                            << "0.29"
                                                            << "0.3" << false;
        QTest::newRow("start below zero, Mach") << "Mo" << none << "eloop2min"
                                                << "-0.1"
                                                << "0" << false;
        QTest::newRow("start equal to the end")
            << "Mo" << Texts{{"eloop2max", "0.6"}} << "eloop2min"
            << "0.6"
            << "0.6" << false;
        QTest::newRow("start letters") << "Mo" << none << "eloop1min"
                                       << "a"
                                       << "0.3" << false;
        QTest::newRow("start fine but the end is no number")
            << "Mo" << Texts{{"eloop1max", "x"}} << "eloop1min"
            << "1"
            << "0.3" << false;
        QTest::newRow("mode typed in lower case counts as Alpha") << "mo" << none << "eloop1min"
                                                                  << "-1"
                                                                  << "0" << false;
    }

    void rangeStartsAndEnds() {
        QFETCH(QString, mode);
        QFETCH(Texts, rowTexts);
        QFETCH(QString, editName);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, warned);
        TForm1 window;
        QVERIFY(showActive(window));
        typeStudyMode(window, mode);
        QCOMPARE(window.cmbCond->currentText(), mode);
        for (auto [name, text] : rowTexts.asKeyValueRange())
            edit(window, name)->setText(text);
        ModalAnswerer answerer;

        typeAndLeave(window, edit(window, editName), typed);

        QCOMPARE(edit(window, editName)->text(), expected);
        QCOMPARE(answerer.texts, warned ? QStringList{kNotARealValue} : QStringList());
    }

    void warningIsAPlainMessageBox() {
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        typeAndLeave(window, window.eloop2max, QStringLiteral("1.5"), Leave::Click);
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Orvan Analysis")});
        QCOMPARE(answerer.texts, QStringList{kNotARealValue});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    }

    // Clicking Calculate leaves the edit first: the check and its warning come before the command,
    // which then works with the value that stayed.
    void checkRunsBeforeTheClickedCommand() {
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        typeInto(window, window.eloop2max, QStringLiteral("1.5"));
        clickCommand(window, window.Button1);
        QCOMPARE(answerer.texts, QStringList{kNotARealValue});
        QCOMPARE(window.state().momax, 1.5);
        QCOMPARE(window.state().loop2count, 31.0);
        QVERIFY(window.Button4->isEnabled());

        typeInto(window, window.emo, QStringLiteral("3"));
        clickCommand(window, window.Button1);
        QCOMPARE(window.emo->text(), QStringLiteral("0.8"));
        QCOMPARE(window.state().mo, 0.8);
    }

    void steps_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("stepName");
        QTest::addColumn<Texts>("rowTexts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        const QString upper = QStringLiteral("eloop1step");
        const QString lower = QStringLiteral("eloop2step");
        auto row = [](const char* min, const char* max, int rowNumber) {
            return rowNumber == 1 ? Texts{{"eloop1min", min}, {"eloop1max", max}}
                                  : Texts{{"eloop2min", min}, {"eloop2max", max}};
        };
        QTest::newRow("default upper step") << "Mo" << upper << Texts{} << "0.2"
                                            << "0.2";
        QTest::newRow("140 intervals") << "Mo" << upper << Texts{} << "0.01"
                                       << "0.0141414141414141";
        QTest::newRow("upper limit is the whole part of the range")
            << "Mo" << upper << row("0.7", "1.5", 1) << "0.2"
            << "0.00808080808080808";
        QTest::newRow("lower limit is the range itself")
            << "Mo" << lower << row("0.2", "1", 2) << "0.2"
            << "0.2";
        QTest::newRow("lower step equal to the range")
            << "Mo" << lower << row("0.2", "1", 2) << "0.8"
            << "0.8";
        QTest::newRow("lower step above the range") << "Mo" << lower << row("0.2", "1", 2) << "0.81"
                                                    << "0.00808080808080808";
        QTest::newRow("upper step equal to its whole range")
            << "Mo" << upper << row("0.5", "2.5", 1) << "2"
            << "2";
        QTest::newRow("zero step") << "Mo" << lower << Texts{} << "0"
                                   << "0.0101010101010101";
        QTest::newRow("negative step") << "Mo" << lower << Texts{} << "-0.05"
                                       << "0.0101010101010101";
        QTest::newRow("step letters") << "Mo" << lower << Texts{} << "q"
                                      << "0.0101010101010101";
        QTest::newRow("empty step") << "Mo" << lower << Texts{} << ""
                                    << "0.0101010101010101";
        QTest::newRow("100 intervals") << "Mo" << lower << Texts{} << "0.01"
                                       << "0.0101010101010101";
        QTest::newRow("99 intervals") << "Mo" << lower << row("0", "0.99", 2) << "0.01"
                                      << "0.01";
        QTest::newRow("the written fallback passes")
            << "Mo" << lower << Texts{} << "0.0101010101010101"
            << "0.0101010101010101";
        QTest::newRow("tiny step, huge quotient") << "Mo" << lower << Texts{} << "1e-300"
                                                  << "0.0101010101010101";
        QTest::newRow("denormal step, infinite quotient") << "Mo" << lower << Texts{} << "1e-320"
                                                          << "0.0101010101010101";
        QTest::newRow("start equal to the end") << "Mo" << upper << row("1", "1", 1) << "0.1"
                                                << "0";
        QTest::newRow("Alpha: Mach range on the upper row") << "Alpha" << upper << Texts{} << "0.2"
                                                            << "0.2";
        QTest::newRow("Alpha: bypass ratios on the lower row")
            << "Alpha" << lower << Texts{} << "0.01"
            << "0.0141414141414141";
    }

    void steps() {
        QFETCH(QString, mode);
        QFETCH(QString, stepName);
        QFETCH(Texts, rowTexts);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TForm1 window;
        QVERIFY(showActive(window));
        pickStudyMode(window, mode);
        for (auto [name, text] : rowTexts.asKeyValueRange())
            edit(window, name)->setText(text);
        ModalAnswerer answerer;

        typeAndLeave(window, edit(window, stepName), typed);

        QCOMPARE(edit(window, stepName)->text(), expected);
        QCOMPARE(answerer.texts, QStringList());
    }

    void stepOfARowThatHoldsNoNumber_data() {
        QTest::addColumn<QString>("stepName");
        QTest::addColumn<QString>("badEdit");
        QTest::addColumn<QString>("badText");

        QTest::newRow("upper start") << "eloop1step"
                                     << "eloop1min"
                                     << "a";
        QTest::newRow("upper end") << "eloop1step"
                                   << "eloop1max"
                                   << "2,1";
        QTest::newRow("lower end, empty") << "eloop2step"
                                          << "eloop2max"
                                          << "";
    }

    void stepOfARowThatHoldsNoNumber() {
        QFETCH(QString, stepName);
        QFETCH(QString, badEdit);
        QFETCH(QString, badText);
        TForm1 window;
        QVERIFY(showActive(window));
        edit(window, badEdit)->setText(badText);
        ModalAnswerer answerer;

        typeAndLeave(window, edit(window, stepName), QStringLiteral("5"));

        QCOMPARE(edit(window, stepName)->text(), QStringLiteral("5"));
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Orvan Analysis")});
        QCOMPARE(answerer.texts,
                 QStringList{"'" + badText + "' is not a valid floating point value."});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    }

    // Rules the window cannot reach through its other checks.
    void stepOfARangeBeyondDoublesIsAnOverflow() {
        try {
            checkRangeStep("-1e308", "1e308", "1", ".", RangeRow::Lower);
            QFAIL("a range beyond the doubles was taken");
        } catch (const EngineError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Floating point overflow"));
        }
    }

    void hugeRangeStepNeverOverflowsACount() {
        const auto step = checkRangeStep("0", "1e308", "1e-10", ".", RangeRow::Upper);
        QVERIFY(step.has_value());
        QCOMPARE(*step, 1e308 / 99);
        QVERIFY(!checkRangeStep("0", "1e308", "1e307", ".", RangeRow::Upper).has_value());
    }
};

ORVAN_UI_TEST_MAIN(InputChecksTest)
#include "InputChecksTest.moc"
