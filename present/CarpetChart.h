#pragma once

#include "present/CarpetLimits.h"
#include "present/LineChart.h"
#include "results/CarpetLines.h"

#include <QList>
#include <QRectF>

#include <memory>
#include <string>
#include <vector>

class QGraphicsSimpleTextItem;

// A point marked on the carpet, such as the best grid point that keeps the limits or an optimum
// between the grid points: what the read-out calls it ("Best grid point"), where it lies on the
// grid and on the carpet.
struct CarpetMark {
    QString name;
    double machNumber;
    double bypassRatio;
    double specificThrust; // F/mo
    double consumption;    // S
};

// The carpet plot of a study over both variables: fuel consumption S against specific thrust
// F/mo, the lines of constant Mach number in one colour and those of constant bypass ratio in
// another, each labelled with its value where it ends, clear of every line; a reference's own
// carpet dashed beneath. The axes reach a little beyond the lines, room for the labels.
// The read-out on a node names both variables, F/mo and S. Limits and marked points go over the
// drawing on show. Printing, saving and copying work as for the line charts, whose chart it is:
// the limits and marks are items of its scene and go with it.
class CarpetChart : public LineChart {
    Q_OBJECT

public:
    explicit CarpetChart(QWidget* parent = nullptr);

    // Draws `lines` over `referenceLines` (none for no reference; `referenceTitle` names them in
    // the read-out), titles and read-outs in the unit system given.
    void draw(std::vector<CarpetLine> lines, std::vector<CarpetLine> referenceLines, bool metric,
              const QString& referenceTitle);
    // Takes every line and label off, and the limits and marks with them.
    void clear();

    // The limits of the drawing on show (none without a drawing), each boundary a solid dark line
    // with its breaking side hatched and its text beside it, laid out afresh as the axes change.
    void setLimits(const QList<CarpetLimit>& limits);
    void clearLimits();
    const QList<CarpetLimit>& limits() const { return limitDrawing.limits(); }
    // Points marked on the drawing on show (none without a drawing): a dot each in a colour of
    // its own (markColour), which the read-out reads as a node, under the mark's name. They count
    // after the lines among the chart's curves; the axes span them.
    void setMarks(const QList<CarpetMark>& marks);
    void clearMarks();
    int markCount() const { return int(markSeries.size()); }
    static QColor markColour(int mark);

    int lineCount() const { return int(shown.size()); }
    // A node of the study's lines: the line and the node on it, as the read-out counts them.
    const CarpetNode& nodeAt(const CurvePointIndex& point) const;
    // The labels at the lines' ends, in the order of the lines, and the area each covers in the
    // chart's coordinates (those of the plot area and of mapToPosition), null for a label left
    // out: one whose end lies outside the plot area (zoomed past), or that finds no place clear
    // of the lines, the other labels and the title (see layOutEndLabels).
    QStringList endLabels() const;
    QList<QRectF> endLabelAreas() const;

    // The colours of the two families.
    static QColor machLineColour();
    static QColor bypassRatioLineColour();

private:
    void placeEndLabels();
    void widenAxesForLabels();
    void placeLimits();
    QString nodeText(const CurvePointIndex& point, bool reference) const;

    struct ShownLines {
        std::vector<CarpetLine> lines;
        std::vector<CarpetLine> referenceLines;
        bool metric = false;
        std::string separator;
    };
    std::shared_ptr<const ShownLines> drawn;
    QList<QLineSeries*> shown;
    QList<QGraphicsSimpleTextItem*> labels;
    CarpetLimitDrawing limitDrawing;
    QList<CarpetMark> marks;
    QList<QLineSeries*> markSeries;
};
