/*
 * Carries out the print, save and copy commands for line charts and surface plots. Printing and
 * saving first ask the user through the replaceable dialogs and do nothing more on a cancel;
 * copying asks nothing. A line chart prints itself and has its pictures written elsewhere, whereas
 * a surface is first rendered to an image that all three commands share. Saving passes a callback
 * that writes to the device it is given and reports success as a bool.
 */
#include "present/ChartTools.h"

#include "present/ChartDialogs.h"
#include "present/ChartPictures.h"
#include "present/LineChart.h"
#include "present/PrintLayout.h"
#include "present/SaveFile.h"
#include "present/SurfacePlot.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include <stdexcept>

namespace {

bool writeText(QIODevice& device, const std::string& text) {
    // A short write counts as a failure, as does the -1 of an error.
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

void putOnClipboard(const QImage& picture, const std::string& text) {
    // Both forms go into one object, because setting the clipboard again would replace the first.
    // The clipboard takes ownership, so nothing is deleted here.
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setText(QString::fromStdString(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

QImage surfacePicture(SurfacePlot& plot) {
    const qreal ratio = plot.devicePixelRatioF();
    // Rendered in device pixels, then marked with the ratio: a plot of 400 by 300 at ratio 1.5
    // gives 600 by 450 pixels that still measure 400 by 300 when placed on a page.
    QImage picture = plot.renderToImage((QSizeF(plot.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void printPicture(QPrinter& printer, const QImage& picture) {
    // Set before painting begins, so that the viewport covers the whole sheet and not just its
    // printable part.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer could not start the job.");
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(printedPlace(painter.viewport(), picture.deviceIndependentSize()), picture);
    // The job is closed before the printer's state is read, so that an error raised on closing is
    // noticed too.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw std::runtime_error("The picture could not be printed.");
}

} // namespace

void printChart(LineChart& chart, QWidget* dialogParent) {
    QPrinter printer(QPrinter::HighResolution);
    if (chartDialogs().confirmPrint(printer, dialogParent))
        chart.print(printer);
    chart.repaint();
}

void saveChart(LineChart& chart, QWidget* dialogParent, const DataText& curveCsv) {
    // The guard also runs on a cancel and when saving throws.
    const auto repaintAfterwards = qScopeGuard([&chart] { chart.repaint(); });
    const SaveChoice choice =
        chartDialogs().askSaveFile(dialogParent, chartFileFilters(bool(curveCsv)));
    if (choice.fileName.isEmpty())
        return;
    // The same flag goes to the filters and to this choice, so the curve data kind comes up only
    // when there is a function to call.
    const ChartFileChoice file = chartFileChoice(choice.fileName, choice.filter, bool(curveCsv));
    saveFileAtomically(file.fileName, [&](QIODevice& device) {
        if (file.kind == ChartFileKind::CurveData)
            return writeText(device, curveCsv());
        return writeChartPicture(chart, file.kind, device);
    });
}

void copyChart(LineChart& chart, const std::string& curveText) {
    putOnClipboard(chartImage(chart), curveText);
}

void printSurface(SurfacePlot& plot, QWidget* dialogParent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(plot.objectName());
    if (chartDialogs().confirmPrint(printer, dialogParent))
        printPicture(printer, surfacePicture(plot));
}

void saveSurface(SurfacePlot& plot, QWidget* dialogParent, const DataText& surfaceCsv) {
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString csv = QStringLiteral("Surface data (*.csv)");
    const SaveChoice choice = chartDialogs().askSaveFile(dialogParent, {png, csv});
    if (choice.fileName.isEmpty())
        return;
    // A typed extension decides what is written; otherwise the filter does.
    const QString suffix = QFileInfo(choice.fileName).suffix().toLower();
    // "grid.csv" writes data even under the PNG filter and "grid.png" a picture even under the CSV
    // one; "grid.txt" follows the filter.
    const bool data =
        suffix == QLatin1String("csv") || (suffix != QLatin1String("png") && choice.filter == csv);
    saveFileAtomically(choice.fileName, [&](QIODevice& device) {
        if (data)
            return writeText(device, surfaceCsv());
        return QImageWriter(&device, "png").write(surfacePicture(plot));
    });
}

void copySurface(SurfacePlot& plot, const std::string& surfaceText) {
    putOnClipboard(surfacePicture(plot), surfaceText);
}
