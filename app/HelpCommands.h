#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class StudyWindow;
class UserGuide;
class QWidget;

// Help at hand: every control's tool tip, What's This text, accessible name and description from
// the help catalog in the unit system shown; F1 and the "?" glyph open the user guide at the
// section about what has the focus; Shift+F1 asks what a control is.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    // A drawing with a section of its own in the guide. Drawings describe themselves to a screen
    // reader by their read-out, not by their tool tip.
    struct Drawing {
        QWidget* area;
        QString section;
    };

    HelpCommands(StudyWindow& window, QList<Drawing> drawings, QObject* parent);

    // Tool tips, What's This texts and accessible names in the unit system shown.
    void showControlHelp();
    // The guide's section about what has the keyboard's focus, or the page on show.
    QString guideTopic() const;
    UserGuide* userGuide();
    void showGuide();

signals:
    // The catalog's texts are in place: glyphs whose tool tip follows what they act on say it
    // again, before the glyphs are described by their tool tips.
    void controlHelpShown();

private:
    StudyWindow& window;
    const QList<Drawing> drawings;
    QAction* showGuideAction = nullptr;
    // Made on first use: start-up does not pay for a window most sessions never open.
    UserGuide* guide = nullptr;
};
