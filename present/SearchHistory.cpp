#include "present/SearchHistory.h"

#include "engine/NumberText.h"
#include "present/SmallPlot.h"
#include "widgets/LocaleText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMargin = 8;

QString axisText(double value) {
    return QString::fromStdString(formatSignificant(value, 5, decimalSeparator()));
}

} // namespace

SearchHistory::SearchHistory(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OptimiseHistory"));
    setMinimumSize(240, 110);
}

void SearchHistory::setHistory(const QString& historyTitle, std::vector<double> values) {
    title = historyTitle;
    history = std::move(values);
    setAccessibleName(title);
    update();
}

void SearchHistory::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPlotGround(painter, *this, title, kMargin);
    const QColor ink = palette().text().color();
    const QFontMetrics metrics = painter.fontMetrics();
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (double value : history)
        if (std::isfinite(value)) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    if (history.size() < 2 || !(highest >= lowest))
        return;
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-0.00000E-00"));
    const QRectF plot(kMargin + labelWidth, kMargin + metrics.height() + 4,
                      width() - 2 * kMargin - labelWidth,
                      height() - 2 * kMargin - 2 * metrics.height() - 8);
    const double span = highest > lowest ? highest - lowest : 1;
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (!std::isfinite(history[i])) {
            drawing = false;
            continue;
        }
        const QPointF at(plot.left() + plot.width() * double(i) / double(history.size() - 1),
                         plot.bottom() - plot.height() * (history[i] - lowest) / span);
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    painter.setPen(QPen(QColor(0x2F, 0x5F, 0xA8), 1.5));
    painter.drawPath(path);
    painter.setPen(ink);
    painter.drawRect(plot);
    painter.drawText(QRectF(kMargin, plot.top() - 2, labelWidth - 4, metrics.height()),
                     Qt::AlignRight, axisText(highest));
    painter.drawText(
        QRectF(kMargin, plot.bottom() - metrics.height() + 2, labelWidth - 4, metrics.height()),
        Qt::AlignRight, axisText(lowest));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignHCenter, tr("%1 evaluations").arg(history.size()));
}
