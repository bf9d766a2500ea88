// The engine's data edited from the window: "Engine data..." opens the dialog with the captions'
// values; after OK the captions and the engine's name show the new engine, the results are
// withdrawn, Calculate uses the new data, and a study file carries the name both ways. The name is
// part of the study's changes, and data changed from the measured engine's leave its name.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "WholeCaption.h"
#include "app/EngineDataCommands.h"
#include "app/StudyFileCommands.h"
#include "engine/Calculate.h"
#include "engine/EngineStations.h"
#include "engine/NumberText.h"
#include "inputs/EngineDataDialog.h"
#include "support/DefaultInputs.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kValueColumn = 2; // Station, Location, Value, ±, Unit
constexpr int kUncertaintyColumn = 3;

// Answers the dialog when it opens: a new value of one station (by caption) and, unless empty, a
// new name after it, then OK.
void answerEngineDialog(const QString& name, const QString& station, const QString& value) {
    QTimer::singleShot(0, [name, station, value] {
        auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* stations = dialog->findChild<QTableWidget*>(QStringLiteral("engineStations"));
        for (int row = 0; row < stations->rowCount(); ++row)
            if (stations->item(row, 0)->text() == station)
                stations->item(row, kValueColumn)->setText(value);
        if (!name.isEmpty())
            dialog->findChild<QLineEdit*>(QStringLiteral("engineName"))->setText(name);
        dialog->accept();
    });
}

// Answers the dialog when it opens with an uncertainty typed for one station (by caption), then OK.
void answerUncertainty(const QString& station, const QString& uncertainty) {
    QTimer::singleShot(0, [station, uncertainty] {
        auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* stations = dialog->findChild<QTableWidget*>(QStringLiteral("engineStations"));
        for (int row = 0; row < stations->rowCount(); ++row)
            if (stations->item(row, 0)->text() == station)
                stations->item(row, kUncertaintyColumn)->setText(uncertainty);
        dialog->accept();
    });
}

std::size_t stationIndex(const std::string& key) {
    std::size_t index = 0;
    while (kStations[index].key != key)
        ++index;
    return index;
}

// Answers the dialog when it opens with one station's value (by key) typed, then OK, and OK
// again where warnings ask for it; a dialog still open then refused the value and is cancelled,
// so that the test fails rather than waits.
void answerStationValue(const std::string& key, double value, bool& refused) {
    QTimer::singleShot(0, [key, value, &refused] {
        auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* stations = dialog->findChild<QTableWidget*>(QStringLiteral("engineStations"));
        stations->item(int(stationIndex(key)), kValueColumn)
            ->setText(QString::fromStdString(formatRoundTrip(value, decimalSeparator())));
        dialog->accept();
        if (dialog->isVisible())
            dialog->accept();
        refused = dialog->isVisible();
        if (refused)
            dialog->reject();
    });
}

// The unit label on the caption's right, in its row.
const QLabel* unitBeside(const QLabel& caption) {
    const QLabel* nearest = nullptr;
    for (const QLabel* label : caption.parentWidget()->findChildren<QLabel*>()) {
        const bool right = label->x() > caption.x() && label->y() == caption.y();
        if (right && (!nearest || label->x() < nearest->x()))
            nearest = label;
    }
    return nearest;
}

QString studyFileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class EngineDataWindowTest : public QObject {
    Q_OBJECT

private slots:
    void editedEngineIsCalculatedAndSaved() {
        TForm1 window;
        QVERIFY(showActive(window));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("EngineName"))->text(),
                 QStringLiteral("Engine: Measured engine"));
        clickCommand(window, window.Button1);
        QVERIFY(window.Button2->isEnabled());

        answerEngineDialog(QStringLiteral("Lab fan"), QStringLiteral("Pt4"), QStringLiteral("230"));
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();
        QCOMPARE(window.lpt4->text(), QStringLiteral("230"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("EngineName"))->text(),
                 QStringLiteral("Engine: Lab fan"));
        QVERIFY(!window.Button2->isEnabled()); // the results are withdrawn

        clickCommand(window, window.Button1);
        TableInputSource inputs = defaultInputs();
        inputs.texts["lpt4"] = "230";
        auto expected = std::make_unique<AnalysisState>();
        calculate(*expected, inputs);
        QCOMPARE(window.state().pb, expected->pb);
        QCOMPARE(window.state().pb, 230.0 / 233); // the burner's pressure ratio Pt4/Pt3
        QCOMPARE(window.state().gridfmo[3][10], expected->gridfmo[3][10]);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lab.orvan"));
        DialogAnswers answers;
        answers.saveAs(path);
        namedChild<QAction>(window, "SaveStudyAs")->trigger();
        TForm1 reopened;
        reopened.studyFiles->openStudyFile(path);
        QCOMPARE(reopened.findChild<QLabel*>(QStringLiteral("EngineName"))->text(),
                 QStringLiteral("Engine: Lab fan"));
        QCOMPARE(reopened.lpt4->text(), QStringLiteral("230"));
        QCOMPARE(reopened.engineData->shownEngine().values,
                 window.engineData->shownEngine().values);
    }

    // A caption shows the whole value the dialog took, at any value it takes: within the room up
    // to its unit label, or elided there with the value whole in its tool tip. Calculate reads
    // every digit.
    void captionShowsTheWholeValueTaken_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("whole"); // shown whole, not elided
        // Digits of a test cell's readings that the measured engine's captions had no room for.
        QTest::newRow("Tt6a 1080") << "ltt6a" << 1080.0 << true;
        QTest::newRow("Tt2.5 367.5") << "ltt25" << 367.5 << true;
        QTest::newRow("Pt6a 29.4") << "lpt6a" << 29.4 << true;
        QTest::newRow("Pt13 24.3") << "lpt13" << 24.3 << true;
        QTest::newRow("Tt4 1720.25") << "ltt4" << 1720.25 << false;
        // Pt7 and Tt7 enter no figure: the dialog takes any double above their bounds.
        QTest::newRow("Pt7 the largest double")
            << "lpt7" << std::numeric_limits<double>::max() << false;
        QTest::newRow("Tt7 the largest double")
            << "ltt7" << std::numeric_limits<double>::max() << false;
        QTest::newRow("Pt7 the least above 0")
            << "lpt7" << std::numeric_limits<double>::denorm_min() << false;
        QTest::newRow("Tt7 just above absolute zero")
            << "ltt7" << std::nextafter(-458.69, 0.0) << false;
    }

    void captionShowsTheWholeValueTaken() {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(bool, whole);
        TForm1 window;
        QVERIFY(showActive(window));
        bringTabOf(window, window.lpt2);
        auto* caption = window.findChild<QLabel*>(key);
        QTRY_VERIFY(!caption->toolTip().isEmpty()); // the help, shown after the first paint

        bool refused = false;
        answerStationValue(key.toStdString(), value, refused);
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();
        QVERIFY(!refused);

        QCOMPARE(caption->text(), QString::fromStdString(formatRoundTrip(value, ".")));
        QCOMPARE(window.engineData->shownEngine().values[stationIndex(key.toStdString())], value);
        const QLabel* unit = unitBeside(*caption);
        QVERIFY(unit);
        QVERIFY2(caption->geometry().right() < unit->x(),
                 qPrintable(QStringLiteral("%1 reaches %2, its unit starts at %3")
                                .arg(key)
                                .arg(caption->geometry().right())
                                .arg(unit->x())));
        expectWholeTextShown(*caption);
        if (whole)
            QVERIFY2(textFits(*caption), qPrintable(caption->text()));
    }

    // A new name alone is a change of the study: the title marks it and closing asks about it.
    void renamedEngineIsAnUnsavedChange() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("named.orvan"));
        TForm1 window;
        QVERIFY(showActive(window));
        {
            DialogAnswers answers;
            answers.saveAs(path);
            namedChild<QAction>(window, "SaveStudyAs")->trigger();
        }
        QVERIFY(!window.studyFiles->studyModified());

        answerEngineDialog(QStringLiteral("Lab fan"), QStringLiteral("Pt4"), QStringLiteral("220"));
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();

        QCOMPARE(window.lpt4->text(), QStringLiteral("220"));
        QVERIFY(window.studyFiles->studyModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("named.orvan* — Orvan Analysis"));
        ModalAnswerer cancel(QMessageBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(cancel.texts,
                 QStringList("The study has changes that are not saved. Save them first?"));
    }

    // Data changed from the measured engine's leave its name: the dialog proposes another, which
    // the window shows and a saved study carries.
    void changedDataLeaveTheMeasuredName() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("edited.orvan"));
        TForm1 window;
        QVERIFY(showActive(window));

        answerEngineDialog(QString(), QStringLiteral("Pt2.5"), QStringLiteral("65"));
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();

        QCOMPARE(window.lpt25->text(), QStringLiteral("65"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("EngineName"))->text(),
                 QStringLiteral("Engine: Edited engine"));
        DialogAnswers answers;
        answers.saveAs(path);
        namedChild<QAction>(window, "SaveStudyAs")->trigger();
        QVERIFY(studyFileText(path).contains(QStringLiteral("\"engine\": \"Edited engine\"")));
    }

    // An uncertainty typed in the dialog is the study's: a change the title marks, saved and
    // opened again with the constants' uncertainties the file held beside it, and edited again
    // with them kept.
    void uncertaintiesAreKeptWithTheStudy() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("rig.orvan"));
        TForm1 window;
        QVERIFY(showActive(window));
        window.engineData->setUncertainties({{"ecpc", 0.001}}); // as a study file may set
        {
            DialogAnswers answers;
            answers.saveAs(path);
            namedChild<QAction>(window, "SaveStudyAs")->trigger();
        }
        answerUncertainty(QStringLiteral("Tt4"), QStringLiteral("5"));
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();
        const std::map<std::string, double, std::less<>> expected{{"ecpc", 0.001}, {"ltt4", 5.0}};
        QCOMPARE(window.engineData->uncertainties(), expected);
        QVERIFY(window.studyFiles->studyModified());
        namedChild<QAction>(window, "SaveStudy")->trigger();
        QVERIFY(studyFileText(path).contains(QStringLiteral("\"ltt4\": 5")));
        TForm1 reopened;
        reopened.studyFiles->openStudyFile(path);
        QCOMPARE(reopened.engineData->uncertainties(), expected);
        QVERIFY(!reopened.studyFiles->studyModified());
    }
};

ORVAN_UI_TEST_MAIN(EngineDataWindowTest)
#include "EngineDataWindowTest.moc"
