// A seeded random user: thousands of actions on the real window — random and hostile texts in
// every edit and combo box, edits left by Tab and by clicks, study modes picked and typed,
// "Metric" ticked, every enabled command clicked (print and save dialogs cancelled), moves over
// the engine's covers. After each action the window must still answer; every message box must
// carry one of the program's own texts; and after every Calculate that succeeds the results
// must equal those of a fresh Calculate of the same inputs.

#include "InputWindowDriver.h"
#include "app/TForm1.h"
#include "app/WindowInputSource.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/StudyAxes.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"
#include "widgets/SvgPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <random>

namespace {

// One list serves both the edits and the combo boxes, so numbers stand beside words. Several sit
// at the edges of a double: 1e400 is above its range, 1e-400 below the smallest value above zero,
// and the 300 nines still fit. Others try a comma, spaces around a digit, an unfinished exponent
// and a digit that is not ASCII.
const QStringList kHostileTexts = {"",
                                   " ",
                                   "abc",
                                   "0",
                                   "1",
                                   "-1",
                                   "0.5",
                                   "0,5",
                                   "1e400",
                                   "1e-400",
                                   "-0",
                                   "nan",
                                   "inf",
                                   "1e308",
                                   "2.1",
                                   "0.3",
                                   "0.05",
                                   "0.01",
                                   "100",
                                   "0.0001",
                                   "1,000",
                                   "1.2.3",
                                   "  7  ",
                                   "+.5",
                                   "5e",
                                   "Mo",
                                   "Alpha",
                                   "Both",
                                   "F/mo",
                                   "Etta_t",
                                   "S",
                                   "\u00e9\u00e8",
                                   "\u0661",
                                   "1e-300",
                                   "-2.5",
                                   "99999999999999999999",
                                   QString(300, QLatin1Char('9'))};

// The pattern is anchored at both ends, so a text with anything added fails. The quoted input is
// matched with [\s\S]* because a dot would stop at a line break. Wording, spelling included, must
// equal the program's; a new or reworded message needs its alternative here.
const QRegularExpression kProgramMessages(
    "^('[\\s\\S]*' is not a valid floating point value\\.|Floating point division by zero\\.|"
    "Invalid floating point operation\\.|Floating point overflow\\.|"
    "This is not a real value! Normaly < 1|"
    "The (bypass-ratio range|Mach range|range of the upper row|range of the lower row) asks "
    "for [0-9E.,]+ points; at most 100 are possible\\. Choose a larger step\\.|"
    "The (bypass-ratio range|Mach range|range of the upper row|range of the lower row) has a "
    "step of 0(; choose a step above 0| because its minimum equals its maximum; choose a maximum "
    "above the minimum)\\.)$");

// Compares bytes, not values: a NaN equals a NaN of the same bits, which == would deny, while 0
// and -0 differ. The count is in doubles, not bytes.
bool sameBits(const double* a, const double* b, int count) {
    return std::memcmp(a, b, sizeof(double) * count) == 0;
}

// Types the text key by key; a character QTest cannot map to a key arrives as a key event that
// carries just that text, as an input method delivers it.
void typeKeys(QWidget* target, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeAny(TForm1& window, QLineEdit* edit, const QString& text) {
    // typeKeys only adds keys to what the edit holds, so the call with an empty text has to come
    // first.
    typeInto(window, edit, QString());
    typeKeys(edit, text);
}

} // namespace

// One window lives through the whole run, so each action meets whatever state the earlier ones
// left. All choices draw from the one seeded generator, which lets a failing run be repeated with
// the same build; adding or removing a single draw changes every choice after it.
class RandomUserTest : public QObject {
    Q_OBJECT

    std::mt19937 random{20261215};

    // The distribution includes both its bounds, hence count - 1: pick(10) gives 0 to 9. The count
    // must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    QString randomText() {
        // One text in three is a number from -3 up to 3 with one to eight significant digits:
        // 1.23456 with three digits is typed as 1.23. The rest come from the hostile list.
        if (pick(3) == 0)
            return QString::number(std::uniform_real_distribution<double>(-3, 3)(random), 'g',
                                   1 + pick(8));
        return kHostileTexts[pick(int(kHostileTexts.size()))];
    }

    // The results of the window's last Calculate against a fresh Calculate of its inputs.
    void verifyAgainstFreshCalculate(TForm1& window) {
        auto fresh = std::make_unique<AnalysisState>();
        // The inputs are read from the controls as they stand now, so this must run before any
        // further action changes them.
        calculate(*fresh, WindowInputSource(window.controlsByName(), window.units->isChecked()));
        const AnalysisState& shown = window.state();
        // Takes pcl and the ten doubles that follow it in AnalysisState, and below vor and the
        // next five. Reordering or inserting members there changes what is compared.
        QVERIFY(sameBits(&shown.pcl, &fresh->pcl, 11));
        QVERIFY(sameBits(&shown.vor, &fresh->vor, 6));
        const StudyMode mode = studyModeFromText(window.cmbCond->currentText().toStdString());
        // A typed text need not name a study mode; then only the single figures above are
        // compared.
        if (mode == StudyMode::Unknown)
            return;
        const int k = pointCount(shown.loop1count), l = pointCount(shown.loop2count);
        // The counts are compared before the rows because k and l, taken from the window's state,
        // also bound the reads of the fresh one.
        QCOMPARE(k, pointCount(fresh->loop1count));
        QCOMPARE(l, pointCount(fresh->loop2count));
        for (int row = 0; row < k; ++row) {
            QVERIFY(sameBits(shown.gridfmo[row], fresh->gridfmo[row], l));
            QVERIFY(sameBits(shown.grids[row], fresh->grids[row], l));
            QVERIFY(sameBits(shown.gridettao[row], fresh->gridettao[row], l));
        }
        if (mode != StudyMode::Both) {
            QVERIFY(sameBits(shown.sweepfmo, fresh->sweepfmo, l));
            QVERIFY(sameBits(shown.sweeps, fresh->sweeps, l));
        }
    }

private slots:
    void thousandsOfActionsLeaveTheWindowSound() {
        TForm1 window;
        QVERIFY(showActive(window));
        ModalAnswerer answerer;
        // findChildren searches recursively, so the line edit inside an editable combo box counts
        // as an edit too.
        const QList<QLineEdit*> edits = window.findChildren<QLineEdit*>();
        const QList<QComboBox*> boxes = {window.cmbCond, window.chart1y, window.chart2y,
                                         window.chart3z};
        const QList<SvgPicture*> covers = {window.Fan,     window.Front,     window.Rear,
                                           window.Defuser, window.Combusion, window.Turbine};
        int calculations = 0;

        for (int action = 0; action < 3000; ++action) {
            // Marks where this action's messages begin; the checks below look only at texts added
            // after it.
            const qsizetype messagesBefore = answerer.texts.size();
            // Without a window manager a closed message box does not hand the activation back.
            if (!window.isActiveWindow()) {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window, 2000));
            }
            // Edits and Calculate have two chances in ten each, about 600 of the 3000 actions; the
            // others have one. An action whose control is disabled does nothing, but the checks
            // after the switch still run.
            switch (pick(10)) {
            case 0:
            case 1: {
                QLineEdit* edit = edits[pick(int(edits.size()))];
                if (!edit->isEnabled())
                    break;
                typeAny(window, edit, randomText());
                leaveEdit(window, edit, pick(2) ? Leave::Tab : Leave::Click);
                break;
            }
            case 2: {
                QComboBox* box = boxes[pick(int(boxes.size()))];
                if (!box->isEnabled())
                    break;
                bringPageOf(window, box);
                if (pick(2)) {
                    box->setCurrentIndex(pick(box->count()));
                    // setCurrentIndex does not emit textActivated, which Qt reserves for a choice
                    // by the user, so it is emitted by hand.
                    emit box->textActivated(box->currentText());
                } else {
                    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
                    // Selecting all makes the first key replace the old text. An empty random text
                    // sends no key and leaves the old one standing. Nothing leaves the box
                    // afterwards, so the next action meets it in mid-edit.
                    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                    typeKeys(box->lineEdit(), randomText().left(8));
                }
                break;
            }
            case 3:
                clickCommand(window, window.units);
                break;
            case 4:
            case 5: {
                if (!window.Button1->isEnabled())
                    break;
                clickCommand(window, window.Button1);
                const QStringList news = answerer.texts.mid(messagesBefore);
                // A message starting with "This is not" is a warning that does not count as
                // failure; any other message does. Results are compared only if Button4 is enabled
                // as well.
                const bool failed = std::any_of(news.begin(), news.end(), [](const QString& m) {
                    return !m.startsWith(QStringLiteral("This is not"));
                });
                if (!failed && window.Button4->isEnabled()) {
                    ++calculations;
                    verifyAgainstFreshCalculate(window);
                }
                break;
            }
            case 6: {
                QAbstractButton* commands[] = {window.Button2, window.Button3, window.Button4,
                                               window.Button5};
                QAbstractButton* command = commands[pick(4)];
                if (command->isEnabled())
                    clickCommand(window, command);
                break;
            }
            case 7: {
                QToolButton* tools[] = {window.SpeedButton1, window.SpeedButton2,
                                        window.SpeedButton3, window.SpeedButton4};
                if (window.Notebook1->currentIndex() == 0)
                    QTest::mouseClick(tools[pick(4)], Qt::LeftButton);
                break;
            }
            case 8: {
                window.PageControl1->setCurrentIndex(3);
                SvgPicture* cover = covers[pick(int(covers.size()))];
                // Picks from 0 to width - 1 and height - 1, so the point is always inside the
                // cover.
                QTest::mouseMove(cover, QPoint(pick(cover->width()), pick(cover->height())));
                if (pick(4) == 0)
                    QTest::mouseMove(window.OtherPage, QPoint(5, 140));
                if (pick(6) == 0)
                    QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
                break;
            }
            default:
                window.PageControl1->setCurrentIndex(pick(4));
                break;
            }
            for (const QString& message : answerer.texts.mid(messagesBefore))
                QVERIFY2(kProgramMessages.match(message).hasMatch(), qPrintable(message));
            // The window still answers: an event posted now is handled at once.
            bool answered = false;
            QTimer::singleShot(0, &window, [&] { answered = true; });
            // The macro runs the event loop while it waits, which lets the timer fire; it fails
            // after five seconds.
            QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
            QVERIFY(window.isVisible());
        }
        // Guards against a run that passes because hardly any Calculate succeeded and so little
        // was compared.
        QVERIFY2(calculations > 50, qPrintable(QString::number(calculations)));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it for its
// meta-object to be built.
ORVAN_UI_TEST_MAIN(RandomUserTest)
#include "RandomUserTest.moc"
