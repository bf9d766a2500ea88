// Takes the README's pictures of the window: its main pages, the charts after a Draw and the
// surface of a study over both variables and its carpet, as a user sees them on screen (OpenGL
// included).
// Usage: screenshots FOLDER

#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "app/EngineDataCommands.h"
#include "app/GoalSeekCommands.h"
#include "app/LimitsCommands.h"
#include "app/OptimiseCommands.h"
#include "app/SensitivityCommands.h"
#include "app/UncertaintyCommands.h"
#include "app/WhatIfCommands.h"
#include "inputs/WhatIfPanel.h"
#include "present/GoalSeekView.h"
#include "present/LimitsView.h"
#include "present/OptimiseView.h"
#include "present/SensitivityView.h"
#include "present/SurfacePlot.h"
#include "present/UncertaintyView.h"
#include "support/NamedChild.h"

#include <QToolButton>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void settle() {
    for (int i = 0; i < 20; ++i)
        QTest::qWait(25);
}

// The window, and the tool windows over it where `withTools`, as they stand on the screen.
bool take(TForm1& window, const QDir& folder, const char* name, bool withTools = false) {
    settle();
    QRect area = window.frameGeometry();
    if (withTools)
        for (QWidget* tool : QApplication::topLevelWidgets())
            if (tool != &window && tool->isVisible())
                area |= tool->frameGeometry();
    const QPixmap shot =
        withTools ? window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                  : window.screen()->grabWindow(window.winId());
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

void pickMode(TForm1& window, const QString& mode) {
    window.cmbCond->setCurrentText(mode);
    window.cmbCondChange();
}

} // namespace

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    bool ok = true;
    window.showPage(MainPage::MainInputs);
    ok &= take(window, folder, "main-inputs");

    window.Button1->click();
    window.Button4->click();
    ok &= take(window, folder, "charts");

    window.Button2->click();
    ok &= take(window, folder, "results");

    // The effects of small changes on the design point, sorted by the fuel consumption.
    namedChild<QAction>(window, "Sensitivity")->trigger();
    SensitivityView& sensitivity = *window.sensitivity->view();
    sensitivity.sortBy(std::size_t(std::find(kSensitivityFigures.begin(),
                                             kSensitivityFigures.end(), "S") -
                                   kSensitivityFigures.begin()));
    ok &= take(window, folder, "sensitivity", true);
    sensitivity.close();

    // The bypass ratio that gives a specific thrust of 35 lbf.s/lbm.
    namedChild<QAction>(window, "GoalSeek")->trigger();
    GoalSeekView& goal = *window.goalSeek->view();
    goal.findChild<QLineEdit*>(QStringLiteral("GoalSeekTarget"))->setText(QStringLiteral("35"));
    goal.findChild<QPushButton*>(QStringLiteral("GoalSeekRun"))->click();
    goal.move(window.frameGeometry().center() - goal.rect().center());
    ok &= take(window, folder, "goal-seek", true);
    goal.close();

    // The lowest consumption over the bypass ratio and the fan's pressure ratio, the specific
    // thrust held at 30 lbf.s/lbm or more and the fan nozzle unchoked.
    namedChild<QAction>(window, "Optimise")->trigger();
    OptimiseView& optimum = *window.optimum->view();
    optimum.findChild<QComboBox*>(QStringLiteral("OptimiseFree2"))
        ->setCurrentText(QStringLiteral("Pt13 (lpt13)"));
    optimum.findChild<QPlainTextEdit*>(QStringLiteral("OptimiseLimits"))
        ->setPlainText(QStringLiteral("F/mo >= 30\nM19 <= 1"));
    optimum.findChild<QPushButton*>(QStringLiteral("OptimiseRun"))->click();
    optimum.move(window.frameGeometry().center() - optimum.rect().center());
    ok &= take(window, folder, "optimise", true);
    optimum.close();
    // The optimiser's limits off the drawings again.
    namedChild<QAction>(window, "CarpetLimits")->trigger();
    window.limits->view()->setTexts({}, {});
    window.limits->view()->accept();

    // What if: the nozzle pressure ratio dragged down, the study before the drag beneath.
    window.showPage(MainPage::MainInputs);
    namedChild<QAction>(window, "WhatIf")->trigger();
    WhatIfPanel& panel = *window.whatIf->panel();
    panel.pickInput(QStringLiteral("epn"));
    panel.slider()->setSliderDown(true);
    panel.slider()->setValue(200);
    ok &= take(window, folder, "what-if", true);
    QTest::keyClick(&panel, Qt::Key_Escape); // back to the value before the drag
    QTest::keyClick(&panel, Qt::Key_Escape); // and the panel closed
    panel.slider()->setSliderDown(false);
    window.Button3->click();

    // How sure the curves are: each curve's 95 % band over a test bed read to ±10 F and ±2 %,
    // with the consumption below, and the design point's figures with their intervals.
    std::map<std::string, double, std::less<>> coarse;
    for (const Station& station : kStations)
        coarse[std::string(station.key)] =
            station.key.starts_with("lpt") ? 0.02 * station.measured : 10.0;
    window.engineData->setUncertainties(coarse);
    window.chart2y->setCurrentText(QStringLiteral("S"));
    window.Button4->click();
    namedChild<QAction>(window, "Uncertainty")->trigger();
    QTest::qWaitFor([&] { return !window.uncertainty->running(); }, 60000);
    ok &= take(window, folder, "uncertainty", true);
    window.uncertainty->view()->close();
    window.engineData->setUncertainties({});
    window.chart2y->setCurrentText(QStringLiteral("F/mo"));
    window.Button3->click();

    // The study kept as reference, then the same engine flying lower with a lossier nozzle
    // drawn over it.
    namedChild<QAction>(window, "KeepReference")->trigger();
    window.showPage(MainPage::MainInputs);
    window.epn->setText(QStringLiteral("0.95"));
    window.eto->setText(QStringLiteral("15"));
    window.Button3->click();
    window.Button1->click();
    window.Button4->click();
    ok &= take(window, folder, "compare");
    namedChild<QAction>(window, "RemoveReference")->trigger();
    window.epn->setText(QStringLiteral("0.99"));
    window.eto->setText(QStringLiteral("30"));

    window.Button3->click();
    pickMode(window, QStringLiteral("Both"));
    window.Button1->click();
    window.Button4->click();
    ok &= take(window, folder, "surface");

    // The carpet of the same study over a reference with a lossier nozzle.
    namedChild<QAction>(window, "KeepReference")->trigger();
    window.epn->setText(QStringLiteral("0.95"));
    window.Button3->click();
    window.Button1->click();
    window.Button4->click();
    window.findChild<QToolButton*>(QStringLiteral("CarpetToggle"))->click();
    ok &= take(window, folder, "carpet");

    // Limits on the same carpet: a specific thrust of at least 35 lbf.s/lbm and a consumption of
    // at most 1 lbm/lbf.h, the grid point of lowest consumption that keeps both marked.
    namedChild<QAction>(window, "CarpetLimits")->trigger();
    LimitsView& limits = *window.limits->view();
    limits.setTexts({QStringLiteral("F/mo >= 35"), QStringLiteral("S <= 1")},
                    QStringLiteral("min S"));
    limits.accept();
    ok &= take(window, folder, "carpet-limits");
    limits.setTexts({}, {});
    limits.accept();
    window.findChild<QToolButton*>(QStringLiteral("CarpetToggle"))->click();
    namedChild<QAction>(window, "RemoveReference")->trigger();

    // The engine's data with their uncertainties, the dialog over the window.
    window.showPage(MainPage::Constants);
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ok &= dialog && take(window, folder, "engine-data", true);
        if (dialog)
            dialog->close();
    });
    namedChild<QAction>(window, "EngineData")->trigger();

    window.showPage(MainPage::Others);
    window.CheckBox1->setChecked(true);
    ok &= take(window, folder, "engine");
    return ok ? 0 : 1;
}
