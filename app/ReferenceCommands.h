#pragma once

#include <QList>
#include <QObject>

#include <memory>

class LineChart;
class QAction;
class QLabel;
class ReferenceStudy;
class StudyWindow;

// Comparing designs: a study kept, or opened from a file, as the reference drawn beneath the
// study on screen (dashed curves, a mesh over the surface, a dashed carpet), named by a caption
// above the drawings whose tool tip lists the inputs in which the two differ.
class ReferenceCommands : public QObject {
    Q_OBJECT

public:
    // `charts` offer the reference's commands on their context menu.
    ReferenceCommands(StudyWindow& window, QList<LineChart*> charts, QObject* parent);

    // The reference; null while none is kept.
    std::shared_ptr<const ReferenceStudy> kept() const { return reference; }
    // Puts a reference in place without drawing it: the next Draw does. What if holds the study
    // before a drag here for the drag's length.
    void holdInPlace(std::shared_ptr<const ReferenceStudy> held);
    // A study is kept once calculated, for as long as its results stand; a reference is removed
    // once there is one.
    void updateCommands();
    // The reference's name by the charts and the surface, why it is not drawn where it is not,
    // and as tool tip the inputs in which it differs from the study on screen.
    void showCaption();

signals:
    // A reference was kept, opened or removed, and is drawn where a drawing is shown.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep();
    void open();
    void set(std::shared_ptr<const ReferenceStudy> kept);

    StudyWindow& window;
    const QList<LineChart*> charts;
    std::shared_ptr<const ReferenceStudy> reference;
    QAction *keepAction = nullptr, *openAction = nullptr, *removeAction = nullptr;
    QLabel *chartsCaption = nullptr, *surfaceCaption = nullptr;
};
