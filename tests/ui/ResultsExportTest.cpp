// Results leave the window: the result tables' selection copied as the user sees it, the sweep
// saved as CSV at full precision, the design point copied, the charts and the surface copied and
// saved as pictures (bitmap, PNG, SVG, PDF) and as their data, every file written whole or not
// at all, and the commands offered only while there is something to export.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "present/NumberAxis.h"
#include "present/SurfacePlot.h"
#include "results/DesignPointFigures.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"
#include "widgets/SvgPicture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kResultTab = 2;

QByteArray fileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records of a CSV or tab-separated text whose fields hold no separator and no quote.
QList<QStringList> records(const QString& text, QChar separator) {
    QList<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(separator);
    return rows;
}

// A number field read back as the CSV writer promises: to the very same double.
double readBack(const QString& field) {
    const QByteArray bytes = field.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size())
        return std::nan("");
    return value;
}

bool sameDouble(double expected, double actual) {
    return (std::isnan(expected) && std::isnan(actual)) ||
           std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual);
}

void selectCells(QTableWidget* table, int fromRow, int fromColumn, int toRow, int toColumn) {
    table->setFocus();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(fromRow, fromColumn)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualItemRect(table->item(toRow, toColumn)).center());
}

// The curve data of a chart's CSV or clipboard text checked against the record, point by point.
void verifyCurveData(const QList<QStringList>& rows, const QStringList& header,
                     const AnalysisState& s, const GridMatrix& matrix, int curves, int points) {
    QCOMPARE(rows.first(), header);
    QCOMPARE(rows.size(), 1 + curves * points);
    for (int k = 0; k < curves; ++k)
        for (int l = 0; l < points; ++l) {
            const QStringList& row = rows[1 + k * points + l];
            QVERIFY(sameDouble(s.alphaaxis[k], readBack(row[0])));
            QVERIFY(sameDouble(s.moaxis[l], readBack(row[1])));
            QVERIFY2(sameDouble(matrix[k][l], readBack(row[2])), qPrintable(row.join(',')));
        }
}

// Draws the default study over both variables; false without OpenGL.
bool drawSurfaceStudy(TForm1& window) {
    if (!showActive(window))
        return false;
    pickFromList(window, window.cmbCond, QStringLiteral("Both"));
    calculateAndDraw(window);
    return window.Plot3D1->hasOpenGL();
}

} // namespace

class ResultsExportTest : public QObject {
    Q_OBJECT

private slots:
    // Shift-click selects a block; Ctrl+C copies the selected columns' headers and the texts
    // exactly as the table shows them.
    void tableSelectionIsCopiedAsShown() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QTableWidget* table = window.StringGrid1;
        selectCells(table, 1, 1, 3, 2);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);

        QString expected = table->horizontalHeaderItem(1)->text() + '\t' +
                           table->horizontalHeaderItem(2)->text() + '\n';
        for (int row = 1; row <= 3; ++row)
            expected += table->item(row, 1)->text() + '\t' + table->item(row, 2)->text() + '\n';
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(
            expected.startsWith(QStringLiteral("F/mo (lbf/lbm.s)\tFc/mc (lbf/lbm.s)\n49.8594")));

        // Ctrl+A selects the whole table.
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QList<QStringList> all = records(QGuiApplication::clipboard()->text(), '\t');
        QCOMPARE(all.size(), 1 + 21);
        QCOMPARE(all.last(), QStringList({"1.0000", table->item(20, 1)->text(),
                                          table->item(20, 2)->text(), table->item(20, 3)->text()}));
    }

    // The context menu of a table holds Copy, Select All and Save as CSV.
    void tableContextMenuOffersTheCommands() {
        TForm1 window;
        QStringList texts;
        for (QAction* action : window.StringGrid2->actions())
            texts << action->text().section('\t', 0, 0);
        QCOMPARE(texts, QStringList({"Copy", "Select All", "Save as CSV..."}));
        QCOMPARE(window.StringGrid2->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void sweepCsv_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("thrustHeader");
        QTest::addColumn<QString>("consumptionHeader");
        QTest::newRow("British") << false << "F/mo (lbf/lbm.s)"
                                 << "S   (lbm/lbf.hr)";
        QTest::newRow("metric") << true << "F/mo (N/kg.s)"
                                << "S   (mg/N.s)";
    }

    // Every column of the three tables in one file, the units of the system shown, each figure
    // reading back to the stored double.
    void sweepCsv() {
        QFETCH(bool, metric);
        QFETCH(QString, thrustHeader);
        QFETCH(QString, consumptionHeader);
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        setMetric(window, metric);
        clickCommand(window, window.Button1);
        DialogAnswers answers;
        answers.saveAs(folder.filePath(QStringLiteral("sweep.csv")));
        namedChild<QAction>(window, "SaveResultsCsv")->trigger();

        const QList<QStringList> rows =
            records(QString::fromUtf8(fileBytes(folder.filePath("sweep.csv"))), ',');
        QCOMPARE(rows.first(),
                 QStringList({"Alpha", "Mo", thrustHeader, "Fc/mc" + thrustHeader.mid(4),
                              "Ff/mf" + thrustHeader.mid(4), "M9", "M19", "f", consumptionHeader}));
        const AnalysisState& s = window.state();
        QCOMPARE(rows.size(), 1 + 21);
        const AxisArray* columns[] = {&s.sweepfmo, &s.sweepfcmc, &s.sweepffmf, &s.sweepm9,
                                      &s.sweepm19, &s.sweepf,    &s.sweeps};
        for (int m = 0; m < 21; ++m) {
            QVERIFY(sameDouble(s.alpha, readBack(rows[1 + m][0])));
            QVERIFY(sameDouble(s.moaxis[m], readBack(rows[1 + m][1])));
            for (int c = 0; c < 7; ++c)
                QVERIFY2(sameDouble((*columns[c])[m], readBack(rows[1 + m][2 + c])),
                         qPrintable(rows[1 + m].join(',')));
        }
        QCOMPARE(answers.filters.first(), QStringLiteral("CSV file (*.csv)"));
    }

    // Sixteen figures, as the labels show them, with their symbols and units.
    void designPointIsCopied() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        clickCommand(window, window.Button2);
        QVERIFY(namedChild<QAction>(window, "CopyDesignPoint")->isEnabled());
        bringTabOf(window, window.Image2);
        QTest::mouseClick(window.Image2, Qt::LeftButton, {}, QPoint(180, 300));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Image2));
        QTest::keyClick(window.Image2, Qt::Key_C, Qt::ControlModifier);

        const QList<QStringList> rows = records(QGuiApplication::clipboard()->text(), '\t');
        QCOMPARE(rows.size(), 17);
        QCOMPARE(rows[0], QStringList({"Symbol", "Value", "Unit"}));
        QCOMPARE(rows[1], QStringList({QString::fromUtf8("πcl"), window.lpclr->text(), ""}));
        QCOMPARE(rows[12], QStringList({"V0", window.lvor->text(), "ft/sec"}));
        QCOMPARE(rows[16][1], window.lpo19r->text());
    }

    // Nothing to export before Calculate or after an input change; the drawings' glyphs follow
    // the drawing on show.
    void commandsFollowWhatThereIsToExport() {
        TForm1 window;
        QVERIFY(showActive(window));
        auto offered = [&window] {
            return QList<bool>{namedChild<QAction>(window, "SaveResultsCsv")->isEnabled(),
                               namedChild<QAction>(window, "CopyDesignPoint")->isEnabled(),
                               namedChild<QToolButton>(window, "CopyChart1")->isEnabled(),
                               namedChild<QToolButton>(window, "CopySurface")->isEnabled()};
        };
        QCOMPARE(offered(), QList<bool>({false, false, false, false}));
        calculateAndDraw(window);
        QCOMPARE(offered(), QList<bool>({true, true, true, false}));
        clickCommand(window, window.Button3);
        QCOMPARE(offered(), QList<bool>({true, true, false, false}));
        window.emo->setText(QStringLiteral("0.7"));
        QCOMPARE(offered(), QList<bool>({false, false, false, false}));
        pickFromList(window, window.cmbCond, QStringLiteral("Both"));
        calculateAndDraw(window);
        QCOMPARE(offered(), QList<bool>({true, true, false, true}));
    }

    void chartFiles_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("PNG") << "PNG image (*.png)"
                             << "chart.png";
        QTest::newRow("SVG") << "SVG drawing (*.svg)"
                             << "chart.svg";
        QTest::newRow("PDF") << "PDF document (*.pdf)"
                             << "chart.pdf";
        QTest::newRow("curve data") << "Curve data (*.csv)"
                                    << "chart.csv";
    }

    // Each new kind of file, chosen by its filter, holds the chart: a PNG
    // of the chart's size, an SVG with one line per curve, a PDF of one page, the curve data.
    void chartFiles() {
        QFETCH(QString, filter);
        QFETCH(QString, savedAs);
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.chart1y, QStringLiteral("S"));
        calculateAndDraw(window);
        DialogAnswers answers;
        answers.saveAs(folder.filePath(savedAs), filter);
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);

        QCOMPARE(answers.filters,
                 QStringList({"Bitmaps (*.bmp)", "PNG image (*.png)", "SVG drawing (*.svg)",
                              "PDF document (*.pdf)", "Curve data (*.csv)", "All files (*)"}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(savedAs));
        const QString name = folder.filePath(savedAs);
        const QByteArray bytes = fileBytes(name);
        if (savedAs.endsWith("png")) {
            QCOMPARE(QImage(name).size(),
                     window.Chart1->viewport()->size() * window.Chart1->devicePixelRatio());
        } else if (savedAs.endsWith("svg")) {
            QVERIFY(QSvgRenderer(bytes).isValid());
            // One stroked drawing per curve, in the curve's colour, made of vector lines.
            for (int i = 0; i < 8; ++i) {
                const QString colour = LineChart::curvePalette()[i].name();
                const QRegularExpression curve("<g [^>]*stroke=\"" + colour +
                                               "\"[^>]*>\\s*<polyline [^>]*points=");
                QCOMPARE(QString::fromUtf8(bytes).count(curve), 1);
            }
        } else if (savedAs.endsWith("pdf")) {
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
        } else {
            const AnalysisState& s = window.state();
            verifyCurveData(records(QString::fromUtf8(bytes), ','),
                            {"Alpha", "Mo", "S   (lbm/lbf.hr)"}, s, s.grids, 8, 21);
        }
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // A picture that leaves the window says what the window around the chart says: the bottom
    // axis's variable and a caption of the study, in the drawing (SVG text, PNG pixels) and in
    // the file's description; the chart on screen stays without them, pixel for pixel.
    void savedPicturesNameTheAxisAndTheStudy() {
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        const QString caption = QStringLiteral(
            "Mode Mo   altitude 30 kft   curves at alpha = 0.7 to 2.1   British units");
        QCOMPARE(chart.pictureCaption(), caption);
        QTest::qWait(50);
        const QImage screen = chart.viewport()->grab().toImage();
        DialogAnswers answers;

        answers.saveAs(folder.filePath(QStringLiteral("chart.svg")));
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        const QString svg = QString::fromUtf8(fileBytes(folder.filePath("chart.svg")));
        QVERIFY(svg.contains(QStringLiteral(">Flight Mach number Mo</text>")));
        QVERIFY(svg.contains(QLatin1Char('>') + caption + QStringLiteral("</text>")));
        QVERIFY(svg.contains(QStringLiteral("<desc>") + caption + QStringLiteral("</desc>")));

        answers.saveAs(folder.filePath(QStringLiteral("chart.png")));
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        QImageReader png(folder.filePath(QStringLiteral("chart.png")));
        // Image text keys keep single blanks.
        QCOMPARE(png.text(QStringLiteral("Description")), caption.simplified());
        const QImage picture = png.read().convertToFormat(screen.format());
        QCOMPARE(picture.size(), screen.size());
        // Beneath the bottom axis's labels: the axis's name and the caption, where the screen's
        // chart has its bare margin.
        const auto inkBelow = [](const QImage& image, int top) {
            int ink = 0;
            for (int y = top; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            return ink;
        };
        const int strip = screen.height() - 36;
        QVERIFY(inkBelow(picture, strip) > inkBelow(screen, strip) + 100);

        QCOMPARE(chart.bottomAxis()->titleText(), QString());
        QTRY_COMPARE(chart.viewport()->grab().toImage(), screen);
    }

    // Without curves on show the save dialog offers no curve data; the bitmap stays the default.
    void curveDataIsOfferedOnlyWithCurves() {
        TForm1 window;
        QVERIFY(showActive(window));
        DialogAnswers answers;
        answers.saveAs(QString());
        QTest::mouseClick(window.SpeedButton4, Qt::LeftButton);
        QVERIFY(!answers.filters.contains(QStringLiteral("Curve data (*.csv)")));
        QCOMPARE(answers.filters.first(), QStringLiteral("Bitmaps (*.bmp)"));
    }

    // The copy glyph puts the picture and the curve data on the clipboard.
    void chartIsCopiedAsPictureAndData() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        QTest::mouseClick(namedChild<QToolButton>(window, "CopyChart2"), Qt::LeftButton);

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasImage());
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(),
                 window.Chart2->viewport()->size() * window.Chart2->devicePixelRatio());
        const AnalysisState& s = window.state();
        verifyCurveData(records(copied->text(), '\t'), {"Alpha", "Mo", "F/mo (lbf/lbm.s)"}, s,
                        s.gridfmo, 8, 21);
    }

    // The surface: PNG at the view's size times the pixel ratio, the whole grid as CSV (also when
    // the name says CSV and the filter PNG), and the copy.
    void surfaceIsSavedAndCopied() {
        QTemporaryDir folder;
        TForm1 window;
        if (!drawSurfaceStudy(window))
            QSKIP("no OpenGL on this display");
        DialogAnswers answers;
        answers.saveAs(folder.filePath(QStringLiteral("surface.png")));
        QTest::mouseClick(namedChild<QToolButton>(window, "SaveSurface"), Qt::LeftButton);
        answers.saveAs(folder.filePath(QStringLiteral("surface.csv")),
                       QStringLiteral("Surface data (*.csv)"));
        QTest::mouseClick(namedChild<QToolButton>(window, "SaveSurface"), Qt::LeftButton);
        answers.saveAs(folder.filePath(QStringLiteral("typed.CSV")),
                       QStringLiteral("PNG image (*.png)"));
        QTest::mouseClick(namedChild<QToolButton>(window, "SaveSurface"), Qt::LeftButton);
        QCOMPARE(fileBytes(folder.filePath("typed.CSV")),
                 fileBytes(folder.filePath("surface.csv")));

        QCOMPARE(QImage(folder.filePath("surface.png")).size(),
                 window.Plot3D1->size() * window.Plot3D1->devicePixelRatio());
        const QList<QStringList> rows =
            records(QString::fromUtf8(fileBytes(folder.filePath("surface.csv"))), ',');
        QCOMPARE(rows.first(), QStringList({"Mo", "Alpha", "F/mo (lbf/lbm.s)"}));
        const AnalysisState& s = window.state();
        const int machs = 21, ratios = 29;
        QCOMPARE(rows.size(), 1 + machs * ratios);
        for (int k = 0; k < ratios; ++k)
            for (int l = 0; l < machs; ++l) {
                const QStringList& row = rows[1 + k * machs + l];
                QVERIFY(sameDouble(s.moaxis[l], readBack(row[0])));
                QVERIFY(sameDouble(s.alphaaxis[k], readBack(row[1])));
                QVERIFY(sameDouble(s.gridfmo[k][l], readBack(row[2])));
            }

        QTest::mouseClick(namedChild<QToolButton>(window, "CopySurface"), Qt::LeftButton);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasImage());
        QCOMPARE(records(copied->text(), '\t'), QList<QStringList>(rows));
    }

    // Printing the surface: one job of one page holding the picture.
    void surfaceIsPrintedOnOnePage() {
        QTemporaryDir folder;
        TForm1 window;
        if (!drawSurfaceStudy(window))
            QSKIP("no OpenGL on this display");
        DialogAnswers answers;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        answers.printInto(pdf);
        QTest::mouseClick(namedChild<QToolButton>(window, "PrintSurface"), Qt::LeftButton);
        const QByteArray bytes = fileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Image"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    }

    // A file that cannot be created: the error box with the system's reason, and nothing else
    // changes. (That a failed write leaves an existing file whole is tested on the writer.)
    void failedSaveShowsTheReason() {
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        DialogAnswers answers;
        answers.saveAs(folder.filePath(QStringLiteral("missing/chart.svg")),
                       QStringLiteral("SVG drawing (*.svg)"));
        ModalAnswerer answerer;
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);

        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY2(answerer.texts.value(0).startsWith(QStringLiteral("Cannot create file \"")),
                 qPrintable(answerer.texts.value(0)));
        QVERIFY(answerer.texts.value(0).contains(QStringLiteral("missing/chart.svg")));
        QCOMPARE(window.Chart1->curveCount(), 8);
        QCOMPARE(commandStates(window), kDrawingShown);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing"))));
    }
};

ORVAN_UI_TEST_MAIN(ResultsExportTest)
#include "ResultsExportTest.moc"
