#include "app/StudyFileCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "app/WindowTitle.h"
#include "present/ChartDialogs.h"
#include "present/SaveFile.h"
#include "study/RecentStudies.h"
#include "study/StudyFile.h"
#include "study/StudyFileError.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kStudyFilter = QStringLiteral("Orvan study (*.orvan)");
const QString kRecentStudiesKey = QStringLiteral("recentStudies");

// Desktops without key bindings of their own (plain X11, XFCE) give Save As no key.
QList<QKeySequence> saveAsKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    return keys;
}

std::vector<std::string> toPaths(const QStringList& list) {
    std::vector<std::string> paths;
    for (const QString& path : list)
        paths.push_back(path.toStdString());
    return paths;
}

void storeRecentStudies(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths)
        list << QString::fromStdString(path);
    QSettings().setValue(kRecentStudiesKey, list);
}

// The one local file a drag carries, when it is a study file.
QString draggedStudy(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("orvan"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

} // namespace

StudyFileCommands::StudyFileCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    QWidget* host = window.widget();
    openAction = windowAction(host, "OpenStudy", tr("Open a study file... (Ctrl+O)"),
                              QKeySequence::Open, ":/assets/open.svg");
    saveAction =
        windowAction(host, "SaveStudy", tr("Save the study (Ctrl+S; Save As: Ctrl+Shift+S)"),
                     QKeySequence::Save, ":/assets/floppy.svg");
    saveAsAction = windowAction(host, "SaveStudyAs", tr("Save the study as..."),
                                QKeySequence::SaveAs, ":/assets/floppy.svg");
    saveAsAction->setShortcuts(saveAsKeys());
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    connect(saveAction, &QAction::triggered, this,
            [this] { runHandler([this] { saveStudy(studyPath); }); });
    connect(saveAsAction, &QAction::triggered, this,
            [this] { runHandler([this] { saveStudy(QString()); }); });
    // Above the units of the first inputs, clear of every control of the group.
    QWidget* group = window.mainInputsGroup();
    openButton = makeActionButton(group, "OpenStudyButton", openAction, {306, 10});
    makeActionButton(group, "SaveStudyButton", saveAction, {330, 10});
    // The recent studies: a press held on the open glyph, or its context menu (also from the
    // keyboard's menu key).
    recentMenu = new QMenu(tr("Recent studies"), host);
    recentMenu->setObjectName(QStringLiteral("RecentStudies"));
    recentMenu->setToolTipsVisible(true);
    connect(recentMenu, &QMenu::aboutToShow, this, &StudyFileCommands::showRecentStudies);
    openButton->setMenu(recentMenu);
    openButton->setPopupMode(QToolButton::DelayedPopup);
    openButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(openButton, &QWidget::customContextMenuRequested, this,
            [this](QPoint place) { recentMenu->popup(openButton->mapToGlobal(place)); });
    openAction->setToolTip(
        tr("Open a study file... (Ctrl+O); hold the button or right-click it for the recent "
           "studies"));
    host->setAcceptDrops(true);
    host->installEventFilter(this);
    rememberSavedStudy();
}

void StudyFileCommands::rememberSavedStudy() {
    savedTexts = window.shownStudy();
    savedMetric = window.metricUnits();
    savedEngineName = window.engineName();
    savedUncertainties = window.uncertainties();
    showTitle();
}

bool StudyFileCommands::studyModified() const {
    return window.shownStudy() != savedTexts || window.metricUnits() != savedMetric ||
           window.engineName() != savedEngineName || window.uncertainties() != savedUncertainties;
}

void StudyFileCommands::showTitle() {
    window.widget()->setWindowTitle(
        studyPath.isEmpty() ? kWindowCaption : studyWindowTitle(studyPath, studyModified()));
}

bool StudyFileCommands::mayReplaceStudy() {
    if (!studyModified())
        return true;
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    QStringLiteral("The study has changes that are not saved. Save them first?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    window.widget());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveStudy(studyPath);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void StudyFileCommands::answerClose(std::optional<bool>& mayClose) {
    if (studyModified())
        mayClose = mayReplaceStudy();
}

namespace {

// The window calculates the classic model alone until it offers a choice of model: a study of
// another is refused whole rather than shown and saved as classic, which would lose its model.
void refuseOtherModels(const Study& study, const QString& path) {
    const CycleModel model = studyModel(study);
    if (model == CycleModel::Classic)
        return;
    const auto entry = std::find_if(kCycleModels.begin(), kCycleModels.end(),
                                    [model](const CycleModelEntry& e) { return e.model == model; });
    throw StudyFileError(path.toStdString(), kModelKey,
                         "is \"" + std::string(entry->key) + "\" (" + std::string(entry->caption) +
                             "): the window calculates the classic model only; orvan-study and "
                             "the Python module calculate this one.");
}

} // namespace

void StudyFileCommands::openStudyFile(const QString& path) {
    if (!mayReplaceStudy())
        return;
    // Read and checked whole before anything of the window changes.
    const Study study = readStudyFile(path.toStdString());
    refuseOtherModels(study, path);
    window.showStudy(study);
    studyPath = path;
    rememberSavedStudy();
    rememberRecentStudy(path);
}

// Saves the inputs shown under `path`, asking for a name when there is none; false when the
// user cancels. Throws with the reason when the inputs hold a value a study cannot or the file
// cannot be written.
bool StudyFileCommands::saveStudy(QString path) {
    if (path.isEmpty()) {
        const SaveChoice choice = chartDialogs().askSaveFile(
            window.widget(), {kStudyFilter, QStringLiteral("All files (*)")});
        if (choice.fileName.isEmpty())
            return false;
        path = choice.fileName;
    }
    Study study = studyFromTexts(window.shownStudy(), window.metricUnits(), decimalSeparator(),
                                 path.toStdString());
    study.engine = window.engineName().toStdString();
    study.uncertainties = window.uncertainties();
    const std::string text = writeStudy(study);
    saveTextAtomically(path, text);
    studyPath = path;
    rememberSavedStudy();
    rememberRecentStudy(path);
    return true;
}

QStringList StudyFileCommands::recentStudies() const {
    return QSettings().value(kRecentStudiesKey).toStringList();
}

void StudyFileCommands::rememberRecentStudy(const QString& path) {
    storeRecentStudies(withRecentStudy(toPaths(recentStudies()),
                                       QFileInfo(path).absoluteFilePath().toStdString()));
}

void StudyFileCommands::showRecentStudies() {
    recentMenu->clear();
    const QStringList paths = recentStudies();
    if (paths.isEmpty())
        recentMenu->addAction(tr("No recent studies"))->setEnabled(false);
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* entry = recentMenu->addAction(
            QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this,
                [this, path] { runHandler([this, &path] { openRecentStudy(path); }); });
    }
}

// A study moved or deleted since is taken off the list, and the user told why it does not open.
void StudyFileCommands::openRecentStudy(const QString& path) {
    if (!QFileInfo::exists(path)) {
        storeRecentStudies(withoutStudy(toPaths(recentStudies()), path.toStdString()));
        QMessageBox::information(
            window.widget(), kApplicationTitle,
            tr("The study \"%1\" is no longer there: it has been moved or deleted, and it is "
               "taken off the list of recent studies.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openStudyFile(path);
}

void StudyFileCommands::open() {
    const QString path = chartDialogs().askOpenFile(
        window.widget(), {kStudyFilter, QStringLiteral("All files (*)")});
    if (!path.isEmpty())
        openStudyFile(path);
}

// A study file dropped on the window opens as if picked in the open dialog.
bool StudyFileCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* entering = static_cast<QDragEnterEvent*>(event);
        if (!draggedStudy(entering->mimeData()).isEmpty())
            entering->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = draggedStudy(drop->mimeData());
    if (path.isEmpty())
        return true;
    drop->acceptProposedAction();
    // Opened once the drop has returned: the questions and messages it may bring must not hold
    // the file manager that dropped it.
    QMetaObject::invokeMethod(
        this, [this, path] { runHandler([this, &path] { openStudyFile(path); }); },
        Qt::QueuedConnection);
    return true;
}
