// The engine data dialog's own work for what a user does most in it (needs a display; run under
// Xvfb with the xcb platform): a station value typed, until the default uncertainty beside it and
// the proposed name have followed, and Ctrl+V of the fourteen rows of station, value and
// uncertainty, until the table holds them. Painting is not counted: the dialog paints one cell
// or one table either way.

#include "inputs/EngineDataDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

QTableWidget& stationTable(EngineDataDialog& dialog) {
    return *dialog.findChild<QTableWidget*>(QStringLiteral("engineStations"));
}

// Pt4 (row 3, the value column) as a committed edit sets it; two values in turn, so that every
// run changes the cell.
void BM_ValueTypedDefaultFollows(benchmark::State& state) {
    EngineDataDialog dialog;
    QTableWidgetItem& pt4 = *stationTable(dialog).item(3, 2);
    bool odd = false;
    for (auto _ : state) {
        pt4.setText((odd = !odd) ? QStringLiteral("230") : QStringLiteral("221"));
        benchmark::DoNotOptimize(stationTable(dialog).item(3, 3)->text().size());
    }
}

// Every station's value and uncertainty, offset by `run` so that two pastes in turn change every
// cell.
QString threeColumnPaste(int run) {
    QString text = QStringLiteral("Station\tValue\t±\tUnit\n");
    for (const Station& station : kStations)
        text += QString::fromUtf8(station.caption.data(), qsizetype(station.caption.size())) +
                QStringLiteral("\t%1\t%2\n").arg(station.measured + run).arg(1.5 + run);
    return text;
}

void BM_PasteThreeColumns(benchmark::State& state) {
    EngineDataDialog dialog;
    dialog.show();
    dialog.activateWindow(); // no window manager under Xvfb
    if (!QTest::qWaitForWindowActive(&dialog)) {
        state.SkipWithError("the dialog did not become active");
        return;
    }
    const std::array<QString, 2> pastes{threeColumnPaste(0), threeColumnPaste(1)};
    QTableWidget& table = stationTable(dialog);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::clipboard()->setText(pastes[std::size_t(run++ % 2)]);
        state.ResumeTiming();
        QTest::keySequence(&table, QKeySequence(QKeySequence::Paste));
    }
    if (!dialog.message().isEmpty())
        state.SkipWithError(qPrintable(dialog.message()));
}

} // namespace

BENCHMARK(BM_ValueTypedDefaultFollows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteThreeColumns)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
