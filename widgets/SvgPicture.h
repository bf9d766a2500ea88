#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture from an SVG resource, stretched to the widget and rendered at the screen's device
// pixel ratio, so that it stays crisp on dense screens. Transparent parts show what lies below.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    SvgPicture(const QString& resource, QWidget* parent = nullptr);

    QString resource() const { return source; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source;
    QSvgRenderer* renderer;
    QPixmap cache;
};
