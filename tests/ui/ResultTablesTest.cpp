// Show Result: the three tables and the sixteen labels of the "Result" page, in both unit
// systems, after studies over Mach numbers, over bypass ratios and over both variables, and the
// texts of figures that are not numbers.

#include "ResultsWindowDriver.h"
#include "WholeCaption.h"
#include "support/UiTestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

QStringList bodyRow(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

QStringList headers(const QTableWidget* table) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// The body row whose first cell reads `mach`; -1 when none does.
int rowOfMach(const QTableWidget* table, const QString& mach) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == mach)
            return row;
    return -1;
}

} // namespace

class ResultTablesTest : public QObject {
    Q_OBJECT

private slots:
    // The reference point of the default study (British units, mode "Mo", alpha 1.1): the row
    // of Mach 0.8, with the figures worked out by hand for the engine's reference case.
    void defaultStudyRowAtMachPointEight() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);

        QCOMPARE(window.PageControl1->currentIndex(), 2);
        for (QTableWidget* table : {window.StringGrid1, window.StringGrid2, window.StringGrid3})
            QCOMPARE(table->rowCount(), 21);
        const int row = rowOfMach(window.StringGrid1, QStringLiteral("0.8000"));
        QCOMPARE(row, 16);
        QCOMPARE(bodyRow(window.StringGrid1, row),
                 (QStringList{"0.8000", "32.0014", "49.0707", "16.4838"}));
        QCOMPARE(bodyRow(window.StringGrid2, row), (QStringList{"0.8000", "1.0000", "1.0575"}));
        QCOMPARE(bodyRow(window.StringGrid3, row), (QStringList{"0.8000", "0.0188", "1.005195"}));
        QCOMPARE(bodyRow(window.StringGrid1, 0).first(), QStringLiteral("0.0000"));
        QCOMPARE(bodyRow(window.StringGrid1, 20).first(), QStringLiteral("1.0000"));
    }

    void labelsOfTheDefaultStudy_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, const char*> labels[] = {
            {"lpclr", "4.0816"},   {"ltawclr", "1.5718"}, {"lpchr", "3.8833"},
            {"ltawchr", "1.5469"}, {"lpbr", "0.9442"},    {"ltawbr", "1.7309"},
            {"lptr", "0.1318"},    {"ltawtr", "0.6190"},  {"lpfr", "1.9048"},
            {"ltawfr", "1.2302"},  {"laor", "994.0"},     {"lvor", "795.2"},
            {"ltawlmr", "6.0902"}, {"ltawrr", "1.1280"},  {"lpo9r", "0.6279"},
            {"lpo19r", "1.0000"},
        };
        for (const auto& [label, text] : labels)
            QTest::newRow(label) << label << text;
    }

    void labelsOfTheDefaultStudy() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QCOMPARE(window.findChild<QLabel*>(label)->text(), text);
    }

    void headersFollowTheUnitSystem_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("thrustHeaders");
        QTest::addColumn<QStringList>("machHeaders");
        QTest::addColumn<QStringList>("fuelHeaders");
        QTest::newRow("British") << false
                                 << QStringList{"Mo", "F/mo (lbf/lbm.s)", "Fc/mc (lbf/lbm.s)",
                                                "Ff/mf (lbf/lbm.s)"}
                                 << QStringList{"Mo", "M9", "M19"}
                                 << QStringList{"Mo", "f", "S   (lbm/lbf.hr)"};
        QTest::newRow("metric") << true
                                << QStringList{"Mo", "F/mo (N/kg.s)", "Fc/mc (N/kg.s)",
                                               "Ff/mf (N/kg.s)"}
                                << QStringList{"Mo", "M9", "M19"}
                                << QStringList{"Mo", "f", "S   (mg/N.s)"};
    }

    void headersFollowTheUnitSystem() {
        QFETCH(bool, metric);
        QFETCH(QStringList, thrustHeaders);
        QFETCH(QStringList, machHeaders);
        QFETCH(QStringList, fuelHeaders);
        TForm1 window;
        QVERIFY(showActive(window));
        setMetric(window, metric);
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QCOMPARE(headers(window.StringGrid1), thrustHeaders);
        QCOMPARE(headers(window.StringGrid2), machHeaders);
        QCOMPARE(headers(window.StringGrid3), fuelHeaders);
    }

    // Over bypass ratios each row is a bypass ratio at the study's Mach number: the first column
    // says which, under "Alpha", and the row holds the sweep entry evaluated there.
    void studyOverBypassRatiosNamesEachRowsBypassRatio() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Alpha"));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);

        const AnalysisState& s = window.state();
        QCOMPARE(window.StringGrid1->rowCount(), 29); // 0.7 to 2.1 by 0.05
        for (QTableWidget* table : {window.StringGrid1, window.StringGrid2, window.StringGrid3})
            QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Alpha"));
        const int row = 8; // alpha 1.1
        QCOMPARE(bodyRow(window.StringGrid1, row),
                 (QStringList{"1.1000", QString::number(s.sweepfmo[row], 'f', 4),
                              QString::number(s.sweepfcmc[row], 'f', 4),
                              QString::number(s.sweepffmf[row], 'f', 4)}));
        QCOMPARE(bodyRow(window.StringGrid3, 0).first(), QStringLiteral("0.7000"));
        QCOMPARE(bodyRow(window.StringGrid2, 28).first(), QStringLiteral("2.1000"));

        // Back over Mach numbers, the first column is the Mach axis again.
        pickFromList(window, window.cmbCond, QStringLiteral("Mo"));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QCOMPARE(window.StringGrid2->horizontalHeaderItem(0)->text(), QStringLiteral("Mo"));
        QCOMPARE(rowOfMach(window.StringGrid1, QStringLiteral("0.8000")), 16);
    }

    // A study over both variables evaluates no sweep: the tables show none, neither an earlier
    // study's nor zeros, and say where the grid is; the design-point figures stay.
    void studyOverBothVariablesShowsNoSweep() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);

        QCOMPARE(window.StringGrid1->rowCount(), 21);
        for (QTableWidget* table : {window.StringGrid1, window.StringGrid2, window.StringGrid3}) {
            for (int row = 0; row < table->rowCount(); ++row)
                QCOMPARE(bodyRow(table, row).join(QString()), QString());
            QCOMPARE(headers(table).first(), QStringLiteral("Mo"));
        }
        QCOMPARE(window.lpclr->text(), QStringLiteral("4.0816"));
        auto* note = window.StringGrid1->viewport()->findChild<QLabel*>(kNoSweepNoteName);
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QVERIFY(note->text().contains(QLatin1String("no sweep")));

        pickFromList(window, window.cmbCond, QStringLiteral("Mo"));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QVERIFY(!note->isVisible());
        QCOMPARE(bodyRow(window.StringGrid1, 16).first(), QStringLiteral("0.8000"));
    }

    // A hundred rows, the capacity: row r shows entry r of every array, the last one included;
    // figures that are not numbers read "NAN", "INF" and "-INF".
    void everyRowOfAHundredAndFiguresThatAreNoNumbers() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        AnalysisState& s = window.state();
        for (int i = 0; i < kAxisCapacity; ++i) {
            s.moaxis[i] = i * 0.01;
            s.sweepfmo[i] = 1000 + i;
            s.sweepfcmc[i] = 2000 + i;
            s.sweepffmf[i] = 3000 + i;
            s.sweepm9[i] = 4000 + i;
            s.sweepm19[i] = 5000 + i;
            s.sweepf[i] = 6000 + i;
            s.sweeps[i] = 7000 + i + 0.000012;
        }
        s.sweepfmo[7] = std::numeric_limits<double>::quiet_NaN();
        s.sweepm9[8] = std::numeric_limits<double>::infinity();
        s.sweeps[9] = -std::numeric_limits<double>::infinity();
        for (QTableWidget* table : {window.StringGrid1, window.StringGrid2, window.StringGrid3})
            table->setRowCount(kAxisCapacity); // as Calculate sets it for 100 points
        clickCommand(window, window.Button2);

        for (int row = 0; row < kAxisCapacity; ++row) {
            auto text = [row](int base, int decimals) {
                return QString::number(base + row, 'f', decimals);
            };
            const QString mach = QString::number(row * 0.01, 'f', 4);
            QCOMPARE(bodyRow(window.StringGrid1, row),
                     (QStringList{mach, row == 7 ? "NAN" : text(1000, 4), text(2000, 4),
                                  text(3000, 4)}));
            QCOMPARE(bodyRow(window.StringGrid2, row),
                     (QStringList{mach, row == 8 ? "INF" : text(4000, 4), text(5000, 4)}));
            QCOMPARE(bodyRow(window.StringGrid3, row),
                     (QStringList{mach, text(6000, 4), row == 9 ? "-INF" : text(7000, 4) + "12"}));
        }
    }

    // Inputs changed after Show Result leave the page showing the study before them: a mark in
    // the tables' tab row says so until Show Result shows the study as it stands. Before any
    // Show Result the page shows no study, and there is nothing to mark.
    void resultsOfAnEarlierStudyAreMarked_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("Mach number typed") << "emo";
        QTest::newRow("constant typed") << "epn";
        QTest::newRow("unit system") << "units";
        QTest::newRow("study mode") << "mode";
    }

    void resultsOfAnEarlierStudyAreMarked() {
        QFETCH(QString, change);
        TForm1 window;
        QVERIFY(showActive(window));
        const QLabel* mark = window.findChild<QLabel*>(QLatin1String(kEarlierStudyMarkName));
        QVERIFY(mark);
        const auto marked = [&] { return mark->isVisibleTo(window.TabSheet4); };
        // Each time to another value than the one before.
        const auto changeInputs = [&] {
            const auto toggle = [](QLineEdit* edit, const char* one, const char* other) {
                edit->setText(QLatin1String(edit->text() == QLatin1String(one) ? other : one));
            };
            if (change == QStringLiteral("emo"))
                toggle(window.emo, "0.7", "0.8");
            else if (change == QStringLiteral("epn"))
                toggle(window.epn, "0.97", "0.99");
            else if (change == QStringLiteral("units"))
                setMetric(window, !window.units->isChecked());
            else
                pickFromList(window, window.cmbCond,
                             window.cmbCond->currentText() == QStringLiteral("Mo")
                                 ? QStringLiteral("Alpha")
                                 : QStringLiteral("Mo"));
        };
        clickCommand(window, window.Button1);
        changeInputs();
        QVERIFY(!marked());

        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QVERIFY(!marked());
        changeInputs();
        QVERIFY(marked());
        clickCommand(window, window.Button1);
        QVERIFY(marked());
        clickCommand(window, window.Button2);
        QVERIFY(!marked());
    }

    // The mark stands in the tab row of the tables, whole (not elided), clear of their tabs and of
    // the glyphs of the design point's commands, within the page.
    void earlierStudyMarkStandsClearInTheTabRow() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier); // the comparison glyph shows
        window.epn->setText(QStringLiteral("0.97"));
        auto* mark = window.findChild<QLabel*>(QLatin1String(kEarlierStudyMarkName));
        QTRY_VERIFY(mark->isVisible());

        const QRect place = mark->geometry();
        QVERIFY(window.TabSheet4->rect().contains(place));
        const QTabBar* tabs = window.PageControl2->tabBar();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QRect tabPlace(tabs->mapTo(window.TabSheet4, tabs->tabRect(tab).topLeft()),
                                 tabs->tabRect(tab).size());
            QVERIFY(!tabPlace.intersects(place));
        }
        int glyphs = 0;
        for (const QToolButton* glyph : window.TabSheet4->findChildren<QToolButton*>())
            if (glyph->isVisible()) {
                ++glyphs;
                QVERIFY2(!glyph->geometry().intersects(place), qPrintable(glyph->objectName()));
                QVERIFY2(window.TabSheet4->rect().contains(glyph->geometry()),
                         qPrintable(glyph->objectName()));
            }
        QCOMPARE(glyphs, 4); // optimise, goal seek, sensitivity and the comparison
        QVERIFY2(textFits(*mark), qPrintable(mark->text()));
    }

    // Show Result writes texts only: a second run without a new Calculate reads the same.
    void secondRunWritesTheSameTexts() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        const QStringList before = bodyRow(window.StringGrid3, 5) + bodyRow(window.StringGrid1, 20);
        clickTab(window, 1);
        clickCommand(window, window.Button2);
        QCOMPARE(bodyRow(window.StringGrid3, 5) + bodyRow(window.StringGrid1, 20), before);
        QCOMPARE(window.PageControl1->currentIndex(), 2);
    }
};

ORVAN_UI_TEST_MAIN(ResultTablesTest)
#include "ResultTablesTest.moc"
