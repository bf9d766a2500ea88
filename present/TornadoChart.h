#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The effects of the inputs on one figure as bars either side of zero, the largest on top: a
// tornado chart. An effect with a kink (a nozzle that chokes within the input's step) has two
// half bars, the slope below the input over the slope above it, the latter hatched. Effects of
// different measures (per cent per per cent, per cent per unit) are not of one scale: each
// measure is a panel of its own, under its own heading, with its own zero and scale.
class TornadoChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString label;
        double below; // equals `above` where there is no kink
        double above;
        bool kink;
    };
    struct Panel {
        QString heading; // the measure of its bars: "% per %"
        QList<Bar> bars; // the largest effect first
    };

    explicit TornadoChart(QWidget* parent = nullptr);

    void setPanels(const QString& title, QList<Panel> panels);
    const QList<Panel>& panels() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowCount() const;

    QString title;
    QList<Panel> shown;
};
