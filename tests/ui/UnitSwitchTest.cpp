// The "Metric" box rewrites the unit captions and the four inputs whose defaults depend on the
// unit system; it, every change of a main input and of a constant that Calculate reads withdraw
// the results, while the shown-only mechanical efficiency does not.

#include "InputWindowDriver.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QLabel>

namespace {

// One unit system's screen texts as a single value. The two lists are matched by position, so the
// order noted beside each member must be the same in both constants and in shownUnitTexts.
struct UnitTexts {
    QStringList captions; // Label93, Label61, Label60, Label63, Label29, Label55
    QStringList inputs;   // ecpc, ecpt, ehpr, eto
};

// Compared as text, not as numbers: "18400.0" for ehpr would fail although the value is equal.
const UnitTexts kBritish{
    {"(Kft)", "(Btu/Lbm.R)", "(Btu/Lbm.R)", "(Btu/Lbm)", "(ft/sec)", "(ft/sec)"},
    {"0.24", "0.276", "18400", "30"}};
const UnitTexts kMetric{{"(Km)", "(KJ/Kg.K)", "(KJ/Kg.K)", "(KJ/Kg)", "(m/sec)", "(m/sec)"},
                        {"1.004", "1.24", "42800", "20"}};

// The braces fill captions first, then inputs. A caption added here needs its text at the same
// place in kBritish and kMetric.
UnitTexts shownUnitTexts(const TForm1& window) {
    return {{window.Label93->text(), window.Label61->text(), window.Label60->text(),
             window.Label63->text(), window.Label29->text(), window.Label55->text()},
            {window.ecpc->text(), window.ecpt->text(), window.ehpr->text(), window.eto->text()}};
}

// The texts the unit system leaves alone.
QStringList unitFreeTexts(const TForm1& window) {
    // No expected values are held for these. The caller takes the list before and after the
    // switches and compares the two, so other defaults can change without touching this test.
    QStringList texts{window.Label92->text(), window.Label95->text()};
    for (QLineEdit* edit :
         {window.egamac, window.egamat, window.eettam, window.eettab, window.epd, window.epn,
          window.epfn, window.emo, window.ealpha, window.eloop1min, window.eloop1max,
          window.eloop1step, window.eloop2min, window.eloop2max, window.eloop2step})
        texts << edit->text();
    return texts;
}

// Button1 has to come first, since Button4 is enabled only while there are results to draw. With
// draw false the window stays calculated but undrawn, which leaves Button1 and Button4 enabled and
// Button3 disabled.
void calculateAndMaybeDraw(TForm1& window, bool draw) {
    clickCommand(window, window.Button1);
    if (draw)
        clickCommand(window, window.Button4);
}

// Gives null when no line edit has that object name, and the callers don't check, so a name in a
// data row must match exactly.
QLineEdit* edit(TForm1& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Each test
// builds its own TForm1 and needs it shown and active, because the input arrives as real mouse and
// key events.
class UnitSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void switchWritesTheSystemsTexts_data() {
        QTest::addColumn<int>("switches");
        QTest::addColumn<bool>("metric");
        QTest::newRow("ticked") << 1 << true;
        QTest::newRow("ticked and cleared") << 2 << false;
        // The third switch shows that going back to British leaves nothing behind that spoils the
        // next change to metric.
        QTest::newRow("ticked, cleared, ticked") << 3 << true;
    }

    void switchWritesTheSystemsTexts() {
        QFETCH(int, switches);
        QFETCH(bool, metric);
        TForm1 window;
        QVERIFY(showActive(window));
        QCOMPARE(shownUnitTexts(window).inputs, kBritish.inputs);
        // "2" is none of the eight defaults, so the comparison after the switches passes only if
        // the switch itself wrote the inputs, over what the user had typed.
        for (QLineEdit* edit : {window.ecpc, window.ecpt, window.ehpr, window.eto})
            typeAndLeave(window, edit, QStringLiteral("2"));
        // Taken after the typing, so that only the effect of the switches is measured.
        const QStringList untouched = unitFreeTexts(window);

        // The box answers the mouse and the space bar alike.
        for (int i = 0; i < switches; ++i) {
            // Three switches go mouse, space, mouse; the box ends ticked after an odd number.
            if (i % 2 == 0)
                clickCommand(window, window.units);
            else
                QTest::keyClick(window.units, Qt::Key_Space);
        }

        QCOMPARE(window.units->isChecked(), metric);
        const UnitTexts expected = metric ? kMetric : kBritish;
        QCOMPARE(shownUnitTexts(window).captions, expected.captions);
        for (const QLabel* caption : {window.Label93, window.Label61, window.Label60,
                                      window.Label63, window.Label29, window.Label55})
            QVERIFY2(captionFits(caption), qPrintable(caption->objectName()));
        QCOMPARE(shownUnitTexts(window).inputs, expected.inputs);
        QCOMPARE(unitFreeTexts(window), untouched);
    }

    void switchWithdrawsResultsAndTheNextCalculateUsesTheNewSystem() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        // The British value, as a baseline for the 1.0 expected after the switch.
        QCOMPARE(window.state().gc, 32.147);
        QVERIFY(window.Button4->isEnabled());

        clickCommand(window, window.units);

        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(window.Button1->isEnabled());
        // The values below are the kMetric input texts as numbers: eto "20" arrives as h 20.0,
        // ehpr "42800" as hpr 42800.0.
        clickCommand(window, window.Button1);
        QVERIFY(window.state().metric);
        QCOMPARE(window.state().gc, 1.0);
        QCOMPARE(window.state().jeq, 1000.0);
        QCOMPARE(window.state().h, 20.0);
        QCOMPARE(window.state().cpc, 1.004);
        QCOMPARE(window.state().hpr, 42800.0);
        QVERIFY(window.Button4->isEnabled());
        QVERIFY(window.Button2->isEnabled());
    }

    void switchClearsDrawnCharts() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndMaybeDraw(window, true);
        QVERIFY(window.Button3->isEnabled());
        // Without this, the null check at the end would also pass if nothing had ever been drawn.
        QVERIFY(window.series1[0]);

        clickCommand(window, window.units);

        QVERIFY(!window.Button3->isEnabled());
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(!window.series1[0]);
    }

    void mainInputKeystrokeWithdrawsResults_data() {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<bool>("drawn");
        for (const char* name : {"emo", "eto", "ealpha", "eloop1min", "eloop1max", "eloop1step",
                                 "eloop2min", "eloop2max", "eloop2step"}) {
            // A const char* streamed into a row is stored as a QString, which is why the column
            // has that type. Nine names in two states give 18 rows.
            QTest::addRow("%s, calculated", name) << name << false;
            QTest::addRow("%s, drawn", name) << name << true;
        }
    }

    void mainInputKeystrokeWithdrawsResults() {
        QFETCH(QString, editName);
        QFETCH(bool, drawn);
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndMaybeDraw(window, drawn);
        QCOMPARE(window.Button3->isEnabled(), drawn);
        QLineEdit* input = edit(window, editName);
        // The click gives focus but puts the cursor where it lands; End moves it behind the text,
        // so that the key appends, as "30" becoming "300" in eto.
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClick(input, Qt::Key_End);

        // The edit keeps the focus, so the withdrawal can't depend on leaving it.
        QTest::keyClick(input, Qt::Key_0);

        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(!window.Button3->isEnabled());
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.series1[0]);
    }

    // A constant that Calculate reads withdraws the results at its first keystroke, as a main
    // input does: after Draw, Calculate is offered again, the drawing is gone, and the next
    // Calculate takes the new value (the one the exit check kept, where it replaced the typed).
    void calculatedConstantWithdrawsResults_data() {
        // Typed and expected are separate columns because the kept value can differ from the typed
        // one: 1.2 in epd gives 0.96.
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("drawn");
        struct Row {
            const char* name;
            const char* typed;
            double expected;
        };
        // A typed value should differ from the default. With 0.24 in ecpc the last comparison
        // couldn't tell whether the edit had been read.
        const Row rows[] = {
            {"egamac", "1.38", 1.38}, {"egamat", "1.3", 1.3},   {"ecpc", "0.25", 0.25},
            {"ecpt", "0.28", 0.28},   {"ehpr", "18000", 18000}, {"eettab", "0.98", 0.98},
            {"epd", "0.98", 0.98},    {"epn", "0.9", 0.9},      {"epfn", "0.97", 0.97},
            {"epd", "1.2", 0.96}, // above 1: the exit check puts Pdmax's default in its place
        };
        // The typed text is part of the row name to keep the two epd rows apart.
        for (bool drawn : {false, true})
            for (const Row& row : rows)
                QTest::addRow("%s %s, %s", row.name, row.typed, drawn ? "drawn" : "calculated")
                    << row.name << row.typed << row.expected << drawn;
    }

    void calculatedConstantWithdrawsResults() {
        QFETCH(QString, editName);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QFETCH(bool, drawn);
        // Leads from an edit's name to the state field Calculate fills from it. A name missing
        // here would yield a null member pointer, and reading through that is undefined, so a new
        // row needs an entry too.
        const QHash<QString, double AnalysisState::*> members{
            {"egamac", &AnalysisState::gamac}, {"egamat", &AnalysisState::gamat},
            {"ecpc", &AnalysisState::cpc},     {"ecpt", &AnalysisState::cpt},
            {"ehpr", &AnalysisState::hpr},     {"eettab", &AnalysisState::ettab},
            {"epd", &AnalysisState::pd},       {"epn", &AnalysisState::pn},
            {"epfn", &AnalysisState::pfn}};
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndMaybeDraw(window, drawn);
        // Draw disables Calculate, so in the drawn rows the check after typing shows it being
        // offered again.
        QCOMPARE(window.Button1->isEnabled(), !drawn);

        // Leaving the edit matters for the 1.2 row, whose replacement happens at exit.
        typeAndLeave(window, edit(window, editName), typed);

        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(!window.Button3->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.series1[0]);
        QVERIFY(!window.series2[0]);
        clickCommand(window, window.Button1);
        QCOMPARE(window.state().*members.value(editName), expected);
        QVERIFY(window.Button4->isEnabled());
    }

    // The mechanical efficiency is shown only: its edit leaves the results and the drawing.
    void shownOnlyConstantKeepsResults_data() {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("calculated") << false;
        QTest::newRow("drawn") << true;
    }

    void shownOnlyConstantKeepsResults() {
        QFETCH(bool, drawn);
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndMaybeDraw(window, drawn);

        typeAndLeave(window, window.eettam, QStringLiteral("0.5"));

        // Shows that the edit really took the value; otherwise unchanged buttons would prove
        // nothing.
        QCOMPARE(window.eettam->text(), QStringLiteral("0.5"));
        // Button1 and Button4 are enabled before Draw, Button3 after it, and Button2 in both
        // states, so these checks tell the two states apart.
        QCOMPARE(window.Button1->isEnabled(), !drawn);
        QCOMPARE(window.Button4->isEnabled(), !drawn);
        QVERIFY(window.Button2->isEnabled());
        QCOMPARE(window.Button3->isEnabled(), drawn);
        QCOMPARE(window.series1[0] != nullptr, drawn);
    }

    void switchWithNothingCalculated() {
        TForm1 window;
        QVERIFY(showActive(window));
        // Has to exist before the click, so that a message box opened by the switch would appear
        // in its texts.
        ModalAnswerer answerer;
        clickCommand(window, window.units);
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button3->isEnabled());
        QCOMPARE(answerer.texts, QStringList());
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output must be included after it.
ORVAN_UI_TEST_MAIN(UnitSwitchTest)
#include "UnitSwitchTest.moc"
