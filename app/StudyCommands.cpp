#include "app/EngineDataCommands.h"
#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "app/WindowTitle.h"
#include "inputs/StudyControls.h"
#include "io/RecentStudies.h"
#include "io/StudyFile.h"
#include "present/ChartDialogs.h"
#include "present/SaveFile.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>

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

void TForm1::buildStudyCommands() {
    OpenStudy = windowAction(this, "OpenStudy", tr("Open a study file... (Ctrl+O)"),
                             QKeySequence::Open, ":/assets/open.svg");
    SaveStudy =
        windowAction(this, "SaveStudy", tr("Save the study (Ctrl+S; Save As: Ctrl+Shift+S)"),
                     QKeySequence::Save, ":/assets/floppy.svg");
    SaveStudyAs = windowAction(this, "SaveStudyAs", tr("Save the study as..."),
                               QKeySequence::SaveAs, ":/assets/floppy.svg");
    SaveStudyAs->setShortcuts(saveAsKeys());
    // Above the units of the first inputs, clear of every control of the group.
    OpenStudyButton = makeActionButton(GroupBox4, "OpenStudyButton", OpenStudy, {306, 10});
    SaveStudyButton = makeActionButton(GroupBox4, "SaveStudyButton", SaveStudy, {330, 10});
    // The recent studies: a press held on the open glyph, or its context menu (also from the
    // keyboard's menu key).
    RecentStudies = new QMenu(tr("Recent studies"), this);
    RecentStudies->setObjectName(QStringLiteral("RecentStudies"));
    RecentStudies->setToolTipsVisible(true);
    connect(RecentStudies, &QMenu::aboutToShow, this, &TForm1::showRecentStudies);
    OpenStudyButton->setMenu(RecentStudies);
    OpenStudyButton->setPopupMode(QToolButton::DelayedPopup);
    OpenStudyButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OpenStudyButton, &QWidget::customContextMenuRequested, this,
            [this](QPoint place) { RecentStudies->popup(OpenStudyButton->mapToGlobal(place)); });
    OpenStudy->setToolTip(
        tr("Open a study file... (Ctrl+O); hold the button or right-click it for the recent "
           "studies"));
    setAcceptDrops(true);
    rememberSavedStudy();
}

void TForm1::rememberSavedStudy() {
    savedStudyTexts = shownStudyTexts(*this);
    savedStudyMetric = units->isChecked();
    savedEngineName = engineData->engineName();
    showStudyTitle();
}

bool TForm1::studyModified() const {
    return shownStudyTexts(*this) != savedStudyTexts || units->isChecked() != savedStudyMetric ||
           engineData->engineName() != savedEngineName;
}

// Typed, picked or written by a command alike. The engine's name and its station captions change
// only through the engine data and study commands, which show the title themselves.
void TForm1::watchStudyChanges() {
    const auto changed = [this] {
        runHandler([this] {
            showStudyTitle();
            showReferenceCaption();
        });
    };
    for (const StudyKey& key : kStudyKeys) {
        auto* control = findChild<QWidget*>(QString::fromUtf8(key.name.data(), key.name.size()));
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, changed);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            connect(box, &QComboBox::currentTextChanged, this, changed);
    }
    connect(units, &QCheckBox::toggled, this, changed);
}

void TForm1::showStudyTitle() {
    setWindowTitle(studyPath.isEmpty() ? kWindowCaption
                                       : studyWindowTitle(studyPath, studyModified()));
}

// Asks before a modified study is replaced: Save (and go on only when saved), Discard, Cancel.
bool TForm1::mayReplaceStudy() {
    if (!studyModified())
        return true;
    QMessageBox box(QMessageBox::Question, kApplicationTitle,
                    QStringLiteral("The study has changes that are not saved. Save them first?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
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

void TForm1::openStudyFile(const QString& path) {
    if (!mayReplaceStudy())
        return;
    // Read and checked whole before anything of the window changes.
    const Study study = readStudyFile(path.toStdString());
    const StudyTexts texts = studyTexts(study, decimalSeparator());
    {
        // The unit switch's own defaults would overwrite the study's constants and altitude.
        const QSignalBlocker quiet(units);
        units->setChecked(study.metric);
    }
    showUnitCaptions(unitControls(), study.metric);
    showStudyTexts(*this, texts);
    engineData->showEngineName(QString::fromStdString(study.engine));
    showStudyMode(studyModeControls(), cmbCond->currentText());
    ResetOnInputChange();
    studyPath = path;
    rememberSavedStudy();
    rememberRecentStudy(path);
}

// Saves the inputs shown under `path`, asking for a name when there is none; false when the
// user cancels. Throws with the reason when the inputs hold a value a study cannot or the file
// cannot be written.
bool TForm1::saveStudy(QString path) {
    if (path.isEmpty()) {
        const SaveChoice choice =
            chartDialogs().askSaveFile(this, {kStudyFilter, QStringLiteral("All files (*)")});
        if (choice.fileName.isEmpty())
            return false;
        path = choice.fileName;
    }
    const StudyTexts texts = shownStudyTexts(*this);
    Study study = studyFromTexts(texts, units->isChecked(), decimalSeparator(), path.toStdString());
    study.engine = engineData->engineName().toStdString();
    const std::string text = writeStudy(study);
    saveFileAtomically(path, [&text](QIODevice& device) {
        return device.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
    studyPath = path;
    rememberSavedStudy();
    rememberRecentStudy(path);
    return true;
}

QStringList TForm1::recentStudies() const {
    return QSettings().value(kRecentStudiesKey).toStringList();
}

void TForm1::rememberRecentStudy(const QString& path) {
    storeRecentStudies(withRecentStudy(toPaths(recentStudies()),
                                       QFileInfo(path).absoluteFilePath().toStdString()));
}

void TForm1::showRecentStudies() {
    RecentStudies->clear();
    const QStringList paths = recentStudies();
    if (paths.isEmpty())
        RecentStudies->addAction(tr("No recent studies"))->setEnabled(false);
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* entry = RecentStudies->addAction(
            QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this,
                [this, path] { runHandler([this, &path] { openRecentStudy(path); }); });
    }
}

// A study moved or deleted since is taken off the list, and the user told why it does not open.
void TForm1::openRecentStudy(const QString& path) {
    if (!QFileInfo::exists(path)) {
        storeRecentStudies(withoutStudy(toPaths(recentStudies()), path.toStdString()));
        QMessageBox::information(
            this, kApplicationTitle,
            tr("The study \"%1\" is no longer there: it has been moved or deleted, and it is "
               "taken off the list of recent studies.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openStudyFile(path);
}

void TForm1::OpenStudyClick() {
    const QString path =
        chartDialogs().askOpenFile(this, {kStudyFilter, QStringLiteral("All files (*)")});
    if (!path.isEmpty())
        openStudyFile(path);
}

void TForm1::SaveStudyClick() {
    saveStudy(studyPath);
}

void TForm1::SaveStudyAsClick() {
    saveStudy(QString());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!draggedStudy(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = draggedStudy(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop has returned: the questions and messages it may bring must not hold
    // the file manager that dropped it.
    QMetaObject::invokeMethod(
        this, [this, path] { runHandler([this, &path] { openStudyFile(path); }); },
        Qt::QueuedConnection);
}
