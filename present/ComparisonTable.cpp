/*
 * Shows a NumberTable as text cells in a dialog that does not block the rest of the program. The
 * constructor builds the empty view once; each call of show then replaces captions and rows and
 * brings the window forward, so one dialog can serve many tables in turn.
 */
#include "present/ComparisonTable.h"

#include "engine/NumberText.h"
#include "present/TableCopy.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The flags leave out Qt::ItemIsEditable. The view owns the item once setItem has placed it.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ComparisonTable::ComparisonTable(QWidget* parent) : QDialog(parent), view(new QTableWidget(this)) {
    setObjectName(QStringLiteral("ComparisonTable"));
    view->setObjectName(QStringLiteral("ComparisonCells"));
    view->setAccessibleName(tr("Figures of both studies and their differences"));
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    offerTableCommands(view, nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    resize(780, 520); // six columns of full-precision figures side by side
}

void ComparisonTable::show(const QString& title, const NumberTable& table,
                           const std::string& decimalSeparator) {
    setWindowTitle(title);
    const std::vector<std::string> captions = columnCaptions(table);
    view->clear();
    // clear drops cells and captions but keeps the dimensions. Both counts are set before the
    // cells, since setItem does not place an item outside the table.
    view->setColumnCount(int(captions.size()));
    view->setRowCount(int(table.rowCount));
    QStringList headers;
    for (const std::string& caption : captions)
        headers << QString::fromStdString(caption);
    view->setHorizontalHeaderLabels(headers);
    int row = 0;
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double> cells) {
        // Words and figures share one running column: after two words the first figure lands in
        // column 2.
        int column = 0;
        for (std::string_view word : words)
            view->setItem(row, column++,
                          cell(QString::fromUtf8(word.data(), qsizetype(word.size()))));
        for (double value : cells)
            view->setItem(row, column++,
                          cell(QString::fromStdString(formatGeneral(value, decimalSeparator))));
        ++row;
    });
    view->resizeColumnsToContents();
    QDialog::show();
    raise();
}
