#pragma once

#include <array>

class QWidget;
class SvgPicture;

// A section of the engine: the cover that hides its internals on the photograph and the balloon
// that names and explains it.
struct EngineSection {
    SvgPicture* cover;
    SvgPicture* balloon;
};

// The six sections, from the intake rearwards: fan, front and rear compressors, diffuser,
// combustor, turbine.
using EngineSections = std::array<EngineSection, 6>;

// Uncovers the section whose cover is `uncovered` and explains it alone; every other section is
// covered and unexplained.
void uncoverOnly(const EngineSections& sections, const SvgPicture* uncovered);

// Uncovers and explains every section, or covers them all.
void uncoverAll(const EngineSections& sections, bool uncovered);

// Lets the page of the engine illustration see a mouse move only over its bare background:
// moves over the photograph, a cover, a balloon, the banner or a control stay with that widget.
// Called once, before the window first receives mouse input.
void keepPictureMovesOffPageBackground(QWidget* page);
