// The window as its capabilities see it (StudyWindow): every input a study holds served by its key
// as the control shows it, so that no capability reads the widget tree; and what happens in the
// window told in the order its subscribers rely on (the bands before the curves, the carpet with
// the surface, the limits and the reference's caption once the drawing stands).

#include "ResultsWindowDriver.h"
#include "app/StudyWindow.h"
#include "app/WindowEvents.h"
#include "support/UiTestMain.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The text the control of that name shows, read from the control itself.
QString shownText(const TForm1& window, const QString& key) {
    const QWidget* control = window.findChild<QWidget*>(key);
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* caption = qobject_cast<const QLabel*>(control))
        return caption->text();
    return qobject_cast<const QComboBox*>(control)->currentText();
}

} // namespace

class WindowWiringTest : public QObject {
    Q_OBJECT

private slots:
    // Those Calculate reads and those it does not (the mechanical efficiency, the stations of the
    // core nozzle, the quantity boxes) alike.
    void servesEveryInputOfTheStudy_data() {
        QTest::addColumn<QString>("key");
        for (const StudyKey& key : kStudyKeys)
            if (key.kind != StudyValueKind::Switch)
                QTest::newRow(std::string(key.name).c_str())
                    << QString::fromStdString(std::string(key.name));
    }

    void servesEveryInputOfTheStudy() {
        QFETCH(QString, key);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Alpha"));
        window.ecpc->setText(QStringLiteral("0.25"));
        if (!window.findChild<QWidget*>(key))
            QSKIP("a key the window has no control of (the cycle model): the window's study takes "
                  "its fallback");
        const StudyWindow& served = window;
        const QString expected = shownText(window, key);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(served.inputText(key), expected);
        QCOMPARE(QString::fromStdString(served.shownStudy().at(key.toStdString())), expected);
    }

    void showsWhatHappenedInOrder_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("action"); // after Calculate: "draw", "clear", "type"
        QTest::addColumn<QStringList>("told");
        QTest::newRow("Draw of curves") << "Mo"
                                        << "draw" << QStringList{"aboutToDrawCurves", "studyDrawn"};
        QTest::newRow("Draw of the surface") << "Both"
                                             << "draw" << QStringList{"surfaceDrawn", "studyDrawn"};
        QTest::newRow("Clear Charts of curves") << "Alpha"
                                                << "clear" << QStringList{};
        QTest::newRow("Clear Charts of the surface") << "Both"
                                                     << "clear" << QStringList{"surfaceCleared"};
        QTest::newRow("input typed over the curves")
            << "Mo"
            << "type" << QStringList{"inputsChanged", "studyTextsChanged"};
        QTest::newRow("input typed over the surface")
            << "Both"
            << "type" << QStringList{"surfaceCleared", "inputsChanged", "studyTextsChanged"};
    }

    void showsWhatHappenedInOrder() {
        QFETCH(QString, mode);
        QFETCH(QString, action);
        QFETCH(QStringList, told);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, mode);
        clickCommand(window, window.Button1);
        if (action != QLatin1String("draw"))
            clickCommand(window, window.Button4);
        // Told from here on.
        QStringList events;
        QObject context;
        for (auto [signal, name] :
             std::initializer_list<std::pair<void (WindowEvents::*)(), const char*>>{
                 {&WindowEvents::aboutToDrawCurves, "aboutToDrawCurves"},
                 {&WindowEvents::surfaceDrawn, "surfaceDrawn"},
                 {&WindowEvents::studyDrawn, "studyDrawn"},
                 {&WindowEvents::surfaceCleared, "surfaceCleared"},
                 {&WindowEvents::inputsChanged, "inputsChanged"},
                 {&WindowEvents::studyTextsChanged, "studyTextsChanged"}})
            connect(&static_cast<StudyWindow&>(window).events(), signal, &context,
                    [&events, name] { events << QLatin1String(name); });

        if (action == QLatin1String("draw")) {
            clickCommand(window, window.Button4);
        } else if (action == QLatin1String("clear")) {
            clickCommand(window, window.Button3);
        } else {
            bringTabOf(window, window.emo);
            QTest::keyClick(window.emo, Qt::Key_1);
        }
        QCOMPARE(events, told);
    }
};

ORVAN_UI_TEST_MAIN(WindowWiringTest)
#include "WindowWiringTest.moc"
