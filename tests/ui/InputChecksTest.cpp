// The checks that run when the user leaves an edit, in the window: each edit's check runs when it
// is left (by Tab, Backtab or a click), writes its replacement in the window's number form, warns
// in a plain message box, and shows the error box for a row that holds no number. The rules
// themselves are tested case by case on plain texts (tests/engine/InputChecksTest.cpp).

#include "InputWindowDriver.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QMap>

// Types out-of-range or unreadable values into a real TForm1 window and checks the text left in
// the edit together with the message boxes that appeared. Each test builds its own window, so
// nothing typed in one data row reaches the next. The functions ending in _data fill a table, and
// QTest runs the function of the same name once per row. A ModalAnswerer is set up before an edit
// is left, because the check, and with it a box, runs at that moment. Leave is declared a meta
// type so that it can be a table column.
Q_DECLARE_METATYPE(Leave)

namespace {

// Compared as a whole string with the box's text, spelling included, so it has to stay identical
// to what the window shows.
const QString kNotARealValue = QStringLiteral("This is not a real value! Normaly < 1");

// Looks the edit up by objectName among the window's children at any depth. It gives null when no
// QLineEdit has the name, and the callers use the result at once, so names in the tables must
// match exactly.
QLineEdit* edit(TForm1& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

using Texts = QMap<QString, QString>;

} // namespace

class InputChecksTest : public QObject {
    Q_OBJECT

private slots:
    // Rows for values outside the range of one edit. The text is replaced and no box appears,
    // unlike the range ends below, which warn.
    void singleValues_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("expected");

        // The arguments come in another order than the columns, so that the usual Tab and
        // non-metric case can be left out; the stream must still follow the addColumn order. QTest
        // turns the const char* values into QString.
        auto row = [](const char* name, const char* edit, const char* typed, const char* expected,
                      Leave leave = Leave::Tab, bool metric = false) {
            QTest::newRow(name) << edit << metric << typed << leave << expected;
        };
        row("alpha above", "ealpha", "2.11", "1.1");
        row("Mach above", "emo", "1.0001", "0.8");
        row("Pdmax above gets its own replacement", "epd", "1.2", "0.96");
        row("Pn below gets its own replacement", "epn", "-0.1", "0.97", Leave::Click);
        row("Pfn above", "epfn", "1.01", "0.99", Leave::Backtab);
        row("Etta M above", "eettam", "2", "0.99", Leave::Click);
        row("Etta B below", "eettab", "-0.5", "0.99");
        row("altitude above 180 kft", "eto", "180.5", "30");
        // 56 is below the 180 of the row above, so it is replaced only if the metric limit
        // applies. The replacement is the plain number 30 in both unit systems, not a converted
        // one.
        row("altitude above 55 km", "eto", "56", "30", Leave::Tab, true);
    }

    void singleValues() {
        QFETCH(QString, editName);
        QFETCH(bool, metric);
        QFETCH(QString, typed);
        QFETCH(Leave, leave);
        QFETCH(QString, expected);
        TForm1 window;
        QVERIFY(showActive(window));
        // The unit system is switched before the typing, so the number is entered in the unit the
        // row means.
        if (metric)
            clickCommand(window, window.units);
        // Also confirms, for the rows that do not click, that the window opens with the box
        // unchecked.
        QCOMPARE(window.units->isChecked(), metric);
        ModalAnswerer answerer;

        typeInto(window, edit(window, editName), typed);
        // Some replacements equal the text the window opens with, such as 0.8 for emo. Without
        // this check, keystrokes that never arrived would pass for a replacement.
        QCOMPARE(edit(window, editName)->text(), typed);
        leaveEdit(window, edit(window, editName), leave);

        QCOMPARE(edit(window, editName)->text(), expected);
        QCOMPARE(answerer.texts, QStringList());
    }

    // Nothing is checked while the user types, nor when the window loses the focus.
    void checkWaitsForTheEditToBeLeft() {
        TForm1 window;
        QVERIFY(showActive(window));
        // singleValues shows 2.11 being replaced by 1.1 in this edit, so 7 would be replaced too
        // if the check ran.
        typeInto(window, window.ealpha, QStringLiteral("7"));
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation arrives asynchronously; comparing the text before the other window is active
        // would prove nothing about losing the focus.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(window.ealpha->text(), QStringLiteral("7"));
    }

    // Two outcomes side by side: a range end above its bound keeps its text and warns, while a
    // start above the end or below zero is replaced without a box.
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
        QTest::newRow("bypass-ratio end above 2.1 warns with the same text")
            << "Mo" << none << "eloop1max"
            << "2.2"
            << "2.2" << true;
        // 1.2 would be under the 2.1 bound that this edit has in Mo mode. It warns here because
        // the Alpha mode puts Mach numbers on the upper row.
        QTest::newRow("Alpha: upper row end holds Mach numbers") << "Alpha" << none << "eloop1max"
                                                                 << "1.2"
                                                                 << "1.2" << true;
        // The row sets the end to 2.1 itself, so 2.5 is above it whatever the window opens with.
        QTest::newRow("start above the end, bypass ratios")
            << "Mo" << Texts{{"eloop1max", "2.1"}} << "eloop1min"
            << "2.5"
            << "0.3" << false;
        QTest::newRow("start below zero, Mach") << "Mo" << none << "eloop2min"
                                                << "-0.1"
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
        // The mode is typed here and picked from the list in steps(), so both ways of changing it
        // are exercised. It comes before the row texts because it decides which quantity a row
        // holds.
        typeStudyMode(window, mode);
        QCOMPARE(window.cmbCond->currentText(), mode);
        // setText moves no focus, so the exit checks of these edits do not run on the prepared
        // texts.
        for (auto [name, text] : rowTexts.asKeyValueRange())
            edit(window, name)->setText(text);
        ModalAnswerer answerer;

        typeAndLeave(window, edit(window, editName), typed);

        QCOMPARE(edit(window, editName)->text(), expected);
        QCOMPARE(answerer.texts, warned ? QStringList{kNotARealValue} : QStringList());
    }

    // The warning has no icon; the error box in stepOfARowThatHoldsNoNumber has the critical one.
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
        // The mouse press takes the focus from the edit, which runs its check, and the button's
        // command follows on release.
        clickCommand(window, window.Button1);
        QCOMPARE(answerer.texts, QStringList{kNotARealValue});
        QCOMPARE(window.state().momax, 1.5);
        // The lower row runs from 0 to 1.5 by 0.05: 30 steps, and 31 points with both ends
        // counted.
        QCOMPARE(window.state().loop2count, 31.0);
        QVERIFY(window.Button4->isEnabled());

        typeInto(window, window.emo, QStringLiteral("3"));
        clickCommand(window, window.Button1);
        QCOMPARE(window.emo->text(), QStringLiteral("0.8"));
        // The calculation took the replacement and not the 3 that was typed, so the check had
        // finished before the command read the edit.
        QCOMPARE(window.state().mo, 0.8);
    }

    // A step that is zero or too fine is replaced by the row's span divided by 99, written with 15
    // significant digits. The upper row spans 2.1 - 0.7 = 1.4, which 0.01 would cut into 140
    // intervals; 1.4 / 99 gives 0.0141414141414141. The lower row spans 1, and 1 / 99 gives
    // 0.0101010101010101.
    void steps_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("stepName");
        QTest::addColumn<Texts>("rowTexts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        const QString upper = QStringLiteral("eloop1step");
        const QString lower = QStringLiteral("eloop2step");
        QTest::newRow("140 intervals") << "Mo" << upper << Texts{} << "0.01"
                                       << "0.0141414141414141";
        QTest::newRow("zero step") << "Mo" << lower << Texts{} << "0"
                                   << "0.0101010101010101";
        // The result is 1.4 / 99 and not 1 / 99, so the lower row has taken over the bypass-ratio
        // span in this mode.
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
        // An empty edit counts as no number rather than as zero.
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
        // Set without focus, so the box comes from the step's check reading its row and not from a
        // check of this edit.
        edit(window, badEdit)->setText(badText);
        ModalAnswerer answerer;

        typeAndLeave(window, edit(window, stepName), QStringLiteral("5"));

        // With no usable span there is nothing to compute a replacement from, and the typed step
        // stays.
        QCOMPARE(edit(window, stepName)->text(), QStringLiteral("5"));
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Orvan Analysis")});
        QCOMPARE(answerer.texts,
                 QStringList{"'" + badText + "' is not a valid floating point value."});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    }
};

ORVAN_UI_TEST_MAIN(InputChecksTest)
#include "InputChecksTest.moc"
