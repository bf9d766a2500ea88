// The views of the design point's tools (sensitivity, uncertainty, goal seek, optimum, limits)
// describe every control a user reaches: each that takes the focus has a name the tests and a
// screen reader's scripts find it by, a tool tip and an accessible name.

#include "ResultsWindowDriver.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>

namespace {

// The controls of `view` that take the focus and lack a description, by what they lack.
QStringList undescribed(const QWidget& view) {
    QStringList missing;
    for (const QWidget* control : view.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&view) ||
            control->focusProxy())
            continue;
        const QString what = QString::fromLatin1(control->metaObject()->className()) + " '" +
                             control->objectName() + "'";
        if (control->objectName().isEmpty())
            missing << what + " without a name";
        if (control->toolTip().isEmpty())
            missing << what + " without a tool tip";
        if (control->accessibleName().isEmpty())
            missing << what + " without an accessible name";
    }
    return missing;
}

} // namespace

class ToolViewsTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsDescribed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("view");
        QTest::newRow("sensitivity") << "Sensitivity" << "SensitivityView";
        QTest::newRow("uncertainty") << "Uncertainty" << "UncertaintyView";
        QTest::newRow("goal seek") << "GoalSeek" << "GoalSeekView";
        QTest::newRow("optimum") << "Optimise" << "OptimiseView";
        QTest::newRow("limits") << "CarpetLimits" << "LimitsView";
    }

    void everyControlIsDescribed() {
        QFETCH(QString, command);
        QFETCH(QString, view);
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        namedChild<QAction>(window, command.toLatin1().constData())->trigger();
        auto* shown = namedChild<QDialog>(window, view.toLatin1().constData());
        QVERIFY(shown->isVisible());
        const QStringList missing = undescribed(*shown);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
    }
};

ORVAN_UI_TEST_MAIN(ToolViewsTest)
#include "ToolViewsTest.moc"
