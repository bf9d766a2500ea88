#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The samples of one figure as a histogram: equal bins between the smallest and the largest
// sample, with the 2.5, 50 and 97.5 % percentiles marked as vertical lines, and the figure's
// value with the study's own data as a dashed one.
class Histogram : public QWidget {
    Q_OBJECT

public:
    explicit Histogram(QWidget* parent = nullptr);

    struct Marks {
        double low, median, high, nominal;
    };
    void setSamples(const QString& title, std::vector<double> samples, const Marks& marks);
    // The count of samples in each bin, the first bin starting at the smallest sample.
    const std::vector<int>& binCounts() const { return counts; }
    QSize sizeHint() const override { return {360, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title;
    double first = 0, last = 0;
    std::vector<int> counts;
    Marks marks{};
};

// The counts of `samples` in `bins` equal bins from their smallest to their largest value, the
// largest in the last bin; all in the first where every sample is the same.
std::vector<int> histogramCounts(const std::vector<double>& samples, int bins);
