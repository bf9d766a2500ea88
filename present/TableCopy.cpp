/*
 * Turns a table's selection into tab-separated text and puts it on the clipboard.
 * offerTableCommands wires a table up once: the Copy entry of the context menu and the key filter
 * both end in copySelectedCells, which takes its text from selectedCellsText. Nothing is stored
 * between calls; the selection is read afresh at each copy.
 */
#include "present/TableCopy.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTableWidget>

#include <set>

namespace {

// Copy belongs to the table while it has the focus: the key is taken before any shortcut of the
// page around it can claim it.
class CopyKey : public QObject {
public:
    // The table is also the parent, so the filter is deleted with it and its pointer never
    // outlives the table.
    explicit CopyKey(QTableWidget* table) : QObject(table), table(table) {
        table->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key =
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (watched != table || !key ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
        // firing a shortcut; the copy itself waits for that second event.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            copySelectedCells(*table);
        // Only the KeyPress is swallowed, which keeps the table's own key handling from copying as
        // well.
        return event->type() == QEvent::KeyPress;
    }

private:
    QTableWidget* table;
};

// A menu entry that names its key, without claiming the key as a shortcut of its own.
QAction* menuEntry(QTableWidget* table, const QString& text, QKeySequence::StandardKey key) {
    auto* action = new QAction(
        text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText), table);
    table->addAction(action);
    return action;
}

} // namespace

QString selectedCellsText(const QTableWidget& table) {
    // Sets drop duplicates and sort, so the order of selecting does not matter. With (2,1) and
    // (0,3) selected, the columns are 1 and 3, row 0 gives an empty field and its text, row 2 its
    // text and an empty field.
    std::set<int> rows, columns;
    std::set<std::pair<int, int>> cells;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
        cells.insert({index.row(), index.column()});
    }
    if (cells.empty())
        return {};
    auto line = [&columns](auto cellText) {
        QStringList fields;
        for (int column : columns)
            fields << cellText(column);
        return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QString text = line([&table](int column) {
        const QTableWidgetItem* header = table.horizontalHeaderItem(column);
        return header ? header->text() : QString();
    });
    for (int row : rows)
        text += line([&](int column) {
            const QTableWidgetItem* item = table.item(row, column);
            if (!item || !cells.count({row, column}))
                return QString();
            const QVariant full = item->data(kCopyTextRole);
            return full.isValid() ? full.toString() : item->text();
        });
    return text;
}

void copySelectedCells(const QTableWidget& table) {
    const QString text = selectedCellsText(table);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void offerTableCommands(QTableWidget* table, QAction* saveCsv) {
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    new CopyKey(table);
    QObject::connect(menuEntry(table, QObject::tr("Copy"), QKeySequence::Copy), &QAction::triggered,
                     table, [table] { copySelectedCells(*table); });
    QObject::connect(menuEntry(table, QObject::tr("Select All"), QKeySequence::SelectAll),
                     &QAction::triggered, table, &QTableWidget::selectAll);
    if (saveCsv)
        table->addAction(saveCsv);
    // The menu lists the table's actions in the order they were added above.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
}
