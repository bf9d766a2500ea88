#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's user guide in a window of its own: the guide's HTML pages and the pictures they
// show are compiled into the program and read in a text browser with Back, Forward and Contents
// (Alt+Left, Alt+Right as in any browser; Escape closes the window). The pages are loaded on the
// first showing, so that start-up never pays for them.
class UserGuide : public QWidget {
    Q_OBJECT

public:
    explicit UserGuide(QWidget* parent);

    // Shows the guide at the section named by `anchor` ("constants", "errors"), or at its top
    // for an empty anchor, in front of the other windows and active.
    void showTopic(const QString& anchor);

    // The guide's first page in the program's resources; its pictures lie beside it as the
    // pages refer to them ("../charts.png").
    static QUrl homePage();

private:
    QTextBrowser* browser;
};
