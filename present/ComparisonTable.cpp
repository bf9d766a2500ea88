/*
 * Turns a NumberTable into the cells of a table widget inside a dialog that can be filled again
 * and again. The constructor sets up the widget once; each call to show then replaces captions and
 * cells, fits the columns to their text and the window to the columns. A figure's cell carries two
 * texts, the rounded one on display and the full one under a separate data role.
 */
#include "present/ComparisonTable.h"

#include "engine/NumberText.h"
#include "present/TableCopy.h"
#include "widgets/QtText.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Six significant digits tell the studies apart at a glance without a column of noise digits.
constexpr int kShownDigits = 6;

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* figureCell(double value, const std::string& decimalSeparator) {
    QTableWidgetItem* item =
        cell(QString::fromStdString(formatSignificant(value, kShownDigits, decimalSeparator)));
    // The shown text has lost digits, so the round-trip text travels with the item for a copy to
    // take instead.
    item->setData(kCopyTextRole, QString::fromStdString(formatRoundTrip(value, decimalSeparator)));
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
}

// Every row and column in sight where the screen has room for them; a scroll bar beyond.
void ComparisonTable::fitToCells() {
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * view->frameWidth();
    // The vertical scroll bar's width is reserved even when there is none; otherwise one that
    // appears would cover part of the last column and bring in a horizontal bar. The hidden
    // vertical header still gives the summed row heights.
    const QSize cells(
        view->horizontalHeader()->length() + frame + view->verticalScrollBar()->sizeHint().width(),
        view->horizontalHeader()->height() + view->verticalHeader()->length() + frame);
    const QSize wanted = cells.grownBy(margins);
    const QRect screen =
        (parentWidget() ? parentWidget()->screen() : this->screen())->availableGeometry();
    // At most nine tenths of the available screen: on one 1920 wide, the window stops at 1728.
    resize(std::min(wanted.width(), screen.width() * 9 / 10),
           std::min(wanted.height(), screen.height() * 9 / 10));
}

void ComparisonTable::show(const QString& title, const NumberTable& table,
                           const std::string& decimalSeparator) {
    setWindowTitle(title);
    const std::vector<std::string> captions = columnCaptions(table);
    view->clear();
    view->setColumnCount(int(captions.size()));
    view->setRowCount(int(table.rowCount));
    QStringList headers;
    for (const std::string& caption : captions)
        headers << QString::fromStdString(caption);
    view->setHorizontalHeaderLabels(headers);
    // Counted by hand, since the callback receives only the row's words and figures; column
    // likewise runs on from the words into the figures.
    int row = 0;
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double> cells) {
        int column = 0;
        for (std::string_view word : words)
            view->setItem(row, column++, cell(qtText(word)));
        for (double value : cells)
            view->setItem(row, column++, figureCell(value, decimalSeparator));
        ++row;
    });
    // Must come before fitToCells, which reads the column widths set here.
    view->resizeColumnsToContents();
    fitToCells();
    // Qualified because this class's own show hides the inherited one.
    QDialog::show();
    raise();
}
