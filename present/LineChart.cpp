#include "present/LineChart.h"

#include <QChart>
#include <QLineSeries>

LineChart::LineChart(ValueFormat, QWidget* parent) : QChartView(new QChart, parent) {}
void LineChart::setTitle(const QString& title) {
    chart()->setTitle(title);
}
QString LineChart::title() const {
    return chart()->title();
}
QLineSeries* LineChart::addCurve(const QString&, const QList<QPointF>&) {
    return nullptr;
}
void LineChart::freeCurve(QLineSeries*) {}
int LineChart::curveCount() const {
    return 0;
}
void LineChart::print(QPrinter&) {}
void LineChart::saveBitmap(const QString&) {}
