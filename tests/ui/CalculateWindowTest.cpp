// Calculate as the window runs it: the studies of the three modes, the truncated point counts,
// the table sizes, what is refused (a range beyond 100 points, a text that is no number, a zero
// step) and, in a process of its own, the whole input side in a locale that writes a decimal
// comma.

#include "InputWindowDriver.h"
#include "app/OrvanApplication.h"
#include "support/DecimalCommaRun.h"
#include "support/ModalAnswerer.h"
#include "widgets/LocaleText.h"

#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Set for the child process that runs the decimal-comma tests.
constexpr char kDecimalCommaRun[] = "ORVAN_TEST_DECIMAL_COMMA";

QLineEdit* edit(TForm1& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

const QStringList kRangeEdits{"eloop1min", "eloop1max", "eloop1step",
                              "eloop2min", "eloop2max", "eloop2step"};

QList<int> tableRowCounts(const TForm1& window) {
    return {window.StringGrid1->rowCount(), window.StringGrid2->rowCount(),
            window.StringGrid3->rowCount()};
}

} // namespace

class CalculateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void studies_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<int>("loop1Points");
        QTest::addColumn<int>("loop2Points");
        QTest::addColumn<int>("sweepGridRow");

        // The sweep runs at alpha 1.1 in "Mo" (grid row 2: 0.7, 0.9, 1.1) and at Mach 0.8 in
        // "Alpha" (grid row 4: 0, 0.2, ..., 0.8); "Both" has no sweep.
        QTest::newRow("initial window") << "" << QStringList() << 8 << 21 << 2;
        QTest::newRow("Alpha") << "Alpha" << QStringList{"0", "1", "0.2", "0.7", "2.1", "0.05"} << 6
                               << 29 << 4;
        QTest::newRow("Both") << "Both" << QStringList{"0.7", "2.1", "0.05", "0", "1", "0.05"} << 29
                              << 21 << -1;
        QTest::newRow("truncated, not rounded")
            << "Mo" << QStringList{"0.7", "2.1", "0.2", "0", "0.3", "0.1"} << 8 << 3 << 2;
        QTest::newRow("100 points, the capacity")
            << "Mo" << QStringList{"0.7", "2.1", "0.2", "0", "0.99", "0.01"} << 8 << 100 << 2;
    }

    void studies() {
        QFETCH(QString, mode);
        QFETCH(QStringList, ranges);
        QFETCH(int, loop1Points);
        QFETCH(int, loop2Points);
        QFETCH(int, sweepGridRow);
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        if (!mode.isEmpty())
            pickStudyMode(window, mode);
        for (qsizetype i = 0; i < ranges.size(); ++i)
            typeAndLeave(window, edit(window, kRangeEdits[i]), ranges[i]);
        for (qsizetype i = 0; i < ranges.size(); ++i)
            QCOMPARE(edit(window, kRangeEdits[i])->text(), ranges[i]);

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList());
        const AnalysisState& s = window.state();
        QCOMPARE(int(std::trunc(s.loop1count)), loop1Points);
        QCOMPARE(int(std::trunc(s.loop2count)), loop2Points);
        QCOMPARE(tableRowCounts(window), QList<int>(3, loop2Points));
        QVERIFY(window.Button4->isEnabled());
        QVERIFY(window.Button2->isEnabled());

        // Every cell of the K x L grid is evaluated, and nothing beyond it.
        QVERIFY(s.gridfmo[loop1Points - 1][loop2Points - 1] != 0);
        if (loop1Points < kAxisCapacity)
            QCOMPARE(s.gridfmo[loop1Points][0], 0.0);
        if (loop2Points < kAxisCapacity)
            QCOMPARE(s.gridfmo[0][loop2Points], 0.0);
        if (sweepGridRow < 0) {
            QCOMPARE(s.sweepfmo[0], 0.0);
        } else {
            for (int m = 0; m < loop2Points; ++m)
                QCOMPARE(s.sweepfmo[m], s.gridfmo[sweepGridRow][m]);
            if (loop2Points < kAxisCapacity)
                QCOMPARE(s.sweepfmo[loop2Points], 0.0);
        }
        QVERIFY(s.vor > 0);
    }

    // A mode text that is none of the three items: nothing is evaluated, yet the design point
    // is, the tables are sized and the results are offered.
    void unknownModeText() {
        TForm1 window;
        QVERIFY(showActive(window));
        typeStudyMode(window, QStringLiteral("Mx"));
        QCOMPARE(window.cmbCond->currentText(), QStringLiteral("Mx"));
        ModalAnswerer answerer;

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList());
        const AnalysisState& s = window.state();
        QCOMPARE(s.momax, 0.0);
        QCOMPARE(s.alphamax, 0.0);
        QCOMPARE(s.gridfmo[0][0], 0.0);
        QCOMPARE(s.sweepfmo[0], 0.0);
        QVERIFY(s.vor > 0);
        QCOMPARE(tableRowCounts(window), QList<int>(3, 21));
        QVERIFY(window.Button4->isEnabled());
        QVERIFY(window.Button2->isEnabled());
    }

    // A range end changed after its step was checked may ask for more points than an axis holds:
    // Calculate refuses, and the results of the last run stay as they were.
    void rangeBeyondCapacityIsRefused_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("Mach range, lower row") << "Mo"
                                               << "eloop2max"
                                               << "7"
                                               << "The Mach range asks for 141 points; at most 100 "
                                                  "are possible. Choose a larger step.";
        QTest::newRow("Mach range, upper row in Alpha")
            << "Alpha"
            << "eloop1max"
            << "30.1"
            << "The Mach range asks for 151 points; at most 100 are possible. Choose a larger "
               "step.";
        QTest::newRow("bypass-ratio range")
            << "Both"
            << "eloop1max"
            << "6.01"
            << "The bypass-ratio range asks for 107 points; at most 100 are possible. Choose a "
               "larger step.";
    }

    void rangeBeyondCapacityIsRefused() {
        QFETCH(QString, mode);
        QFETCH(QString, editName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TForm1 window;
        QVERIFY(showActive(window));
        pickStudyMode(window, mode);
        clickCommand(window, window.Button1);
        const auto before = std::make_unique<AnalysisState>(window.state());
        const QList<int> rowsBefore = tableRowCounts(window);
        ModalAnswerer answerer;
        // Leaving the end for Calculate checks the end alone; leaving it for the step edit would
        // have the step checked again and fitted to 100 points.
        typeInto(window, edit(window, editName), typed);

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList({"This is not a real value! Normaly < 1", message}));
        QCOMPARE(answerer.icons.last(), QMessageBox::Critical);
        const AnalysisState& after = window.state();
        QCOMPARE(after.loop1count, before->loop1count);
        QCOMPARE(after.loop2count, before->loop2count);
        QCOMPARE(after.momax, before->momax);
        QCOMPARE(after.alphamax, before->alphamax);
        QCOMPARE(std::memcmp(after.gridfmo, before->gridfmo, sizeof before->gridfmo), 0);
        QCOMPARE(std::memcmp(after.moaxis, before->moaxis, sizeof before->moaxis), 0);
        QCOMPARE(tableRowCounts(window), rowsBefore);
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
    }

    // The exit checks correct a text that is no number when the user leaves the edit; a text
    // left in a range edit without that (set by the program) stops Calculate at that edit.
    void rangeTextThatIsNoNumber_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("loop1max");

        QTest::newRow("upper end, first read") << "eloop1max"
                                               << "x" << 0.0;
        QTest::newRow("upper start, after the end") << "eloop1min"
                                                    << "" << 2.1;
        QTest::newRow("lower step, last read") << "eloop2step"
                                               << "0.05.1" << 2.1;
    }

    void rangeTextThatIsNoNumber() {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(double, loop1max);
        TForm1 window;
        QVERIFY(showActive(window));
        edit(window, editName)->setText(text);
        ModalAnswerer answerer;

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.titles, QStringList{"Orvan Analysis"});
        QCOMPARE(answerer.texts,
                 QStringList{"'" + text + "' is not a valid floating point value."});
        QCOMPARE(window.state().loop1max, loop1max);
        QCOMPARE(window.state().loop1count, 0.0);
        QCOMPARE(window.state().gridfmo[0][0], 0.0);
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
    }

    // Once the message of a text that is no number is read, the edit that holds it is shown
    // with the focus and its text selected, on whichever page it stands; the message is the
    // parser's, unchanged.
    void textThatIsNoNumberIsShownToMend_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::newRow("gas constant, typed") << "egamac"
                                             << "abc" << int(MainPage::Constants);
        QTest::newRow("heating value, typed") << "ehpr"
                                              << "18 400" << int(MainPage::Constants);
        QTest::newRow("Mach number, set by the program") << "emo"
                                                         << "0.8x" << int(MainPage::MainInputs);
        QTest::newRow("range step, set by the program") << "eloop2step"
                                                        << "abc" << int(MainPage::MainInputs);
    }

    void textThatIsNoNumberIsShownToMend() {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(int, page);
        TForm1 window;
        QVERIFY(showActive(window));
        QLineEdit* bad = edit(window, editName);
        // The constants have no exit check that would replace the text; the main inputs do.
        if (window.TabSheet1->isAncestorOf(bad))
            typeAndLeave(window, bad, text);
        else
            bad->setText(text);
        QCOMPARE(bad->text(), text);
        ModalAnswerer answerer;

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts,
                 QStringList{"'" + text + "' is not a valid floating point value."});
        QCOMPARE(window.PageControl1->currentIndex(), page);
        QTRY_COMPARE(QApplication::focusWidget(), bad);
        QCOMPARE(bad->selectedText(), text);
        QCOMPARE(bad->text(), text);
    }

    // A refused Calculate changes no command's state and keeps the figures of the last run; the
    // edit of the constant has withdrawn Draw and Show Result already.
    void refusedCalculateKeepsTheCommandStates() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        const double thrust = window.state().gridfmo[7][20];
        ModalAnswerer answerer;
        typeAndLeave(window, window.egamat, QStringLiteral("1,33"));
        QVERIFY(!window.Button4->isEnabled());

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList{"'1,33' is not a valid floating point value."});
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QCOMPARE(window.state().gridfmo[7][20], thrust);
        QCOMPARE(tableRowCounts(window), QList<int>(3, 21));
    }

    // A row whose start equals its end gets the step 0 from its check; Calculate refuses that
    // step by naming the range, and changes nothing.
    void zeroStepIsRefused() {
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        typeAndLeave(window, window.eloop1min, QStringLiteral("1"));
        typeAndLeave(window, window.eloop1max, QStringLiteral("1"));
        typeAndLeave(window, window.eloop1step, QStringLiteral("0.2"));
        QCOMPARE(window.eloop1step->text(), QStringLiteral("0"));

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts,
                 QStringList{"The bypass-ratio range has a step of 0 because its minimum equals "
                             "its maximum; choose a maximum above the minimum."});
        QCOMPARE(window.state().loop1step, 0.0);
        QCOMPARE(window.state().loop1count, 0.0);
        QVERIFY(!window.Button4->isEnabled());
    }

    // The same executable, started with a German locale, runs the decimal-comma tests below.
    void decimalCommaLocale() {
        QString output;
        runWithDecimalComma(kDecimalCommaRun, {}, output);
        QVERIFY(output.contains(QStringLiteral("Start testing of DecimalCommaTest")));
    }
};

// Run in a locale whose decimal separator is a comma: every number the user reads, types or the
// program writes takes the comma, and a decimal point is no number.
class DecimalCommaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QLocale::system().decimalPoint() == QStringLiteral(","),
                 "the locale de_DE.UTF-8 gives no decimal comma");
        QCOMPARE(decimalSeparator(), std::string(","));
    }

    void initialTextsAndCalculate() {
        TForm1 window;
        QVERIFY(showActive(window));
        QCOMPARE(window.emo->text(), QStringLiteral("0,8"));
        QCOMPARE(window.egamac->text(), QStringLiteral("1,4"));
        QCOMPARE(window.lpt2->text(), QStringLiteral("14,7"));
        QCOMPARE(window.eloop2step->text(), QStringLiteral("0,05"));
        QCOMPARE(window.ehpr->text(), QStringLiteral("18400"));
        ModalAnswerer answerer;

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(window.state().mo, 0.8);
        QCOMPARE(window.state().pt2, 14.7);
        QCOMPARE(window.state().cpt, 0.276);
        QCOMPARE(int(window.state().loop1count), 8);
        QCOMPARE(int(window.state().loop2count), 21);
        QCOMPARE(tableRowCounts(window), QList<int>(3, 21));
    }

    void modeAndUnitDefaultsTakeTheComma() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickStudyMode(window, QStringLiteral("Alpha"));
        QCOMPARE(QStringList({window.eloop1min->text(), window.eloop1max->text(),
                              window.eloop1step->text(), window.eloop2min->text(),
                              window.eloop2max->text(), window.eloop2step->text()}),
                 QStringList({"0", "1", "0,2", "0,7", "2,1", "0,05"}));
        clickCommand(window, window.units);
        QCOMPARE(QStringList({window.ecpc->text(), window.ecpt->text(), window.ehpr->text(),
                              window.eto->text()}),
                 QStringList({"1,004", "1,24", "42800", "20"}));
        clickCommand(window, window.units);
        QCOMPARE(QStringList({window.ecpc->text(), window.ecpt->text(), window.ehpr->text(),
                              window.eto->text()}),
                 QStringList({"0,24", "0,276", "18400", "30"}));
        ModalAnswerer answerer;
        clickCommand(window, window.Button1);
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(window.state().alphamax, 2.1);
    }

    void checksReadAndWriteTheComma_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("comma accepted") << "emo"
                                        << "0,5"
                                        << "0,5";
        QTest::newRow("point refused") << "emo"
                                       << "0.5"
                                       << "0,8";
        QTest::newRow("alpha replaced") << "ealpha"
                                        << "2,5"
                                        << "1,1";
        QTest::newRow("Pdmax replaced") << "epd"
                                        << "1,2"
                                        << "0,96";
        QTest::newRow("range start replaced") << "eloop1min"
                                              << "0,2"
                                              << "0,3";
        QTest::newRow("step fallback") << "eloop1step"
                                       << "0,01"
                                       << "0,0141414141414141";
        QTest::newRow("step with a point") << "eloop2step"
                                           << "0.05"
                                           << "0,0101010101010101";
    }

    void checksReadAndWriteTheComma() {
        QFETCH(QString, editName);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TForm1 window;
        QVERIFY(showActive(window));
        typeAndLeave(window, edit(window, editName), typed);
        QCOMPARE(edit(window, editName)->text(), expected);
    }

    void calculateRefusesADecimalPoint() {
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        typeAndLeave(window, window.egamac, QStringLiteral("1.4"));

        clickCommand(window, window.Button1);

        QCOMPARE(answerer.texts, QStringList{"'1.4' is not a valid floating point value."});
        QVERIFY(!window.Button4->isEnabled());
        typeAndLeave(window, window.egamac, QStringLiteral("1,35"));
        clickCommand(window, window.Button1);
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(window.state().gamac, 1.35);
        QVERIFY(window.Button4->isEnabled());
    }
};

// The child process started by decimalCommaLocale runs the decimal-comma tests.
int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kDecimalCommaRun)) {
        DecimalCommaTest test;
        return QTest::qExec(&test, argc, argv);
    }
    CalculateWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CalculateWindowTest.moc"
