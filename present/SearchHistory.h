#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// A search's course as plotted: a value per evaluation in order (NaN: none) and whether that
// evaluation kept every limit.
struct SearchCourse {
    std::vector<double> values;
    std::vector<bool> keepsLimits;
};

// The objective of an optimum's search over every one of its evaluations, as a small plot: how
// the solver went down (or up) to the value it settled on. An evaluation that kept every limit is
// a dot, one that broke a limit a cross of another colour (its value may lie beyond the optimum);
// evaluations without a value are left out.
class SearchHistory : public QWidget {
    Q_OBJECT

public:
    explicit SearchHistory(QWidget* parent = nullptr);

    void setHistory(const QString& title, SearchCourse course);
    const std::vector<double>& values() const { return history.values; }
    const std::vector<bool>& keepsLimits() const { return history.keepsLimits; }
    // Under the plot: "567 evaluations, 112 of them breaking a limit (×)".
    QString caption() const;
    QSize sizeHint() const override { return {360, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title;
    SearchCourse history;
};
