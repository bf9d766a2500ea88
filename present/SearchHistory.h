#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The objective of an optimum's search over its evaluations, as a small line plot: how the
// solver went down (or up) to the value it settled on. Evaluations without a value are gaps.
class SearchHistory : public QWidget {
    Q_OBJECT

public:
    explicit SearchHistory(QWidget* parent = nullptr);

    void setHistory(const QString& title, std::vector<double> values);
    const std::vector<double>& values() const { return history; }
    QSize sizeHint() const override { return {360, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title;
    std::vector<double> history;
};
