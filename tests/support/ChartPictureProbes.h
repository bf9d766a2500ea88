#pragma once

#include "present/ChartPictures.h"
#include "present/LineChart.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>

// What a line chart shows: on screen (the viewport grabbed, which paints as the screen does) and
// saved as a file of the kind given (empty when the chart cannot be written).
inline QImage onScreen(LineChart& chart) {
    return chart.viewport()->grab().toImage();
}

inline QByteArray saved(LineChart& chart, ChartFileKind kind) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeChartPicture(chart, kind, buffer))
        return {};
    return buffer.data();
}
