#pragma once

#include "analysis/Sensitivity.h"

#include <QDialog>

#include <cstddef>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QTableWidget;
class TornadoChart;

// The effects of small changes of each input on the design point's figures: a table of every
// input by every figure, sorted by the size of the effect on the figure chosen, with a tornado
// chart of that figure's effects beside it. Cells are selected and copied as in the result
// tables (Ctrl+C, Ctrl+A, the context menu, which also saves the table as CSV).
class SensitivityView : public QDialog {
    Q_OBJECT

public:
    // `saveCsv` saves the table shown; the view offers it on the table's context menu.
    SensitivityView(QWidget* parent, const std::function<void()>& saveCsv);

    // Shows `table`, of the study described by `study` (its design point in words).
    void setTable(SensitivityTable table, const QString& study);
    const SensitivityTable& table() const { return shown; }
    // The figure the rows are sorted by, an index into kSensitivityFigures.
    std::size_t sortFigure() const;
    void sortBy(std::size_t figure);
    QTableWidget* cells() const { return view; }
    TornadoChart* tornado() const { return chart; }

private:
    void fill();

    SensitivityTable shown;
    QLabel* studyLine;
    QComboBox* figureChoice;
    QTableWidget* view;
    TornadoChart* chart;
};
