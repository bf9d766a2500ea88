// Where the about window opens as a framed dialog and how its picture covers it, without a
// window: the frame, caption bar included, within the screen's available area at the window's
// place where it fits; the picture in its own proportions over the whole client area.

#include "extras/AboutGeometry.h"
#include "widgets/WindowPlace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.x() << ", " << rect.y() << " " << rect.width() << " x " << rect.height();
}

namespace {

struct PlaceCase {
    const char* name;
    QMargins frame;
    QRect available;
    QRect client; // expected
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutDialogPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(AboutDialogPlace, KeepsTheFrameWithinTheScreen) {
    const PlaceCase& c = GetParam();
    const QRect client = clientOfFrameAt(kAboutPlace, kDialogOuterSize, c.frame, c.available);
    EXPECT_EQ(client, c.client);
    EXPECT_TRUE(c.available.contains(client.marginsAdded(c.frame)));
}

// Frames: openbox's (1, 20, 1, 1), as seen on its dialogs under Xvfb; one of 4 pixels with a
// caption bar of 30; none. The outer size 607 x 506 with its top left at 223, 133 ends at
// 829, 638.
INSTANTIATE_TEST_SUITE_P(
    Screens, AboutDialogPlace,
    testing::Values(
        PlaceCase{"NoWindowManager", {}, {0, 0, 1280, 1024}, {223, 133, 607, 506}},
        PlaceCase{"OpenboxFrame", {1, 20, 1, 1}, {0, 0, 1280, 1024}, {224, 153, 605, 485}},
        PlaceCase{"ThickFrame", {4, 30, 4, 4}, {0, 0, 1280, 1024}, {227, 163, 599, 472}},
        // 800 x 600: moved up and left until the frame's bottom right corner is the screen's.
        PlaceCase{"SmallScreen", {1, 20, 1, 1}, {0, 0, 800, 600}, {194, 114, 605, 485}},
        // A panel of 160 pixels along the top: the caption bar comes down beneath it.
        PlaceCase{"PanelAlongTheTop", {1, 20, 1, 1}, {0, 160, 1280, 864}, {224, 180, 605, 485}},
        // A panel of 300 pixels at the left.
        PlaceCase{"PanelAtTheLeft", {1, 20, 1, 1}, {300, 0, 980, 1024}, {301, 153, 605, 485}},
        // 640 x 480: moved to the bottom right corner and shrunk to the screen's height.
        PlaceCase{"TinyScreen", {1, 20, 1, 1}, {0, 0, 640, 480}, {34, 20, 605, 459}},
        // The available area of a second screen left of the first.
        PlaceCase{"ScreenAtNegativeCoordinates",
                  {1, 20, 1, 1},
                  {-1280, 0, 1280, 1024},
                  {-606, 153, 605, 485}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct PictureCase {
    const char* name;
    QSize client;
    QRect picture; // expected
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(AboutPicture, CoversTheClientAreaInItsProportions) {
    const PictureCase& c = GetParam();
    const QRect picture = aboutPictureGeometry(c.client);
    EXPECT_EQ(picture, c.picture);
    EXPECT_TRUE(picture.contains(QRect(QPoint(), c.client)));
    // 600 x 450 within the rounding of one pixel: width / height = 4 / 3.
    EXPECT_LE(std::abs(picture.width() * 3 - picture.height() * 4), 4);
}

INSTANTIATE_TEST_SUITE_P(
    ClientAreas, AboutPicture,
    testing::Values(
        // The splash: the picture's own place and size cover it.
        PictureCase{"Splash", {593, 448}, {-6, 0, 600, 450}},
        // The dialog without a frame, and in openbox's and a thick frame: taller than 450, so
        // the height sets the scale and the right edge overhangs.
        PictureCase{"DialogWithoutFrame", {607, 506}, {-6, 0, 675, 506}},
        PictureCase{"DialogInOpenbox", {605, 485}, {-6, 0, 647, 485}},
        PictureCase{"DialogInThickFrame", {599, 472}, {-6, 0, 630, 472}},
        // Wider than tall: the width sets the scale.
        PictureCase{"WideClientArea", {800, 450}, {-6, 0, 806, 605}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

} // namespace
