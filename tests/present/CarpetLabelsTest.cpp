// The labels at the ends of the carpet's lines, laid out in pixels as the carpet plot lays them
// out: over the carpets of example studies, a folded one and a 100 x 100 grid among them, no
// label overlaps another, none is crossed by a line of the carpet or of a reference, none meets
// the title, and every one stands within the room beside the plot.

#include "present/CarpetLabelLayout.h"

#include "engine/Calculate.h"
#include "study/StudyFile.h"
#include "support/Examples.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// A carpet plot about as the window shows it: the chart 610 pixels wide, its plot area 440 by
// 530 pixels below a title band of 50, the labels' margin right of it.
const QRectF kPlot(75, 50, 440, 530);
constexpr double kChartWidth = 610;
const QRectF kTitle(0, 0, kChartWidth, kPlot.top());
// A label of the carpet's 10-pixel font: about 6 pixels a character, 12 high.
QSizeF labelSize(const std::string& text) {
    return {6.0 * double(text.size()), 12};
}

std::unique_ptr<AnalysisState> studyOverBoth(const char* example,
                                             const std::map<std::string, double>& changes = {}) {
    Study study = readStudyFile(examplePath(example));
    study.choices["cmbCond"] = "Both";
    for (const auto& [key, value] : changes)
        study.numbers[key] = value;
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputSource(study));
    return s;
}

// The value ranges of the lines mapped onto the plot area, each widened by 6 % at both ends as
// the plot widens its axes; S runs up.
struct PixelMap {
    double xLow, xHigh, yLow, yHigh;

    explicit PixelMap(const std::vector<CarpetLine>& lines) {
        xLow = yLow = std::numeric_limits<double>::infinity();
        xHigh = yHigh = -xLow;
        for (const CarpetLine& line : lines)
            for (const CarpetNode& node : line.nodes) {
                xLow = std::min(xLow, node.specificThrust);
                xHigh = std::max(xHigh, node.specificThrust);
                yLow = std::min(yLow, node.consumption);
                yHigh = std::max(yHigh, node.consumption);
            }
        const double xRoom = (xHigh - xLow) * 0.06, yRoom = (yHigh - yLow) * 0.06;
        xLow -= xRoom;
        xHigh += xRoom;
        yLow -= yRoom;
        yHigh += yRoom;
    }

    QPolygonF pixels(const CarpetLine& line) const {
        QPolygonF points;
        for (const CarpetNode& node : line.nodes)
            points << QPointF(
                kPlot.left() + (node.specificThrust - xLow) / (xHigh - xLow) * kPlot.width(),
                kPlot.bottom() - (node.consumption - yLow) / (yHigh - yLow) * kPlot.height());
        return points;
    }
};

// Whether a segment crosses or lies in the rectangle: an end within it, or a crossing of a side.
bool crosses(QPointF a, QPointF b, const QRectF& rect) {
    if (rect.contains(a) || rect.contains(b))
        return true;
    const QLineF segment(a, b);
    const QLineF sides[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    return std::any_of(std::begin(sides), std::end(sides), [&segment](const QLineF& side) {
        return segment.intersects(side) == QLineF::BoundedIntersection;
    });
}

// Whether two lines of one family cross each other somewhere: the carpet folds.
bool folds(const std::vector<CarpetLine>& lines, const PixelMap& map) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[i].family != lines[j].family)
                continue;
            const QPolygonF a = map.pixels(lines[i]), b = map.pixels(lines[j]);
            for (qsizetype m = 1; m < a.size(); ++m)
                for (qsizetype n = 1; n < b.size(); ++n)
                    if (QLineF(a[m - 1], a[m]).intersects(QLineF(b[n - 1], b[n])) ==
                        QLineF::BoundedIntersection)
                        return true;
        }
    return false;
}

struct LabelCase {
    const char* name;
    const char* example;
    std::map<std::string, double> changes; // of the example's inputs
    bool folded;                           // whether the carpet folds
    bool withReference;                    // the example's own carpet drawn beneath as reference
    int leastLabelled;                     // of the 22 lines at most
};

class EndLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(EndLabels, StandClearOfLinesLabelsAndTitle) {
    const LabelCase& c = GetParam();
    const auto study = studyOverBoth(c.example, c.changes);
    const std::vector<CarpetLine> lines = carpetLines(*study, StudyMode::Both, ".");
    std::vector<CarpetLine> everyLine = lines;
    std::unique_ptr<AnalysisState> reference;
    if (c.withReference) {
        reference = studyOverBoth(c.example);
        const std::vector<CarpetLine> theirs = carpetLines(*reference, StudyMode::Both, ".");
        everyLine.insert(everyLine.end(), theirs.begin(), theirs.end());
    }
    const PixelMap map(everyLine);
    ASSERT_EQ(folds(lines, map), c.folded);

    std::vector<EndLabelLine> requests;
    for (const CarpetLine& line : lines)
        requests.push_back({map.pixels(line), line.family, labelSize(line.label)});
    EndLabelFrame frame;
    frame.room = QRectF(kPlot.topLeft(), QPointF(kChartWidth, kPlot.bottom()));
    frame.shown = kPlot;
    frame.title = kTitle;
    for (std::size_t i = lines.size(); i < everyLine.size(); ++i)
        frame.otherLines << map.pixels(everyLine[i]);
    const std::vector<std::optional<QRectF>> places = layOutEndLabels(requests, frame);
    ASSERT_EQ(places.size(), lines.size());

    int labelled = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i])
            continue;
        ++labelled;
        const QRectF& label = *places[i];
        const std::string& text = lines[i].label;
        EXPECT_DOUBLE_EQ(label.width(), requests[i].size.width()) << text;
        EXPECT_TRUE(frame.room.contains(label)) << text;
        EXPECT_FALSE(label.intersects(kTitle)) << text;
        for (std::size_t j = 0; j < places.size(); ++j)
            if (j != i && places[j])
                EXPECT_FALSE(label.intersects(*places[j])) << text << " and " << lines[j].label;
        for (const CarpetLine& line : everyLine) {
            const QPolygonF points = map.pixels(line);
            for (qsizetype m = 1; m < points.size(); ++m)
                EXPECT_FALSE(crosses(points[m - 1], points[m], label))
                    << text << " crossed by " << line.label;
        }
    }
    EXPECT_GE(labelled, c.leastLabelled);
}

INSTANTIATE_TEST_SUITE_P(
    Studies, EndLabels,
    testing::Values(
        LabelCase{"Defaults", "defaults.orvan", {}, false, false, 18},
        LabelCase{"DefaultsOverALossierNozzle", "defaults.orvan", {{"epn", 0.95}}, false, true, 14},
        LabelCase{"Grid100x100", "both-100x100.orvan", {}, false, false, 18},
        LabelCase{"FoldedMilitaryFan", "military-low-bypass.orvan", {}, true, false, 6},
        LabelCase{"FoldedCivilFan", "civil-high-bypass.orvan", {}, true, false, 6}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// A single line, and lines of a single point: each end has its label, clear of its point.
TEST(EndLabels, ShortLinesHaveTheirLabels) {
    std::vector<EndLabelLine> lines{
        {QPolygonF{QPointF(200, 300), QPointF(300, 200)}, CarpetFamily::ConstantMach, {40, 12}},
        {QPolygonF{QPointF(250, 400)}, CarpetFamily::ConstantBypassRatio, {40, 12}},
    };
    EndLabelFrame frame;
    frame.room = frame.shown = kPlot;
    frame.title = kTitle;
    const std::vector<std::optional<QRectF>> places = layOutEndLabels(lines, frame);
    ASSERT_TRUE(places[0] && places[1]);
    EXPECT_FALSE(crosses(QPointF(200, 300), QPointF(300, 200), *places[0]));
    EXPECT_FALSE(places[1]->contains(QPointF(250, 400)));
    EXPECT_FALSE(places[0]->intersects(*places[1]));
}

// An end zoomed past, outside the plot, has no label.
TEST(EndLabels, EndsOutsideThePlotHaveNone) {
    std::vector<EndLabelLine> lines{
        {QPolygonF{QPointF(10, 300), QPointF(-50, 300)}, CarpetFamily::ConstantMach, {40, 12}}};
    EndLabelFrame frame;
    frame.room = QRectF(0, 0, 600, 600);
    frame.shown = kPlot;
    EXPECT_FALSE(layOutEndLabels(lines, frame)[0]);
}

} // namespace
