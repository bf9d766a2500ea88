/*
 * Builds the caption and the axis title of a picture from a calculated record and the study mode.
 * studyCaption picks the axis that the mode holds fixed, or both axes, has axisValues put the
 * first and last point into words, and then joins the parts, leaving out the values when there are
 * none. The record must already hold filled axes and their counts, since nothing is calculated
 * here.
 */
#include "study/StudyCaption.h"

#include "engine/InputCatalogue.h"
#include "engine/NumberText.h"

namespace {

constexpr std::string_view kPartSeparator = "   ";

std::string_view altitudeUnit(bool metric) {
    return studyKey("eto").unit.in(metric);
}

// "alpha = 0.7 to 2.1", "Mo = 0.8"; empty for an axis without points.
std::string axisValues(std::string_view name, const AxisArray& axis, double count,
                       std::string_view separator) {
    const int points = pointCount(count);
    if (points == 0)
        return {};
    std::string text = std::string(name) + " = " + formatGeneral(axis[0], separator);
    if (points > 1)
        text += " to " + formatGeneral(axis[points - 1], separator);
    return text;
}

} // namespace

std::string studyCaption(const AnalysisState& s, StudyMode mode,
                         std::string_view decimalSeparator) {
    std::string values;
    switch (mode) {
    case StudyMode::Mach:
        // loop1count belongs to alpha in this mode but to Mo in the next. In mode Both it counts
        // alpha again, and loop2count counts Mo.
        values = axisValues("alpha", s.alphaaxis, s.loop1count, decimalSeparator);
        break;
    case StudyMode::BypassRatio:
        values = axisValues("Mo", s.moaxis, s.loop1count, decimalSeparator);
        break;
    case StudyMode::Both: {
        const std::string mach = axisValues("Mo", s.moaxis, s.loop2count, decimalSeparator);
        const std::string ratios = axisValues("alpha", s.alphaaxis, s.loop1count, decimalSeparator);
        // With one axis empty, plain joining gives the other without a stray comma; with both
        // empty it gives an empty text, which drops the part from the caption.
        values = mach.empty() || ratios.empty() ? mach + ratios : mach + ", " + ratios;
        break;
    }
    case StudyMode::Unknown:
        break;
    }
    if (!values.empty() && mode != StudyMode::Both)
        values = "curves at " + values;

    std::string caption = "Mode " + std::string(studyModeText(mode));
    caption += std::string(kPartSeparator) + "altitude " + formatGeneral(s.h, decimalSeparator) +
               " " + std::string(altitudeUnit(s.metric));
    if (!values.empty())
        caption += std::string(kPartSeparator) + values;
    caption += std::string(kPartSeparator) + (s.metric ? "metric units" : "British units");
    return caption;
}

std::string abscissaTitle(StudyMode mode) {
    switch (mode) {
    case StudyMode::Mach:
        return "Flight Mach number Mo";
    case StudyMode::BypassRatio:
        return "Bypass ratio alpha";
    case StudyMode::Both:
    case StudyMode::Unknown:
        break;
    }
    return {};
}
