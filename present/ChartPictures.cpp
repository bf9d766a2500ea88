/*
 * Turns a chart into a file of one of several kinds, and maps between those kinds and what a save
 * dialog offers and returns. One table of kind, filter text and extension serves both the list of
 * filters and the reading of the user's choice, so the two agree. Bitmap and PNG files are encoded
 * from the chart's image, while SVG and PDF have the chart paint itself into the device.
 */
#include "present/ChartPictures.h"

#include "present/LineChart.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <array>

namespace {

struct ChartFileType {
    ChartFileKind kind;
    const char* filter;
    const char* extension;
};

constexpr std::array<ChartFileType, 5> kChartFileTypes{{
    {ChartFileKind::Bitmap, "Bitmaps (*.bmp)", "bmp"},
    {ChartFileKind::Png, "PNG image (*.png)", "png"},
    {ChartFileKind::Svg, "SVG drawing (*.svg)", "svg"},
    {ChartFileKind::Pdf, "PDF document (*.pdf)", "pdf"},
    {ChartFileKind::CurveData, "Curve data (*.csv)", "csv"},
}};

constexpr char kAllFiles[] = "All files (*)";

// Screen pixels are 1/96 inch, PDF points 1/72.
constexpr double kPointsPerPixel = 72.0 / 96.0;

bool writeSvg(LineChart& chart, QIODevice& device) {
    const QSize size = chart.viewport()->size();
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    // With the view box equal to the size, one drawing unit is one screen pixel.
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(chart.title());
    svg.setDescription(chart.pictureCaption());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    chart.renderPicture(painter, QRectF(QPointF(), QSizeF(size)));
    return painter.end();
}

bool writePdf(LineChart& chart, QIODevice& device) {
    const QSizeF size = QSizeF(chart.viewport()->size());
    QPdfWriter pdf(&device);
    pdf.setTitle(chart.title());
    pdf.setCreator(QStringLiteral("Orvan Analysis"));
    // A view of 800 by 600 pixels gives a page of 600 by 450 points.
    pdf.setPageSize(QPageSize(size * kPointsPerPixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // The viewport is in the writer's own dots, not in points or screen pixels; with the margins
    // at zero it spans the page.
    chart.renderPicture(painter, QRectF(painter.viewport()));
    return painter.end();
}

} // namespace

QStringList chartFileFilters(bool withCurveData) {
    QStringList filters;
    for (const ChartFileType& type : kChartFileTypes)
        if (withCurveData || type.kind != ChartFileKind::CurveData)
            filters << QLatin1String(type.filter);
    filters << QLatin1String(kAllFiles);
    return filters;
}

ChartFileChoice chartFileChoice(const QString& fileName, const QString& filter,
                                bool withCurveData) {
    // The extension wins: "wing.SVG" under the PNG filter is an SVG. "wing.csv" without curve data
    // on offer matches nothing here and falls to the filter.
    const QString suffix = QFileInfo(fileName).suffix();
    for (const ChartFileType& type : kChartFileTypes)
        if ((withCurveData || type.kind != ChartFileKind::CurveData) &&
            suffix.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0)
            return {type.kind, fileName};
    for (const ChartFileType& type : kChartFileTypes)
        if (filter == QLatin1String(type.filter))
            return {type.kind, fileName};
    return {ChartFileKind::Bitmap, fileName};
}

QImage chartImage(LineChart& chart) {
    return chart.pictureImage();
}

bool writeChartPicture(LineChart& chart, ChartFileKind kind, QIODevice& device) {
    switch (kind) {
    case ChartFileKind::Bitmap:
        return QImageWriter(&device, "bmp").write(chartImage(chart));
    case ChartFileKind::Png:
        return QImageWriter(&device, "png").write(chartImage(chart));
    case ChartFileKind::Svg:
        return writeSvg(chart, device);
    case ChartFileKind::Pdf:
        return writePdf(chart, device);
    case ChartFileKind::CurveData:
        // The curve data is text that the caller writes itself, so asking for it here counts as a
        // failure.
        break;
    }
    return false;
}
