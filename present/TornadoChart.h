#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The effects of the inputs on one figure as bars either side of zero, the largest on top: a
// tornado chart. An effect with a kink (a nozzle that chokes within the input's step) has two
// half bars, the slope below the input over the slope above it, the latter hatched.
class TornadoChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString label;
        double below; // equals `above` where there is no kink
        double above;
        bool kink;
    };

    explicit TornadoChart(QWidget* parent = nullptr);

    void setBars(const QString& title, const QString& unit, QList<Bar> bars);
    const QList<Bar>& bars() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title;
    QString unit;
    QList<Bar> shown;
};
