#include "present/ResultTables.h"

#include "engine/NumberText.h"
#include "help/ControlHelp.h"
#include "results/DesignPointFigures.h"
#include "results/ResultColumns.h"
#include "widgets/ElidingLabel.h"
#include "widgets/QtText.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr char kNoSweepNote[] = "A study over both variables has no sweep: its grid is on the "
                                "surface and in the surface's CSV.";

class ResultWriter {
public:
    ResultWriter(const AnalysisState& s, bool metric, std::string_view separator)
        : s(s), metric(metric), separator(separator) {}

    QString number(double value, int decimals) const {
        return QString::fromStdString(formatFixed(value, decimals, separator));
    }

    // Header row and body; the body has the rows Calculate gave the table, at most the capacity
    // of the arrays, and stays empty for a study without a sweep.
    void fillTable(QTableWidget* table, std::span<const ResultColumn> columns,
                   StudyMode mode) const {
        const int rows = std::min(table->rowCount(), kAxisCapacity);
        const bool sweep = mode == StudyMode::Mach || mode == StudyMode::BypassRatio;
        int c = 0;
        for (ResultColumn column : columns) {
            // Over bypass ratios each row is a bypass ratio at the one Mach number of the study.
            if (c == 0 && mode == StudyMode::BypassRatio)
                column = kBypassRatioColumn;
            const std::string_view header = column.caption.in(metric);
            QTableWidgetItem* headerItem = table->horizontalHeaderItem(c);
            headerItem->setText(qtText(header));
            headerItem->setToolTip(headerToolTip(header));
            const AxisArray& values = s.*column.values;
            for (int r = 0; r < rows; ++r)
                setCell(table, r, c, sweep ? number(values[r], column.decimals) : QString());
            ++c;
        }
        showNoSweepNote(table, mode == StudyMode::Both);
    }

private:
    // The whole header, which a narrow column cuts, and what its quantity is.
    QString headerToolTip(std::string_view header) const {
        const std::string_view symbol = header.substr(0, header.find(' '));
        QString tip = qtText(header);
        if (const std::optional<ControlHelp> help = quantityHelp(symbol, metric))
            tip += QLatin1Char('\n') + QString::fromStdString(help->toolTip);
        return tip;
    }

    // A line over the empty body of a table, saying where the results of a study without a
    // sweep are; made the first time it is needed.
    static void showNoSweepNote(QTableWidget* table, bool show) {
        auto* note = table->viewport()->findChild<QLabel*>(kNoSweepNoteName);
        if (!note && !show)
            return;
        if (!note) {
            note = new QLabel(QString::fromUtf8(kNoSweepNote), table->viewport());
            note->setObjectName(kNoSweepNoteName);
            note->setAccessibleName(note->text());
            note->setWordWrap(true);
            note->setMargin(4);
            // Opaque over the grid lines of the empty rows, whatever the skin gives labels.
            note->setStyleSheet(QStringLiteral("background-color: palette(base);"));
            auto* place = new QVBoxLayout(table->viewport());
            place->setContentsMargins(0, 0, 0, 0);
            place->addWidget(note);
            place->addStretch();
        }
        note->setVisible(show);
    }

    // Items are reused from one Show Result to the next: only their texts change.
    static void setCell(QTableWidget* table, int row, int column, const QString& text) {
        if (QTableWidgetItem* item = table->item(row, column)) {
            item->setText(text);
            return;
        }
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }

    const AnalysisState& s;
    bool metric;
    std::string separator;
};

} // namespace

void showResults(const ResultPage& page, const AnalysisState& s, StudyMode mode, bool metric,
                 std::string_view decimalSeparator) {
    const ResultWriter writer(s, metric, decimalSeparator);
    const std::array<QTableWidget*, 3> tables{page.thrustTable, page.exitMachTable, page.fuelTable};
    static_assert(std::tuple_size_v<decltype(tables)> == kResultTables.size());

    for (QTableWidget* table : tables)
        table->setUpdatesEnabled(false);
    for (std::size_t t = 0; t < tables.size(); ++t)
        writer.fillTable(tables[t], kResultTables[t], mode);
    for (QTableWidget* table : tables)
        table->setUpdatesEnabled(true);

    static_assert(std::tuple_size_v<decltype(page.figureLabels)> == kDesignPointFigures.size());
    for (std::size_t i = 0; i < kDesignPointFigures.size(); ++i) {
        const DesignPointFigure& figure = kDesignPointFigures[i];
        page.figureLabels[i]->setText(writer.number(s.*figure.value, figure.decimals));
    }
    page.earlierStudyMark->hide();
}

void markResultsOfEarlierStudy(const ResultPage& page) {
    // The headers are written by the first Show Result: before it the page shows no study.
    const QTableWidgetItem* header = page.thrustTable->horizontalHeaderItem(0);
    if (header && !header->text().isEmpty())
        page.earlierStudyMark->show();
}

QLabel* makeEarlierStudyMark(QWidget* page) {
    QLabel* mark = new ElidingLabel(QObject::tr("Earlier study"), page);
    mark->setObjectName(kEarlierStudyMarkName);
    mark->setToolTip(QObject::tr("The tables and the design point's figures are of a study "
                                 "calculated before the inputs changed: Calculate, then Show "
                                 "Result, for the study as it stands."));
    mark->setAccessibleName(mark->text());
    mark->setAccessibleDescription(mark->toolTip());
    // Red as the window's other warnings read.
    mark->setStyleSheet(QStringLiteral("color: #b00000;"));
    mark->hide();
    return mark;
}

void sizeResultTables(const ResultPage& page, int points) {
    for (QTableWidget* table : {page.thrustTable, page.exitMachTable, page.fuelTable})
        table->setRowCount(std::max(points, 0));
}
