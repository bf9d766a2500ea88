#include "inputs/EngineDataDialog.h"

#include "engine/EngineName.h"
#include "engine/NumberText.h"
#include "engine/VisibleText.h"
#include "inputs/StationClipboard.h"
#include "study/Uncertainties.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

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
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// "Pt3 | location | 233 | 1.165 | psia" reads as the value, its ± and their unit.
enum Column {
    kCaptionColumn,
    kPlaceColumn,
    kValueColumn,
    kUncertaintyColumn,
    kUnitColumn,
    kColumnCount
};

// Shown as a stored number is, so that a value left alone is taken back as the very same double.
QString valueText(double value) {
    return QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
}

// A default is an assumption read at a glance, not a stored number: four digits are plenty.
QString defaultUncertaintyText(const Station& station, std::optional<double> value) {
    if (!value)
        return {};
    return QString::fromStdString(
        formatSignificant(defaultUncertainty(station.key, *value), 4, decimalSeparator()));
}

QString numberText(double value) {
    return QString::fromStdString(formatGeneral(value, decimalSeparator()));
}

// The assumption behind every default, in the words of the note under the table.
QString defaultsNote() {
    return QObject::tr("±: half-width of the 95 % interval of a normal distribution. Defaults "
                       "±%1 % of the reading for pressures and ±%2 °F for temperatures: "
                       "assumptions, to be replaced by the test's own.")
        .arg(numberText(100 * kPressureUncertaintyFraction), numberText(kTemperatureUncertainty));
}

QString defaultUncertaintyWords(const Station& station) {
    return station.quantity == StationQuantity::Pressure
               ? QObject::tr("±%1 % of the reading")
                     .arg(numberText(100 * kPressureUncertaintyFraction))
               : QObject::tr("±%1 °F").arg(numberText(kTemperatureUncertainty));
}

QTableWidgetItem* uncertaintyCell(const Station& station) {
    auto* item = new QTableWidgetItem;
    const QString help =
        QObject::tr("Uncertainty of %1 in %2: the half-width of the 95 % interval. Grey is the "
                    "default, %3, which follows the value; clear the cell to return to it.")
            .arg(qtText(station.caption), qtText(stationUnit(station)),
                 defaultUncertaintyWords(station));
    item->setToolTip(help);
    item->setData(Qt::AccessibleDescriptionRole, help);
    return item;
}

QTableWidgetItem* uncertaintyHeader() {
    auto* item = new QTableWidgetItem(QStringLiteral("±"));
    item->setToolTip(QObject::tr("Uncertainty: the half-width of the 95 % interval, in the "
                                 "station's unit"));
    item->setData(Qt::AccessibleTextRole, QObject::tr("Uncertainty"));
    return item;
}

QTableWidgetItem* fixedCell(std::string_view text) {
    auto* item = new QTableWidgetItem(qtText(text));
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
                                      QObject::tr("Value"), QString(), QObject::tr("Unit")});
    table->setHorizontalHeaderItem(kUncertaintyColumn, uncertaintyHeader());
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
        table->setItem(row, kUncertaintyColumn, uncertaintyCell(station));
        table->setItem(row, kUnitColumn, fixedCell(stationUnit(station)));
    }
    table->resizeColumnsToContents();
    // The defaults are shown later: room for four digits below 0.1 ("0.07353"), as the delegate
    // pads a cell's text.
    const int textMargin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    table->setColumnWidth(kUncertaintyColumn, std::max(table->columnWidth(kUncertaintyColumn),
                                                       table->fontMetrics().horizontalAdvance(
                                                           QStringLiteral("0.00000")) +
                                                           4 * textMargin));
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

// The note under the table: what the ± column means, in a test engineer's words.
QLabel* noteLabel(QWidget* parent) {
    auto* label = new QLabel(defaultsNote(), parent);
    label->setObjectName(QStringLiteral("uncertaintyNote"));
    label->setWordWrap(true);
    return label;
}

std::string cellText(const QTableWidget* table, std::size_t row, Column column = kValueColumn) {
    return table->item(int(row), column)->text().toStdString();
}

std::optional<double> shownValue(const QTableWidget* table, std::size_t row) {
    return tryParseFloatText(cellText(table, row), decimalSeparator());
}

// The uncertainties set in the table, or the refusal of the first that is no number or below 0
// (the parser reads no infinity and no NaN).
struct SetUncertainties {
    StationUncertainties set;
    QString refusal;
};

SetUncertainties readSetUncertainties(const QTableWidget* table,
                                      const std::array<bool, kStations.size()>& isSet,
                                      const std::string& separator) {
    SetUncertainties read;
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        if (!isSet[i])
            continue;
        const Station& station = kStations[i];
        const std::string typed = cellText(table, i, kUncertaintyColumn);
        const std::optional<double> value = tryParseFloatText(typed, separator);
        if (!value)
            read.refusal =
                QObject::tr("The uncertainty of %1 must be a number, not %2.")
                    .arg(qtText(station.caption), QString::fromStdString(quotedTyped(typed)));
        else if (*value < 0)
            read.refusal = QObject::tr("The uncertainty of %1 must be at least 0 %2, not %3.")
                               .arg(qtText(station.caption), qtText(stationUnit(station)),
                                    QString::fromStdString(formatGeneral(*value, ".")));
        if (!read.refusal.isEmpty())
            return read;
        read.set.emplace(station.key, *value);
    }
    return read;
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
    connect(stations, &QTableWidget::itemChanged, this, &EngineDataDialog::stationCellChanged);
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
    layout->addWidget(noteLabel(this));
    layout->addWidget(messageLine);
    layout->addWidget(buttons);
    // In the order the user reads them: the restore button stands left of OK and Cancel.
    const std::array<QWidget*, 5> tabOrder{nameEdit, stations, restore, ok, cancel};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    resize(600, 590); // every station row and its location without scrolling

    setEngine(taken);
}

void EngineDataDialog::setEngine(const EngineData& engine) {
    taken = engine;
    nameEdit->setText(QString::fromStdString(engine.name));
    showStationValues(engine.values);
    showMessage({});
}

void EngineDataDialog::setUncertainties(const StationUncertainties& uncertainties) {
    takenUncertainties = uncertainties;
    showUncertainties(uncertainties);
    showMessage({});
}

void EngineDataDialog::setConstants(const ComponentConstants& given) {
    constants = given;
}

QString EngineDataDialog::message() const {
    return messageLine->text();
}

std::optional<EditedEngine> EngineDataDialog::edit(QWidget* parent, const EngineData& current,
                                                   const StationUncertainties& uncertainties,
                                                   const ComponentConstants& constants) {
    EngineDataDialog dialog(parent);
    dialog.setConstants(constants);
    dialog.setEngine(current);
    dialog.setUncertainties(uncertainties);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return EditedEngine{dialog.engine(), dialog.uncertainties()};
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
    const SetUncertainties uncertainties =
        readSetUncertainties(stations, uncertaintySet, separator);
    if (!uncertainties.refusal.isEmpty()) {
        showMessage(uncertainties.refusal);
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
    // The stations' own replace those given; another input's stay as they were.
    std::erase_if(takenUncertainties, [](const auto& given) {
        return std::ranges::any_of(
            kStations, [&given](const Station& station) { return station.key == given.first; });
    });
    takenUncertainties.insert(uncertainties.set.begin(), uncertainties.set.end());
    QDialog::accept();
}

void EngineDataDialog::showStationValues(const StationValues& values) {
    {
        // The name follows the whole table, not each cell on the way to it.
        const QSignalBlocker quiet(stations);
        for (std::size_t i = 0; i < kStations.size(); ++i)
            stations->item(int(i), kValueColumn)->setText(valueText(values[i]));
    }
    for (std::size_t i = 0; i < kStations.size(); ++i)
        showUncertainty(i);
    proposeName();
}

void EngineDataDialog::showUncertainties(const StationUncertainties& set) {
    const QSignalBlocker quiet(stations);
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const auto found = set.find(kStations[i].key);
        uncertaintySet[i] = found != set.end();
        if (uncertaintySet[i])
            stations->item(int(i), kUncertaintyColumn)->setText(valueText(found->second));
        showUncertainty(i);
    }
}

// A default shows in grey, for the value the row shows; one set shows as typed.
void EngineDataDialog::showUncertainty(std::size_t row) {
    const QSignalBlocker quiet(stations);
    QTableWidgetItem* cell = stations->item(int(row), kUncertaintyColumn);
    if (!uncertaintySet[row])
        cell->setText(defaultUncertaintyText(kStations[row], shownValue(stations, row)));
    cell->setData(Qt::ForegroundRole,
                  uncertaintySet[row] ? QVariant() : QVariant(palette().placeholderText()));
}

// Text typed into an uncertainty cell sets it, a cleared one returns to the default. A text equal
// to the default shown changes no cell and so leaves the default: a copied table pasted back
// keeps following its values.
void EngineDataDialog::stationCellChanged(const QTableWidgetItem* cell) {
    const auto row = std::size_t(cell->row());
    const bool uncertainty = cell->column() == kUncertaintyColumn;
    if (uncertainty)
        uncertaintySet[row] = !cell->text().trimmed().isEmpty();
    showUncertainty(row);
    if (!uncertainty)
        proposeName();
}

// Data that are no longer the measured engine's no longer carry its name; a value that is no
// number yet counts as changed.
void EngineDataDialog::proposeName() {
    StationValues values;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        values[i] = shownValue(stations, i).value_or(std::numeric_limits<double>::quiet_NaN());
    const std::string shown = nameEdit->text().trimmed().toStdString();
    if (const std::string proposed = engineNameFor(shown, values); proposed != shown)
        nameEdit->setText(QString::fromStdString(proposed));
}

void EngineDataDialog::restoreMeasuredEngine() {
    nameEdit->setText(qtText(kMeasuredEngineName));
    showStationValues(EngineData().values);
    showUncertainties({});
    showMessage({});
}

void EngineDataDialog::copyStations() const {
    std::array<std::string, kStations.size()> values;
    std::array<std::string, kStations.size()> uncertainties;
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        values[i] = cellText(stations, i);
        uncertainties[i] = cellText(stations, i, kUncertaintyColumn);
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(stationCopyText(values, uncertainties)));
}

void EngineDataDialog::pasteStations() {
    const StationPaste paste =
        readStationPaste(QGuiApplication::clipboard()->text().toStdString(), decimalSeparator());
    if (!paste.taken()) {
        showMessage(QString::fromStdString(paste.problem));
        return;
    }
    // Each cell as if typed, the value first, so that a default follows the value pasted.
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        if (paste.values[i])
            stations->item(int(i), kValueColumn)->setText(valueText(*paste.values[i]));
        if (const PastedUncertainty& uncertainty = paste.uncertainties[i]; uncertainty.given)
            stations->item(int(i), kUncertaintyColumn)
                ->setText(uncertainty.value ? valueText(*uncertainty.value) : QString());
    }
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
