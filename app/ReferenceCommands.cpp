/*
 * Puts a second study beneath the one on screen for comparison, either the study last calculated
 * or one read from a file and calculated here. Both routes end in add(), which trims the queue and
 * hands over to showChange(), the step that removal shares. The caption is built from what the
 * window reports as its drawn reference, not from the queue held here, so the two can differ.
 */
#include "app/ReferenceCommands.h"

#include "app/WidgetFactory.h"
#include "present/ChartDialogs.h"
#include "present/Drawing.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "study/ReferenceStudy.h"
#include "study/StudyFile.h"
#include "widgets/ElidingLabel.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTime>

// The parameter `charts` is moved from in the initialiser list and hides the member of the same
// name, so the body has to say this->charts; the bare name would walk a moved-from list.
ReferenceCommands::ReferenceCommands(StudyWindow& window, QList<LineChart*> charts, QObject* parent)
    : QObject(parent), window(window), charts(std::move(charts)) {
    QWidget* host = window.widget();
    keepAction =
        windowAction(host, "KeepReference",
                     tr("Keep as reference (Ctrl+K): the study as last calculated, drawn beneath "
                        "the studies that follow"),
                     QKeySequence(Qt::CTRL | Qt::Key_K), ":/assets/reference-keep.svg");
    openAction = windowAction(
        host, "OpenReference",
        tr("Open as reference... (Ctrl+Shift+O): a study file calculated and drawn beneath"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), ":/assets/reference-open.svg");
    removeAction = windowAction(host, "RemoveReference", tr("Remove reference (Ctrl+Shift+K)"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                ":/assets/reference-remove.svg");
    connect(keepAction, &QAction::triggered, this, [this] { runHandler([this] { keep(); }); });
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    connect(removeAction, &QAction::triggered, this,
            [this] { runHandler([this] { removeAll(); }); });
    // Left of the study file glyphs, a glyph's width apart from them.
    QWidget* group = window.mainInputsGroup();
    makeActionButton(group, "KeepReferenceButton", keepAction, {228, 10});
    makeActionButton(group, "OpenReferenceButton", openAction, {252, 10});
    makeActionButton(group, "RemoveReferenceButton", removeAction, {276, 10});
    // The charts offer them on a context menu asked for from the keyboard (the menu key,
    // Shift+F10): their right click restores the full view.
    for (LineChart* chart : this->charts) {
        // An event can be delivered to the chart or to its viewport, so the filter sits on both.
        chart->installEventFilter(this);
        chart->viewport()->installEventFilter(this);
    }

    // A caption longer than its strip (a long name, why the reference is not drawn) is elided,
    // its whole text heading its tool tip.
    chartsCaption = new ElidingLabel(window.chartsPage());
    chartsCaption->setObjectName(QStringLiteral("ReferenceCaption"));
    chartsCaption->setAccessibleName(tr("Reference study"));
    chartsCaption->setGeometry(8, 2, 585, 18);
    chartsCaption->hide();
    // The same caption on the surface page, in the strip beside the glyphs.
    surfaceCaption = new ElidingLabel(window.surface());
    surfaceCaption->setObjectName(QStringLiteral("SurfaceReferenceCaption"));
    surfaceCaption->setAccessibleName(tr("Reference study"));
    surfaceCaption->setGeometry(160, 6, 442, 18);
    surfaceCaption->hide();

    // Comes last because it dereferences the actions made above.
    updateCommands();
}

void ReferenceCommands::updateCommands() {
    // An unset showResult counts as no results, which leaves the action disabled.
    keepAction->setEnabled(window.commands().showResult.value_or(false));
    removeAction->setEnabled(!window.references().isEmpty());
}

// Returning true ends the event here. A context menu request that did not come from the keyboard
// is therefore swallowed without a menu.
bool ReferenceCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() != QContextMenuEvent::Keyboard)
        return true; // the right click is the chart's own
    QMenu menu;
    // The menu only borrows the actions, so it can live on the stack; a choice runs the same
    // triggered connection as the button and the shortcut.
    menu.addActions({keepAction, openAction, removeAction});
    menu.exec(request->globalPos());
    return true;
}

// Takes the inputs and results of the last calculation, not the texts now in the edits. It does
// not check that results exist: the disabled action is what keeps it from running without them.
// The name carries the time to the second, as in "Reference 14:05:09".
void ReferenceCommands::keep() {
    const QString name =
        QStringLiteral("Reference ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    add(std::make_shared<const ReferenceStudy>(name.toStdString(), window.calculatedInputs(),
                                               decimalSeparator(), window.results()));
}

void ReferenceCommands::open() {
    const QString path = chartDialogs().askOpenFile(
        window.widget(), {tr("Orvan study (*.orvan)"), tr("All files (*)")});
    if (path.isEmpty())
        return;
    // Reading and calculating both finish before add() is reached, so an exception from either
    // leaves the references already kept as they were.
    const Study study = readStudyFile(path.toStdString());
    add(std::make_shared<const ReferenceStudy>(
        calculateReference(study, QFileInfo(path).fileName().toStdString(), decimalSeparator())));
}

void ReferenceCommands::add(std::shared_ptr<const ReferenceStudy> reference) {
    keptStudies.push_back(std::move(reference));
    // Trimmed after the push, from the oldest end: with a limit of 1 and one study kept, the size
    // goes to 2, the front is dropped and the new one stays. A dropped study lives on while
    // another shared pointer holds it.
    while (keptStudies.size() > kReferencesKept)
        keptStudies.pop_front();
    showChange();
}

void ReferenceCommands::removeAll() {
    keptStudies.clear();
    showChange();
}

// A new reference, or none, shows at once on the drawing on show.
void ReferenceCommands::showChange() {
    // With no drawing on show there is nothing to replace, and only the commands, the signal and
    // the caption follow.
    if (window.drawn()) {
        window.clearCharts();
        window.draw();
    }
    updateCommands();
    emit changed();
    // Last, so that the caption asks for the drawn reference after the redraw and after directly
    // connected listeners of changed() have run.
    showCaption();
}

void ReferenceCommands::showCaption() {
    const std::shared_ptr<const ReferenceStudy> reference = window.drawnReference();
    // Set before the early return, so that a null reference hides both captions.
    for (QLabel* caption : {chartsCaption, surfaceCaption})
        caption->setVisible(bool(reference));
    if (!reference)
        return;
    QString why;
    const bool metric = window.metricUnits();
    // Called for the reason it writes to `why`; the result is not used. An empty `why` is taken
    // below to mean that the reference is drawn.
    referenceDrawn(*reference, window.inputText(qtText(kModeKey)), metric, &why);
    const QString name = QString::fromStdString(reference->name());
    QStringList lines;
    for (const std::string& difference : studyDifferences(*reference, window.shownStudy(), metric))
        lines << QString::fromStdString(difference);
    const QString differences = lines.isEmpty()
                                    ? tr("The reference has the inputs of the study on screen.")
                                    : tr("The reference differs from the study on screen in:\n") +
                                          lines.join(QLatin1Char('\n'));
    // Name and reason go into one arg() call because it fills both places in a single pass.
    // Chained calls would also replace a "%2" that happens to stand in a file name.
    chartsCaption->setText(why.isEmpty() ? tr("Reference: %1 (dashed)").arg(name)
                                         : tr("Reference: %1. %2.").arg(name, why));
    surfaceCaption->setText(why.isEmpty() ? tr("Reference: %1 (mesh, dashed carpet)").arg(name)
                                          : tr("Reference: %1. %2.").arg(name, why));
    for (QLabel* caption : {chartsCaption, surfaceCaption})
        caption->setToolTip(differences);
}
