#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class LineChart;
class QIODevice;

// The kinds of file a chart is saved as, in the order the save dialog offers them.
enum class ChartFileKind { Bitmap, Png, Svg, Pdf, CurveData };

// The save dialog's filters: "Bitmaps (*.bmp)" first, the default, then PNG, SVG, PDF, the curve
// data when the chart has any, and "All files (*)", which saves a bitmap as before.
QStringList chartFileFilters(bool withCurveData);

// What a name and the filter chosen with it save, always under exactly that name (the dialog
// adds the filter's extension to a name typed without one): the kind its extension names among
// those offered, whatever the filter; otherwise the filter's kind, a bitmap for "All files".
struct ChartFileChoice {
    ChartFileKind kind;
    QString fileName;
};
ChartFileChoice chartFileChoice(const QString& fileName, const QString& filter, bool withCurveData);

// The chart's picture (see LineChart::pictureImage), without the buttons that lie on it, at the
// screen's device pixel ratio.
QImage chartImage(LineChart& chart);

// Writes the chart's picture: bitmap or PNG of its image; SVG or PDF (one page of the chart's
// size) as vector drawings. False when the device takes no more.
bool writeChartPicture(LineChart& chart, ChartFileKind kind, QIODevice& device);
