#include "present/ChartWarmUp.h"

#include "present/LineChart.h"

#include <QGraphicsLayout>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// Curves are added and freed this many at a time, one batch per turn of the event loop, so that
// no turn keeps a click waiting for more than a few milliseconds.
constexpr int kCurvesPerTurn = 10;

template <typename Item> QList<Item> takeBatch(QList<Item>& items) {
    const qsizetype count = std::min<qsizetype>(kCurvesPerTurn, items.size());
    QList<Item> batch = items.first(count);
    items.remove(0, count);
    return batch;
}

// Curves like those of a study: distinct titles, a hundred points each. All span the same range,
// so that the chart is laid out once for all of them.
QList<ChartCurve> scratchCurves(int curveCount, int pointCount) {
    QList<ChartCurve> curves(curveCount);
    const double last = std::max(pointCount - 1, 1);
    for (int c = 0; c < curveCount; ++c) {
        curves[c].title = QStringLiteral("alpha=%1").arg(c);
        curves[c].points.reserve(pointCount);
        for (int p = 0; p < pointCount; ++p)
            curves[c].points << QPointF(p, c % 2 ? p / last : 1 - p / last);
    }
    return curves;
}

// A drawing into a chart that is never shown: added, laid out and painted once, then freed, and
// then the chart goes too.
class ScratchDrawing : public QObject {
public:
    ScratchDrawing(int curveCount, int pointCount, QSize chartSize)
        : chart(LineChart::ValueFormat::GroupedSevenDecimals),
          pending(scratchCurves(curveCount, pointCount)) {
        chart.chart()->resize(chartSize);
    }

    // One batch of the work; the next follows when the event loop is idle again.
    void step() {
        if (!pending.isEmpty()) {
            added += chart.addCurves(takeBatch(pending));
        } else if (!painted) {
            paint();
        } else if (!added.isEmpty()) {
            for (QLineSeries* curve : std::exchange(added, {}))
                chart.freeCurve(curve);
        } else {
            deleteLater();
            return;
        }
        QTimer::singleShot(0, this, &ScratchDrawing::step);
    }

private:
    void paint() {
        if (QGraphicsLayout* layout = chart.chart()->layout())
            layout->activate();
        QImage picture(chart.chart()->size().toSize(), QImage::Format_RGB32);
        QPainter painter(&picture);
        chart.scene()->render(&painter);
        painted = true;
    }

    LineChart chart;
    QList<ChartCurve> pending;
    QList<QLineSeries*> added;
    bool painted = false;
};

} // namespace

void warmUpLineCharts(int curveCount, int pointCount, QSize chartSize) {
    static int warmedPoints = 0;
    if (curveCount * pointCount <= warmedPoints)
        return;
    warmedPoints = curveCount * pointCount;
    auto* drawing = new ScratchDrawing(curveCount, pointCount, chartSize);
    QTimer::singleShot(0, drawing, &ScratchDrawing::step);
}
