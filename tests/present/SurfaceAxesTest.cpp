// What the surface's axes show, from its data alone: round labels on the value axis over its Z
// range, labels across and into the depth that read their values exactly, the axes' titles, and
// cells without a value: the ranges from the values there are, the block of cells the view
// draws, and none where no surface can be drawn.

#include "present/SurfaceAxes.h"
#include "present/AxisLabels.h"
#include "present/Quantities.h"
#include "present/SurfaceData.h"
#include "present/SurfaceFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Rows = std::vector<std::vector<double>>; // bypass ratios, each of Mach numbers

SurfaceData surfaceOf(const Rows& rows) {
    SurfaceData data;
    data.resize(int(rows.front().size()), int(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            data.setValue(int(column) + 1, int(row) + 1, rows[row][column]);
    return data;
}

// Whether `value` is a whole multiple of `step` up to rounding.
bool isMultiple(double value, double step) {
    return std::abs(value / step - std::round(value / step)) < 1e-9;
}

struct ValueAxisCase {
    const char* name;
    double zLow, zHigh;
    double low, high; // the axis
    int intervals;
};

class ValueAxis : public testing::TestWithParam<ValueAxisCase> {};

// Each label, at the low end and every interval from it, is a round value the two decimals
// write exactly, and the axis spans the Z range.
TEST_P(ValueAxis, EndsAtMultiplesOfARoundStep) {
    const ValueAxisCase& c = GetParam();
    SurfaceData data = surfaceOf({{1, 2}, {3, 4}});
    data.rangeZLow = c.zLow;
    data.rangeZHigh = c.zHigh;
    const SurfaceAxis axis = surfaceAxes(data).value;
    EXPECT_DOUBLE_EQ(axis.low, c.low);
    EXPECT_DOUBLE_EQ(axis.high, c.high);
    EXPECT_EQ(axis.intervals, c.intervals);
    EXPECT_EQ(axis.decimals, 2);
    EXPECT_LE(axis.low, c.zLow);
    EXPECT_GE(axis.high, c.zHigh);
    const double step = (axis.high - axis.low) / axis.intervals;
    EXPECT_NEAR(niceStep(step), step, step * 1e-9);
    for (int label = 0; label <= axis.intervals; ++label)
        EXPECT_TRUE(isMultiple(axis.low + label * step, step)) << label;
}

INSTANTIATE_TEST_SUITE_P(Table, ValueAxis,
                         testing::Values(
                             // F/mo of the window's default study over both variables (lbf.s/lbm)
                             ValueAxisCase{"SpecificThrust", 23.04, 56.14, 20, 60, 4},
                             ValueAxisCase{"SpecificThrustNarrow", 49.52, 56.14, 48, 58, 5},
                             ValueAxisCase{"AllEqual", 5, 5.00001, 5, 5.01, 1},
                             ValueAxisCase{"AcrossZero", -2, 7, -2, 8, 5},
                             ValueAxisCase{"FuelAirRatio", 0.0235, 0.0392, 0.02, 0.04, 2},
                             ValueAxisCase{"Efficiency", 0.13, 0.62, 0.1, 0.7, 6},
                             ValueAxisCase{"MetricThrust", 1012.3, 2987.6, 1000, 3000, 4},
                             ValueAxisCase{"RoundEnds", 20, 60, 20, 60, 4}),
                         [](const testing::TestParamInfo<ValueAxisCase>& info) {
                             return std::string(info.param.name);
                         });

// The reference's values, drawn as a mesh, widen the value axis; a reference without a surface
// does not.
TEST(ValueAxis, SpansTheReferenceWithASurface) {
    SurfaceData data = surfaceOf({{1, 2}, {3, 4}});
    data.rangeZLow = 23.04;
    data.rangeZHigh = 56.14;
    SurfaceData reference = surfaceOf({{1, 2}, {3, 4}});
    reference.rangeZLow = 12.5;
    reference.rangeZHigh = 50;
    EXPECT_DOUBLE_EQ(surfaceAxes(data, &reference).value.low, 10);
    SurfaceData noSurface = surfaceOf({{kNaN, kNaN}, {kNaN, kNaN}});
    EXPECT_DOUBLE_EQ(surfaceAxes(data, &noSurface).value.low, 20);
}

struct VariableAxisCase {
    const char* name;
    double low, high; // as the study's range row types it
    int intervals;
};

class VariableAxes : public testing::TestWithParam<VariableAxisCase> {};

// The Mach and bypass-ratio axes keep the ranges as typed; their one-decimal labels read the
// values they stand at, a round step first.
TEST_P(VariableAxes, LabelsReadTheirValues) {
    const VariableAxisCase& c = GetParam();
    SurfaceData data = surfaceOf({{1, 2}, {3, 4}});
    data.rangeXLow = data.rangeYLow = c.low;
    data.rangeXHigh = data.rangeYHigh = c.high;
    const SurfaceAxes axes = surfaceAxes(data);
    for (const SurfaceAxis& axis : {axes.mach, axes.bypassRatio}) {
        EXPECT_DOUBLE_EQ(axis.low, c.low);
        EXPECT_DOUBLE_EQ(axis.high, c.high);
        EXPECT_EQ(axis.intervals, c.intervals);
        EXPECT_EQ(axis.decimals, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, VariableAxes,
    testing::Values(VariableAxisCase{"MachZeroToOne", 0, 1, 5},
                    VariableAxisCase{"BypassRatioDefaults", 0.7, 2.1, 7},
                    VariableAxisCase{"MachZeroToTwo", 0, 2, 4},
                    VariableAxisCase{"CivilMach", 0, 0.9, 9},
                    VariableAxisCase{"MilitaryBypassRatios", 0.3, 1.3, 5},
                    // 0.05 has no exact label of one decimal: Qt's own division.
                    VariableAxisCase{"StartBetweenTenths", 0.05, 1, 5}),
    [](const testing::TestParamInfo<VariableAxisCase>& info) {
        return std::string(info.param.name);
    });

// A single Mach number or bypass ratio makes an empty range, which the axis shows one wide.
TEST(VariableAxes, EmptyRangeIsShownOneWide) {
    SurfaceData data = surfaceOf({{1, 2}, {3, 4}});
    data.rangeXLow = data.rangeXHigh = 0.5;
    const SurfaceAxis mach = surfaceAxes(data).mach;
    EXPECT_DOUBLE_EQ(mach.low, 0.5);
    EXPECT_DOUBLE_EQ(mach.high, 1.5);
}

// The axes are titled as the input page's "Chart 3D" group names them, the value with the
// quantity's unit as the line charts' titles give it.
TEST(SurfaceTitles, NameTheVariablesAndTheQuantityWithItsUnit) {
    SurfaceData data = surfaceOf({{1, 2}, {3, 4}});
    data.valueTitle = axisTitle(QStringLiteral("F/mo"), false);
    const SurfaceAxes axes = surfaceAxes(data);
    EXPECT_EQ(axes.mach.title, QStringLiteral("Mo"));
    EXPECT_EQ(axes.bypassRatio.title, QStringLiteral("Alpha"));
    EXPECT_EQ(axes.value.title, QStringLiteral("F/mo (lbf.s/lbm)"));
    EXPECT_EQ(axisTitle(QStringLiteral("S"), true), QStringLiteral("S (mg/N.s)"));
    EXPECT_EQ(axisTitle(QStringLiteral("Etta_o"), true), QStringLiteral("Etta_o"));
}

struct BlockCase {
    const char* name;
    Rows rows;
    CellBlock block;
};

class FiniteBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(FiniteBlock, IsTheLargestBlockWithValues) {
    const SurfaceData data = surfaceOf(GetParam().rows);
    EXPECT_EQ(data.finiteBlock(), GetParam().block);
    EXPECT_EQ(data.spansASurface(), GetParam().block.columns > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FiniteBlock,
    testing::Values(
        BlockCase{"AllValues", {{1, 2, 3}, {4, 5, 6}}, {1, 1, 3, 2}},
        BlockCase{"CornerMissing", {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, kNaN}}, {1, 1, 3, 3}},
        BlockCase{"RowMissing", {{1, 2, 3}, {kNaN, 5, 6}, {7, 8, 9}, {1, 2, 3}}, {2, 1, 2, 4}},
        BlockCase{"InfinityIsNoValue", {{kInfinity, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {2, 1, 2, 3}},
        BlockCase{"HoleInTheMiddle",
                  {{1, 2, 3, 4, 5},
                   {1, 2, 3, 4, 5},
                   {1, 2, kNaN, 4, 5},
                   {1, 2, 3, 4, 5},
                   {1, 2, 3, 4, 5}},
                  {1, 1, 5, 2}},
        BlockCase{"OnlyOneColumnWithValues", {{1, kNaN}, {2, kNaN}, {3, kNaN}}, {}},
        BlockCase{"EveryOtherCellMissing", {{1, kNaN, 1}, {kNaN, 1, kNaN}, {1, kNaN, 1}}, {}},
        BlockCase{"NoValues", {{kNaN, kNaN}, {kNaN, kNaN}}, {}},
        BlockCase{"OneRow", {{1, 2, 3}}, {}}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// A record whose F/mo grid holds `rows`, its ranges as a study over both variables sets them.
std::unique_ptr<AnalysisState> stateWithGrid(const Rows& rows) {
    auto state = std::make_unique<AnalysisState>();
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (std::size_t l = 0; l < rows[k].size(); ++l)
            state->gridfmo[k][l] = rows[k][l];
    state->momin = 0;
    state->momax = 1;
    state->alphamin = 0.7;
    state->alphamax = 2.1;
    return state;
}

struct MissingValuesCase {
    const char* name;
    Rows rows;
    double zLow, zHigh; // the Z range and colour scale
};

class MissingValues : public testing::TestWithParam<MissingValuesCase> {};

// The Z range and the colour scale come from the values there are, starting from the first of
// them; the cells keep what the study gave.
TEST_P(MissingValues, RangesComeFromTheValuesThereAre) {
    const MissingValuesCase& c = GetParam();
    const auto state = stateWithGrid(c.rows);
    SurfaceData surface;
    fillSurface(surface, *state, &state->gridfmo, int(c.rows.size()), int(c.rows[0].size()));
    EXPECT_DOUBLE_EQ(surface.rangeZLow, c.zLow);
    EXPECT_DOUBLE_EQ(surface.rangeZHigh, c.zHigh);
    EXPECT_DOUBLE_EQ(surface.colorScaleLow, c.zLow);
    EXPECT_DOUBLE_EQ(surface.colorScaleHigh, c.zHigh);
    EXPECT_TRUE(std::isnan(surface.value(1, 1)) == std::isnan(c.rows[0][0]));
    const SurfaceAxes axes = surfaceAxes(surface);
    for (const SurfaceAxis& axis : {axes.mach, axes.bypassRatio, axes.value})
        EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high))
            << axis.title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissingValues,
    testing::Values(MissingValuesCase{"FirstCellMissing", {{kNaN, 4, 7}, {3, 5, 6}}, 3, 7},
                    MissingValuesCase{"LastCellMissing", {{2, 4, 7}, {3, 5, kNaN}}, 2, 7},
                    // The first value is the first there is, 5: the greatest just above it.
                    MissingValuesCase{
                        "FirstValueAfterAGap", {{kNaN, 5, 5.000001}, {kNaN, 5, 5}}, 5, 5.00001},
                    MissingValuesCase{"InfinityLeftOut", {{kInfinity, 4, 7}, {3, 5, 6}}, 3, 7}),
    [](const testing::TestParamInfo<MissingValuesCase>& info) {
        return std::string(info.param.name);
    });

// No value at all: the ranges stay as they were, never not-a-number, and there is no surface.
TEST(MissingValues, NoValueLeavesTheRangesAndDrawsNothing) {
    const auto state = stateWithGrid({{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}});
    SurfaceData surface;
    surface.rangeZLow = surface.colorScaleLow = 1;
    surface.rangeZHigh = surface.colorScaleHigh = 9;
    fillSurface(surface, *state, &state->gridfmo, 2, 3);
    EXPECT_EQ(surface.rangeZLow, 1);
    EXPECT_EQ(surface.rangeZHigh, 9);
    EXPECT_EQ(surface.colorScaleHigh, 9);
    EXPECT_TRUE(surface.hasTwoPointsEachWay());
    EXPECT_FALSE(surface.spansASurface());
}

} // namespace
