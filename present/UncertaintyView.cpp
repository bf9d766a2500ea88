#include "present/UncertaintyView.h"

#include "engine/NumberText.h"
#include "present/Histogram.h"
#include "present/TableCopy.h"
#include "widgets/ControlDescription.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

constexpr int kSignificantDigits = 6;

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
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

UncertaintyView::UncertaintyView(QWidget* parent, const std::function<void()>& saveCsv)
    : QDialog(parent), studyLine(new QLabel(this)), summary(new QLabel(this)),
      sampleCount(new QSpinBox(this)), seedValue(new QSpinBox(this)),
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
           "percentiles over the samples that calculate; \"linear\" is the first-order estimate "
           "from the sensitivities."),
        this);
    note->setWordWrap(true);
    summary->setObjectName(QStringLiteral("UncertaintySummary"));
    summary->setWordWrap(true);

    describeControl(sampleCount, "UncertaintySamples", tr("Samples"),
                    tr("How many samples the run draws: more give steadier intervals"));
    sampleCount->setRange(100, 100000);
    sampleCount->setSingleStep(1000);
    sampleCount->setValue(int(kDefaultUncertaintySamples));
    describeControl(seedValue, "UncertaintySeed", tr("Seed"),
                    tr("The same seed gives the same numbers in the window, orvan-study "
                       "--uncertainty and Python's Study.uncertainty"));
    seedValue->setRange(0, std::numeric_limits<int>::max());
    seedValue->setValue(int(kDefaultUncertaintySeed));
    describeControl(run, "UncertaintyRun", tr("Run"),
                    tr("Runs the samples again with the samples and seed shown"));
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
    connect(saveAction, &QAction::triggered, this, saveCsv);
    offerTableCommands(table, saveAction);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row) { showHistogram(row); });

    auto* settings = new QHBoxLayout;
    auto* form = new QFormLayout;
    form->addRow(tr("&Samples:"), sampleCount);
    auto* seedForm = new QFormLayout;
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
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(studyLine);
    layout->addWidget(note);
    layout->addLayout(settings);
    layout->addWidget(summary);
    layout->addWidget(split, 1);
    resize(620, 680);
}

std::size_t UncertaintyView::samples() const {
    return std::size_t(sampleCount->value());
}

std::uint64_t UncertaintyView::seed() const {
    return std::uint64_t(seedValue->value());
}

void UncertaintyView::setResults(const UncertaintyResults& results,
                                 const SensitivityFigures& linear, const QString& study) {
    shown = results;
    studyLine->setText(study);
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
    const QStringList headers{tr("Figure"), tr("Value"),         tr("Median"),        tr("2.5 %"),
                              tr("97.5 %"), tr("Linear: 2.5 %"), tr("Linear: 97.5 %")};
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(results.figures.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const FigureDistribution& figure = results.figures[std::size_t(row)];
        // The design point's sixteen come first in both lists; the component figures have no
        // sensitivity of their own.
        const double halfWidth =
            std::size_t(row) < kDesignPointFigures.size() ? linear[std::size_t(row)] : std::nan("");
        const QStringList texts{
            figureName(figure, results.metric),    figureText(figure.nominal),
            figureText(figure.band.median),        figureText(figure.band.low),
            figureText(figure.band.high),          figureText(figure.nominal - halfWidth),
            figureText(figure.nominal + halfWidth)};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column, cell(texts[column]));
        table->item(row, 0)->setToolTip(figureMeaning(figure.symbol));
    }
    table->resizeColumnsToContents();
    // The low-pressure compressor's efficiency shows first: the figure most moved by the
    // readings' errors, a temperature rise of a few hundred degrees measured to two.
    const int first = std::max(0, table->rowCount() - 2);
    table->setCurrentCell(first, 0);
    showHistogram(first);
}

void UncertaintyView::showOutOfDate() {
    summary->setText(tr("The figures below are of a study calculated before: Run for the study "
                        "as calculated now."));
}

void UncertaintyView::showHistogram(int row) {
    if (row < 0 || std::size_t(row) >= shown.figures.size())
        return;
    const FigureDistribution& figure = shown.figures[std::size_t(row)];
    const QString meaning = figureMeaning(figure.symbol);
    samplesChart->setSamples(
        meaning.isEmpty() ? figureName(figure, shown.metric) : meaning, figure.samples,
        {figure.band.low, figure.band.median, figure.band.high, figure.nominal});
}
