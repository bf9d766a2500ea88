#pragma once

#include "io/NumberTable.h"

#include <QObject>

#include <functional>
#include <memory>

class CarpetChart;
class QToolButton;
class ReferenceStudy;
class StudyWindow;

// The surface page shows the 3D surface or, one click on the carpet glyph away, the carpet plot
// of the same study, with the reference's carpet beneath while one is kept.
class CarpetCommands : public QObject {
    Q_OBJECT

public:
    using KeptReference = std::function<std::shared_ptr<const ReferenceStudy>()>;
    CarpetCommands(StudyWindow& window, KeptReference reference, QObject* parent);

    CarpetChart* chart() const { return carpet; }
    // Whether the carpet stands in the surface's place.
    bool shown() const;
    // Draws the study's carpet while it is shown; Draw calls it with the surface.
    void drawShown();
    void clear();
    // The carpet's lines as data; with a reference drawn (`drawnReference`), its lines follow,
    // each row led by the name of its study.
    NumberTable table(const ReferenceStudy* drawnReference);

signals:
    // The carpet took the surface's place or gave it back.
    void shownChanged();

private:
    void toggle();

    StudyWindow& window;
    const KeptReference reference;
    CarpetChart* carpet = nullptr;
    QToolButton* toggleButton = nullptr;
};
