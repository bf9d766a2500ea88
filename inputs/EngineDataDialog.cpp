#include "inputs/EngineDataDialog.h"

#include "engine/EngineName.h"
#include "engine/NumberText.h"
#include "inputs/StationClipboard.h"
#include "widgets/LocaleText.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace {

enum Column { kCaptionColumn, kPlaceColumn, kValueColumn, kUnitColumn, kColumnCount };

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Shown as a stored number is, so that a value left alone is taken back as the very same double.
QString valueText(double value) {
    return QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
}

QTableWidgetItem* fixedCell(std::string_view text) {
    auto* item = new QTableWidgetItem(fromView(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A cell's editor pastes text of one cell itself, without the line end a spreadsheet copies after
// it; text of several cells or lines is the whole table's: the editor is closed, keeping what
// was typed, and the dialog's paste takes it.
class StationCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        const bool paste =
            (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        if (!editor || !paste)
            return QStyledItemDelegate::eventFilter(watched, event);
        const QString text = QGuiApplication::clipboard()->text();
        if (fillsSeveralCells(text.toStdString())) {
            if (event->type() == QEvent::ShortcutOverride) {
                emit commitData(editor);
                emit closeEditor(editor);
            }
            return true; // the override left unaccepted: the dialog's paste shortcut runs
        }
        if (event->type() == QEvent::ShortcutOverride)
            return QStyledItemDelegate::eventFilter(watched, event); // the editor's own key
        editor->insert(text.trimmed());
        return true;
    }
};

QTableWidget* stationTable(QWidget* parent) {
    auto* table = new QTableWidget(int(kStations.size()), kColumnCount, parent);
    table->setObjectName(QStringLiteral("engineStations"));
    table->setAccessibleName(QObject::tr("Station values"));
    table->setHorizontalHeaderLabels({QObject::tr("Station"), QObject::tr("Location"),
                                      QObject::tr("Value"), QObject::tr("Unit")});
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    // Tab leaves the table for the buttons; the arrow keys move between its cells.
    table->setTabKeyNavigation(false);
    table->setItemDelegate(new StationCellDelegate(table));
    for (int row = 0; row < int(kStations.size()); ++row) {
        const Station& station = kStations[std::size_t(row)];
        table->setItem(row, kCaptionColumn, fixedCell(station.caption));
        table->setItem(row, kPlaceColumn, fixedCell(station.place));
        table->setItem(row, kValueColumn, new QTableWidgetItem);
        table->setItem(row, kUnitColumn, fixedCell(stationUnit(station)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(kPlaceColumn, QHeaderView::Stretch);
    table->setCurrentCell(0, kValueColumn);
    return table;
}

// Refusals and warnings in plain words, red as an error reads.
QLabel* messageLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("engineMessage"));
    label->setAccessibleName(QObject::tr("Message"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    return label;
}

std::string cellText(const QTableWidget* table, std::size_t row) {
    return table->item(int(row), kValueColumn)->text().toStdString();
}

} // namespace

EngineDataDialog::EngineDataDialog(QWidget* parent)
    : QDialog(parent), nameEdit(new QLineEdit(this)), stations(stationTable(this)),
      messageLine(messageLabel(this)) {
    setObjectName(QStringLiteral("EngineDataDialog"));
    setWindowTitle(tr("Engine data"));

    nameEdit->setObjectName(QStringLiteral("engineName"));
    nameEdit->setAccessibleName(tr("Engine name"));
    auto* nameRow = new QFormLayout;
    nameRow->addRow(tr("&Name:"), nameEdit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* restore =
        buttons->addButton(tr("Restore the measured engine"), QDialogButtonBox::ResetRole);
    restore->setObjectName(QStringLiteral("restoreMeasuredEngine"));
    restore->setAccessibleName(restore->text());
    restore->setToolTip(tr("Puts the name and station values of the measured engine in the "
                           "dialog; nothing changes until OK"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setAccessibleName(tr("OK"));
    cancel->setAccessibleName(tr("Cancel"));
    connect(restore, &QPushButton::clicked, this, &EngineDataDialog::restoreMeasuredEngine);
    connect(stations, &QTableWidget::itemChanged, this, &EngineDataDialog::proposeName);
    connect(buttons, &QDialogButtonBox::accepted, this, &EngineDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EngineDataDialog::reject);

    // An edit field that has the focus copies and pastes its own text; elsewhere in the dialog
    // the keys take the whole station table.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &EngineDataDialog::copyStations);
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
            &EngineDataDialog::pasteStations);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(stations);
    layout->addWidget(messageLine);
    layout->addWidget(buttons);
    // In the order the user reads them: the restore button stands left of OK and Cancel.
    const std::array<QWidget*, 5> tabOrder{nameEdit, stations, restore, ok, cancel};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    resize(600, 560); // every station row and its location without scrolling

    setEngine(taken);
}

void EngineDataDialog::setEngine(const EngineData& engine) {
    taken = engine;
    nameEdit->setText(QString::fromStdString(engine.name));
    showStationValues(engine.values);
    showMessage({});
}

void EngineDataDialog::setConstants(const ComponentConstants& given) {
    constants = given;
}

QString EngineDataDialog::message() const {
    return messageLine->text();
}

std::optional<EngineData> EngineDataDialog::edit(QWidget* parent, const EngineData& current,
                                                 const ComponentConstants& constants) {
    EngineDataDialog dialog(parent);
    dialog.setConstants(constants);
    dialog.setEngine(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.engine();
}

void EngineDataDialog::accept() {
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        showMessage(tr("The engine needs a name."));
        return;
    }
    const std::string separator = decimalSeparator();
    const StationVerdict verdict = checkStationTexts(stationTexts(), separator, constants);
    if (!verdict.accepted()) {
        showMessage(QString::fromStdString(verdict.refusal));
        return;
    }
    // Odd data are the user's to take, but only once the user has read why they are odd.
    if (!verdict.warnings.empty() && verdict.warnings != warningsShown) {
        QString warnings;
        for (const std::string& warning : verdict.warnings)
            warnings += QString::fromStdString(warning) + QLatin1Char(' ');
        showMessage(warnings + tr("Press OK again to take the data as they are."));
        warningsShown = verdict.warnings;
        return;
    }
    taken.name = name.toStdString();
    for (std::size_t i = 0; i < kStations.size(); ++i)
        taken.values[i] = parseFloatText(cellText(stations, i), separator);
    QDialog::accept();
}

void EngineDataDialog::showStationValues(const StationValues& values) {
    {
        // The name follows the whole table, not each cell on the way to it.
        const QSignalBlocker quiet(stations);
        for (std::size_t i = 0; i < kStations.size(); ++i)
            stations->item(int(i), kValueColumn)->setText(valueText(values[i]));
    }
    proposeName();
}

// Data that are no longer the measured engine's no longer carry its name; a value that is no
// number yet counts as changed.
void EngineDataDialog::proposeName() {
    StationValues values;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        values[i] = tryParseFloatText(cellText(stations, i), decimalSeparator())
                        .value_or(std::numeric_limits<double>::quiet_NaN());
    const std::string shown = nameEdit->text().trimmed().toStdString();
    if (const std::string proposed = engineNameFor(shown, values); proposed != shown)
        nameEdit->setText(QString::fromStdString(proposed));
}

void EngineDataDialog::restoreMeasuredEngine() {
    nameEdit->setText(fromView(kMeasuredEngineName));
    showStationValues(EngineData().values);
    showMessage({});
}

void EngineDataDialog::copyStations() const {
    std::array<std::string, kStations.size()> texts;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        texts[i] = cellText(stations, i);
    QGuiApplication::clipboard()->setText(QString::fromStdString(stationCopyText(texts)));
}

void EngineDataDialog::pasteStations() {
    const StationPaste paste =
        readStationPaste(QGuiApplication::clipboard()->text().toStdString(), decimalSeparator());
    if (!paste.taken()) {
        showMessage(QString::fromStdString(paste.problem));
        return;
    }
    for (std::size_t i = 0; i < kStations.size(); ++i)
        if (paste.values[i])
            stations->item(int(i), kValueColumn)->setText(valueText(*paste.values[i]));
    showMessage({});
}

void EngineDataDialog::showMessage(const QString& text) {
    messageLine->setText(text);
    warningsShown.clear();
}

std::map<std::string, std::string, std::less<>> EngineDataDialog::stationTexts() const {
    std::map<std::string, std::string, std::less<>> texts;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        texts.emplace(kStations[i].key, cellText(stations, i));
    return texts;
}
