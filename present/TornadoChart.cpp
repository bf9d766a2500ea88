/*
 * Paints panels of horizontal bars around a common zero line. setPanels stores the panels,
 * describes them for screen readers and asks for a repaint; paintEvent then works out the whole
 * layout from the widget's size and the font, so nothing has to be kept in step with a resize.
 * Bars are drawn in the order given: sorting them is the caller's part. Effects that are not
 * finite get neither bar nor text, but their row and label stay.
 */
#include "present/TornadoChart.h"

#include "engine/NumberText.h"
#include "widgets/LocaleText.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kMaxRowHeight = 22;
const QColor kRise(0x2F, 0x5F, 0xA8);
const QColor kFall(0xC0, 0x50, 0x4D);

// Looks at both slopes of each bar, so that the longer half of a kink also fits the scale. The
// result is 0 for no bars or no finite effect, which the caller must not divide by.
double largestEffect(const QList<TornadoChart::Bar>& bars) {
    double largest = 0;
    for (const TornadoChart::Bar& bar : bars)
        for (double effect : {bar.below, bar.above})
            if (std::isfinite(effect))
                largest = std::max(largest, std::abs(effect));
    return largest;
}

QString effectText(double effect) {
    return std::isfinite(effect)
               ? QString::fromStdString(formatSignificant(effect, 3, decimalSeparator()))
               : QString();
}

} // namespace

TornadoChart::TornadoChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SensitivityTornado"));
    setMinimumSize(240, 200);
}

void TornadoChart::setPanels(const QString& chartTitle, QList<Panel> panels) {
    title = chartTitle;
    shown = std::move(panels);
    setAccessibleName(tr("Tornado chart: %1").arg(title));
    // The largest effects of each measure, as the panels show them first.
    QStringList largest;
    // Reads at most three bars per panel, and of a kink only the slope above the input. as_const
    // keeps the loop from detaching the shared list.
    for (const Panel& panel : std::as_const(shown)) {
        QStringList bars;
        for (qsizetype i = 0; i < std::min<qsizetype>(panel.bars.size(), 3); ++i)
            bars << panel.bars[i].label + QStringLiteral(" ") + effectText(panel.bars[i].above);
        largest << panel.heading + QStringLiteral(": ") + bars.join(QStringLiteral(", "));
    }
    setAccessibleDescription(largest.join(QStringLiteral("; ")));
    update();
}

int TornadoChart::rowCount() const {
    int rows = 0;
    for (const Panel& panel : shown)
        rows += int(panel.bars.size());
    return rows;
}

// Asks for rows at their full height: two panels with 10 bars in all and a font 15 pixels high
// make 16 + 24 + 2 * 21 + 10 * 22 = 302 pixels.
QSize TornadoChart::sizeHint() const {
    const int headings = int(shown.size()) * (fontMetrics().height() + kGap);
    return {320, 2 * kMargin + 24 + headings + rowCount() * kMaxRowHeight};
}

void TornadoChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect titleRect(kMargin, kMargin, width() - 2 * kMargin, metrics.height());
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, title);
    // Also guards the division by the number of rows below.
    if (rowCount() == 0)
        return;

    int labelWidth = 0;
    for (const Panel& panel : std::as_const(shown))
        for (const Bar& bar : panel.bars)
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("-0.000e-00"));
    const int headingHeight = metrics.height() + kGap;
    const int top = titleRect.bottom() + kGap;
    // What is left under the title and the headings is shared evenly by the rows, within 6 to 22
    // pixels. At a height of 300 with a 15-pixel font, two panels leave 300 - 28 - 8 - 42 = 222
    // pixels: 10 rows get 22 each, 20 rows get 11.
    const int rowHeight =
        std::clamp((height() - top - kMargin - int(shown.size()) * headingHeight) / rowCount(), 6,
                   kMaxRowHeight);
    // The panels share the columns; each has its own scale.
    const int plotLeft = kMargin + labelWidth + kGap + valueWidth;
    const int plotRight = width() - kMargin - valueWidth;
    // Zero is in the middle, so both directions have the same reach; the width of a value is kept
    // free outside each end for the text of the longest bar.
    const int zero = (plotLeft + plotRight) / 2;
    QFont headingFont = painter.font();
    headingFont.setItalic(true);
    const QFont barFont = painter.font();

    int y = top;
    for (const Panel& panel : std::as_const(shown)) {
        painter.setPen(palette().text().color());
        painter.setFont(headingFont);
        painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, panel.heading);
        painter.setFont(barFont);
        y += headingHeight;
        const int panelTop = y;
        const double largest = largestEffect(panel.bars);
        // Pixels per unit of effect. With 100 pixels from zero to the right end and a largest
        // effect of 0.5 it is 200, and an effect of -0.25 becomes a bar of 50 pixels to the left.
        // A panel of zeros gets scale 0 instead of a division by zero.
        const double scale = largest > 0 ? (plotRight - zero) / largest : 0;
        // In a row of 22 pixels a plain bar is 16 high, and the halves of a kink are 9 each,
        // starting 2 and 11 pixels down.
        for (const Bar& bar : panel.bars) {
            painter.setPen(palette().text().color());
            painter.drawText(QRect(kMargin, y, labelWidth, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, bar.label);
            // A kink's two slopes share the row: below the input in its upper half, above it
            // hatched in the lower half.
            const QList<std::pair<double, QRect>> halves =
                bar.kink
                    ? QList<std::pair<double, QRect>>{{bar.below, {0, y + 2, 0, rowHeight / 2 - 2}},
                                                      {bar.above,
                                                       {0, y + rowHeight / 2, 0,
                                                        rowHeight / 2 - 2}}}
                    : QList<std::pair<double, QRect>>{{bar.above, {0, y + 3, 0, rowHeight - 6}}};
            for (int half = 0; half < halves.size(); ++half) {
                const auto& [effect, band] = halves[half];
                if (!std::isfinite(effect))
                    continue;
                const int length = int(std::lround(std::abs(effect) * scale));
                const QRect barRect = effect < 0
                                          ? QRect(zero - length, band.y(), length, band.height())
                                          : QRect(zero, band.y(), length, band.height());
                const QColor colour = effect < 0 ? kFall : kRise;
                // Index 1 exists only for a kink, where it is the slope above the input.
                painter.fillRect(barRect,
                                 half == 1 ? QBrush(colour, Qt::BDiagPattern) : QBrush(colour));
                // QRect::right() is the last pixel inside the bar, hence 3 here against 2 on the
                // left: both leave a gap of two pixels.
                const QRect textRect =
                    effect < 0 ? QRect(barRect.left() - valueWidth - 2, band.y(), valueWidth,
                                       band.height())
                               : QRect(barRect.right() + 3, band.y(), valueWidth, band.height());
                painter.setPen(palette().text().color());
                painter.drawText(textRect,
                                 (effect < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                                 effectText(effect));
            }
            y += rowHeight;
        }
        // Drawn after the panel's bars so that the zero line stays visible over their ends.
        painter.setPen(QPen(palette().text().color(), 1));
        painter.drawLine(zero, panelTop, zero, y);
    }
}
