/*
 * Puts a study's computed state on screen as line charts, a surface and a carpet, with a reference
 * study alongside where referenceDrawn finds the same units and mode. On a line chart, drawChart
 * builds the curves from one quantity's matrix and fills the caller's slots. redrawChart swaps
 * points into those same curves, and clearChart frees them and empties the slots. The surface and
 * the carpet are drawn whole on each call. Reference values in the read-outs are evaluated when a
 * point is read, and an EngineError then becomes text.
 */
#include "present/Drawing.h"

#include "engine/EngineError.h"
#include "engine/StudyAxes.h"
#include "present/CarpetChart.h"
#include "present/CurveFamilies.h"
#include "present/LineChart.h"
#include "present/SurfaceFill.h"
#include "present/SurfacePlot.h"
#include "results/CurveMatching.h"
#include "study/StudyCaption.h"
#include "widgets/LocaleText.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

// `mode` must name a family, since the optional is dereferenced unchecked; drawChart gets here
// only once curves were built. The span looks into the state's own axis, cut to the loop-1 points
// in use, so it must not outlive `state`.
std::span<const double> parameters(const QString& mode, const AnalysisState& state) {
    return std::span<const double>(curveFamily(mode, state)->parameter)
        .first(std::size_t(pointCount(state.loop1count)));
}

// The reference's curves beneath the chart's, each in the colour of the curve on screen drawn
// for the same parameter value, grey where there is none.
void drawReferenceCurves(LineChart& chart, const QString& quantity, const QString& mode,
                         const AnalysisState& state, const ReferenceStudy& reference) {
    const QList<ChartCurve> curves = buildCurves(
        reference.state(), mode, quantityMatrix(reference.state(), quantity), decimalSeparator());
    // One entry per reference curve: the index of the chart's curve with the same parameter value,
    // or a negative number. The palette index matches what addCurves gives that curve on a chart
    // without curves. With 14 colours, match 15 takes colour 15 % 14 = 1, as the sixteenth curve
    // does.
    const std::vector<int> matches =
        matchCurves(parameters(mode, reference.state()), parameters(mode, state));
    QList<QColor> colours;
    for (int match : matches)
        colours << (match < 0
                        ? QColor(Qt::gray)
                        : LineChart::curvePalette()[match % LineChart::curvePalette().size()]);
    // The caption above the charts names the reference; the legend has room for a word.
    chart.addReferenceCurves(curves, colours, QStringLiteral("Reference"));
}

// The read-out of a point on screen adds the reference's value at that very operating point.
LineChart::ReadoutAddition referenceReadout(const QString& quantity, const QString& mode,
                                            const ReadoutFormat& format, const AnalysisState& state,
                                            std::shared_ptr<const ReferenceStudy> reference) {
    // A pointer to member rather than a matrix, so that one choice of quantity serves both the
    // study's state and the reference's evaluation.
    GridMatrix AnalysisState::*member = quantityMember(quantity);
    const bool overMach = studyModeFromText(mode.toStdString()) == StudyMode::Mach;
    // `state` is held by reference and read at each call, so it must outlive the read-out; the
    // reference is kept alive by the captured pointer. The matrix is indexed [curve][point] in
    // both modes, only the axes swap: curve 2, point 5 means moaxis[5] and alphaaxis[2] over Mach
    // numbers, but moaxis[2] and alphaaxis[5] otherwise.
    return [member, overMach, format, &state, reference](const CurvePointIndex& at) {
        const double m0 = overMach ? state.moaxis[at.point] : state.moaxis[at.curve];
        const double alpha = overMach ? state.alphaaxis[at.curve] : state.alphaaxis[at.point];
        try {
            return QLatin1Char('\n') +
                   referenceComparisonText(format, (state.*member)[at.curve][at.point],
                                           reference->valueAt(member, m0, alpha));
        } catch (const EngineError& fault) {
            // The chart appends this to the text of the point, hence the leading line break. A
            // fault in the reference thus costs only the comparison, and the study's own value
            // still shows.
            return QStringLiteral("\nreference: ") + QString::fromUtf8(fault.what());
        }
    };
}

// A picture of the chart names the bottom axis's variable and the study, which on screen the
// input page beside the charts tells.
void describeForPictures(LineChart& chart, StudyMode mode, const AnalysisState& state) {
    chart.setPictureContext(QString::fromStdString(abscissaTitle(mode)),
                            QString::fromStdString(studyCaption(state, mode, decimalSeparator())));
}

} // namespace

bool referenceDrawn(const ReferenceStudy& reference, const QString& mode, bool metric,
                    QString* why) {
    QString reason;
    // Units are compared first, so when both units and mode differ, only the units are given as
    // the reason.
    if (reference.metric() != metric)
        reason = reference.metric() ? QStringLiteral("The reference is in metric units")
                                    : QStringLiteral("The reference is in British units");
    else if (reference.mode() != studyModeFromText(mode.toStdString()))
        reason = QStringLiteral("The reference is a study of another mode (%1)")
                     .arg(QString::fromStdString(reference.texts().at(std::string(kModeKey))));
    // Written on success too: the empty text wipes a reason left from an earlier call.
    if (why)
        *why = reason;
    return reason.isEmpty();
}

void drawChart(LineChart& chart, CurveSlots& curves, const QString& quantity,
               ChartPosition position, const QString& mode, bool metric, const AnalysisState& state,
               const std::shared_ptr<const ReferenceStudy>& reference) {
    chart.setTitle(chartTitle(quantity, metric, position));
    const QList<ChartCurve> built =
        buildCurves(state, mode, quantityMatrix(state, quantity), decimalSeparator());
    // Curves exist only when both the quantity and the mode were recognised, so past this point
    // the family can be dereferenced. The title is already set by then.
    if (built.isEmpty())
        return;
    describeForPictures(chart, studyModeFromText(mode.toStdString()), state);
    const ReadoutFormat format{quantity, metric, decimalSeparator()};
    chart.setReadoutFormat(format, QLatin1String(curveFamily(mode, state)->abscissaName));
    const bool withReference = reference && referenceDrawn(*reference, mode, metric);
    // The reference goes on before the study's curves: the axes then already cover it when they
    // arrive, and addReferenceCurves has no curves to take off and attach again.
    if (withReference)
        drawReferenceCurves(chart, quantity, mode, state, *reference);
    // The empty function matters: without it the chart would go on adding values of a reference
    // drawn earlier, as clearing the reference's curves leaves the addition in place.
    chart.setReadoutAddition(withReference
                                 ? referenceReadout(quantity, mode, format, state, reference)
                                 : LineChart::ReadoutAddition());
    const QList<QLineSeries*> added = chart.addCurves(built);
    // Only the first slots are written, one per curve. The rest keep their content, so the slots
    // should come from clearChart or start out null.
    std::copy(added.begin(), added.end(), curves.begin());
}

bool redrawChart(LineChart& chart, const QString& quantity, ChartPosition position,
                 const QString& mode, bool metric, const AnalysisState& state) {
    // The title is compared before any curve is built, and replaceCurves checks the number and
    // names of the curves before it changes a point, so either refusal leaves the chart as it was.
    // On success the series objects stay the same, and the caller's slots remain valid.
    if (chart.title() != chartTitle(quantity, metric, position) ||
        !chart.replaceCurves(
            buildCurves(state, mode, quantityMatrix(state, quantity), decimalSeparator())))
        return false;
    // The caption is made from the state, so it has to follow the new points even though the
    // curves kept their names.
    describeForPictures(chart, studyModeFromText(mode.toStdString()), state);
    return true;
}

void clearChart(LineChart& chart, CurveSlots& curves) {
    // The whole array is walked because freeCurve ignores null. Taking each slot by reference lets
    // it be nulled, so that no pointer to a freed series remains.
    for (QLineSeries*& curve : curves) {
        chart.freeCurve(curve);
        curve = nullptr;
    }
    // The reference's legend entry is a series that no slot records, so it needs this call of its
    // own.
    chart.clearReference();
    chart.setPictureContext({}, {});
}

namespace {

std::optional<SurfaceData> referenceSurface(const QString& quantity, const AnalysisState& state,
                                            const ReferenceStudy& reference) {
    try {
        const auto atPoints = reference.atPointsOf(state, StudyMode::Both);
        SurfaceData values;
        // The counts are those of `state`, not the reference's own, because the reference has been
        // evaluated at the points of `state`.
        fillSurface(values, *atPoints, quantityMatrix(*atPoints, quantity),
                    pointCount(state.loop1count), pointCount(state.loop2count));
        return values;
    } catch (const EngineError&) {
        // One fault gives up the whole mesh; a partly filled one is never returned.
        return std::nullopt;
    }
}

} // namespace

void drawSurface(SurfacePlot& plot, const QString& quantity, const AnalysisState& state,
                 const std::shared_ptr<const ReferenceStudy>& reference) {
    fillSurface(plot.data(), state, quantityMatrix(state, quantity), pointCount(state.loop1count),
                pointCount(state.loop2count));
    plot.data().valueTitle = axisTitle(quantity, state.metric);
    // An empty optional is passed on when no reference is to be drawn or its evaluation faulted,
    // so the plot is told in both cases.
    plot.setReference(reference && referenceDrawn(*reference, QStringLiteral("Both"), state.metric)
                          ? referenceSurface(quantity, state, *reference)
                          : std::nullopt);
    // The units of the last Calculate, which the "Metric" box cannot differ from while Draw is
    // offered.
    plot.setReadoutFormat({quantity, state.metric, decimalSeparator()});
    // Comes last, once values, title, reference and read-out format all belong to the same study.
    plot.refresh();
}

void drawCarpet(CarpetChart& chart, const AnalysisState& state,
                const std::shared_ptr<const ReferenceStudy>& reference) {
    const bool withReference =
        reference && referenceDrawn(*reference, QStringLiteral("Both"), state.metric);
    const std::string separator = decimalSeparator();
    chart.draw(carpetLines(state, StudyMode::Both, separator),
               withReference ? carpetLines(reference->state(), StudyMode::Both, separator)
                             : std::vector<CarpetLine>(),
               state.metric, QStringLiteral("Reference"));
    describeForPictures(chart, StudyMode::Both, state);
    if (!withReference) {
        // Drops the comparison with a reference from an earlier drawing.
        chart.setReadoutAddition({});
        return;
    }
    const ReadoutFormat thrust{QStringLiteral("F/mo"), state.metric, separator};
    const ReadoutFormat consumption{QStringLiteral("S"), state.metric, separator};
    chart.setReadoutAddition(
        [&chart, thrust, consumption, reference](const CurvePointIndex& at) -> QString {
            // The node carries its own Mach number and bypass ratio, so no axis lookup by mode is
            // needed as in referenceReadout. It is fetched at each call, from the carpet drawn at
            // that time.
            const CarpetNode& node = chart.nodeAt(at);
            try {
                // Both values are evaluated before any text is put together, so a fault in either
                // gives the fault line alone and not half a comparison.
                const double theirThrust =
                    reference->valueAt(&AnalysisState::gridfmo, node.machNumber, node.bypassRatio);
                const double theirConsumption =
                    reference->valueAt(&AnalysisState::grids, node.machNumber, node.bypassRatio);
                return QLatin1Char('\n') +
                       referenceComparisonText(thrust, node.specificThrust, theirThrust) +
                       QLatin1Char('\n') +
                       referenceComparisonText(consumption, node.consumption, theirConsumption);
            } catch (const EngineError& fault) {
                return QStringLiteral("\nreference: ") + QString::fromUtf8(fault.what());
            }
        });
}
