/*
 * Plots a search's values against their order of evaluation, scaled to the finite values' own
 * range, with marks telling evaluations within the limits from those breaking one. Setting a
 * history stores it and asks for a repaint; painting then works out the range, the plot rectangle
 * and the marks anew from the stored course. The caption serves both the drawing and the
 * accessible description.
 */
#include "present/SearchHistory.h"

#include "engine/NumberText.h"
#include "present/SmallPlot.h"
#include "widgets/LocaleText.h"

#include <QPainter>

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

// The course is stored before the description is set, because caption() counts from the stored
// one.
void SearchHistory::setHistory(const QString& historyTitle, SearchCourse course) {
    title = historyTitle;
    history = std::move(course);
    setAccessibleName(title);
    setAccessibleDescription(caption());
    update();
}

// Both counts include evaluations without a value, which the plot leaves out, so the marks drawn
// can be fewer than the caption says.
QString SearchHistory::caption() const {
    const auto breaking = std::count(history.keepsLimits.begin(), history.keepsLimits.end(), false);
    const QString evaluations = tr("%1 evaluations").arg(history.values.size());
    if (breaking == 0)
        return evaluations;
    return tr("%1, %2 of them breaking a limit (×)").arg(evaluations).arg(breaking);
}

void SearchHistory::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPlotGround(painter, *this, title, kMargin);
    const QColor ink = palette().text().color();
    const QFontMetrics metrics = painter.fontMetrics();
    const std::vector<double>& values = history.values;
    // The range starts inverted (+infinity, -infinity), so without a finite value highest stays
    // below lowest and the test below ends the painting. That test also asks for two values, since
    // at() divides by their number less one.
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (double value : values)
        if (std::isfinite(value)) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    if (values.size() < 2 || !(highest >= lowest))
        return;
    // The widest label expected sets the left column. Above the plot one text line is left free,
    // below it one for the caption: at height 140 with 15 px lines the plot runs from 27 to 113
    // and the caption from 115 to 130.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-0.00000E-00"));
    const QRectF plot(kMargin + labelWidth, kMargin + metrics.height() + 4,
                      width() - 2 * kMargin - labelWidth,
                      height() - 2 * kMargin - 2 * metrics.height() - 8);
    // Equal values would give a span of 0 and a division by it; with 1 they all lie on the bottom
    // edge.
    const double span = highest > lowest ? highest - lowest : 1;
    const QColor kept(0x2F, 0x5F, 0xA8), broken(0xC0, 0x39, 0x2B);
    constexpr double kMark = 2.5; // half a mark's width, px
    // Places by index, so an evaluation without a value leaves a gap instead of moving the later
    // ones: of five values, number 2 stands at 2/4 of the width. Heights are subtracted from the
    // bottom because y grows downwards.
    const auto at = [&](std::size_t i) {
        return QPointF(plot.left() + plot.width() * double(i) / double(values.size() - 1),
                       plot.bottom() - plot.height() * (values[i] - lowest) / span);
    };
    // An index past the end of the flags counts as not kept, so a shorter list of flags is not
    // read beyond its end.
    const auto keeps = [&](std::size_t i) {
        return i < history.keepsLimits.size() && history.keepsLimits[i];
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // The crosses first, the dots over them: where both crowd, the course within the limits shows.
    painter.setPen(QPen(broken, 1.2));
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::isfinite(values[i]) && !keeps(i)) {
            painter.drawLine(at(i) + QPointF(-kMark, -kMark), at(i) + QPointF(kMark, kMark));
            painter.drawLine(at(i) + QPointF(-kMark, kMark), at(i) + QPointF(kMark, -kMark));
        }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kept);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::isfinite(values[i]) && keeps(i))
            painter.drawEllipse(at(i), kMark, kMark);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ink);
    painter.drawRect(plot);
    painter.drawText(QRectF(kMargin, plot.top() - 2, labelWidth - 4, metrics.height()),
                     Qt::AlignRight, axisText(highest));
    painter.drawText(
        QRectF(kMargin, plot.bottom() - metrics.height() + 2, labelWidth - 4, metrics.height()),
        Qt::AlignRight, axisText(lowest));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignHCenter, caption());
}
