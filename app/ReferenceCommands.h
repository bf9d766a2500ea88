#pragma once

#include "app/StudyWindow.h"

#include <QList>
#include <QObject>

#include <memory>

class LineChart;
class QAction;
class QLabel;
class ReferenceStudy;

// Comparing designs: studies kept, or opened from a file, as the references compared with the
// study on screen, the first drawn beneath it (dashed curves, a mesh over the surface, a dashed
// carpet), named by a caption above the drawings whose tool tip lists the inputs in which the two
// differ. As many are kept as kReferencesKept; a new one beyond takes the place of the oldest.
class ReferenceCommands : public QObject {
    Q_OBJECT

public:
    // `charts` offer the reference's commands on their context menu.
    ReferenceCommands(StudyWindow& window, QList<LineChart*> charts, QObject* parent);

    static constexpr qsizetype kReferencesKept = 1;

    // The references, the oldest first; empty while none is kept.
    const StudyReferences& references() const { return keptStudies; }
    // The reference kept last; null while none is kept.
    std::shared_ptr<const ReferenceStudy> kept() const {
        return keptStudies.isEmpty() ? nullptr : keptStudies.last();
    }
    // A study is kept once calculated, for as long as its results stand; the references are
    // removed while one is drawn (during a What if drag, the study before it).
    void updateCommands();
    // The name of the reference drawn (StudyWindow::drawnReference) by the charts and the
    // surface, why it is not drawn where it is not, and as tool tip the inputs in which it
    // differs from the study on screen.
    void showCaption();

signals:
    // A reference was kept or opened, or the references removed; the drawing shown shows them.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep();
    void open();
    void add(std::shared_ptr<const ReferenceStudy> reference);
    void removeAll();
    // Shows the references as they now stand on the drawing on show.
    void showChange();

    StudyWindow& window;
    const QList<LineChart*> charts;
    StudyReferences keptStudies;
    QAction *keepAction = nullptr, *openAction = nullptr, *removeAction = nullptr;
    QLabel *chartsCaption = nullptr, *surfaceCaption = nullptr;
};
