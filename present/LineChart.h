#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>

class QLineSeries;
class QPrinter;

// One of the two line charts of the "Default" page: a title, a family of curves each taking the
// next colour of a fixed palette of distinct colours, the default legend, value axes, rectangle
// zoom. Handlers use it as the algorithms read: set the title, add a curve with its points, free
// a curve, print, save.
class LineChart : public QChartView {
    Q_OBJECT

public:
    // How the left axis writes its values: "#,###.#######" (grouped, at most seven decimals,
    // ".25" below one) or "#,##0.###".
    enum class ValueFormat { GroupedSevenDecimals, GroupedThreeDecimals };

    explicit LineChart(ValueFormat leftAxisFormat, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;

    // Creates a curve titled `title` with these points (x ascending), attaches it to the chart
    // with the next palette colour and returns it; the chart owns it until freeCurve().
    QLineSeries* addCurve(const QString& title, const QList<QPointF>& points);
    // Takes the curve off the chart and deletes it.
    void freeCurve(QLineSeries* curve);
    int curveCount() const;

    // One page with the chart alone, its on-screen proportions kept within 15 % margins.
    void print(QPrinter& printer);
    // The chart at its on-screen size written as a Windows bitmap, whatever the extension;
    // throws std::runtime_error with the system's reason when the file cannot be written.
    void saveBitmap(const QString& fileName);
};
