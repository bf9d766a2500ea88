// What the read-outs say without a window: the point a pointer position picks on a line chart
// (on a point, between curves, off the plot, after a zoom) and the text read out for it, in both
// unit systems and with a decimal comma; the digits and unit of each quantity; the surface's
// picked point.

#include "engine/NumberText.h"
#include "present/NearestPoint.h"
#include "present/ReadoutText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The read-out follows the nearest point within this many pixels, as the charts do.
constexpr double kRadius = 8;

// A plot area of 400 x 200 pixels at (100, 50): x = 100 + 400 Mo, y = 250 - 10 (F/mo - 30).
const PlotFrame kFullView{QRectF(100, 50, 400, 200), 0, 1, 30, 50};
// Zoomed to Mach 0.4 to 0.7 and F/mo 35 to 40: the point (0.55, 38.214) moves to (300, 121.44).
const PlotFrame kZoomed{QRectF(100, 50, 400, 200), 0.4, 0.7, 35, 40};
// Zoomed so that Mach 0.55 lies 11.8 pixels right of the plot area, within reach of a pointer
// near the area's edge but no longer shown.
const PlotFrame kZoomedPastThePoint{QRectF(100, 50, 400, 200), 0.2, 0.54, 30, 50};

// Four curves over the Mach number; alpha=1.3 passes 3.9 pixels above alpha=1.1 at Mach 0.55.
// alpha=0.7 has a point without a value where the others have none.
QList<QList<QPointF>> curves() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {{0, 30}, {0.25, nan}, {0.5, 35}, {1, 40}},
        {{0, 36.5}, {0.55, 38.214}, {1, 41}},
        {{0, 45}, {0.5, 47.5}, {1, 50}},
        {{0, 37}, {0.55, 38.6}, {1, 39}},
    };
}

QString curveTitle(int curve, const std::string& decimalSeparator) {
    const double bypassRatios[] = {0.7, 1.1, 1.5, 1.3};
    return QStringLiteral("alpha=") +
           QString::fromStdString(formatGeneral(bypassRatios[curve], decimalSeparator));
}

// What the chart shows for a pointer position: the nearest point's text, empty for none.
QString readoutAt(QPointF pointer, const PlotFrame& frame, const ReadoutFormat& format) {
    const QList<QList<QPointF>> family = curves();
    const std::optional<CurvePointIndex> hit = nearestPoint(family, frame, pointer, kRadius);
    if (!hit)
        return {};
    return curvePointText(format, curveTitle(hit->curve, format.decimalSeparator),
                          QStringLiteral("Mo"), family[hit->curve][hit->point]);
}

const ReadoutFormat kBritish{QStringLiteral("F/mo"), false, "."};
const ReadoutFormat kMetric{QStringLiteral("F/mo"), true, "."};
const ReadoutFormat kBritishComma{QStringLiteral("F/mo"), false, ","};
const ReadoutFormat kMetricComma{QStringLiteral("F/mo"), true, ","};

struct PointerCase {
    const char* name;
    QPointF pointer;
    const PlotFrame& frame;
    const ReadoutFormat& format;
    const char* text; // empty: no read-out
};

class PointerReadout : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerReadout, ReadsTheNearestPointWithinReach) {
    const PointerCase& c = GetParam();
    EXPECT_EQ(readoutAt(c.pointer, c.frame, c.format), QString::fromUtf8(c.text));
}

// Pixel positions worked out by hand from the frames above; the texts are the read-out's form:
// curve title, bottom-axis variable, quantity with fixed decimals and unit.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerReadout,
    testing::Values(
        PointerCase{"OnAPoint",
                    {320, 167.86},
                    kFullView,
                    kBritish,
                    "alpha=1.1   Mo = 0.55   F/mo = 38.21 lbf.s/lbm"},
        PointerCase{"NearAPoint",
                    {325, 172},
                    kFullView,
                    kBritish,
                    "alpha=1.1   Mo = 0.55   F/mo = 38.21 lbf.s/lbm"},
        PointerCase{"MetricUnits",
                    {320, 167.86},
                    kFullView,
                    kMetric,
                    "alpha=1.1   Mo = 0.55   F/mo = 38.2 N.s/Kg"},
        PointerCase{"DecimalComma",
                    {320, 167.86},
                    kFullView,
                    kBritishComma,
                    "alpha=1,1   Mo = 0,55   F/mo = 38,21 lbf.s/lbm"},
        PointerCase{"NearestOfTwoWins",
                    {320, 165},
                    kFullView,
                    kBritish,
                    "alpha=1.3   Mo = 0.55   F/mo = 38.60 lbf.s/lbm"},
        PointerCase{"NearestOfTwoWinsTheOtherWay",
                    {320, 167.5},
                    kFullView,
                    kBritish,
                    "alpha=1.1   Mo = 0.55   F/mo = 38.21 lbf.s/lbm"},
        PointerCase{"BetweenCurves", {320, 210}, kFullView, kBritish, ""},
        PointerCase{"JustOutOfReach", {329, 167.86}, kFullView, kBritish, ""},
        PointerCase{"OffThePlot", {40, 20}, kFullView, kBritish, ""},
        PointerCase{"WherePointHasNoValue", {200, 250}, kFullView, kBritish, ""},
        PointerCase{"AfterZoom",
                    {301, 122},
                    kZoomed,
                    kBritish,
                    "alpha=1.1   Mo = 0.55   F/mo = 38.21 lbf.s/lbm"},
        PointerCase{"AfterZoomMetricComma",
                    {299, 121},
                    kZoomed,
                    kMetricComma,
                    "alpha=1,1   Mo = 0,55   F/mo = 38,2 N.s/Kg"},
        PointerCase{"AfterZoomTheOldPlaceIsEmpty", {320, 167.86}, kZoomed, kBritish, ""},
        PointerCase{"ZoomedAwayPointIsNotRead", {506, 167.86}, kZoomedPastThePoint, kBritish, ""}),
    [](const testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

struct ValueCase {
    const char* name;
    const char* quantity;
    bool metric;
    double value;
    const char* decimalSeparator;
    const char* text;
};

class QuantityValue : public testing::TestWithParam<ValueCase> {};

TEST_P(QuantityValue, HasItsDigitsAndUnit) {
    const ValueCase& c = GetParam();
    const ReadoutFormat format{QString::fromUtf8(c.quantity), c.metric, c.decimalSeparator};
    EXPECT_EQ(quantityValueText(format, c.value), QString::fromUtf8(c.text));
}

// The digits and units of ReadoutText.h, one row per quantity and unit system.
INSTANTIATE_TEST_SUITE_P(
    Table, QuantityValue,
    testing::Values(
        ValueCase{"SpecificThrustBritish", "F/mo", false, 38.214, ".", "F/mo = 38.21 lbf.s/lbm"},
        ValueCase{"FanThrustMetric", "Ff/mf", true, 374.75, ".", "Ff/mf = 374.8 N.s/Kg"},
        ValueCase{"CoreThrustMetricComma", "Fc/mc", true, 512.04, ",", "Fc/mc = 512,0 N.s/Kg"},
        ValueCase{"CoreThrustBritish", "Fc/mc", false, 9.996, ".", "Fc/mc = 10.00 lbf.s/lbm"},
        ValueCase{"FuelConsumptionBritish", "S", false, 0.91234, ".", "S = 0.9123 lbm/lbf.h"},
        ValueCase{"FuelConsumptionMetric", "S", true, 25.8449, ".", "S = 25.84 mg/N.s"},
        ValueCase{"FuelAirRatio", "f", true, 0.0251234, ".", "f = 0.02512"},
        ValueCase{"PropulsiveEfficiency", "Etta_p", false, 0.65349, ".", "Etta_p = 0.6535"},
        ValueCase{"ThermalEfficiencyComma", "Etta_t", false, 0.41, ",", "Etta_t = 0,4100"},
        ValueCase{"OverallEfficiencyMetric", "Etta_o", true, 0.3, ".", "Etta_o = 0.3000"},
        ValueCase{"NotANumber", "F/mo", false, std::nan(""), ".", "F/mo = NAN lbf.s/lbm"},
        ValueCase{"TextThatNamesNoQuantity", "Thrust", false, 12.5, ".", "Thrust = 12.5"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

struct BandCase {
    const char* name;
    const char* quantity;
    bool metric;
    double low, high;
    const char* decimalSeparator;
    const char* text;
};

class BandReadout : public testing::TestWithParam<BandCase> {};

TEST_P(BandReadout, HasTheValuesDigitsWithoutUnit) {
    const BandCase& c = GetParam();
    const ReadoutFormat format{QString::fromUtf8(c.quantity), c.metric, c.decimalSeparator};
    EXPECT_EQ(bandText(c.low, c.high, format), QString::fromUtf8(c.text));
}

// The ends take the digits the same quantity's value takes in the QuantityValue table above; an
// en dash (U+2013) between blanks parts them.
INSTANTIATE_TEST_SUITE_P(Table, BandReadout,
                         testing::Values(BandCase{"SpecificThrustBritish", "F/mo", false, 37.896,
                                                  38.524, ".", "(95 %: 37.90 \u2013 38.52)"},
                                         BandCase{"SpecificThrustMetric", "F/mo", true, 41.24,
                                                  43.94, ".", "(95 %: 41.2 \u2013 43.9)"},
                                         BandCase{"FuelConsumptionMetricComma", "S", true, 25.8449,
                                                  26.1062, ",", "(95 %: 25,84 \u2013 26,11)"},
                                         BandCase{"EfficiencyBelowZero", "Etta_t", false, -0.01234,
                                                  0.41, ".", "(95 %: -0.0123 \u2013 0.4100)"},
                                         BandCase{"TextThatNamesNoQuantity", "Thrust", false, 12.5,
                                                  13, ".", "(95 %: 12.5 \u2013 13)"}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             return info.param.name;
                         });

struct ShareCase {
    const char* name;
    double withoutValue;
    const char* decimalSeparator;
    const char* text;
};

class BandWithoutValue : public testing::TestWithParam<ShareCase> {};

TEST_P(BandWithoutValue, SaysTheShareOfTheSamplesWithoutAValue) {
    const ShareCase& c = GetParam();
    const ReadoutFormat format{QStringLiteral("F/mo"), false, c.decimalSeparator};
    EXPECT_EQ(bandText(37.896, 38.524, format, c.withoutValue), QString::fromUtf8(c.text));
}

// The share in per cent to three significant digits; none said where it is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BandWithoutValue,
    testing::Values(ShareCase{"None", 0, ".", "(95 %: 37.90 \u2013 38.52)"},
                    ShareCase{"AQuarter", 0.2535, ".",
                              "(95 %: 37.90 \u2013 38.52; no value in 25.4 % of the samples)"},
                    ShareCase{"FewComma", 0.0005, ",",
                              "(95 %: 37,90 \u2013 38,52; no value in 0,05 % of the samples)"}),
    [](const testing::TestParamInfo<ShareCase>& info) { return info.param.name; });

// Mode "Alpha": the curves are Mach numbers and the bottom axis the bypass ratio.
TEST(CurvePointText, NamesTheBottomAxisOfTheMode) {
    const ReadoutFormat format{QStringLiteral("S"), false, "."};
    EXPECT_EQ(
        curvePointText(format, QStringLiteral("Mo=0.8"), QStringLiteral("alpha"), {1.3, 0.91234}),
        QStringLiteral("Mo=0.8   alpha = 1.3   S = 0.9123 lbm/lbf.h"));
}

TEST(SurfacePointText, NamesMachNumberBypassRatioAndValue) {
    EXPECT_EQ(surfacePointText(kBritish, 0.55, 1.1, 38.214),
              QStringLiteral("Mo = 0.55   alpha = 1.1   F/mo = 38.21 lbf.s/lbm"));
    EXPECT_EQ(surfacePointText(ReadoutFormat{QStringLiteral("Etta_o"), true, ","}, 0.15, 2.1, 0.31),
              QStringLiteral("Mo = 0,15   alpha = 2,1   Etta_o = 0,3100"));
}

// The carpet's node: both variables, then thrust and consumption in the units shown.
TEST(CarpetNodeText, NamesBothVariablesThrustAndConsumption) {
    EXPECT_EQ(
        carpetNodeText(false, ".", 0.55, 1.1, 38.214, 1.01234),
        QStringLiteral("Mo = 0.55   alpha = 1.1   F/mo = 38.21 lbf.s/lbm   S = 1.0123 lbm/lbf.h"));
    EXPECT_EQ(carpetNodeText(true, ",", 0.8, 2, 374.77, 28.666),
              QStringLiteral("Mo = 0,8   alpha = 2   F/mo = 374,8 N.s/Kg   S = 28,67 mg/N.s"));
}

} // namespace
