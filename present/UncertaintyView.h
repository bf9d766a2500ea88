#pragma once

#include "analysis/Sensitivity.h"
#include "analysis/UncertaintyStudy.h"

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>

class Histogram;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// How sure the design point's figures are, given the uncertainty of the measured engine data: the
// run's samples (1 to 100,000) and seed (0 to 2^64 - 1), the figures' medians and 95 % intervals
// over a Monte Carlo run beside their first-order (linear) intervals, and where some samples give
// a figure no value the share of them, the failed samples by reason, and a histogram of the
// figure picked in the table. The view is at least as wide as the table's columns. The table is
// selected and copied as the result tables are; its context menu also saves the whole run as CSV.
class UncertaintyView : public QDialog {
    Q_OBJECT

public:
    UncertaintyView(QWidget* parent, const std::function<void()>& saveCsv);

    std::size_t samples() const;
    std::uint64_t seed() const;
    // The run's figures, `linear` the linear half-widths of kSensitivityFigures, each figure's
    // by its name, for the study described by `study`.
    void setResults(const UncertaintyResults& results, const SensitivityFigures& linear,
                    const QString& study);
    const UncertaintyResults& results() const { return shown; }
    // The figures shown are of a study calculated before the one on screen.
    void showOutOfDate();

    QTableWidget* figures() const { return table; }
    Histogram* histogram() const { return samplesChart; }
    QPushButton* runButton() const { return run; }

signals:
    void runRequested();

private:
    void showHistogram(int row);
    static QStringList columnHeaders(bool withoutValue);
    // The table's columns under `headers`, each as wide as its contents, or before any run as its
    // header or `widest`; the view's least width follows.
    void showColumns(const QStringList& headers, const QString& widest);

    UncertaintyResults shown;
    QLabel* studyLine;
    QLabel* summary;
    QSpinBox* sampleCount;
    QLineEdit* seedValue;
    QPushButton* run;
    QTableWidget* table;
    Histogram* samplesChart;
};
