// The engine's data edited from the window: "Engine data..." opens the dialog with the captions'
// values; after OK the captions and the engine's name show the new engine, the results are
// withdrawn, Calculate uses the new data, and a study file carries the name both ways.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "engine/Calculate.h"
#include "engine/EngineStations.h"
#include "inputs/EngineDataDialog.h"
#include "support/DefaultInputs.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

constexpr int kValueColumn = 2; // Station, Location, Value, Unit

// Answers the dialog when it opens: a new name and Pt4, then OK.
void answerEngineDialog(const QString& name, const QString& burnerExitPressure) {
    QTimer::singleShot(0, [name, burnerExitPressure] {
        auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("engineName"))->setText(name);
        auto* stations = dialog->findChild<QTableWidget*>(QStringLiteral("engineStations"));
        for (int row = 0; row < stations->rowCount(); ++row)
            if (stations->item(row, 0)->text() == QLatin1String("Pt4"))
                stations->item(row, kValueColumn)->setText(burnerExitPressure);
        dialog->accept();
    });
}

} // namespace

class EngineDataWindowTest : public QObject {
    Q_OBJECT

private slots:
    void editedEngineIsCalculatedAndSaved() {
        TForm1 window;
        QVERIFY(showActive(window));
        QCOMPARE(window.EngineName->text(), QStringLiteral("Engine: Measured engine"));
        clickCommand(window, window.Button1);
        QVERIFY(window.Button2->isEnabled());

        answerEngineDialog(QStringLiteral("Lab fan"), QStringLiteral("230"));
        window.EngineDataCommand->trigger();
        QCOMPARE(window.lpt4->text(), QStringLiteral("230"));
        QCOMPARE(window.EngineName->text(), QStringLiteral("Engine: Lab fan"));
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
        window.SaveStudyAs->trigger();
        TForm1 reopened;
        reopened.openStudyFile(path);
        QCOMPARE(reopened.EngineName->text(), QStringLiteral("Engine: Lab fan"));
        QCOMPARE(reopened.lpt4->text(), QStringLiteral("230"));
        QCOMPARE(reopened.shownEngine().values, window.shownEngine().values);
    }
};

ORVAN_UI_TEST_MAIN(EngineDataWindowTest)
#include "EngineDataWindowTest.moc"
