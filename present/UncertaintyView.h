#pragma once

#include "io/Sensitivity.h"
#include "io/UncertaintyStudy.h"

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>

class Histogram;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// How sure the design point's figures are, given the uncertainty of the measured engine data: the
// run's samples and seed, the figures' medians and 95 % intervals over a Monte Carlo run beside
// their first-order (linear) intervals, the failed samples by reason, and a histogram of the
// figure picked in the table. The table is selected and copied as the result tables are; its
// context menu also saves the whole run as CSV.
class UncertaintyView : public QDialog {
    Q_OBJECT

public:
    UncertaintyView(QWidget* parent, const std::function<void()>& saveCsv);

    std::size_t samples() const;
    std::uint64_t seed() const;
    // The run's figures, `linear` the linear half-widths of kSensitivityFigures (the sixteen of
    // the design point first), for the study described by `study`.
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

    UncertaintyResults shown;
    QLabel* studyLine;
    QLabel* summary;
    QSpinBox* sampleCount;
    QSpinBox* seedValue;
    QPushButton* run;
    QTableWidget* table;
    Histogram* samplesChart;
};
