/*
 * Clears a widget's area and writes a title on it; the pen set here stays on the painter
 * afterwards.
 */
#include "present/SmallPlot.h"

#include <QPainter>
#include <QWidget>

QRect paintPlotGround(QPainter& painter, const QWidget& widget, const QString& title, int margin) {
    painter.fillRect(widget.rect(), widget.palette().base());
    painter.setPen(widget.palette().text().color());
    // A width of 200 with margin 8 leaves 184 for the title.
    const QRect titleRect(margin, margin, widget.width() - 2 * margin,
                          painter.fontMetrics().height());
    painter.drawText(titleRect, Qt::AlignHCenter, title);
    return titleRect;
}
