#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// The ground of a small plot painted by hand (a histogram, a search's history): the base colour
// of `widget`'s palette, its text pen, and `title` centred along the top within `margin`. Gives
// the rectangle the title takes.
QRect paintPlotGround(QPainter& painter, const QWidget& widget, const QString& title, int margin);
