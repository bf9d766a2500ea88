#pragma once

#include "study/Study.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
class QToolButton;
class StudyWindow;

// Study files: the inputs opened from and saved to a file (Ctrl+O, Ctrl+S, Save As), the studies
// last opened or saved on the open glyph's menu, a study file dropped on the window, the file's
// name in the title, and the question before changes that are not saved are lost.
class StudyFileCommands : public QObject {
    Q_OBJECT

public:
    StudyFileCommands(StudyWindow& window, QObject* parent);

    // Opens a study file into the inputs, all or nothing, after asking whether a modified study
    // may be replaced; calculates nothing. Throws StudyFileError naming the file and the key.
    void openStudyFile(const QString& path);
    // Whether the inputs differ from the study file as last opened or saved.
    bool studyModified() const;
    // Asks before a modified study is replaced: Save (and go on only when saved), Discard,
    // Cancel. True when the study may go.
    bool mayReplaceStudy();
    // Before the window closes: while the study is modified, the question whether to save it
    // takes the place of the window's confirmation.
    void answerClose(std::optional<bool>& mayClose);
    // The studies last opened or saved, the latest first, as the open glyph's menu offers them.
    QStringList recentStudies() const;
    void openRecentStudy(const QString& path);
    QMenu* recentStudiesMenu() const { return recentMenu; }
    // The window's title: the study file's name, marked while the inputs differ from it.
    void showTitle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    bool saveStudy(QString path);
    void rememberSavedStudy();
    void rememberRecentStudy(const QString& path);
    void showRecentStudies();

    StudyWindow& window;
    QAction *openAction = nullptr, *saveAction = nullptr, *saveAsAction = nullptr;
    QToolButton* openButton = nullptr;
    // The recent studies, on the open glyph's menu (press and hold, or its context menu).
    QMenu* recentMenu = nullptr;
    // The study file shown and the inputs as it was last opened or saved.
    QString studyPath;
    StudyTexts savedTexts;
    bool savedMetric = false;
    QString savedEngineName;
    std::map<std::string, double, std::less<>> savedUncertainties;
};
