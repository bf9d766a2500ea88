// Study files in the window: saved and opened back to the very texts of every input in both unit
// systems and with a decimal comma, the mode's defaults never overwriting the file's ranges, bad
// files refused with one message and the window left as it was, a modified study asked about
// before it is replaced, a dropped file opened, and the example files calculating the very
// doubles the command line writes.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "app/StudyFileCommands.h"
#include "inputs/StudyControls.h"
#include "support/DecimalCommaRun.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <bit>
#include <charconv>
#include <cstdint>

namespace {

constexpr char kDecimalCommaRun[] = "ORVAN_STUDY_FILES_DECIMAL_COMMA";

QString example(const char* name) {
    return QStringLiteral(ORVAN_EXAMPLES_DIR "/") + QLatin1String(name);
}

void writeFile(const QString& name, const QByteArray& contents) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a study shows in the window beyond its texts: the unit system, the captions that follow
// it and the mode, and which quantity boxes are offered.
QStringList shownState(TForm1& window) {
    QStringList shown;
    for (const auto& [name, text] : shownStudyTexts(window))
        shown << QString::fromStdString(name + "=" + text);
    shown << QStringLiteral("metric=%1").arg(window.units->isChecked());
    for (QLabel* caption : {window.Label93, window.Label61, window.Label63, window.Label4,
                            window.Label26, window.Label37})
        shown << caption->objectName() + "=" + caption->text();
    shown << QStringLiteral("boxes=%1%2%3")
                 .arg(window.chart1y->isEnabled())
                 .arg(window.chart2y->isEnabled())
                 .arg(window.chart3z->isEnabled());
    return shown;
}

void saveStudyAs(TForm1& window, const QString& name) {
    DialogAnswers answers;
    answers.saveAs(name);
    namedChild<QAction>(window, "SaveStudyAs")->trigger();
}

void openStudy(TForm1& window, const QString& name) {
    DialogAnswers answers;
    chartDialogs().askOpenFile = [name](QWidget*, const QStringList&) { return name; };
    namedChild<QAction>(window, "OpenStudy")->trigger();
}

bool sameBits(double expected, double actual) {
    return std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual);
}

} // namespace

class StudyFilesTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("mode");
        QTest::newRow("British, Mo") << false << "Mo";
        QTest::newRow("metric, Alpha") << true << "Alpha";
        QTest::newRow("British, Both") << false << "Both";
    }

    // A study typed in, saved, and opened in a fresh window comes back text for text; its ranges
    // stand although the mode's own defaults differ, and the captions follow mode and units.
    void roundTrip() {
        QFETCH(bool, metric);
        QFETCH(QString, mode);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("typed.orvan"));
        QStringList typed;
        {
            TForm1 window;
            QVERIFY(showActive(window));
            setMetric(window, metric);
            pickFromList(window, window.cmbCond, mode);
            window.emo->setText(localNumber("0.65"));
            window.eto->setText(QStringLiteral("11"));
            window.eloop2step->setText(localNumber("0.1"));
            window.epfn->setText(localNumber("0.985"));
            pickFromList(window, window.chart2y, QStringLiteral("Etta_p"));
            saveStudyAs(window, name);
            QVERIFY(!window.studyFiles->studyModified());
            typed = shownState(window);
        }
        QVERIFY(readFile(name).contains("\"emo\": 0.65"));

        TForm1 opened;
        QVERIFY(showActive(opened));
        openStudy(opened, name);
        QCOMPARE(shownState(opened), typed);
        QVERIFY(!opened.studyFiles->studyModified());
    }

    // Opening withdraws results shown, as any input change does, and calculates nothing.
    void openingWithdrawsResultsAndCalculatesNothing() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const double loop2count = window.state().loop2count;
        openStudy(window, example("metric.orvan"));
        QCOMPARE(commandStates(window), (CommandStates{true, false, false}));
        QVERIFY(!window.Button2->isEnabled());
        QVERIFY(!window.Button4->isEnabled());
        QCOMPARE(window.Chart1->curveCount(), 0);
        QCOMPARE(window.state().loop2count, loop2count);
        QCOMPARE(window.eto->text(), QStringLiteral("11"));
        QVERIFY(window.units->isChecked());
        QCOMPARE(window.ecpc->text(), localNumber("1.004"));
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        QByteArray defaults = readFile(example("defaults.orvan"));
        QTest::newRow("not JSON") << QByteArray("{\n  \"version\": 1,\n  \"emo\": ,\n}")
                                  << "not a JSON file: parse error at line 3, column 10: syntax "
                                     "error while parsing value - unexpected ','; expected '[', "
                                     "'{', or a literal.";
        QTest::newRow("unknown version")
            << QByteArray(defaults).replace("\"version\": 1", "\"version\": 7")
            << "\"version\" must be 1, the version this program reads, not 7.";
        QTest::newRow("out of range") << QByteArray(defaults).replace("\"emo\": 0.8", "\"emo\": 2")
                                      << "\"emo\" must be a number from 0 to 1, not 2.";
        // Shown and saved by the window, it would be a classic study: refused whole instead.
        QTest::newRow("another cycle model")
            << QByteArray(defaults).replace("\"chart3z\": \"F/mo\"",
                                            "\"chart3z\": \"F/mo\",\n    \"model\": \"cpg\"")
            << "\"model\" is \"cpg\" (Textbook, constant cp): the window calculates the classic "
               "model only; orvan-study and the Python module calculate this one.";
    }

    // One message naming the file and what is wrong; every input, box and command as before.
    void badFiles() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("bad.orvan"));
        writeFile(name, contents);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        window.ealpha->setText(localNumber("1.3"));
        const QStringList before = shownState(window);
        const CommandStates commands = commandStates(window);
        ModalAnswerer answerer(QMessageBox::Discard);
        openStudy(window, name);

        QCOMPARE(answerer.texts.size(), 2); // the question about the change, then the error
        QCOMPARE(answerer.texts.last(), "\"" + name + "\": " + problem);
        QCOMPARE(answerer.icons.last(), QMessageBox::Critical);
        QCOMPARE(shownState(window), before);
        QCOMPARE(commandStates(window), commands);
    }

    // A modified study is asked about: Cancel keeps it, Save writes it first, Discard drops it.
    void modifiedStudyIsAskedAbout() {
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        QVERIFY(!window.studyFiles->studyModified());
        window.emo->setText(localNumber("0.5"));
        QVERIFY(window.studyFiles->studyModified());
        {
            ModalAnswerer cancel(QMessageBox::Cancel);
            openStudy(window, example("metric.orvan"));
            QCOMPARE(cancel.texts,
                     QStringList("The study has changes that are not saved. Save them first?"));
        }
        QCOMPARE(window.emo->text(), localNumber("0.5"));
        {
            ModalAnswerer save(QMessageBox::Save);
            DialogAnswers answers;
            answers.saveAs(folder.filePath(QStringLiteral("kept.orvan")));
            chartDialogs().askOpenFile = [](QWidget*, const QStringList&) {
                return example("metric.orvan");
            };
            namedChild<QAction>(window, "OpenStudy")->trigger();
        }
        QVERIFY(readFile(folder.filePath(QStringLiteral("kept.orvan"))).contains("\"emo\": 0.5"));
        QVERIFY(window.units->isChecked());
        QVERIFY(!window.studyFiles->studyModified());
    }

    // A study file dropped on the window opens; any other file is not taken.
    void droppedStudyOpens() {
        TForm1 window;
        QVERIFY(showActive(window));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(example("metric.orvan"))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &drop);
        QVERIFY(!window.units->isChecked()); // opened once the drop has returned
        QTRY_VERIFY(window.units->isChecked());
        QCOMPARE(window.cmbCond->currentText(), QStringLiteral("Alpha"));

        // The extension in capitals is a study file too.
        QTemporaryDir folder;
        const QString shouted = folder.filePath(QStringLiteral("STUDY.ORVAN"));
        QVERIFY(QFile::copy(example("defaults.orvan"), shouted));
        QMimeData capitals;
        capitals.setUrls({QUrl::fromLocalFile(shouted)});
        QDragEnterEvent enterCapitals(QPoint(100, 100), Qt::CopyAction, &capitals, Qt::LeftButton,
                                      {});
        QApplication::sendEvent(&window, &enterCapitals);
        QVERIFY(enterCapitals.isAccepted());
        QDropEvent dropCapitals(QPointF(100, 100), Qt::CopyAction, &capitals, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropCapitals);
        QTRY_VERIFY(!window.units->isChecked());

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(QStringLiteral(ORVAN_EXAMPLES_DIR "/../README.md"))});
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &other, Qt::LeftButton, {});
        refused.ignore();
        QApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void examplesCalculateAsTheCommandLine_data() {
        QTest::addColumn<QString>("file");
        for (const char* name : {"defaults.orvan", "metric.orvan", "both-100x100.orvan"})
            QTest::newRow(name) << example(name);
    }

    // The window's Calculate of an example stores the very doubles orvan-study writes.
    void examplesCalculateAsTheCommandLine() {
        QFETCH(QString, file);
        TForm1 window;
        QVERIFY(showActive(window));
        openStudy(window, file);
        clickCommand(window, window.Button1);
        QVERIFY(window.Button2->isEnabled());

        QProcess cli;
        cli.start(QStringLiteral(ORVAN_STUDY_PROGRAM), {file, "--output", "grid"});
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitCode(), 0);
        const QList<QByteArray> lines = cli.readAllStandardOutput().split('\n');
        const AnalysisState& s = window.state();
        const int k = int(s.loop1count), l = int(s.loop2count);
        QCOMPARE(lines.size(), 1 + k * l + 1); // header, rows, the empty tail after the last LF
        const GridMatrix* matrices[] = {&s.gridfmo,   &s.gridfcmc, &s.gridffmf, &s.gridm9,
                                        &s.gridm19,   &s.gridf,    &s.grids,    &s.gridettap,
                                        &s.gridettat, &s.gridettao};
        for (int row = 0; row < k * l; ++row) {
            const QList<QByteArray> fields = lines[1 + row].split(',');
            for (int q = 0; q < 10; ++q) {
                double value = 0;
                const QByteArray& field = fields[2 + q];
                std::from_chars(field.data(), field.data() + field.size(), value);
                QVERIFY2(sameBits((*matrices[q])[row / l][row % l], value), field.constData());
            }
        }
    }

    // The round trip again in a process whose locale writes a decimal comma.
    // Closing a study changed since it was opened or saved asks to save it: Save writes it and
    // closes, Discard closes without writing, Cancel keeps window and texts. An unchanged study
    // gets the plain confirmation.
    void closeWithUnsavedChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
    }

    void closeWithUnsavedChanges() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("closing.orvan"));
        TForm1 window;
        QVERIFY(showActive(window));
        window.emo->setText(localNumber("0.45"));
        {
            ModalAnswerer answerer{QMessageBox::StandardButton(answer)};
            DialogAnswers answers;
            answers.saveAs(file);
            QCOMPARE(window.close(), closed);
            QCOMPARE(answerer.texts,
                     QStringList("The study has changes that are not saved. Save them first?"));
        }
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(window.emo->text(), localNumber("0.45"));
        QCOMPARE(QFile::exists(file), written);
        if (written)
            QVERIFY(readFile(file).contains("\"emo\": 0.45"));
        if (closed)
            return;
        // Once saved, the plain confirmation is back.
        saveStudyAs(window, file);
        ModalAnswerer answerer(QMessageBox::Ok);
        QVERIFY(window.close());
        QCOMPARE(answerer.texts, QStringList("Are you sure you want to close Orvan analysis?"));
    }

    // With a study file open the title names it, marked while the study differs from the file
    // (an edit, the unit system, a quantity box); without one it is the program's own, changes or
    // not.
    void titleNamesTheStudyFile() {
        const QString caption = QStringLiteral("         Orvan Analysis");
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        QCOMPARE(window.windowTitle(), caption);
        window.emo->setText(localNumber("0.5"));
        QCOMPARE(window.windowTitle(), caption);

        {
            ModalAnswerer discard(QMessageBox::Discard);
            openStudy(window, example("defaults.orvan"));
        }
        QCOMPARE(window.windowTitle(), QStringLiteral("defaults.orvan — Orvan Analysis"));
        const QString machNumber = window.emo->text();
        const QString modified = QStringLiteral("defaults.orvan* — Orvan Analysis");
        window.emo->setText(localNumber("0.5"));
        QCOMPARE(window.windowTitle(), modified);
        window.emo->setText(machNumber);
        QCOMPARE(window.windowTitle(), QStringLiteral("defaults.orvan — Orvan Analysis"));
        window.units->click();
        QCOMPARE(window.windowTitle(), modified);
        window.units->click(); // the unit defaults are the file's again
        QCOMPARE(window.windowTitle(), QStringLiteral("defaults.orvan — Orvan Analysis"));
        window.chart2y->setCurrentIndex(window.chart2y->currentIndex() + 1);
        QCOMPARE(window.windowTitle(), modified);

        saveStudyAs(window, folder.filePath(QStringLiteral("renamed.orvan")));
        QCOMPARE(window.windowTitle(), QStringLiteral("renamed.orvan — Orvan Analysis"));
    }

    // The recent studies: the latest opened or saved first, each once; one that has gone away
    // is dropped with a message and opens nothing. Save As answers Ctrl+Shift+S on any desktop.
    void recentStudies() {
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        const QString first = folder.filePath(QStringLiteral("first.orvan"));
        const QString second = folder.filePath(QStringLiteral("second.orvan"));
        saveStudyAs(window, first);
        {
            DialogAnswers answers;
            answers.saveAs(second);
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QVERIFY(QFile::exists(second));
        openStudy(window, example("metric.orvan"));
        QCOMPARE(
            window.studyFiles->recentStudies().mid(0, 3),
            QStringList({QFileInfo(example("metric.orvan")).absoluteFilePath(), second, first}));
        saveStudyAs(window, first);
        QCOMPARE(window.studyFiles->recentStudies().first(), first);
        QCOMPARE(window.studyFiles->recentStudies().count(first), 1);

        // The open glyph's menu lists them, numbered, the latest first.
        window.studyFiles->recentStudiesMenu()->popup(
            namedChild<QToolButton>(window, "OpenStudyButton")->mapToGlobal(QPoint()));
        QTRY_VERIFY(window.studyFiles->recentStudiesMenu()->isVisible());
        QCOMPARE(window.studyFiles->recentStudiesMenu()->actions().value(0)->text(),
                 QStringLiteral("&1  first.orvan"));
        window.studyFiles->recentStudiesMenu()->hide();

        QVERIFY(QFile::remove(second));
        window.emo->setText(localNumber("0.3"));
        {
            ModalAnswerer answerer(QMessageBox::Ok);
            window.studyFiles->openRecentStudy(second);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(QStringLiteral("no longer there")));
        }
        QVERIFY(!window.studyFiles->recentStudies().contains(second));
        QCOMPARE(window.studyFiles->recentStudies().first(), first);
        QCOMPARE(window.emo->text(), localNumber("0.3"));
    }

    void decimalCommaLocale() {
        if (qEnvironmentVariableIsSet(kDecimalCommaRun))
            QSKIP("this is the decimal-comma run");
        QString output;
        runWithDecimalComma(kDecimalCommaRun,
                            {"roundTrip", "openingWithdrawsResultsAndCalculatesNothing"}, output);
        QVERIFY(
            output.contains(QStringLiteral("PASS   : StudyFilesTest::roundTrip(metric, Alpha)")));
    }

    void initTestCase() {
        if (qEnvironmentVariableIsSet(kDecimalCommaRun))
            QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }
};

ORVAN_UI_TEST_MAIN(StudyFilesTest)
#include "StudyFilesTest.moc"
