/*
 * Draws the lines of the carpet from the grid of a calculated study and lists their nodes as a
 * table. carpetLines chooses the values that get a line, at most kMostCarpetLines in each family,
 * and addNode fills each line from the grid. carpetTable then numbers the nodes through as rows
 * and reads their figures from the record only when a row is asked for.
 */
#include "results/CarpetLines.h"

#include "engine/NumberText.h"

#include <cmath>
#include <memory>

namespace {

struct LineShape {
    CarpetFamily family;
    const char* prefix;
};

constexpr LineShape kConstantMach{CarpetFamily::ConstantMach, "Mo = "};
constexpr LineShape kConstantBypassRatio{CarpetFamily::ConstantBypassRatio, "alpha = "};

// The label names the value the range row meant: an axis filled step by step carries the steps'
// rounding in its last digits (0.99 as 0.990000000000001 after 99 steps of 0.01), which twelve
// significant digits leave out.
CarpetLine carpetLine(LineShape shape, double value, std::string_view decimalSeparator) {
    // `value` keeps the unrounded axis value; only the label is rounded.
    return {shape.family, value, shape.prefix + formatSignificant(value, 12, decimalSeparator), {}};
}

void addNode(CarpetLine& line, const AnalysisState& s, int k, int l) {
    const double specificThrust = s.gridfmo[k][l];
    const double consumption = s.grids[k][l];
    // A point left out makes the node's position differ from its grid index, which is why k and l
    // are stored: with cell 2 of 4 not finite, the line holds the cells 0, 1 and 3.
    if (std::isfinite(specificThrust) && std::isfinite(consumption))
        line.nodes.push_back({k, l, s.moaxis[l], s.alphaaxis[k], specificThrust, consumption});
}

// Where each row of the table lies: line and node.
struct NodePlace {
    std::size_t line;
    std::size_t node;
};

} // namespace

std::vector<int> thinnedIndices(int count, int most) {
    std::vector<int> indices;
    if (count <= most) {
        for (int i = 0; i < count; ++i)
            indices.push_back(i);
        return indices;
    }
    // i (count - 1) / (most - 1) rounded half up, in integers: the spacing is above one, so no
    // two indices round alike.
    const int intervals = most - 1;
    // With count 15 and most 11 there are 10 intervals, and (28 i + 10) / 20 gives 0, 1, 3, 4, 6,
    // 7, 8, 10, 11, 13, 14.
    for (int i = 0; i < most; ++i)
        indices.push_back((2 * i * (count - 1) + intervals) / (2 * intervals));
    return indices;
}

std::vector<CarpetLine> carpetLines(const AnalysisState& s, StudyMode mode,
                                    std::string_view decimalSeparator) {
    std::vector<CarpetLine> lines;
    if (mode != StudyMode::Both)
        return lines;
    const int bypassRatios = pointCount(s.loop1count);
    const int machNumbers = pointCount(s.loop2count);
    for (int l : thinnedIndices(machNumbers, kMostCarpetLines)) {
        // The reference holds only until the next emplace_back, which may move the lines, so each
        // line is filled before another is added.
        CarpetLine& line =
            lines.emplace_back(carpetLine(kConstantMach, s.moaxis[l], decimalSeparator));
        for (int k = 0; k < bypassRatios; ++k)
            addNode(line, s, k, l);
    }
    for (int k : thinnedIndices(bypassRatios, kMostCarpetLines)) {
        CarpetLine& line =
            lines.emplace_back(carpetLine(kConstantBypassRatio, s.alphaaxis[k], decimalSeparator));
        for (int l = 0; l < machNumbers; ++l)
            addNode(line, s, k, l);
    }
    return lines;
}

NumberTable carpetTable(std::vector<CarpetLine> lines, const AnalysisState& s) {
    // The table's callbacks share ownership of the lines and places, so they stay alive after this
    // call and in copies of the table.
    auto shared = std::make_shared<const std::vector<CarpetLine>>(std::move(lines));
    auto places = std::make_shared<std::vector<NodePlace>>();
    for (std::size_t line = 0; line < shared->size(); ++line)
        for (std::size_t node = 0; node < (*shared)[line].nodes.size(); ++node)
            places->push_back({line, node});

    NumberTable table;
    table.labelHeader = {"Line"};
    table.header = {std::string(kBypassRatioCaption.in(s.metric)),
                    std::string(kMachCaption.in(s.metric)),
                    std::string(kCarpetAbscissaCaption.in(s.metric)),
                    std::string(kCarpetOrdinateCaption.in(s.metric))};
    table.rowCount = places->size();
    table.labels = [shared, places](std::size_t index, std::span<std::string_view> words) {
        // The word is a view into the shared label and lasts only as long as the table's callbacks
        // do.
        words[0] = (*shared)[(*places)[index].line].label;
    };
    // `s` is held by reference, so the record must outlive the table. The figures come from it and
    // not from the node, so in another record they may be not finite.
    table.row = [&s, shared, places](std::size_t index, std::span<double> cells) {
        const NodePlace place = (*places)[index];
        const CarpetNode& node = (*shared)[place.line].nodes[place.node];
        cells[0] = s.alphaaxis[node.k];
        cells[1] = s.moaxis[node.l];
        cells[2] = s.gridfmo[node.k][node.l];
        cells[3] = s.grids[node.k][node.l];
    };
    return table;
}

NumberTable carpetTable(const AnalysisState& s, StudyMode mode) {
    return carpetTable(carpetLines(s, mode, "."), s);
}
