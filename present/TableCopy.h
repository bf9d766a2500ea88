#pragma once

#include <QString>
#include <Qt>

class QAction;
class QTableWidget;

// Where a cell that shows a figure rounded keeps the figure's full text, which a copy takes.
inline constexpr int kCopyTextRole = Qt::UserRole;

// The selected cells of a table as tab-separated text, as a spreadsheet pastes it: the header
// texts of the selected columns on the first line, then one line per row that holds a selected
// cell, each cell's text exactly as shown, or its kCopyTextRole text where it keeps one (empty
// where a cell of such a row is not selected). Empty when nothing is selected.
QString selectedCellsText(const QTableWidget& table);

// Puts the selection of a table on the clipboard; nothing when nothing is selected.
void copySelectedCells(const QTableWidget& table);

// Lets the user select and copy a result table's cells: Ctrl+C copies the selection (Ctrl+A and
// the mouse select), and a context menu offers Copy, Select All and `saveCsv` (where not null).
void offerTableCommands(QTableWidget* table, QAction* saveCsv);
