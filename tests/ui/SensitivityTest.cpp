// The effects of small changes in the window: offered with the results, the table and the tornado
// of the study as last calculated with the library's very numbers, sorted by the figure chosen,
// saved as orvan-study writes them, and following a new Calculate while on show.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "analysis/SensitivityOutput.h"
#include "analysis/SensitivityRanking.h"
#include "app/SensitivityCommands.h"
#include "engine/NumberText.h"
#include "present/SensitivityView.h"
#include "present/TornadoChart.h"
#include "study/NumberInputs.h"
#include "study/StudyChecks.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <sstream>

namespace {

std::size_t figureIndex(std::string_view name) {
    return std::size_t(std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), name) -
                       kSensitivityFigures.begin());
}

// The library's table for the window's defaults with `value` for the input `key`.
SensitivityTable expectedTable(const char* key, double value) {
    Study study = defaultStudy(false);
    study.numbers[key] = value;
    return studySensitivity(study, StudyCheck::Window);
}

// ... with `epn` as the nozzle pressure ratio.
SensitivityTable expectedTable(double epn) {
    return expectedTable("epn", epn);
}

QString shownEffect(double effect) {
    return QString::fromStdString(formatSignificant(effect, 6, "."));
}

// Every row of the view against the library's table: the rows in the order of the size of
// their effect on the figure sorted by, each cell the library's value as shown.
void verifyView(const SensitivityView& view, const SensitivityTable& expected) {
    const QTableWidget& cells = *view.cells();
    const std::vector<std::size_t> order = inputsByEffect(expected, view.sortFigure());
    QCOMPARE(cells.rowCount(), int(expected.inputs.size()));
    QCOMPARE(cells.columnCount(), 2 + int(kSensitivityFigures.size()));
    // The figure sorted by stands beside the inputs.
    QCOMPARE(figureIndex(cells.horizontalHeaderItem(2)->text().toStdString()), view.sortFigure());
    for (int row = 0; row < cells.rowCount(); ++row) {
        const std::size_t input = order[row];
        QCOMPARE(cells.item(row, 0)->text(),
                 QString::fromStdString(captionedKey(expected.inputs[input].key)));
        for (int column = 2; column < cells.columnCount(); ++column) {
            const std::size_t q =
                figureIndex(cells.horizontalHeaderItem(column)->text().toStdString());
            QVERIFY(q < kSensitivityFigures.size());
            const SensitivityCell& cell = expected.at(input, q);
            const QString text = cells.item(row, column)->text();
            if (cell.kink)
                QCOMPARE(text, shownEffect(cell.below) + " | " + shownEffect(cell.above));
            else if (!std::isnan(cell.value))
                QCOMPARE(text, shownEffect(cell.value));
        }
    }
    // The tornado's bars: the same inputs in the same order, the largest effect on top, those
    // measured per unit in a panel of their own beneath the elasticities.
    QStringList bars;
    for (const TornadoChart::Panel& panel : view.tornado()->panels())
        for (const TornadoChart::Bar& bar : panel.bars)
            bars << bar.label;
    QVERIFY(!bars.isEmpty());
    QStringList elasticities, perUnit;
    for (int row = 0; row < cells.rowCount(); ++row) {
        const std::size_t input = order[row];
        if (!std::isnan(effectSize(expected.at(input, view.sortFigure()))))
            (expected.inputs[input].measure == SensitivityMeasure::PerUnit ? perUnit : elasticities)
                << cells.item(row, 0)->text();
    }
    QCOMPARE(bars, elasticities + perUnit);
    QCOMPARE(view.tornado()->panels().size(), perUnit.isEmpty() ? 1 : 2);
}

} // namespace

class SensitivityTest : public QObject {
    Q_OBJECT

private slots:
    void offeredWhileResultsStand() {
        TForm1 window;
        QVERIFY(showActive(window));
        auto* command = namedChild<QAction>(window, "Sensitivity");
        auto* glyph = namedChild<QToolButton>(window, "SensitivityButton");
        QVERIFY(!command->isEnabled());
        QCOMPARE(glyph->toolTip(),
                 QStringLiteral("Sensitivity: how much each input moves each figure of the "
                                "design point"));
        QVERIFY(window.TabSheet4->actions().contains(command)); // the page's context menu
        clickCommand(window, window.Button1);
        QVERIFY(command->isEnabled());
        window.epn->setText(QStringLiteral("0.98")); // results withdrawn
        QVERIFY(!command->isEnabled());
    }

    void showsTheLibrarysFiguresSortedByTheFigureChosen() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickTab(window, 2);
        QTest::mouseClick(namedChild<QToolButton>(window, "SensitivityButton"), Qt::LeftButton);
        SensitivityView* view = window.sensitivity->view();
        QVERIFY(view && view->isVisible());
        const SensitivityTable expected = expectedTable(0.99);
        verifyView(*view, expected);
        // A figure picked from the list sorts the rows by it.
        auto* choice = namedChild<QComboBox>(*view, "SensitivityFigure");
        choice->setCurrentText(QStringLiteral("S"));
        QCOMPARE(view->sortFigure(), figureIndex("S"));
        verifyView(*view, expected);
        QCOMPARE(view->cells()->item(0, 0)->text(), QStringLiteral("Gama t (egamat)"));
    }

    // What a user saves is what orvan-study writes for the same study, byte for byte.
    void savedTableIsTheCommandLines() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "Sensitivity")->trigger();
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sensitivity.csv"));
        DialogAnswers answers;
        answers.saveAs(path);
        namedChild<QAction>(*window.sensitivity->view(), "SaveSensitivityCsv")->trigger();
        std::ostringstream expected;
        writeSensitivity(expectedTable(0.99), ResultFormat::Csv, expected);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), expected.str());
    }

    // At a Mach number of 0 the Mach number's row is per cent per unit of it: the tornado draws
    // it apart from the elasticities, on its own scale; the table keeps it among the others.
    void perUnitRowsStandInAPanelOfTheirOwn() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.emo->setText(QStringLiteral("0"));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "Sensitivity")->trigger();
        const SensitivityView& view = *window.sensitivity->view();
        const SensitivityTable expected = expectedTable("emo", 0);
        verifyView(view, expected);
        const QList<TornadoChart::Panel>& panels = view.tornado()->panels();
        QCOMPARE(panels.size(), 2);
        QCOMPARE(panels[1].heading, QStringLiteral("% per unit"));
        QCOMPARE(panels[1].bars.size(), 1);
        QCOMPARE(panels[1].bars[0].label, QStringLiteral("Mo (emo)"));
        QCOMPARE(panels[0].heading, QStringLiteral("% per %"));
        for (const TornadoChart::Bar& bar : panels[0].bars)
            QVERIFY(bar.label != QStringLiteral("Mo (emo)"));
    }

    void followsANewCalculateWhileOnShow() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "Sensitivity")->trigger();
        window.epn->setText(QStringLiteral("0.95"));
        clickCommand(window, window.Button1);
        verifyView(*window.sensitivity->view(), expectedTable(0.95));
    }
};

ORVAN_UI_TEST_MAIN(SensitivityTest)
#include "SensitivityTest.moc"
