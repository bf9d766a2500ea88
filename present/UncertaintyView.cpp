/*
 * Shows the results of an uncertainty run as a table of figures over a histogram of the selected
 * one, with the sample count and the seed for the next run. The dialog calculates nothing itself:
 * Run only emits runRequested, samples() and seed() give the settings, and setResults takes the
 * outcome. It keeps a copy of the results in `shown`, from which showHistogram draws whenever the
 * current row changes. Table rows and the figures in `shown` therefore share their index, and
 * `shown` must be replaced before the table is filled. showOutOfDate changes only the summary line
 * and leaves the old figures standing.
 */
#include "present/UncertaintyView.h"

#include "engine/NumberText.h"
#include "present/Histogram.h"
#include "present/TableCopy.h"
#include "widgets/ControlDescription.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kSignificantDigits = 6;

// NaN stands for a missing value and shows as a dash, so callers can calculate with it and need no
// check of their own.
QString figureText(double value) {
    if (std::isnan(value))
        return QStringLiteral("–");
    return QString::fromStdString(formatSignificant(value, kSignificantDigits, decimalSeparator()));
}

// What the component figures the run adds to the design point's are.
QString figureMeaning(std::string_view symbol) {
    if (symbol == "ecl")
        return QObject::tr("Polytropic efficiency of the low-pressure compressor");
    if (symbol == "et")
        return QObject::tr("Polytropic efficiency of the turbine");
    return {};
}

// The figure's symbol with its unit, where it has one.
QString figureName(const FigureDistribution& figure, bool metric) {
    const std::string_view unit = figure.unit.in(metric);
    return unit.empty() ? qtText(figure.symbol)
                        : QStringLiteral("%1 (%2)").arg(qtText(figure.symbol), qtText(unit));
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag that a new item has by default; selectable is needed for
    // copying.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A seed as typed: a whole number from 0 to 2^64 - 1 in digits; none otherwise.
std::optional<std::uint64_t> seedOf(const QString& text) {
    // Characters outside Latin-1 do not survive as digits, so the check below refuses them
    // together with signs and blanks.
    const QByteArray digits = text.toLatin1();
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), seed);
    // Catches what digits alone do not: 18446744073709551615 passes, one more is out of range.
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    return seed;
}

// Takes the digits of a seed up to 2^64 - 1, which a spin box's int cannot hold.
class SeedValidator : public QValidator {
public:
    using QValidator::QValidator;
    // An empty field is Intermediate, so that the user can clear it before typing a new seed;
    // Invalid makes the line edit refuse the keystroke.
    State validate(QString& text, int&) const override {
        if (text.isEmpty())
            return Intermediate;
        return seedOf(text) ? Acceptable : Invalid;
    }
};

// The half-width of the linear estimate of a figure: that of the sensitivity's figure of the same
// name, none for a figure without a sensitivity (the component efficiencies).
double linearHalfWidth(const SensitivityFigures& linear, std::string_view symbol) {
    const auto* named = std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), symbol);
    // `linear` is indexed like kSensitivityFigures. The NaN carries through nominal ± half-width,
    // and both linear cells of the row then show a dash.
    return named == kSensitivityFigures.end()
               ? std::nan("")
               : linear[std::size_t(named - kSensitivityFigures.begin())];
}

// The share of the samples without a value in per cent; empty where it is 0.
QString shareText(double withoutValue) {
    if (withoutValue == 0)
        return {};
    // The share comes as a fraction: 0.0123 reads "1.23 %".
    return QString::fromStdString(formatSignificant(withoutValue * 100, 3, decimalSeparator())) +
           QStringLiteral(" %");
}

// The table's width with every column shown, its vertical scroll bar and its frame.
int fullWidth(const QTableWidget& table) {
    return table.horizontalHeader()->length() + table.verticalScrollBar()->sizeHint().width() +
           2 * table.frameWidth();
}

QString failuresText(const UncertaintyResults& results) {
    QStringList reasons;
    for (const SampleFailure& failure : results.failures)
        reasons << QObject::tr("%1 (%2)")
                       .arg(QString::fromStdString(failure.reason))
                       .arg(failure.count);
    return reasons.join(QStringLiteral("; "));
}

} // namespace

// The widgets are children of the dialog, which deletes them. The order below matters at the end:
// the columns are sized before the dialog takes its width from them.
UncertaintyView::UncertaintyView(QWidget* parent, const std::function<void()>& saveCsv)
    : QDialog(parent), studyLine(new QLabel(this)), summary(new QLabel(this)),
      sampleCount(new QSpinBox(this)), seedValue(new QLineEdit(this)),
      run(new QPushButton(tr("&Run"), this)), table(new QTableWidget(this)),
      samplesChart(new Histogram(this)) {
    setObjectName(QStringLiteral("UncertaintyView"));
    setWindowTitle(tr("Uncertainty of the study"));
    studyLine->setObjectName(QStringLiteral("UncertaintyStudy"));
    studyLine->setWordWrap(true);
    auto* note = new QLabel(
        tr("Each station value (and each constant given an uncertainty) is drawn from a normal "
           "distribution whose 95 % interval is its value ± its uncertainty (Engine data...); "
           "the defaults, ±0.5 % of the reading for pressures and ±2 °F for temperatures, are "
           "assumptions to be replaced by the test's own. The intervals are the 2.5 and 97.5 % "
           "percentiles over the samples that calculate and give the figure a value; \"linear\" "
           "is the first-order estimate from the sensitivities."),
        this);
    note->setWordWrap(true);
    summary->setObjectName(QStringLiteral("UncertaintySummary"));
    summary->setWordWrap(true);

    describeControl(sampleCount, "UncertaintySamples", tr("Samples"),
                    tr("How many samples the run draws: more give steadier intervals"));
    sampleCount->setRange(1, int(kMostUncertaintySamples));
    sampleCount->setSingleStep(1000);
    sampleCount->setValue(int(kDefaultUncertaintySamples));
    describeControl(seedValue, "UncertaintySeed", tr("Seed"),
                    tr("The same seed gives the same numbers in the window, orvan-study "
                       "--uncertainty and Python's Study.uncertainty"));
    // A line of digits: a spin box holds no more than an int, and a seed is any 64-bit number.
    seedValue->setValidator(new SeedValidator(seedValue));
    seedValue->setText(QString::number(kDefaultUncertaintySeed));
    // The largest seed, 2^64 - 1, has 20 digits.
    seedValue->setMaxLength(20);
    seedValue->setMinimumWidth(
        seedValue->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615  ")));
    // With the field empty there is no acceptable seed, and Run stays disabled until one is typed.
    connect(seedValue, &QLineEdit::textChanged, this,
            [this] { run->setEnabled(seedValue->hasAcceptableInput()); });
    describeControl(run, "UncertaintyRun", tr("Run"),
                    tr("Runs the samples again with the samples and seed shown"));
    // Enter in the dialog presses Run.
    run->setDefault(true);
    connect(run, &QPushButton::clicked, this, &UncertaintyView::runRequested);

    describeControl(table, "UncertaintyFigures",
                    tr("Figures of the design point with their 95 % intervals"),
                    tr("A click on a row shows its histogram; Ctrl+C copies the selection, the "
                       "context menu saves the run"));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* saveAction = new QAction(tr("Save as CSV..."), this);
    saveAction->setObjectName(QStringLiteral("SaveUncertaintyCsv"));
    // The connection holds its own copy of the function, so the caller's reference need not
    // outlive the constructor; what the function refers to must last as long as the dialog.
    connect(saveAction, &QAction::triggered, this, saveCsv);
    offerTableCommands(table, saveAction);
    // The signal also passes the column and the previous cell; the lambda takes just the new row,
    // which is -1 when no cell is current.
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row) { showHistogram(row); });

    auto* settings = new QHBoxLayout;
    auto* form = new QFormLayout;
    form->addRow(tr("&Samples:"), sampleCount);
    auto* seedForm = new QFormLayout;
    // The mnemonic is E because Samples already has S.
    seedForm->addRow(tr("S&eed:"), seedValue);
    settings->addLayout(form);
    settings->addLayout(seedForm);
    settings->addWidget(run);
    settings->addStretch();
    // Table over histogram: the view is narrow enough to stand beside the window or over its
    // inputs, clear of the charts and their bands.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table);
    split->addWidget(samplesChart);
    // Extra height is shared 3 to 2 between table and histogram.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(studyLine);
    layout->addWidget(note);
    layout->addLayout(settings);
    layout->addWidget(summary);
    layout->addWidget(split, 1);
    showColumns(columnHeaders(false), QStringLiteral("0.000000"));
    // Works only after showColumns has set the table's minimum width, which the dialog's minimum
    // size includes.
    resize(minimumSizeHint().width(), 680);
}

// The order must match the texts that setResults puts into a row: seven columns, or eight with the
// share in sixth place. The same flag has to decide both.
QStringList UncertaintyView::columnHeaders(bool withoutValue) {
    QStringList headers{tr("Figure"), tr("Value"), tr("Median"), tr("2.5 %"), tr("97.5 %")};
    if (withoutValue)
        headers << tr("Without value");
    return headers << tr("Linear: 2.5 %") << tr("Linear: 97.5 %");
}

// `widest` counts only while the table has no rows; with rows the contents decide, so setResults
// must fill them before calling this.
void UncertaintyView::showColumns(const QStringList& headers, const QString& widest) {
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    // Before any run, the columns as wide as their headers or a figure of seven digits.
    if (table->rowCount() == 0) {
        // The header margin on both sides keeps the sample figure from touching the column's
        // edges.
        const int figure = table->fontMetrics().horizontalAdvance(widest) +
                           2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int column = 0; column < table->columnCount(); ++column)
            table->setColumnWidth(
                column, std::max(figure, table->horizontalHeader()->sectionSizeHint(column)));
    } else {
        table->resizeColumnsToContents();
    }
    // Every column shows: the view is never narrower than the table's columns.
    table->setMinimumWidth(fullWidth(*table));
}

std::size_t UncertaintyView::samples() const {
    return std::size_t(sampleCount->value());
}

std::uint64_t UncertaintyView::seed() const {
    // The default steps in for a field that holds no seed, such as an empty one.
    return seedOf(seedValue->text()).value_or(kDefaultUncertaintySeed);
}

void UncertaintyView::setResults(const UncertaintyResults& results,
                                 const SensitivityFigures& linear, const QString& study) {
    // Comes first because changing the table below can move the current cell, which calls
    // showHistogram, and that reads `shown`.
    shown = results;
    studyLine->setText(study);
    // The failure reasons are inserted last, so that a percent sign with a digit in one of them is
    // not taken for a placeholder by a later arg(). With 1000 samples and 990 succeeded, the line
    // tells of 10 failed.
    summary->setText(
        results.failures.empty()
            ? tr("%1 samples of seed %2: every one calculated.")
                  .arg(results.samples)
                  .arg(results.seed)
            : tr("%1 samples of seed %2: %3 calculated, %4 failed and are in no interval: %5.")
                  .arg(results.samples)
                  .arg(results.seed)
                  .arg(results.succeeded)
                  .arg(results.samples - results.succeeded)
                  .arg(failuresText(results)));
    // The share without a value is shown beside the intervals only where a figure has one.
    const bool withoutValue =
        std::any_of(results.figures.begin(), results.figures.end(),
                    [](const FigureDistribution& figure) { return figure.withoutValue != 0; });
    const QStringList headers = columnHeaders(withoutValue);
    // Clears the header texts along with the items; showColumns sets them again once the rows are
    // filled.
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setRowCount(int(results.figures.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const FigureDistribution& figure = results.figures[std::size_t(row)];
        const double halfWidth = linearHalfWidth(linear, figure.symbol);
        QStringList texts{figureName(figure, results.metric), figureText(figure.nominal),
                          figureText(figure.band.median), figureText(figure.band.low),
                          figureText(figure.band.high)};
        if (withoutValue)
            texts << shareText(figure.withoutValue);
        // A nominal value of 0.9 with a half-width of 0.01 gives 0.89 and 0.91.
        texts << figureText(figure.nominal - halfWidth) << figureText(figure.nominal + halfWidth);
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column, cell(texts[column]));
        table->item(row, 0)->setToolTip(figureMeaning(figure.symbol));
    }
    showColumns(headers, {});
    // The low-pressure compressor's efficiency shows first: the figure most moved by the
    // readings' errors, a temperature rise of a few hundred degrees measured to two.
    const int first = std::max(0, table->rowCount() - 2);
    table->setCurrentCell(first, 0);
    // Called directly as well, since setCurrentCell signals nothing when that cell is already the
    // current one, as after a second run, and the histogram would keep the old samples.
    showHistogram(first);
}

void UncertaintyView::showOutOfDate() {
    summary->setText(tr("The figures below are of a study calculated before: Run for the study "
                        "as calculated now."));
}

void UncertaintyView::showHistogram(int row) {
    // The test for a negative row has to come first: cast to size_t, -1 would be a huge index.
    if (row < 0 || std::size_t(row) >= shown.figures.size())
        return;
    const FigureDistribution& figure = shown.figures[std::size_t(row)];
    const QString meaning = figureMeaning(figure.symbol);
    QString title = meaning.isEmpty() ? figureName(figure, shown.metric) : meaning;
    // Both texts go into one arg() call, so that nothing in the title is read as a placeholder for
    // the share.
    if (figure.withoutValue != 0)
        title = tr("%1 (no value in %2 of the samples)").arg(title, shareText(figure.withoutValue));
    // The marks are passed by position: the low end of the interval, the median, the high end,
    // then the design point's own value.
    samplesChart->setSamples(
        title, figure.samples,
        {figure.band.low, figure.band.median, figure.band.high, figure.nominal});
}
