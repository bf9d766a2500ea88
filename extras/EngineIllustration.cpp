#include "extras/EngineIllustration.h"

#include "widgets/SvgPicture.h"

void uncoverOnly(const EngineSections& sections, const SvgPicture* uncovered) {
    for (const EngineSection& section : sections) {
        const bool chosen = section.cover == uncovered;
        section.cover->setVisible(!chosen);
        section.balloon->setVisible(chosen);
    }
}

void uncoverAll(const EngineSections& sections, bool uncovered) {
    for (const EngineSection& section : sections) {
        section.cover->setVisible(!uncovered);
        section.balloon->setVisible(uncovered);
    }
}

void keepPictureMovesOffPageBackground(QWidget* page) {
    // A move over a picture or a control of the page belongs to that widget alone. Without this,
    // Qt hands a move that a child leaves unaccepted (a cover, a check box or a button with
    // mouse tracking) on to the page, which would cover every section again.
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
}
