#pragma once

#include "io/CarpetLines.h"
#include "present/LineChart.h"

#include <QList>

#include <memory>
#include <string>
#include <vector>

class QGraphicsSimpleTextItem;

// The carpet plot of a study over both variables: fuel consumption S against specific thrust
// F/mo, the lines of constant Mach number in one colour and those of constant bypass ratio in
// another, each labelled with its value where it ends; a reference's own carpet dashed beneath.
// The read-out on a node names both variables, F/mo and S. Printing, saving and copying work as
// for the line charts, whose chart it is.
class CarpetChart : public LineChart {
    Q_OBJECT

public:
    explicit CarpetChart(QWidget* parent = nullptr);

    // Draws `lines` over `referenceLines` (none for no reference; `referenceTitle` names them in
    // the read-out), titles and read-outs in the unit system given.
    void draw(std::vector<CarpetLine> lines, std::vector<CarpetLine> referenceLines, bool metric,
              const QString& referenceTitle);
    // Takes every line and label off.
    void clear();

    int lineCount() const { return int(shown.size()); }
    // A node of the study's lines: the line and the node on it, as the read-out counts them.
    const CarpetNode& nodeAt(const CurvePointIndex& point) const;
    // The labels at the lines' ends, in the order of the lines, and where each stands in the
    // view; a label whose end lies outside the plot area (zoomed past) is hidden.
    QStringList endLabels() const;
    QList<QPointF> endLabelPlaces() const;

    // The colours of the two families.
    static QColor machLineColour();
    static QColor bypassRatioLineColour();

private:
    void placeEndLabels();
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
};
