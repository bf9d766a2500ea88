#pragma once

#include <QObject>

class CarpetChart;
class QToolButton;
class StudyWindow;

// The surface page shows the 3D surface or, one click on the carpet glyph away, the carpet plot
// of the same study, with the reference's carpet beneath while one is kept.
class CarpetCommands : public QObject {
    Q_OBJECT

public:
    CarpetCommands(StudyWindow& window, QObject* parent);

    CarpetChart* chart() const { return carpet; }
    // Whether the carpet stands in the surface's place.
    bool shown() const;
    // Draws the study's carpet while it is shown; Draw's surfaceDrawn calls it.
    void drawShown();
    // Clear Charts' surfaceCleared.
    void clear();

signals:
    // The carpet took the surface's place or gave it back.
    void shownChanged();

private:
    void toggle();

    StudyWindow& window;
    CarpetChart* carpet = nullptr;
    QToolButton* toggleButton = nullptr;
};
