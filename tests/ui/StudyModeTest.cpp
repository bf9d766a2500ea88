// The study-mode box: a pick or each keystroke relabels the two range rows, fills them with the
// mode's default ranges, enables the quantity boxes that apply and withdraws the results.

#include "InputWindowDriver.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QLabel>

namespace {

// What the Main Inputs page shows for a study mode.
struct ModeLayout {
    QString upperRowQuantity;
    QString lowerRowQuantity;
    QStringList ranges; // upper start, end, step, lower start, end, step
    bool surface;
};

// Any text other than the exact "Mo" or "Alpha" falls through to the two-variable layout, so a
// mistyped mode name in a test row is checked as "Both" instead of being rejected.
ModeLayout expectedLayout(const QString& mode) {
    // The upper row holds the other quantity with a coarse step and the lower row the mode's own
    // with a fine one: 0.7 to 2.1 by 0.2 is 8 values of Alpha, 0 to 1 by 0.05 is 21 of Mo.
    if (mode == "Mo")
        return {"Alpha", "Mo", {"0.7", "2.1", "0.2", "0", "1", "0.05"}, false};
    if (mode == "Alpha")
        return {"Mo", "Alpha", {"0", "1", "0.2", "0.7", "2.1", "0.05"}, false};
    // Same captions and limits as "Mo"; only the upper step (0.05, not 0.2) and the enabled
    // quantity boxes tell the two apart.
    return {"Alpha", "Mo", {"0.7", "2.1", "0.05", "0", "1", "0.05"}, true};
}

// The order min, max, step has to match the order in which verifyLayout lists the labels of a row.
QStringList rowCaptions(const QString& quantity) {
    return {"min " + quantity, "max " + quantity, "step " + quantity};
}

// A failed comparison returns from this function only. A caller that must not go on has to ask
// QTest::currentTestFailed() itself.
void verifyLayout(const TForm1& window, const QString& mode) {
    const ModeLayout layout = expectedLayout(mode);
    QCOMPARE(QStringList({window.Label4->text(), window.Label5->text(), window.Label23->text()}),
             rowCaptions(layout.upperRowQuantity));
    QCOMPARE(QStringList({window.Label26->text(), window.Label33->text(), window.Label35->text()}),
             rowCaptions(layout.lowerRowQuantity));
    // Compared as text, so "0.70" would not pass for "0.7".
    QCOMPARE(QStringList({window.eloop1min->text(), window.eloop1max->text(),
                          window.eloop1step->text(), window.eloop2min->text(),
                          window.eloop2max->text(), window.eloop2step->text()}),
             layout.ranges);
    // Label37 and Label43 are checked for fit only. Their text also depends on the mode before, so
    // the tests compare it themselves.
    for (const QLabel* caption : {window.Label4, window.Label5, window.Label23, window.Label26,
                                  window.Label33, window.Label35, window.Label37, window.Label43})
        QVERIFY2(captionFits(caption), qPrintable(caption->objectName()));
    QCOMPARE(window.chart1y->isEnabled(), !layout.surface);
    QCOMPARE(window.chart2y->isEnabled(), !layout.surface);
    QCOMPARE(window.chart3z->isEnabled(), layout.surface);
}

// Types a value into each range edit, one after the other, as a user filling in a study would.
void typeOwnRanges(TForm1& window) {
    ModalAnswerer answerer;
    // 0.45 occurs in no mode's defaults, so a single edit left unfilled by a mode change makes
    // verifyLayout fail.
    for (QLineEdit* edit : {window.eloop1min, window.eloop1max, window.eloop1step, window.eloop2min,
                            window.eloop2max, window.eloop2step})
        typeAndLeave(window, edit, QStringLiteral("0.45"));
}

} // namespace

// Each test function builds its own TForm1, so every data row starts from the window as it opens.
class StudyModeTest : public QObject {
    Q_OBJECT

private slots:
    void pickedModeFillsItsColumn_data() {
        QTest::addColumn<QString>("previousMode");
        QTest::addColumn<QString>("mode");
        // Kept apart from the layout because "Both" has no axis of its own: after "Alpha" it still
        // expects "Alpha", after "Mo" it expects "Mo".
        QTest::addColumn<QString>("chartAxis");

        QTest::newRow("Alpha after Mo") << "Mo"
                                        << "Alpha"
                                        << "Alpha";
        QTest::newRow("Mo after Alpha") << "Alpha"
                                        << "Mo"
                                        << "Mo";
        QTest::newRow("Both after Mo keeps the Mach axis") << "Mo"
                                                           << "Both"
                                                           << "Mo";
        QTest::newRow("Both after Alpha keeps the bypass-ratio axis") << "Alpha"
                                                                      << "Both"
                                                                      << "Alpha";
        QTest::newRow("Mo after Both") << "Both"
                                       << "Mo"
                                       << "Mo";
        // Picking the current mode again still counts as a pick: the typed 0.45 must give way to
        // the defaults.
        QTest::newRow("Mo picked again") << "Mo"
                                         << "Mo"
                                         << "Mo";
    }

    void pickedModeFillsItsColumn() {
        QFETCH(QString, previousMode);
        QFETCH(QString, mode);
        QFETCH(QString, chartAxis);
        TForm1 window;
        QVERIFY(showActive(window));
        pickStudyMode(window, previousMode);
        QCOMPARE(window.cmbCond->currentText(), previousMode);
        typeOwnRanges(window);
        // Shows that the typed value was accepted; otherwise the defaults found later could be
        // ones that were never replaced.
        QCOMPARE(window.eloop1min->text(), QStringLiteral("0.45"));

        pickStudyMode(window, mode);

        QCOMPARE(window.cmbCond->currentText(), mode);
        verifyLayout(window, mode);
        QCOMPARE(window.Label37->text(), chartAxis);
        QCOMPARE(window.Label43->text(), chartAxis);
    }

    // Each keystroke is a change of mode: a partial text stands for "Both" until the text is
    // exactly one of the other two modes, with case.
    void typedModeIsHandledAtEachKeystroke_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("layoutAfterEachKey");
        QTest::addColumn<QString>("chartAxis");

        // One layout per key: "M" gives "Both", "Mo" gives "Mo".
        QTest::newRow("Mo") << "Mo" << QStringList{"Both", "Mo"} << "Mo";
        QTest::newRow("Alpha") << "Alpha" << QStringList{"Both", "Both", "Both", "Both", "Alpha"}
                               << "Alpha";
        // No prefix equals another mode, so the axis stays at the "Mo" the window opens with.
        QTest::newRow("Both") << "Both" << QStringList{"Both", "Both", "Both", "Both"} << "Mo";
        QTest::newRow("lower case mo") << "mo" << QStringList{"Both", "Both"} << "Mo";
        QTest::newRow("Mo and more") << "Mox" << QStringList{"Both", "Mo", "Both"} << "Mo";
        // The blank is not trimmed. The fifth key sets the axis to "Alpha"; the sixth switches the
        // layout to "Both" and leaves that axis alone.
        QTest::newRow("Alpha and a blank")
            << "Alpha " << QStringList{"Both", "Both", "Both", "Both", "Alpha", "Both"} << "Alpha";
    }

    void typedModeIsHandledAtEachKeystroke() {
        QFETCH(QString, typed);
        QFETCH(QStringList, layoutAfterEachKey);
        QFETCH(QString, chartAxis);
        TForm1 window;
        QVERIFY(showActive(window));

        qsizetype keystrokes = 0;
        typeStudyMode(window, typed, [&](const QString& typedSoFar) {
            // A failed check leaves only the lambda while the typing may go on, so later calls do
            // nothing and the first failure stands.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(window.cmbCond->currentText(), typedSoFar);
            verifyLayout(window, layoutAfterEachKey.at(keystrokes++));
        });
        if (QTest::currentTestFailed())
            return;
        // Guards against a callback that ran too seldom, which would leave layouts unchecked:
        // "Alpha " needs 6 calls.
        QCOMPARE(keystrokes, typed.size());

        // Leaving the box keeps the text as typed: nothing completes or corrects it.
        QTest::keyClick(window.cmbCond->lineEdit(), Qt::Key_Tab);
        QVERIFY(!window.cmbCond->hasFocus());
        QCOMPARE(window.cmbCond->currentText(), typed);
        verifyLayout(window, layoutAfterEachKey.last());
        QCOMPARE(window.Label37->text(), chartAxis);
        QCOMPARE(window.Label43->text(), chartAxis);
    }

    // A caption that had to move aside for a longer text returns to its place.
    void captionsReturnToTheirPlaces() {
        TForm1 window;
        QVERIFY(showActive(window));
        // Taken before any mode change, so these are the places in the window as opened.
        QList<QPoint> placed;
        for (const QLabel* caption : {window.Label26, window.Label33, window.Label35})
            placed << caption->pos();
        pickStudyMode(window, QStringLiteral("Alpha"));
        // "Alpha" puts the longer word in the lower row, whose first caption then starts further
        // left.
        QVERIFY(window.Label26->x() < placed[0].x());
        pickStudyMode(window, QStringLiteral("Mo"));
        QCOMPARE(
            QList<QPoint>({window.Label26->pos(), window.Label33->pos(), window.Label35->pos()}),
            placed);
    }

    void textSetByTheProgramChangesNothing() {
        TForm1 window;
        QVERIFY(showActive(window));
        typeOwnRanges(window);

        // The mode is set from code both by text and by index; neither may act like a user's pick,
        // so the opening "Mo" layout has to survive.
        window.cmbCond->setCurrentText(QStringLiteral("Alpha"));
        window.cmbCond->setCurrentIndex(2);

        // Handled as a pick, "Alpha" would have made this "min Mo" and the edit below "0".
        QCOMPARE(window.Label4->text(), QStringLiteral("min Alpha"));
        QCOMPARE(window.eloop1min->text(), QStringLiteral("0.45"));
        QVERIFY(window.chart1y->isEnabled());
        QVERIFY(!window.chart3z->isEnabled());
    }

    void modeChangeWithdrawsCalculatedResults() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        // Calculated but not yet drawn: both buttons must be on here, or finding them off after
        // the mode change would prove nothing.
        QVERIFY(window.Button4->isEnabled());
        QVERIFY(window.Button2->isEnabled());

        pickStudyMode(window, QStringLiteral("Alpha"));

        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button3->isEnabled());
    }

    void modeChangeClearsDrawnCharts_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("picked") << false;
        QTest::newRow("first keystroke") << true;
    }

    void modeChangeClearsDrawnCharts() {
        QFETCH(bool, typed);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        // Button4 becomes available only through the calculation, so the order of the two clicks
        // matters.
        clickCommand(window, window.Button4);
        QVERIFY(window.Button3->isEnabled());
        // Button1 is off while charts are shown, so the mode change has to turn it back on as well
        // as remove the curves.
        QVERIFY(!window.Button1->isEnabled());
        QVERIFY(window.series1[0]);

        // One key is enough: "A" is a partial text and already switches to "Both".
        if (typed)
            typeStudyMode(window, QStringLiteral("A"));
        else
            pickStudyMode(window, QStringLiteral("Alpha"));

        QVERIFY(!window.Button3->isEnabled());
        QVERIFY(window.Button1->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(!window.series1[0]);
        QVERIFY(!window.series2[0]);
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp file; without it
// the meta-object code would not be linked.
ORVAN_UI_TEST_MAIN(StudyModeTest)
#include "StudyModeTest.moc"
