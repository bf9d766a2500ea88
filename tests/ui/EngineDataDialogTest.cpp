// The engine data dialog as a user drives it, without the main window: values typed into the
// station table and taken back to the bit, their uncertainties shown, set and returned to their
// defaults, the refusals that keep the dialog open, warnings that take a second OK, the measured
// engine restored, spreadsheet text pasted and copied, and the modal edit() ended each way. The
// whole test runs again in a process whose locale writes a decimal comma.

#include "inputs/EngineDataDialog.h"
#include "engine/EngineName.h"
#include "engine/NumberText.h"
#include "support/DecimalCommaRun.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"
#include "widgets/LocaleText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <charconv>
#include <cmath>
#include <map>

namespace {

// Set for the child process that runs every test with a decimal comma.
constexpr char kDecimalCommaRun[] = "ORVAN_TEST_DECIMAL_COMMA";

using StationChanges = std::map<std::string, double>;

// The key must be one of kStations, since only a match ends the loop. The index found serves
// twice: as the position in EngineData::values and as the row in the dialog's table.
std::size_t stationIndex(const std::string& key) {
    std::size_t index = 0;
    while (kStations[index].key != key)
        ++index;
    return index;
}

// Starts from a default EngineData, which holds the measured engine's values, so only the stations
// named in the changes differ from it. Empty changes give the measured values under the given
// name.
EngineData engineWith(const std::string& name, const StationChanges& changes) {
    EngineData engine;
    engine.name = name;
    for (const auto& [key, value] : changes)
        engine.values[stationIndex(key)] = value;
    return engine;
}

// Each value as the shortest text that reads back to the same double: equal lists mean equal
// bits, and a failure shows the values that differ.
QStringList exactTexts(const StationValues& values) {
    // QCOMPARE on two doubles allows a small relative difference, and == takes -0.0 for 0.0. As
    // texts the two zeros differ ("-0" and "0"), and so do neighbouring doubles.
    QStringList texts;
    for (double value : values) {
        char text[32];
        // to_chars writes no terminating zero, so the length comes from the end pointer it
        // returns. The shortest form of a double needs at most 24 characters, so the 32 are
        // enough.
        texts << QString::fromLatin1(text,
                                     std::to_chars(text, text + sizeof text, value).ptr - text);
    }
    return texts;
}

// The same engine: the same name and values with the same bits.
void compareEngines(const EngineData& actual, const EngineData& expected) {
    // A failed QCOMPARE returns from this helper only: the values are then not compared, and the
    // calling test goes on with its next line although it already counts as failed.
    QCOMPARE(QString::fromStdString(actual.name), QString::fromStdString(expected.name));
    QCOMPARE(exactTexts(actual.values), exactTexts(expected.values));
}

// What the Value column should hold for these values: every digit needed to read the same double
// back, with the decimal separator of the run, so a point in one process and a comma in the other.
QStringList shownTexts(const StationValues& values) {
    QStringList texts;
    for (double value : values)
        texts << QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
    return texts;
}

// A number text written with a decimal point, in the user's form.
QString local(const QString& text) {
    // The temporary byte array lives until the call returns, so the pointer into it stays valid.
    // An empty QString arrives as an empty C string, which lets a test row use QString() for a
    // cleared cell.
    return localNumber(text.toLatin1().constData());
}

// The widgets are found by object name, so these names must match the ones the dialog gives them.
// Without a match findChild returns null, and the callers use the result without a check.
QTableWidget* stationTable(const QDialog& dialog) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("engineStations"));
}

QLineEdit* nameEdit(const QDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("engineName"));
}

// Picks the button by its standard role, not by its label or its place in the row, so the tests do
// not depend on how a platform orders OK and Cancel.
QPushButton* dialogButton(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

QPushButton* restoreButton(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("restoreMeasuredEngine"));
}

// Finds a column by its heading, so that the tests hold if columns change places. The heading must
// be in the table, since only a match ends the loop.
int columnHeaded(const QTableWidget& table, const QString& header) {
    int column = 0;
    while (table.horizontalHeaderItem(column)->text() != header)
        ++column;
    return column;
}

int valueColumn(const QTableWidget& table) {
    return columnHeaded(table, QStringLiteral("Value"));
}

int uncertaintyColumn(const QTableWidget& table) {
    return columnHeaded(table, QStringLiteral("±"));
}

// The texts come in row order, which is the order of kStations, so a list from here can be
// compared with shownTexts() and indexed with stationIndex().
QStringList shownColumn(const QDialog& dialog, int column) {
    const QTableWidget& table = *stationTable(dialog);
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.item(row, column)->text();
    return texts;
}

QStringList shownValues(const QDialog& dialog) {
    return shownColumn(dialog, valueColumn(*stationTable(dialog)));
}

QStringList shownUncertainties(const QDialog& dialog) {
    return shownColumn(dialog, uncertaintyColumn(*stationTable(dialog)));
}

// Relies on the table having one row for each station in the order of kStations. The pointer is
// the table's own item, so it can be read again after an edit to see the new text.
QTableWidgetItem* uncertaintyCell(const QDialog& dialog, const std::string& key) {
    const QTableWidget& table = *stationTable(dialog);
    return table.item(int(stationIndex(key)), uncertaintyColumn(table));
}

// The ± column as the dialog should show it: the uncertainty set, else the default of the value
// shown, ±0.5 % of a pressure and ±2 F (io/Uncertainties.h), to four digits.
QStringList expectedUncertainties(const StationValues& values, const StationUncertainties& set) {
    // Indexes the values and kStations together, so both must have the same order.
    QStringList texts;
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const auto found = set.find(kStations[i].key);
        const bool pressure = kStations[i].quantity == StationQuantity::Pressure;
        // A set uncertainty is shown with all its digits, a default rounded to four. A pressure of
        // 233 psia without one set gives 0.005 * 233 = 1.165; a temperature gives 2 whatever its
        // value.
        texts << (found != set.end()
                      ? QString::fromStdString(formatRoundTrip(found->second, decimalSeparator()))
                      : QString::fromStdString(formatSignificant(pressure ? 0.005 * values[i] : 2.0,
                                                                 4, decimalSeparator())));
    }
    return texts;
}

// Replaces the text of the edit that has the focus, as typing over a selection does.
void typeOver(const QString& text) {
    // The edit must already have the focus: a click on the name or F2 in a cell comes first. The
    // check fails the test here if no editor opened, instead of sending the keys to some other
    // widget.
    QWidget* edit = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(edit));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty text: keyClicks() then sends nothing, and without Backspace the old text
    // would stay selected but unchanged.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Enter in a cell's editor, and the events that follow: the table takes the text once the
// key has been handled.
void commitCellEdit() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Clicks a cell and edits it from the keyboard (F2, the text, Enter).
void typeIntoCell(QTableWidget* table, QTableWidgetItem* cell, const QString& text) {
    // visualItemRect() is in viewport coordinates, so a cell scrolled out of view would have its
    // centre outside the viewport and the click would miss it. Scrolling has to come before the
    // click.
    table->scrollToItem(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(cell).center());
    // The click makes the cell current, and F2 opens its editor. The editor takes the focus, which
    // is where typeOver() and commitCellEdit() look for it.
    QTest::keyClick(table, Qt::Key_F2);
    typeOver(text);
    commitCellEdit();
}

// The text is typed as given. Callers with a fraction pass it through local() first; whole numbers
// such as "240" read the same with either separator.
void typeIntoStation(QDialog& dialog, const std::string& key, const QString& text) {
    QTableWidget* table = stationTable(dialog);
    typeIntoCell(table, table->item(int(stationIndex(key)), valueColumn(*table)), text);
}

void typeIntoUncertainty(QDialog& dialog, const std::string& key, const QString& text) {
    typeIntoCell(stationTable(dialog), uncertaintyCell(dialog, key), text);
}

// The click moves the focus to the name edit, which typeOver() needs because it types into
// whatever has the focus.
void typeName(QDialog& dialog, const QString& name) {
    QTest::mouseClick(nameEdit(dialog), Qt::LeftButton);
    typeOver(name);
}

void clickOk(QDialog& dialog) {
    QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

// Clicking the first cell gives the table the focus without opening an editor, so the keys reach
// the table itself. The StandardKey stands for the platform's own shortcut. One clicked cell is
// enough for a copy too: the tests expect the whole table on the clipboard.
void pressInTable(QDialog& dialog, QKeySequence::StandardKey command) {
    QTableWidget* table = stationTable(dialog);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 0)).center());
    QTest::keySequence(table, QKeySequence(command));
}

// What a user does in a dialog that is open, in this order: "OK", "Cancel", "Escape", or a
// station key with the text typed into its value ("lpt3=240") or, after "±", its uncertainty
// ("±lpt3=1.5").
void act(EngineDataDialog& dialog, const QString& step) {
    // The fixed words are tried first, then the sign, and anything else is taken as a station
    // step, so its key must be in kStations. "±lpt3=1.5" splits at "=" into "±lpt3" and "1.5";
    // mid(1) drops the sign and leaves "lpt3". The number is written with a point in the step and
    // turned into the user's form by local().
    if (step == QStringLiteral("OK"))
        clickOk(dialog);
    else if (step == QStringLiteral("Cancel"))
        QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (step == QStringLiteral("Escape"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (step.startsWith(QStringLiteral("±")))
        typeIntoUncertainty(dialog, step.section(QLatin1Char('='), 0, 0).mid(1).toStdString(),
                            local(step.section(QLatin1Char('='), 1)));
    else
        typeIntoStation(dialog, step.section(QLatin1Char('='), 0, 0).toStdString(),
                        local(step.section(QLatin1Char('='), 1)));
}

// What the steps in a modal dialog met: its message after each step, and whether they left it
// open.
struct ModalRecord {
    // One entry for each step carried out. If the dialog closes before the last step, the list is
    // shorter than the steps, and a test sees that by comparing the two sizes.
    QStringList messages;
    // Also true when the dialog could not be made active, because then no step was taken and
    // nothing closed it.
    bool leftOpen = false;
};

// Acts in the modal dialog once it is open and active. A dialog the steps leave open is
// cancelled, so that a fault fails the test instead of stopping it.
void answerModalDialog(const QStringList& steps, ModalRecord& record) {
    // Must be called before edit(), which blocks until the dialog ends: the timer fires from the
    // dialog's own event loop. The lambda holds references, so the steps and the record must be
    // named variables that live until edit() has returned, not temporaries.
    QTimer::singleShot(0, [&steps, &record] {
        auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
        // Keyboard steps go to the focus widget, which exists only in an active window. If
        // activation fails, no step is taken and the dialog is reported as left open.
        if (activate(*dialog))
            for (const QString& step : steps) {
                // A step after the dialog has closed would act on hidden widgets. Stopping here
                // leaves the list of messages short instead.
                if (!dialog->isVisible())
                    break;
                act(*dialog, step);
                // Read even after a step that closed the dialog: it is hidden then but still
                // there, since edit() cannot return while this lambda runs inside its event loop.
                record.messages << dialog->message();
            }
        // Recorded before reject(), which hides the dialog and would make it look closed by the
        // steps.
        record.leftOpen = dialog->isVisible();
        if (record.leftOpen)
            dialog->reject();
    });
}

} // namespace

// Lets QTest::addColumn() and QFETCH carry these maps in a QVariant. The macro takes one argument,
// so a map type with a comma between its template arguments needs an alias. The two aliases must
// name different types, since declaring one type twice does not compile. Both declarations have to
// stand outside the unnamed namespace because they specialise a global Qt template.
Q_DECLARE_METATYPE(StationChanges)
Q_DECLARE_METATYPE(StationUncertainties)

class EngineDataDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and runs none of them if it fails. In the child
    // process it proves that the locale took effect; without it the child could repeat the run
    // with a decimal point and still pass.
    void initTestCase() {
        if (qEnvironmentVariableIsSet(kDecimalCommaRun))
            QCOMPARE(decimalSeparator(), std::string(","));
    }

    // The same executable, started with a German locale, runs every test with a decimal comma.
    void everyTestWithADecimalComma() {
        // The child must not run this test, or each process would start another one.
        if (qEnvironmentVariableIsSet(kDecimalCommaRun))
            QSKIP("this is the run with a decimal comma");
        QString output;
        runWithDecimalComma(kDecimalCommaRun, {}, output);
        // Qt Test prints this line as the class begins, so finding it shows that the child got as
        // far as running these tests and did not merely start and end.
        QVERIFY(output.contains(QStringLiteral("Start testing of EngineDataDialogTest")));
    }

    // An empty "typed" means that the table is left alone; "expected" is then the value the engine
    // already had at "key".
    void valuesAreShownAndTakenBackExactly_data() {
        QTest::addColumn<StationChanges>("given");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed"); // with a decimal point, typed in the user's form
        QTest::addColumn<double>("expected");

        // Values that need 17 digits, and one next to a short decimal, are shown so that leaving
        // them alone gives back the very same double.
        const StationChanges awkward{{"lpt2", 14.7 + 1e-14},
                                     {"ltt4", std::nextafter(1720.0, 2000.0)},
                                     {"lpt3", std::nextafter(233.0, 0.0)},
                                     {"ltt13", -0.0}};
        // The value is the double just below 233. A display rounded to fewer digits would show 233
        // and give back another double.
        QTest::newRow("left alone") << awkward << "lpt3" << QString() << std::nextafter(233.0, 0.0);
        // Only Pt2.5 is typed over, so the awkward values of the other stations must come back to
        // the bit as well.
        QTest::newRow("decimal typed") << awkward << "lpt25"
                                       << "60.123456789012345" << 60.123456789012345;
        // Blanks around the number are ignored and an exponent is accepted: "  8.9e2 " is read as
        // 890.
        QTest::newRow("blanks and exponent") << StationChanges{} << "ltt6a"
                                             << "  8.9e2 " << 890.0;
        QTest::newRow("negative temperature") << StationChanges{} << "ltt2"
                                              << "-40.5" << -40.5;
    }

    // Checks the way in, by the texts shown, and the way out, by engine() after OK. All stations
    // are compared each time, so an edit that disturbs a neighbouring row fails too.
    void valuesAreShownAndTakenBackExactly() {
        QFETCH(StationChanges, given);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        const EngineData engine = engineWith("Rig engine", given);
        EngineDataDialog dialog;
        dialog.setEngine(engine);
        QVERIFY(showActive(dialog));
        QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("Rig engine"));
        QCOMPARE(shownValues(dialog), shownTexts(engine.values));

        if (!typed.isEmpty())
            typeIntoStation(dialog, key.toStdString(), local(typed));
        // Enter in the cell's editor must end only the edit. If it also reached the dialog's
        // default button, the dialog would be closed by now.
        QVERIFY(dialog.isVisible());
        clickOk(dialog);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.message(), QString());
        // The engine set, with one station replaced: the name and the other values must be
        // unchanged.
        EngineData edited = engine;
        edited.values[stationIndex(key.toStdString())] = expected;
        compareEngines(dialog.engine(), edited);
    }

    // "typed" goes in without local(), since the message quotes it as it was typed. The one row
    // with a fraction that has to be read as a number converts it itself.
    void refusalKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("control"); // a station key or "name"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("no number") << "lpt3"
                                   << "abc"
                                   << "Pt3 must be a number, not 'abc'.";
        QTest::newRow("empty value") << "ltt6a" << QString() << "Tt6a must be a number, not ''.";
        QTest::newRow("zero pressure") << "lpt4"
                                       << "0"
                                       << "Pt4 must be above 0 psia, not 0.";
        // Pt2 is 14.7 in the measured engine, so typing 14.7 into Pt2.5 makes the pressure ratio 1
        // and its logarithm, on which the efficiency is built, 0.
        QTest::newRow("Pt2.5 equal to Pt2")
            << "lpt25" << local(QStringLiteral("14.7"))
            << "Pt2.5 must differ from Pt2: equal pressures give the low-pressure compressor no "
               "efficiency.";
        QTest::newRow("empty name") << "name" << QString() << "The engine needs a name.";
        // A name of blanks alone counts as empty and gets the same message.
        QTest::newRow("blank name") << "name"
                                    << "   "
                                    << "The engine needs a name.";
    }

    void refusalKeepsTheDialogOpen() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Pt3 differs from the measured engine's, so a dialog that fell back to the measured
        // values after a refusal would fail the last comparison.
        const EngineData engine = engineWith("Rig engine", {{"lpt3", 240}});
        EngineDataDialog dialog;
        dialog.setEngine(engine);
        QVERIFY(showActive(dialog));
        if (control == QStringLiteral("name"))
            typeName(dialog, typed);
        else
            typeIntoStation(dialog, control.toStdString(), typed);

        clickOk(dialog);
        clickOk(dialog); // a refusal stands however often OK is pressed

        QCOMPARE(dialog.message(), message);
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a QDialog has before it ends. Together with isVisible() it
        // shows that accept() was not called, not that the dialog was cancelled.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The table still shows the refused text, but engine() keeps giving the engine that was
        // set until an OK is accepted.
        compareEngines(dialog.engine(), engine);
    }

    // The expected messages carry four decimals: 1.16548 appears as 1.1655 and -0.243419 as
    // -0.2434.
    void warningsTakeASecondOk_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<StationChanges>("changes");
        QTest::addColumn<QString>("warning");

        // The metric rule makes the measured engine's turbine efficiency 1.16548.
        QTest::newRow("measured engine in metric units")
            << true << StationChanges{}
            << "The turbine's polytropic efficiency is 1.1655, above 1.";
        // ln(10 / 14.7) (0.4 / 1.4) / ln(813.69 / 517.69) = -0.243419.
        QTest::newRow("compressor that expands")
            << false << StationChanges{{"lpt25", 10}}
            << "The low-pressure compressor's polytropic efficiency is -0.2434, not above 0.";
    }

    // The first OK only shows the warning. The second, with the same data and so the same warning,
    // accepts the dialog and gives the engine back unchanged.
    void warningsTakeASecondOk() {
        QFETCH(bool, metric);
        QFETCH(StationChanges, changes);
        QFETCH(QString, warning);
        const EngineData engine = engineWith("Rig engine", changes);
        EngineDataDialog dialog;
        // Only the unit system is named; the other constants keep their defaults.
        dialog.setConstants({.metric = metric});
        dialog.setEngine(engine);
        QVERIFY(showActive(dialog));

        clickOk(dialog);
        // More text follows the warning after a blank. Only the beginning is compared, so the
        // wording of the rest is free.
        QVERIFY(dialog.message().startsWith(warning + QLatin1Char(' ')));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        compareEngines(dialog.engine(), engine);
    }

    // Data changed after a warning was shown are shown again when their warnings differ.
    void newWarningsAreShownBeforeTheyAreTaken() {
        // No engine is set, so the dialog starts with the measured one. In metric units that is
        // enough for the turbine warning at the first OK.
        EngineDataDialog dialog;
        dialog.setConstants({.metric = true});
        QVERIFY(showActive(dialog));
        clickOk(dialog);
        QVERIFY(dialog.message().startsWith(QStringLiteral("The turbine's")));
        typeIntoStation(dialog, "lpt25", QStringLiteral("10"));

        // Pt2.5 at 10 is now below Pt2 at 14.7, which adds the compressor's warning. An OK that
        // counted presses alone would accept here; this one has to show the new message and leave
        // the dialog open.
        clickOk(dialog);

        QVERIFY(dialog.message().startsWith(
            QStringLiteral("The low-pressure compressor's polytropic efficiency is ")));
        QVERIFY(dialog.isVisible());
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.engine().values[stationIndex("lpt25")], 10.0);
    }

    // Restoring changes only what the dialog shows. engine() gives the rig's data until OK, so
    // Cancel after a restore would still keep the user's engine.
    void restoreWaitsForOk() {
        const EngineData rig = engineWith("Rig engine", {{"lpt3", 240}, {"ltt13", 200.5}});
        // A default EngineData is the measured engine, both its name and its values.
        const EngineData measured;
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        QVERIFY(showActive(dialog));
        QVERIFY(!restoreButton(dialog)->toolTip().isEmpty());

        QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);

        QCOMPARE(nameEdit(dialog)->text(), QString::fromUtf8(kMeasuredEngineName.data()));
        QCOMPARE(shownValues(dialog), shownTexts(measured.values));
        // Compares with a literal as well: the check before it uses the same formatter on both
        // sides and would not notice if the measured values themselves changed.
        QCOMPARE(shownValues(dialog).first(), local(QStringLiteral("14.7")));
        compareEngines(dialog.engine(), rig);
        QVERIFY(dialog.isVisible());
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        compareEngines(dialog.engine(), measured);
    }

    // "pasted" lists only the stations the clipboard names. The others must keep the measured
    // values the dialog was given.
    void pasteFillsStations_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<StationChanges>("pasted");

        // A row may name its station by the label shown ("Tt4") or by the key ("lpt25"), in any
        // order. The fractions here keep their decimal point in the run with a comma too, so a
        // point must be understood in both.
        QTest::newRow("stations in any order") << "Tt4\t1700\nlpt25\t61.5\n"
                                               << StationChanges{{"ltt4", 1700}, {"lpt25", 61.5}};
        // The header row is skipped, the unit ignored, the carriage return dropped and the case of
        // the name disregarded: "tt6A" is Tt6a.
        QTest::newRow("header, units and CRLF")
            << "Station\tValue\tUnit\r\nPt3\t240\tpsia\r\ntt6A\t900.25\t°F\r\n"
            << StationChanges{{"lpt3", 240}, {"ltt6a", 900.25}};
        QTest::newRow("user's separator")
            << "Pt13\t" + local(QStringLiteral("28.125")) << StationChanges{{"lpt13", 28.125}};
        // A column without station names is assigned by position, so it must hold every station in
        // the order of kStations. Adding 0.5 makes each value differ from the one shown, and 17
        // digits bring each back to the same double.
        StationChanges column;
        QString columnText;
        for (const Station& station : kStations) {
            column[std::string(station.key)] = station.measured + 0.5;
            columnText += QString::number(station.measured + 0.5, 'g', 17) + QLatin1Char('\n');
        }
        QTest::newRow("one column in the dialog's order") << columnText << column;
    }

    void pasteFillsStations() {
        QFETCH(QString, clipboard);
        QFETCH(StationChanges, pasted);
        const EngineData rig = engineWith("Rig engine", {});
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        QVERIFY(showActive(dialog));
        QApplication::clipboard()->setText(clipboard);

        // The paste goes to the table with no cell being edited. pasteWhileACellIsEdited() covers
        // the other case.
        pressInTable(dialog, QKeySequence::Paste);

        const EngineData expected = engineWith("Rig engine", pasted);
        QCOMPARE(dialog.message(), QString());
        QCOMPARE(shownValues(dialog), shownTexts(expected.values));
        clickOk(dialog);
        // Shows the dialog's message when the test fails, since a refused OK is explained only
        // there.
        QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(dialog.message()));
        compareEngines(dialog.engine(), expected);
    }

    // Ctrl+V in a cell's editor: text of one cell goes into the editor as into any edit; text of
    // several cells or lines fills the table as it does outside the editor, the editor closed
    // with what was typed in it kept (unless the paste replaces that very station).
    void pasteWhileACellIsEdited_data() {
        // The test types 61 into Pt2.5 before it pastes, so that value is in the expected changes
        // unless the clipboard replaces it.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<StationChanges>("expected");

        QTest::newRow("two columns, another station")
            << "Pt3\t240\n"
            << StationChanges{{"lpt25", 61}, {"lpt3", 240}};
        // Here the paste names the edited station: its 65 must win over the 61 left in the editor
        // when that is closed.
        QTest::newRow("two columns, the edited station")
            << "Station\tValue\nPt2.5\t65\nTt4\t1700"
            << StationChanges{{"lpt25", 65}, {"ltt4", 1700}};
        // There is no line end; the tab alone makes this text more than one cell, so it goes to
        // the table.
        QTest::newRow("one row of two fields")
            << "Tt4\t1700" << StationChanges{{"lpt25", 61}, {"ltt4", 1700}};
        QString column;
        StationChanges everyStation;
        for (const Station& station : kStations) {
            column += QString::number(station.measured + 0.5, 'g', 17) + QLatin1Char('\n');
            everyStation[std::string(station.key)] = station.measured + 0.5;
        }
        // The column covers Pt2.5 as well, so nothing of the typed 61 remains.
        QTest::newRow("one column") << column << everyStation;
        // A spreadsheet's single cell ends in a line end: still one cell, the editor's to take.
        QTest::newRow("one cell") << "7\n" << StationChanges{{"lpt25", 617}};
    }

    // Opens the editor by hand instead of with typeIntoCell(), which would commit the text; here
    // the paste must arrive while 61 is still uncommitted. In the row with one cell the 7 lands
    // after the typed 61, which makes 617.
    void pasteWhileACellIsEdited() {
        QFETCH(QString, clipboard);
        QFETCH(StationChanges, expected);
        EngineDataDialog dialog;
        dialog.setEngine(engineWith("Rig engine", {}));
        QVERIFY(showActive(dialog));
        QApplication::clipboard()->setText(clipboard);
        QTableWidget* table = stationTable(dialog);
        QTableWidgetItem* cell = table->item(int(stationIndex("lpt25")), valueColumn(*table));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(cell).center());
        QTest::keyClick(table, Qt::Key_F2);
        typeOver(QStringLiteral("61"));
        // Remembered so that the test can tell after the paste whether the editor is still open.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(table->isAncestorOf(editor));

        QTest::keySequence(editor, QKeySequence(QKeySequence::Paste));
        // A paste into the table has closed the editor, and an Enter would then go to the table.
        // Only a paste that stayed in the editor still has to be committed. The pointer is merely
        // compared, since the editor may be gone by now.
        if (QApplication::focusWidget() == editor)
            commitCellEdit();

        QCOMPARE(dialog.message(), QString());
        QCOMPARE(shownValues(dialog), shownTexts(engineWith("Rig engine", expected).values));
        QCOMPARE(QApplication::focusWidget(), table); // no editor left open
    }

    // Data changed from the measured engine's are offered under another name; back at the
    // measured values, the measured name returns; a name the user types is taken as typed.
    void changedDataLeaveTheMeasuredName() {
        // The dialog is used without setEngine(), so it starts with the measured values and their
        // name. Each step below changes the data in another way: typing, pasting, restoring.
        const QString measured = QString::fromUtf8(kMeasuredEngineName.data());
        const QString edited = QString::fromUtf8(kEditedEngineName.data());
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        QCOMPARE(nameEdit(dialog)->text(), measured);

        typeIntoStation(dialog, "lpt25", QStringLiteral("65"));
        QCOMPARE(nameEdit(dialog)->text(), edited);
        // 60 is the measured Pt2.5, so this paste puts the data back where they began, and the
        // measured name has to return with them.
        QApplication::clipboard()->setText(QStringLiteral("Pt2.5\t60"));
        pressInTable(dialog, QKeySequence::Paste);
        QCOMPARE(nameEdit(dialog)->text(), measured);

        QApplication::clipboard()->setText(QStringLiteral("Pt3\t240"));
        pressInTable(dialog, QKeySequence::Paste);
        QCOMPARE(nameEdit(dialog)->text(), edited);
        QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
        QCOMPARE(nameEdit(dialog)->text(), measured);

        // Changing a value first gives the edited name. The name typed afterwards must replace it
        // and survive OK.
        typeIntoStation(dialog, "ltt13", QStringLiteral("191"));
        typeName(dialog, QStringLiteral("Test cell 3"));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        compareEngines(dialog.engine(), engineWith("Test cell 3", {{"ltt13", 191}}));
    }

    // Some rows start with a good line for Pt3 before the bad one, so a paste that took lines as
    // it read them would leave 240 in the table.
    void badPasteChangesNothing_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown station")
            << "Pt3\t240\nPt9\t12\n"
            << "'Pt9' names no station; a row starts with a station such as Pt2.5.";
        // Numbers without station names are taken as a whole column; 3 of them cannot be matched
        // to 14 stations, so none is used.
        QTest::newRow("short column") << "14.7\n60\n233\n"
                                      << "A column of values needs one for each of the 14 "
                                         "stations, in the dialog's order; the pasted column has "
                                         "3.";
        QTest::newRow("no number") << "Pt3\t240\nTt3\tabc"
                                   << "Tt3: 'abc' is not a number.";
        // The names differ only in case and mean the same station. The paste is refused rather
        // than letting the later value win.
        QTest::newRow("station twice") << "Pt3\t240\npt3\t250"
                                       << "Pt3 is pasted twice.";
        QTest::newRow("header only") << "Station\tValue\n"
                                     << "The clipboard holds no station values.";
        // The third field is the uncertainty. A bad one refuses the whole paste, including the
        // good row for Pt3.
        QTest::newRow("uncertainty no number") << "Pt3\t240\t1.5\nTt4\t1700\tabout 2"
                                               << "Tt4: the uncertainty 'about 2' is not a number.";
    }

    void badPasteChangesNothing() {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        // The texts before the paste are the reference, so the whole column must stay as it was
        // and not just the stations named.
        const QStringList before = shownValues(dialog);
        QApplication::clipboard()->setText(clipboard);

        pressInTable(dialog, QKeySequence::Paste);

        QCOMPARE(dialog.message(), message);
        QCOMPARE(shownValues(dialog), before);
    }

    // Both changed values need about 17 digits. A copy that rounded them would paste back other
    // doubles, and their texts would differ at the end.
    void copiedTablePastesBack() {
        const EngineData rig =
            engineWith("Rig engine", {{"lpt2", 14.7 + 1e-14}, {"ltt3", 1.0 / 3.0 + 800}});
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        QVERIFY(showActive(dialog));

        pressInTable(dialog, QKeySequence::Copy);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        // Restoring in between replaces the rig's values, so the last comparison can hold only if
        // the paste brought them back.
        QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
        pressInTable(dialog, QKeySequence::Paste);

        QCOMPARE(lines.first(), QStringLiteral("Station\tValue\t±\tUnit"));
        // The copied row has the value with all its digits and the uncertainty shown: 0.5 % of
        // 14.7 psia is 0.0735. The number forms are the user's, so a spreadsheet with the same
        // locale reads them.
        QCOMPARE(lines.at(1), QStringLiteral("Pt2\t") + shownTexts(rig.values).first() +
                                  QLatin1Char('\t') + local(QStringLiteral("0.0735")) +
                                  QStringLiteral("\tpsia"));
        QCOMPARE(dialog.message(), QString());
        QCOMPARE(shownValues(dialog), shownTexts(rig.values));
    }

    void keyboardAndAssistiveTools() {
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        // Every visible control that Tab can reach needs a name for a screen reader. TabFocus is
        // one bit of the policy, so controls that take focus by click as well are included. A
        // failure shows the class of the control.
        for (const QWidget* control : dialog.findChildren<QWidget*>())
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
                QVERIFY2(!control->accessibleName().isEmpty(),
                         qPrintable(control->metaObject()->className()));

        // Begins at the name edit, which has the focus when the dialog opens. The table must be a
        // single stop: if Tab went from cell to cell, the table would appear more than once in the
        // list.
        QStringList visited;
        for (int press = 0; press < 5; ++press) {
            visited << QApplication::focusWidget()->accessibleName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"Engine name", "Station values",
                                       "Restore the measured engine", "OK", "Cancel"}));

        // Round to the name and into the table again, down to Pt3, typed over without a mouse.
        QCOMPARE(QApplication::focusWidget(), nameEdit(dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stationTable(dialog));
        // The current cell starts in the Value column of Pt2; two steps down pass Pt2.5 and reach
        // Pt3.
        QTest::keyClick(stationTable(dialog), Qt::Key_Down);
        QTest::keyClick(stationTable(dialog), Qt::Key_Down);
        // A digit typed on the cell opens its editor and replaces the old value. The editor then
        // has the focus, so the rest is sent there: "2" and "41.5" make 241.5.
        QTest::keyClicks(stationTable(dialog), QStringLiteral("2"));
        QTest::keyClicks(QApplication::focusWidget(), local(QStringLiteral("41.5")));
        commitCellEdit();
        QCOMPARE(shownValues(dialog).at(int(stationIndex("lpt3"))), local("241.5"));
    }

    // The steps use the words that act() understands. Metric units make the measured turbine give
    // a warning, which is how a row gets a first OK that does not close the dialog.
    void editEndsAsTheUserChooses_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("taken");

        QTest::newRow("OK") << false << QStringList{"lpt3=240.5", "OK"} << true;
        QTest::newRow("Cancel") << false << QStringList{"lpt3=240.5", "Cancel"} << false;
        QTest::newRow("Escape") << false << QStringList{"lpt3=240.5", "Escape"} << false;
        QTest::newRow("warned, then OK") << true << QStringList{"lpt3=240.5", "OK", "OK"} << true;
        QTest::newRow("warned, then Escape")
            << true << QStringList{"lpt3=240.5", "OK", "Escape"} << false;
    }

    void editEndsAsTheUserChooses() {
        QFETCH(bool, metric);
        QFETCH(QStringList, steps);
        QFETCH(bool, taken);
        const EngineData rig = engineWith("Rig engine", {});
        ModalRecord record;
        // Schedules the answers first, because edit() does not return until the dialog has ended.
        answerModalDialog(steps, record);

        const std::optional<EditedEngine> edited =
            EngineDataDialog::edit(nullptr, rig, {}, {.metric = metric});
        // edit() gives nothing when the user cancels. Only the engine is compared here;
        // editGivesTheUncertaintiesSet() looks at the uncertainties.
        const std::optional<EngineData> result =
            edited ? std::optional<EngineData>(edited->engine) : std::nullopt;

        QVERIFY(!record.leftOpen);
        // Equal sizes show that every step was carried out, so the dialog did not close before the
        // last one.
        QCOMPARE(record.messages.size(), steps.size());
        // The first OK warns in metric units, where the measured turbine is odd.
        if (const qsizetype firstOk = steps.indexOf(QStringLiteral("OK")); firstOk >= 0)
            QCOMPARE(record.messages.at(firstOk).isEmpty(), !metric);
        QCOMPARE(result.has_value(), taken);
        if (result)
            compareEngines(*result, engineWith(rig.name, {{"lpt3", 240.5}}));
    }

    // A default follows the value as it is typed; one set stays as it is, in black.
    void defaultUncertaintiesFollowTheirValues() {
        // Tt4 has an uncertainty set and the other stations have none, so both kinds can be
        // followed in one table.
        const EngineData rig = engineWith("Rig engine", {{"lpt3", 240}});
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        dialog.setUncertainties({{"ltt4", 5}});
        QVERIFY(showActive(dialog));
        QCOMPARE(shownUncertainties(dialog), expectedUncertainties(rig.values, {{"ltt4", 5}}));
        // 0.5 % of 240 psia and of 14.7 psia; 2 F.
        QCOMPARE(uncertaintyCell(dialog, "lpt3")->text(), local(QStringLiteral("1.2")));
        QCOMPARE(uncertaintyCell(dialog, "lpt2")->text(), local(QStringLiteral("0.0735")));
        QCOMPARE(uncertaintyCell(dialog, "ltt2")->text(), QStringLiteral("2"));
        // A default carries a text colour of its own, while one that was set has no colour in the
        // item and is drawn in the table's normal one.
        QVERIFY(uncertaintyCell(dialog, "lpt3")->data(Qt::ForegroundRole).isValid());
        QVERIFY(!uncertaintyCell(dialog, "ltt4")->data(Qt::ForegroundRole).isValid());

        // With no number in Pt2.5 there is nothing to take 0.5 % of, so its ± cell must become
        // empty. The edits after it show that the other rows still follow their values.
        typeIntoStation(dialog, "lpt25", QStringLiteral("abc"));
        typeIntoStation(dialog, "lpt3", QStringLiteral("250"));
        typeIntoStation(dialog, "ltt4", QStringLiteral("1700"));

        // 0.5 % of the 250 psia just typed is 1.25. The 5 of Tt4 stays although its value changed
        // too.
        QCOMPARE(uncertaintyCell(dialog, "lpt3")->text(), local(QStringLiteral("1.25")));
        QCOMPARE(uncertaintyCell(dialog, "ltt4")->text(), QStringLiteral("5"));
        QCOMPARE(uncertaintyCell(dialog, "lpt25")->text(), QString()); // no value, no default
        // OK would refuse "abc", so a number has to stand in Pt2.5 again before the dialog can be
        // accepted.
        typeIntoStation(dialog, "lpt25", QStringLiteral("61"));
        clickOk(dialog);
        QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(dialog.message()));
        // Only uncertainties that were set are given back. Defaults are left out, so that they
        // keep following the values.
        QCOMPARE(dialog.uncertainties(), StationUncertainties({{"ltt4", 5}}));
    }

    // "given" is what the dialog starts with and "taken" what it returns after OK; "shown" is the
    // text left in the cell in between.
    void uncertaintyTypedIsTakenByOk_data() {
        QTest::addColumn<StationUncertainties>("given");
        QTest::addColumn<QString>("typed"); // into Pt2.5's ± cell, with a decimal point
        QTest::addColumn<QString>("shown");
        QTest::addColumn<StationUncertainties>("taken");

        QTest::newRow("typed") << StationUncertainties{} << "0.75"
                               << "0.75" << StationUncertainties{{"lpt25", 0.75}};
        // Zero is an uncertainty that was set and must not be confused with a cleared cell. The
        // blanks typed stay in the cell and are ignored when the text is read.
        QTest::newRow("zero") << StationUncertainties{{"lpt25", 0.75}} << " 0 "
                              << " 0 " << StationUncertainties{{"lpt25", 0}};
        // 0.5 % of 60 psia; a constant's uncertainty is not the dialog's and comes back as given.
        QTest::newRow("cleared to the default")
            << StationUncertainties{{"lpt25", 0.75}, {"ltt3", 3}, {"ecpc", 0.01}} << QString()
            << "0.3" << StationUncertainties{{"ltt3", 3}, {"ecpc", 0.01}};
    }

    void uncertaintyTypedIsTakenByOk() {
        QFETCH(StationUncertainties, given);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(StationUncertainties, taken);
        EngineDataDialog dialog;
        dialog.setUncertainties(given);
        QVERIFY(showActive(dialog));

        // An empty text clears the cell, and the table then fills in the default for Pt2.5.
        typeIntoUncertainty(dialog, "lpt25", local(typed));

        QCOMPARE(uncertaintyCell(dialog, "lpt25")->text(), local(shown));
        // As with the values, what was typed counts only after OK; until then the dialog gives the
        // uncertainties it was given.
        QCOMPARE(dialog.uncertainties(), given);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.uncertainties(), taken);
    }

    // "typed" is used as it stands, because the first two messages quote it.
    void badUncertaintyIsRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("no number") << "lpt3"
                                   << "abc"
                                   << "The uncertainty of Pt3 must be a number, not 'abc'.";
        // 1e999 is well formed but larger than any double, so it is refused as no number instead
        // of becoming infinity.
        QTest::newRow("beyond a double") << "lpt3"
                                         << "1e999"
                                         << "The uncertainty of Pt3 must be a number, not '1e999'.";
        // The text is typed with the user's separator, but this message expects the number with a
        // point in both runs.
        QTest::newRow("negative") << "ltt4" << local(QStringLiteral("-0.5"))
                                  << "The uncertainty of Tt4 must be at least 0 °F, not -0.5.";
    }

    void badUncertaintyIsRefused() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const EngineData rig = engineWith("Rig engine", {{"lpt3", 240}});
        const StationUncertainties given{{"lpt3", 1.5}};
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        dialog.setUncertainties(given);
        QVERIFY(showActive(dialog));
        // A good change of the value goes with the bad uncertainty. The refusal must hold back
        // both, which the comparison of the engine with the rig checks below.
        typeIntoStation(dialog, "lpt3", QStringLiteral("250"));
        typeIntoUncertainty(dialog, key.toStdString(), typed);

        clickOk(dialog);
        clickOk(dialog);

        QCOMPARE(dialog.message(), message);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        compareEngines(dialog.engine(), rig);
        QCOMPARE(dialog.uncertainties(), given);
    }

    // Restoring puts the uncertainties back along with the values: the ± column shows the measured
    // engine's defaults at once, while uncertainties() changes only with OK, to an empty map.
    void restoreReturnsEveryUncertaintyToItsDefault() {
        const EngineData rig = engineWith("Rig engine", {{"lpt3", 240}});
        const StationUncertainties given{{"lpt3", 1.5}, {"ltt4", 5}};
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        dialog.setUncertainties(given);
        QVERIFY(showActive(dialog));

        QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);

        QCOMPARE(shownUncertainties(dialog), expectedUncertainties(EngineData().values, {}));
        QCOMPARE(dialog.uncertainties(), given);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.uncertainties(), StationUncertainties());
    }

    // Rows of station, value and uncertainty; an empty uncertainty is the default, and a unit
    // after the ± field is ignored as after the value.
    void pasteFillsUncertainties_data() {
        // The dialog starts with 0.75 set for Pt2.5 and 5 for Tt4, and "taken" is what remains of
        // these after the paste.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<StationChanges>("pasted");
        QTest::addColumn<StationUncertainties>("taken");

        // Shows the three cases. Pt3 has a third field and gets 1.5. Tt4 has one that is empty, so
        // its 5 is dropped for the default. Pt2.5 has no third field at all and keeps its 0.75.
        QTest::newRow("three columns")
            << "Pt3\t240\t1.5\nTt4\t1700\t\nPt2.5\t61\n"
            << StationChanges{{"lpt3", 240}, {"ltt4", 1700}, {"lpt25", 61}}
            << StationUncertainties{{"lpt3", 1.5}, {"lpt25", 0.75}};
        QTest::newRow("the dialog's copy, with header and units")
            << "Station\tValue\t±\tUnit\r\nTt4\t1700\t" + local(QStringLiteral("2.5")) + "\t°F\r\n"
            << StationChanges{{"ltt4", 1700}}
            << StationUncertainties{{"lpt25", 0.75}, {"ltt4", 2.5}};
    }

    void pasteFillsUncertainties() {
        QFETCH(QString, clipboard);
        QFETCH(StationChanges, pasted);
        QFETCH(StationUncertainties, taken);
        EngineDataDialog dialog;
        dialog.setEngine(engineWith("Rig engine", {}));
        dialog.setUncertainties({{"lpt25", 0.75}, {"ltt4", 5}});
        QVERIFY(showActive(dialog));
        QApplication::clipboard()->setText(clipboard);

        pressInTable(dialog, QKeySequence::Paste);

        const EngineData expected = engineWith("Rig engine", pasted);
        QCOMPARE(dialog.message(), QString());
        QCOMPARE(shownValues(dialog), shownTexts(expected.values));
        // The defaults are worked out from the pasted values, so a ± cell that still showed the
        // default of the old value would fail: Pt3 without a set uncertainty would need 0.5 % of
        // its new value.
        QCOMPARE(shownUncertainties(dialog), expectedUncertainties(expected.values, taken));
        clickOk(dialog);
        QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(dialog.message()));
        QCOMPARE(dialog.uncertainties(), taken);
    }

    // The copy carries every uncertainty shown; pasted back, one set is set again, and a default
    // equal to the one shown stays a default.
    void copiedUncertaintiesPasteBack() {
        // Tt3 has both a value without a short decimal form and an uncertainty that differs from
        // the default of 2, so the copied row shows whether each is written in full.
        const EngineData rig = engineWith("Rig engine", {{"ltt3", 1.0 / 3.0 + 800}});
        EngineDataDialog dialog;
        dialog.setEngine(rig);
        dialog.setUncertainties({{"ltt3", 3.25}});
        QVERIFY(showActive(dialog));

        pressInTable(dialog, QKeySequence::Copy);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        // Restoring clears the 3.25, so it can come back only through the paste.
        QTest::mouseClick(restoreButton(dialog), Qt::LeftButton);
        pressInTable(dialog, QKeySequence::Paste);

        // The copied text begins with the header, so the row of a station is one line further down
        // than its index.
        QCOMPARE(lines.at(1 + int(stationIndex("ltt3"))),
                 QStringLiteral("Tt3\t") + shownTexts(rig.values).at(int(stationIndex("ltt3"))) +
                     QLatin1Char('\t') + local(QStringLiteral("3.25")) + QStringLiteral("\t°F"));
        QCOMPARE(shownUncertainties(dialog), expectedUncertainties(rig.values, {{"ltt3", 3.25}}));
        typeIntoStation(dialog, "lpt3", QStringLiteral("240"));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Only Tt3 may be listed. The copy also held numbers for the defaults, such as 1.165 for
        // 233 psia; had the paste taken those as set, they would appear here and no longer follow
        // their values.
        QCOMPARE(dialog.uncertainties(), StationUncertainties({{"ltt3", 3.25}}));
    }

    // Reached as the values are, by Tab into the table and the arrow keys; said what they are.
    void uncertaintiesFromTheKeyboard() {
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        const QTableWidget& table = *stationTable(dialog);
        // The heading shows only the sign "±", so the word for a screen reader is kept in a role
        // of its own.
        QCOMPARE(table.horizontalHeaderItem(uncertaintyColumn(table))->data(Qt::AccessibleTextRole),
                 QVariant(QStringLiteral("Uncertainty")));
        const QString help = uncertaintyCell(dialog, "lpt3")->toolTip();
        QVERIFY2(help.contains(QStringLiteral("95 %")) && help.contains(QStringLiteral("psia")) &&
                     help.contains(QStringLiteral("clear the cell")),
                 qPrintable(help));
        // The same help must reach users who cannot hover with a mouse, so the cell gives it as
        // its accessible description too.
        QCOMPARE(uncertaintyCell(dialog, "lpt3")->data(Qt::AccessibleDescriptionRole),
                 QVariant(help));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stationTable(dialog));
        QTest::keyClick(stationTable(dialog), Qt::Key_Down);
        QTest::keyClick(stationTable(dialog), Qt::Key_Down);
        // The current cell starts in the Value column, so one step to the right is the ± cell of
        // the row reached.
        QTest::keyClick(stationTable(dialog), Qt::Key_Right);
        // As for a value, the first key opens the editor and the rest goes into it: "1" and ".5",
        // or ",5" in the run with a comma, give one and a half.
        QTest::keyClicks(stationTable(dialog), QStringLiteral("1"));
        QTest::keyClicks(QApplication::focusWidget(), local(QStringLiteral(".5")));
        commitCellEdit();
        QCOMPARE(uncertaintyCell(dialog, "lpt3")->text(), local(QStringLiteral("1.5")));
    }

    // The note under the table states the defaults as the assumptions they are.
    void noteStatesTheAssumption() {
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        const auto* note = dialog.findChild<QLabel*>(QStringLiteral("uncertaintyNote"));
        QVERIFY(note && note->isVisible());
        // The percentage has to be in the user's number form. The whole note is printed if one of
        // its parts is absent.
        QVERIFY2(note->text().contains(QStringLiteral("95 %")) &&
                     note->text().contains(QStringLiteral("±") + local(QStringLiteral("0.5")) +
                                           QStringLiteral(" % of the reading")) &&
                     note->text().contains(QStringLiteral("±2 °F")),
                 qPrintable(note->text()));
    }

    // A refusal quotes what was typed or pasted, however long, in a line the dialog can show:
    // the dialog stays within the screen, OK and Cancel on it.
    void longTextTypedKeepsTheDialogOnTheScreen_data() {
        QTest::addColumn<QString>("where"); // "value", "uncertainty" or "paste"
        QTest::addColumn<QString>("message");
        // The messages keep the first 40 characters of the long text and mark the cut with an
        // ellipsis inside the quotes.
        const QString quoted =
            QStringLiteral("'") + QString(40, QLatin1Char('x')) + QStringLiteral("…'");
        QTest::newRow("station value")
            << "value" << QStringLiteral("Pt2 must be a number, not %1.").arg(quoted);
        QTest::newRow("uncertainty")
            << "uncertainty"
            << QStringLiteral("The uncertainty of Pt2 must be a number, not %1.").arg(quoted);
        QTest::newRow("pasted value")
            << "paste" << QStringLiteral("Pt2: %1 is not a number.").arg(quoted);
        QTest::newRow("pasted station name")
            << "paste name"
            << QStringLiteral("%1 names no station; a row starts with a station such as Pt2.5.")
                   .arg(quoted);
    }

    void longTextTypedKeepsTheDialogOnTheScreen() {
        QFETCH(QString, where);
        QFETCH(QString, message);
        // Much longer than a screen is wide, so a message that quoted all of it would stretch the
        // dialog.
        const QString text(10'000, QLatin1Char('x'));
        EngineDataDialog dialog;
        QVERIFY(showActive(dialog));
        // The cell's text is set directly, without opening an editor. The two paste cases put the
        // long text on either side of the tab, once as the value and once as the station's name.
        if (where == QStringLiteral("value"))
            stationTable(dialog)->item(0, valueColumn(*stationTable(dialog)))->setText(text);
        else if (where == QStringLiteral("uncertainty"))
            uncertaintyCell(dialog, "lpt2")->setText(text);
        else
            QApplication::clipboard()->setText(where == QStringLiteral("paste")
                                                   ? QStringLiteral("Pt2	") + text
                                                   : text + QStringLiteral("	14.7"));
        // Matches "paste" and "paste name". A paste is refused at once, while a text in a cell is
        // refused only when OK is pressed.
        if (where.startsWith(QStringLiteral("paste")))
            pressInTable(dialog, QKeySequence::Paste);
        else
            clickOk(dialog);
        // Lets the layout react to the new message before the sizes are measured.
        QCoreApplication::processEvents();

        QCOMPARE(dialog.message(), message);
        QVERIFY(dialog.isVisible());
        const QRect screen = dialog.screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, and the available area leaves out
        // panels and task bars, so this is what the user can really see and reach.
        QVERIFY2(screen.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        for (auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            const QPushButton* shown = dialogButton(dialog, button);
            // A button's own position is relative to its parent, so its corner is mapped to the
            // screen before the two rectangles are compared.
            QVERIFY(screen.contains(QRect(shown->mapToGlobal(QPoint()), shown->size())));
        }
    }

    // The uncertainty typed for Pt3 joins those passed in. The 5 of Tt4 stays, and "ecpc", which
    // is no station of the table, must come back untouched.
    void editGivesTheUncertaintiesSet() {
        ModalRecord record;
        const QStringList steps{"±lpt3=1.5", "OK"};
        answerModalDialog(steps, record);

        const std::optional<EditedEngine> result = EngineDataDialog::edit(
            nullptr, engineWith("Rig engine", {}), {{"ltt4", 5}, {"ecpc", 0.01}}, {});

        QVERIFY(!record.leftOpen);
        QVERIFY(result.has_value());
        // Setting an uncertainty must leave the values and the name as they were.
        compareEngines(result->engine, engineWith("Rig engine", {}));
        QCOMPARE(result->uncertainties,
                 StationUncertainties({{"lpt3", 1.5}, {"ltt4", 5}, {"ecpc", 0.01}}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc makes for it has to be
// included below, after the definition it refers to.
ORVAN_UI_TEST_MAIN(EngineDataDialogTest)

#include "EngineDataDialogTest.moc"
