#include "app/CarpetCommands.h"
#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "inputs/StudyControls.h"
#include "io/StudyFile.h"
#include "present/CarpetChart.h"
#include "present/ChartDialogs.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTime>
#include <QToolButton>

void TForm1::buildReferenceCommands() {
    KeepReference =
        windowAction(this, "KeepReference",
                     tr("Keep as reference (Ctrl+K): the study as last calculated, drawn beneath "
                        "the studies that follow"),
                     QKeySequence(Qt::CTRL | Qt::Key_K), ":/assets/reference-keep.svg");
    OpenReference = windowAction(
        this, "OpenReference",
        tr("Open as reference... (Ctrl+Shift+O): a study file calculated and drawn beneath"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), ":/assets/reference-open.svg");
    RemoveReference = windowAction(this, "RemoveReference", tr("Remove reference (Ctrl+Shift+K)"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                   ":/assets/reference-remove.svg");
    // Left of the study file glyphs, a glyph's width apart from them.
    makeActionButton(GroupBox4, "KeepReferenceButton", KeepReference, {228, 10});
    makeActionButton(GroupBox4, "OpenReferenceButton", OpenReference, {252, 10});
    makeActionButton(GroupBox4, "RemoveReferenceButton", RemoveReference, {276, 10});
    // The charts offer them on a context menu asked for from the keyboard (the menu key,
    // Shift+F10): their right click restores the full view.
    for (LineChart* chart : {Chart1, Chart2, static_cast<LineChart*>(carpet->chart())}) {
        chart->installEventFilter(this);
        chart->viewport()->installEventFilter(this);
    }

    ReferenceCaption = new QLabel(DefaultPage);
    ReferenceCaption->setObjectName(QStringLiteral("ReferenceCaption"));
    ReferenceCaption->setAccessibleName(tr("Reference study"));
    ReferenceCaption->setGeometry(8, 2, 585, 18);
    ReferenceCaption->hide();
    // The same caption on the surface page, in the strip beside the glyphs.
    SurfaceReferenceCaption = new QLabel(Plot3D1);
    SurfaceReferenceCaption->setObjectName(QStringLiteral("SurfaceReferenceCaption"));
    SurfaceReferenceCaption->setAccessibleName(tr("Reference study"));
    SurfaceReferenceCaption->setGeometry(136, 6, 466, 18);
    SurfaceReferenceCaption->hide();
    updateReferenceCommands();
}

// A study is kept once calculated, for as long as its results stand; a reference is removed
// once there is one.
void TForm1::updateReferenceCommands() {
    if (!KeepReference)
        return; // the window is still being built
    KeepReference->setEnabled(Button2->isEnabled());
    RemoveReference->setEnabled(bool(reference));
    CompareDesignPointButton->setVisible(bool(reference));
}

bool TForm1::showsChartMenu(QObject* watched, QEvent* event) {
    bool chart = false;
    for (LineChart* shown : {Chart1, Chart2, static_cast<LineChart*>(carpet->chart())})
        chart = chart || watched == shown || watched == shown->viewport();
    if (event->type() != QEvent::ContextMenu || !chart)
        return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() != QContextMenuEvent::Keyboard)
        return true; // the right click is the chart's own
    QMenu menu;
    menu.addActions({KeepReference, OpenReference, RemoveReference});
    menu.exec(request->globalPos());
    return true;
}

void TForm1::KeepReferenceClick() {
    const QString name =
        QStringLiteral("Reference ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    setReference(std::make_shared<const ReferenceStudy>(name.toStdString(), calculatedTexts,
                                                        decimalSeparator(), state()));
}

void TForm1::OpenReferenceClick() {
    const QString path =
        chartDialogs().askOpenFile(this, {tr("Orvan study (*.orvan)"), tr("All files (*)")});
    if (path.isEmpty())
        return;
    const Study study = readStudyFile(path.toStdString());
    setReference(std::make_shared<const ReferenceStudy>(
        calculateReference(study, QFileInfo(path).fileName().toStdString(), decimalSeparator())));
}

void TForm1::RemoveReferenceClick() {
    setReference(nullptr);
}

// A new reference, or none, shows at once on the drawing on show.
void TForm1::setReference(std::shared_ptr<const ReferenceStudy> kept) {
    reference = std::move(kept);
    if (Button3->isEnabled()) {
        Button3Click();
        Button4Click();
    }
    updateReferenceCommands();
    updateExportCommands();
    showReferenceCaption();
}

// The reference's name by the charts and the surface, why it is not drawn where it is not, and
// as tooltip the inputs in which it differs from the study on screen.
void TForm1::showReferenceCaption() {
    for (QLabel* caption : {ReferenceCaption, SurfaceReferenceCaption})
        caption->setVisible(bool(reference));
    if (!reference)
        return;
    QString why;
    referenceDrawn(*reference, cmbCond->currentText(), units->isChecked(), &why);
    const QString name = QString::fromStdString(reference->name());
    QStringList lines;
    for (const std::string& difference :
         studyDifferences(*reference, shownStudyTexts(*this), units->isChecked()))
        lines << QString::fromStdString(difference);
    const QString differences = lines.isEmpty()
                                    ? tr("The reference has the inputs of the study on screen.")
                                    : tr("The reference differs from the study on screen in:\n") +
                                          lines.join(QLatin1Char('\n'));
    ReferenceCaption->setText(why.isEmpty() ? tr("Reference: %1 (dashed)").arg(name)
                                            : tr("Reference: %1. %2.").arg(name, why));
    SurfaceReferenceCaption->setText(why.isEmpty()
                                         ? tr("Reference: %1 (mesh, dashed carpet)").arg(name)
                                         : tr("Reference: %1. %2.").arg(name, why));
    for (QLabel* caption : {ReferenceCaption, SurfaceReferenceCaption})
        caption->setToolTip(differences);
}
