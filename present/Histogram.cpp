/*
 * Sorts samples into equal bins and paints them as bars, with marked values labelled beneath.
 * setSamples keeps only the counts, the two ends of the range and the marks, and asks for a
 * repaint; paintEvent works from these alone. Bins and marks share the ends of the samples as
 * their scale, which is what makes a line stand over the right bar.
 */
#include "present/Histogram.h"

#include "engine/NumberText.h"
#include "present/SmallPlot.h"
#include "widgets/LocaleText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBins = 40;
constexpr int kMargin = 8;
const QColor kBar(0x2F, 0x5F, 0xA8, 160);

QString markText(double value) {
    return QString::fromStdString(formatSignificant(value, 4, decimalSeparator()));
}

} // namespace

// `bins` must be at least 1, as it divides the range and bounds the clamp.
std::vector<int> histogramCounts(const std::vector<double>& samples, int bins) {
    std::vector<int> counts(std::size_t(bins), 0);
    if (samples.empty())
        return counts;
    const auto [smallest, largest] = std::minmax_element(samples.begin(), samples.end());
    const double width = (*largest - *smallest) / bins;
    for (double sample : samples) {
        const int bin = width > 0 ? int((sample - *smallest) / width) : 0;
        // The largest sample lands one past the end and is clamped back. Samples 0, 1 and 4 in 4
        // bins have width 1 and go to bins 0, 1 and 4, the last becoming 3: counts 1, 1, 0, 1.
        ++counts[std::size_t(std::clamp(bin, 0, bins - 1))];
    }
    return counts;
}

Histogram::Histogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UncertaintyHistogram"));
    setMinimumSize(240, 160);
}

void Histogram::setSamples(const QString& histogramTitle, std::vector<double> samples,
                           const Marks& percentiles) {
    title = histogramTitle;
    marks = percentiles;
    counts = histogramCounts(samples, kBins);
    // Without samples there is no smallest or largest to dereference. The old ends then stay,
    // unused, since paintEvent stops at all-zero counts.
    if (!samples.empty()) {
        const auto [smallest, largest] = std::minmax_element(samples.begin(), samples.end());
        first = *smallest;
        last = *largest;
    }
    setAccessibleName(tr("Histogram: %1").arg(title));
    // Puts the marks into words for assistive technologies, which cannot read them from the
    // painting.
    setAccessibleDescription(
        tr("95 %: %1 to %2, median %3")
            .arg(markText(marks.low), markText(marks.high), markText(marks.median)));
    update();
}

void Histogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPlotGround(painter, *this, title, kMargin);
    const QColor ink = palette().text().color();
    const QFontMetrics metrics = painter.fontMetrics();
    const int largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    // Leaves just the ground and title, and keeps the bar heights below from dividing by zero.
    if (largest == 0)
        return;
    // Leaves one text row above for the title and three below for labels. With a 16-pixel font and
    // a height of 220, the plot starts at 28 and is 132 high, and the label baselines fall at 177,
    // 193 and 209.
    const QRect plot(kMargin, kMargin + metrics.height() + 4, width() - 2 * kMargin,
                     height() - 2 * kMargin - 4 * metrics.height() - 8);
    // Equal samples have no range; a span of 1 avoids dividing by zero and puts their value at the
    // left edge, where their only bar is.
    const double span = last > first ? last - first : 1;
    const auto xOf = [&](double value) {
        return plot.left() + (value - first) / span * plot.width();
    };
    const double binWidth = double(plot.width()) / double(counts.size());
    for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        const double barHeight = double(counts[bin]) / largest * plot.height();
        painter.fillRect(QRectF(plot.left() + bin * binWidth, plot.bottom() - barHeight,
                                binWidth - 1, barHeight),
                         kBar);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const auto mark = [&](double value, Qt::PenStyle style, const QString& label, int row) {
        // NaN or infinity has no place on the axis.
        if (!std::isfinite(value))
            return;
        const double x = xOf(value);
        painter.setPen(QPen(ink, 1, style));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ink);
        const QString text = label + QStringLiteral(" ") + markText(value);
        const int textWidth = metrics.horizontalAdvance(text);
        // Centred under its line but kept inside the widget: a 60-pixel label for a line at 20
        // would begin at -10 and begins at 0.
        const int left = std::clamp(int(x) - textWidth / 2, 0, width() - textWidth);
        painter.drawText(left, plot.bottom() + (row + 1) * metrics.height() + 2, text);
    };
    mark(marks.low, Qt::SolidLine, QStringLiteral("2.5 %"), 0);
    mark(marks.high, Qt::SolidLine, QStringLiteral("97.5 %"), 0);
    // The median and the value get rows of their own, so that their labels cannot overprint those
    // of the two ends.
    mark(marks.median, Qt::SolidLine, tr("median"), 1);
    mark(marks.nominal, Qt::DashLine, tr("value"), 2);
}
