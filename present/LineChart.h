#pragma once

#include "present/ChartCurve.h"
#include "present/ChartLimitLine.h"
#include "present/ChartReadout.h"
#include "present/CurveBands.h"
#include "present/NearestPoint.h"
#include "present/ReadoutSteps.h"
#include "present/ReadoutText.h"
#include "present/ReferenceCurves.h"
#include "present/ScenePicture.h"

#include <QChartView>
#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class NumberAxis;
class QFocusFrame;
class QLineSeries;
class QPrinter;

// One of the two line charts of the "Default" page: a title, a family of curves each taking the
// next colour of a fixed palette of distinct colours, the default legend, value axes, rectangle
// zoom. Handlers use it as the algorithms read: set the title, add the curves with their points,
// free a curve, print, save. A pointer resting near a point of a curve shows a read-out of that
// point (see ChartReadout); dragging and right clicks keep zooming as before. With the keyboard
// focus the arrow keys, Home and End move the same read-out from point to point and from curve to
// curve (see ReadoutSteps), Escape takes it away; its text is the chart's accessible description.
// While the read-out shows, the chart's tool tip does not: it would pop up over the read-out.
class LineChart : public QChartView {
    Q_OBJECT

public:
    // How the left axis writes its values: "#,###.#######" (grouped, at most seven decimals,
    // ".25" below one) or "#,##0.###".
    enum class ValueFormat { GroupedSevenDecimals, GroupedThreeDecimals };

    explicit LineChart(ValueFormat leftAxisFormat, QWidget* parent = nullptr);
    ~LineChart() override;

    void setTitle(const QString& title);
    QString title() const;

    // Creates one curve for each entry, in order, attaches each to the chart with the next
    // palette colour, or the colour given for it, and returns them; the chart owns them until
    // freeCurve(). The axes are fitted to all curves before the first is attached, so that no
    // curve is laid out twice.
    QList<QLineSeries*> addCurves(const QList<ChartCurve>& curves,
                                  const QList<QColor>& colours = {});
    // New points for the curves on show when `curves` are the same curves (the same titles, in
    // the same order): the chart keeps its curves, their colours, the legend and the reference,
    // and fits its axes to the new points; what it shows is what freeing the curves and adding
    // `curves` would show, so the bands of the old points go. False, and nothing changed, when
    // they are other curves.
    bool replaceCurves(const QList<ChartCurve>& curves);
    // The curves of a reference study, drawn beneath the chart's curves: dashed and fainter, each
    // in the given colour, with one legend entry for them all, `legendTitle`, ahead of the
    // others. They are the chart's until clearReference() or another set; the axes span them too.
    void addReferenceCurves(const QList<ChartCurve>& curves, const QList<QColor>& colours,
                            const QString& legendTitle);
    void clearReference();
    int referenceCurveCount() const { return reference.count(); }
    const ReferenceCurves& referenceCurves() const { return reference; }
    // The 95 % bands of the curves of the study on screen, band i beneath curve i (as curve()
    // counts them) in its colour, translucent. Bands given ahead of their curves wait for
    // addCurves(), which then lays the curves out once for axes that span the bands too: given
    // after the curves, bands that widen the axes lay every curve out again. They are the curves'
    // until clearCurveBands(), another set, replaceCurves() or freeing a curve. A point of a
    // curve that has a band there reads out its ends after its value. While the chart has bands
    // the legend's last entry, shown however many curves there are, names them
    // (bandLegendTitle()) in their translucent fill.
    void setCurveBands(const QList<CurveBand>& bands);
    static QString bandLegendTitle();
    void clearCurveBands();
    int curveBandCount() const { return bands.count(); }
    const QList<CurveBand>& curveBands() const { return bands.bands(); }
    // The limits on the chart's quantity, in place of those before: each a line level across the
    // plot at its value, over the curves, with its label ("F/mo ≥ 30") at its right end. The axes
    // span them from now on, as they span the curves; clearLimitLines() leaves the axes as they
    // are, as clearing the bands does.
    void setLimitLines(const QList<ChartLimit>& limits);
    void clearLimitLines();
    QList<double> limitLineValues() const { return limitLines.values(); }
    // Takes the curve off the chart and deletes it; a curve of the study takes the bands with it,
    // which belong to the curves as they were.
    void freeCurve(QLineSeries* curve);
    // The curves of the study on screen, without the reference's.
    int curveCount() const;
    // A curve of the study on screen, counted as curveCount() counts them.
    QLineSeries* curve(int index) const;

    // The colours curves take in turn; the first curve of a chart takes the first.
    static const QList<QColor>& curvePalette();

    // How the read-out writes a point: the drawing's quantity and units, and the name of the
    // variable along the bottom axis ("Mo" or "alpha").
    void setReadoutFormat(const ReadoutFormat& format, const QString& abscissaName);
    // What the read-out adds to the text of a point of the study on screen (its curve and point
    // among the curves of addCurves); the reference's value there, say.
    using ReadoutAddition = std::function<QString(const CurvePointIndex& point)>;
    void setReadoutAddition(ReadoutAddition addition) { readoutAddition = std::move(addition); }
    // How the read-out writes a point of a curve of the study on screen or of the reference
    // (counted among the reference's curves), in place of the curve's title, the bottom axis's
    // variable and the quantity; none for that form.
    using PointText = std::function<QString(const CurvePointIndex& point, bool reference)>;
    void setPointText(PointText text) { pointText = std::move(text); }
    // The point the read-out shows and its text; none and empty while no read-out is shown. The
    // reference's curves count first, then the curves of the study on screen.
    std::optional<CurvePointIndex> readoutPoint() const { return readoutIndex; }
    QString readoutText() const { return readout.text(); }
    // The line style the read-out draws its curve in: solid on the study's, dashed on the
    // reference's; NoPen while no read-out is shown.
    Qt::PenStyle readoutCurveStyle() const { return readout.curveStyle(); }
    // The accessible description while no read-out is shown.
    static QString readoutHint();

    NumberAxis* bottomAxis() const { return axisX; }
    NumberAxis* leftAxis() const { return axisY; }

    // What a picture of the chart that leaves the window (printed, saved, copied) says beyond the
    // chart on screen, where the input page stands beside it: the name of the bottom axis's
    // variable (for a bottom axis without a title of its own) and a one-line caption of the
    // study beneath the plot. Empty texts add nothing.
    void setPictureContext(const QString& abscissaTitle, const QString& caption);
    QString pictureAbscissaTitle() const { return pictureAbscissa; }
    QString pictureCaption() const { return pictureStudy; }
    // Draws the chart's picture into `target` of `painter`: the chart as on screen, at the
    // viewport's size mapped onto `target`, with the picture context laid out in it.
    void renderPicture(QPainter& painter, const QRectF& target);
    // The picture at the viewport's size and the screen's pixel density; its text keys "Title"
    // and "Description" hold the chart's title and the caption.
    QImage pictureImage();

    // One page with the chart's picture alone, its on-screen proportions kept within 15 %
    // margins. The job is named after the chart's objectName.
    void print(QPrinter& printer);
    // The chart's picture written as a Windows bitmap, whatever the extension; throws
    // std::runtime_error with the system's reason when the file cannot be written.
    void saveBitmap(const QString& fileName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineSeries* attachCurve(const ChartCurve& curve, const QColor& colour, Qt::PenStyle style);
    void prepareFor(const QList<ChartCurve>& curves);
    enum class CurvesShown { Kept, Replaced };
    void fitAxes(const QList<ChartCurve>& newCurves, CurvesShown shown = CurvesShown::Kept);
    void holdFittedRanges();
    void limitLegendToWhatFits();
    double legendEntryHeight() const;
    void restoreFullView();
    void rangeChanged();
    // Lays out what is drawn beneath the curves, the reference's curves and the bands, and the
    // limit over them, for the axes and the plot area as they stand.
    void placeBeneathCurves();
    // Gives each band the colour of its curve, as far as there are curves.
    void colourBands();
    // The bands' legend entry made, or moved after the curves' entries.
    void showBandLegend();
    // The bands and their legend entry gone.
    void clearBands();
    bool zoomAnimating() const;

    PlotFrame plotFrame() const;
    // Every curve the read-out can show: the reference's first, then the study on screen's.
    QList<QList<QPointF>> readoutCurves() const;
    void showReadoutAt(QPointF position);
    void showReadoutOf(const CurvePointIndex& point);
    // Where a key's step takes the read-out; none when the chart has nothing to read.
    std::optional<CurvePointIndex> readoutAfter(ReadoutStep step) const;
    void hideReadout();
    // The read-out's text, or the hint while none is shown, for assistive technologies.
    void describeReadout();
    void repaintOverlay(const QRegion& area);
    // The scene changed by the program's doing: the picture is taken afresh and painted.
    void sceneChanged();
    // The scene reports areas (scene coordinates) that changed: they are painted afresh.
    void sceneAreasChanged(const QList<QRectF>& areas);

    NumberAxis* axisX;
    NumberAxis* axisY;
    QPoint pressPosition;
    QElapsedTimer zoomAnimation;

    // The axis ranges fitAxes chose, low and high.
    std::pair<double, double> fittedX{0, 1};
    std::pair<double, double> fittedY{0, 1};
    QString pictureAbscissa;
    QString pictureStudy;
    ReadoutFormat readoutFormat;
    ReadoutAddition readoutAddition;
    PointText pointText;
    ReferenceCurves reference;
    CurveBands bands;
    ChartLimitLines limitLines;
    // The reference's entry in the legend: a curve without points in the reference's pen.
    QLineSeries* referenceLegend = nullptr;
    // The bands' entry in the legend: a curve without points after the study's curves.
    QLineSeries* bandLegend = nullptr;
    QString abscissaName;
    ChartReadout readout;
    std::optional<CurvePointIndex> readoutIndex;
    ScenePicture picture;
    // What the read-out asked to repaint since the last paint.
    QRegion readoutChanges;
    // Around the chart while it has the focus. A widget of its own beside the chart, so that no
    // picture of the chart (saved, printed, copied) shows it; the parent that holds it may go
    // first.
    QPointer<QFocusFrame> focusFrame;
};
