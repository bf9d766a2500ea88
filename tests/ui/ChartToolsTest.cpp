// Clear Charts from every page, the quantity change with and without a drawing, closing the
// window, printing a chart (into a PDF file) and saving it as a bitmap, including a folder that
// cannot be written.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "present/SurfacePlot.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QFile>
#include <QImageReader>
#include <QPrinter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

constexpr int kOthersTab = 3;

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Counts how many of the curves of a drawing have been destroyed.
class DestroyedCurves {
public:
    explicit DestroyedCurves(const TForm1& window) {
        for (const auto* refs : {&window.series1, &window.series2})
            for (QLineSeries* curve : *refs)
                if (curve) {
                    ++watched;
                    QObject::connect(curve, &QObject::destroyed, [this] { ++destroyed; });
                }
    }
    int watched = 0;
    int destroyed = 0;
};

bool noCurveHeld(const TForm1& window) {
    return std::all_of(window.series1.begin(), window.series1.end(), [](auto c) { return !c; }) &&
           std::all_of(window.series2.begin(), window.series2.end(), [](auto c) { return !c; });
}

QByteArray fileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Occurrences of a PDF page object (not the page tree, "/Type /Pages").
int pdfPages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

// The PDF writer stores the document title as UTF-16 with a byte order mark.
QByteArray pdfTitle(const QString& title) {
    QByteArray text("\xfe\xff", 2);
    for (QChar c : title)
        text += char(c.unicode() >> 8), text += char(c.unicode() & 0xff);
    return text;
}

// A folder this process cannot write to; with the rights of root a permission does not stop a
// write, so then a folder of the kernel's that takes no new file.
QString unwritableFolder(const QTemporaryDir& temporary) {
    const QString folder = temporary.filePath(QStringLiteral("read-only"));
    QDir().mkdir(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    probe.remove();
    return QStringLiteral("/sys");
}

} // namespace

class ChartToolsTest : public QObject {
    Q_OBJECT

private slots:
    // After a drawing of 8 curves per chart: every curve freed, titles kept, commands back.
    void clearChartsFreesEveryCurve() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const DestroyedCurves curves(window);
        QCOMPARE(curves.watched, 16);
        clickCommand(window, window.Button3);
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
        QCOMPARE(curves.destroyed, 16);
        QVERIFY(noCurveHeld(window));
        QCOMPARE(window.Chart1->title(), QStringLiteral("F/mo  (lbf.s/lbm)"));
        QCOMPARE(window.Chart2->title(), QStringLiteral("F/mo  (lbf.s/lbm)"));
        QCOMPARE(commandStates(window), kResultsReady);

        // A second Clear Charts finds nothing to free.
        window.Button3Click();
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
        QCOMPARE(commandStates(window), kResultsReady);
    }

    // The page shown decides what Clear Charts clears: curves on page "Other" too, the surface
    // only on page "3D".
    void clearChartsFollowsThePageShown_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("othersTab");
        QTest::addColumn<bool>("surfaceCleared");
        QTest::newRow("curves, page Default") << "Mo" << false << false;
        QTest::newRow("curves, back from the Others tab") << "Mo" << true << false;
        QTest::newRow("surface, page 3D") << "Both" << false << true;
        // Leaving the "Others" tab for the command shows the surface again, and it is cleared.
        QTest::newRow("surface, back from the Others tab") << "Both" << true << true;
    }

    void clearChartsFollowsThePageShown() {
        QFETCH(QString, mode);
        QFETCH(bool, othersTab);
        QFETCH(bool, surfaceCleared);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, mode);
        calculateAndDraw(window);
        const SurfaceData before = window.Plot3D1->data();
        if (othersTab)
            clickTab(window, kOthersTab);
        QCOMPARE(window.Notebook1->currentIndex(), othersTab ? 2 : (mode == "Both" ? 1 : 0));
        clickCommand(window, window.Button3);

        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
        QVERIFY(noCurveHeld(window));
        const SurfaceData& after = window.Plot3D1->data();
        QCOMPARE(after.columns(), before.columns());
        QCOMPARE(after.rows(), before.rows());
        QCOMPARE(after.rangeXHigh, before.rangeXHigh);
        QCOMPARE(after.rangeZLow, before.rangeZLow);
        QCOMPARE(after.colorScaleHigh, before.colorScaleHigh);
        for (int row = 1; row <= after.rows(); ++row)
            for (int column = 1; column <= after.columns(); ++column)
                QCOMPARE(after.value(column, row),
                         surfaceCleared ? 0.0 : before.value(column, row));
        QCOMPARE(commandStates(window), kResultsReady);
    }

    void drawingShowsAgainAfterTheOthersTab_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("drawingPage");
        QTest::newRow("curves") << "Mo" << 0;
        QTest::newRow("surface") << "Both" << 1;
    }

    // The "Others" tab puts the engine beside it; any other tab brings back the drawing on show,
    // as long as there is one.
    void drawingShowsAgainAfterTheOthersTab() {
        QFETCH(QString, mode);
        QFETCH(int, drawingPage);
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, mode);
        calculateAndDraw(window);
        clickTab(window, kOthersTab);
        QCOMPARE(window.Notebook1->currentIndex(), 2);
        clickTab(window, 2);
        QCOMPARE(window.Notebook1->currentIndex(), drawingPage);
        QCOMPARE(commandStates(window), kDrawingShown);

        clickCommand(window, window.Button3);
        clickTab(window, kOthersTab);
        clickTab(window, 0);
        QCOMPARE(window.Notebook1->currentIndex(), 2);
    }

    // A new quantity in the lower box while the curves are shown: both charts are built anew,
    // the upper one with the same curves.
    void newQuantityWhileDrawn() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const QStringList upperTitles = curveTitles(*window.Chart1);
        const QList<QPointF> upperLast = curvePoints(*window.Chart1, 7);
        const DestroyedCurves oldCurves(window);
        pickFromList(window, window.chart2y, QStringLiteral("S"));

        QCOMPARE(window.Chart2->title(), QStringLiteral("S  (lbm/lbf.h)"));
        QCOMPARE(curvePoints(*window.Chart2, 2).at(5).y(), window.state().grids[2][5]);
        QCOMPARE(curveTitles(*window.Chart1), upperTitles);
        QCOMPARE(curvePoints(*window.Chart1, 7), upperLast);
        QCOMPARE(oldCurves.destroyed, 16);
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 16);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // Without a drawing, a new quantity draws nothing; the next Draw takes it.
    void newQuantityWithoutDrawing() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        pickFromList(window, window.chart1y, QStringLiteral("Etta_p"));
        QCOMPARE(window.Chart1->curveCount(), 0);
        QCOMPARE(window.Chart1->title(), QStringLiteral("TChart"));
        QCOMPARE(commandStates(window), kResultsReady);
        clickCommand(window, window.Button4);
        QCOMPARE(window.Chart1->title(), QStringLiteral("Etta_p"));
        QCOMPARE(curvePoints(*window.Chart1, 1).at(3).y(), window.state().gridettap[1][3]);
    }

    // Closing the window (confirmed) while a drawing is shown clears it first; with Clear Charts
    // disabled nothing changes.
    void closingClearsADrawing_data() {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("drawing shown") << true;
        QTest::newRow("no drawing") << false;
    }

    void closingClearsADrawing() {
        QFETCH(bool, drawn);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        if (drawn)
            clickCommand(window, window.Button4);
        {
            ModalAnswerer answerer(QMessageBox::Ok);
            QVERIFY(window.close());
        }
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
        QVERIFY(noCurveHeld(window));
        QCOMPARE(commandStates(window), kResultsReady);
    }

    // Every glyph that takes the keyboard focus shows that it has it: it paints otherwise with the
    // focus than without, in the skin's focus colour, so that Space never acts on a glyph the
    // user cannot see.
    void glyphsShowTheFocus() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const QColor focusColour(QStringLiteral("#2F6FC0"));
        QStringList shown;
        for (QToolButton* glyph : window.findChildren<QToolButton*>()) {
            if (!glyph->isVisible() || !glyph->isEnabled() ||
                !(glyph->focusPolicy() & Qt::TabFocus))
                continue;
            window.Button3->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(!glyph->hasFocus());
            const QImage without = glyph->grab().toImage();
            glyph->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(glyph->hasFocus());
            const QImage with = glyph->grab().toImage();
            QVERIFY2(with != without, qPrintable(glyph->objectName()));
            // The border at the middle of the left edge, where no glyph reaches.
            QCOMPARE(QColor(with.pixel(0, with.height() / 2)), focusColour);
            shown << glyph->objectName();
        }
        for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                 "CopyChart1", "CopyChart2"})
            QVERIFY2(shown.contains(QLatin1String(name)), name);
    }

    // One job named after the chart, one page, the chart drawn on it: a chart with its curves
    // makes a larger page than the same chart empty.
    void printIntoAPdfFile() {
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        DialogAnswers answers;

        for (auto [button, name] :
             {std::pair{window.SpeedButton1, "Chart1"}, std::pair{window.SpeedButton3, "Chart2"}}) {
            const QString pdf = folder.filePath(QString::fromLatin1(name) + ".pdf");
            answers.printInto(pdf);
            QTest::mouseClick(button, Qt::LeftButton);
            const QByteArray bytes = fileBytes(pdf);
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(pdfPages(bytes), 1);
            QVERIFY(bytes.contains(pdfTitle(QString::fromLatin1(name))));
        }

        const qint64 drawnSize = QFileInfo(folder.filePath("Chart1.pdf")).size();
        clickCommand(window, window.Button3);
        const QString emptyPdf = folder.filePath(QStringLiteral("empty.pdf"));
        answers.printInto(emptyPdf);
        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        QVERIFY(drawnSize > QFileInfo(emptyPdf).size() + 2000);
        QCOMPARE(answers.printDialogs, 3);
    }

    // Cancelling the print dialog prints nothing; the chart is repainted all the same.
    void cancelledPrintRepaints() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        QTest::qWait(50);
        DialogAnswers answers;
        answers.cancelPrint();
        PaintCounter counter(window.Chart2->viewport());
        QTest::mouseClick(window.SpeedButton3, Qt::LeftButton);
        QCOMPARE(answers.printDialogs, 1);
        QVERIFY(counter.paints > 0);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    void typedExtensionDecidesTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("png, bitmap filter") << "chart1.png"
                                            << "Bitmaps (*.bmp)" << QByteArray("\x89PNG");
        QTest::newRow("svg, bitmap filter") << "chart1.svg"
                                            << "Bitmaps (*.bmp)" << QByteArray("<?xml");
        QTest::newRow("CSV, PNG filter") << "chart1.CSV"
                                         << "PNG image (*.png)" << QByteArray("Alpha,Mo,");
        QTest::newRow("pdf, all files") << "chart1.pdf"
                                        << "All files (*)" << QByteArray("%PDF");
        QTest::newRow("unknown extension, PNG filter")
            << "chart1.dat"
            << "PNG image (*.png)" << QByteArray("\x89PNG");
        QTest::newRow("unknown extension, bitmap filter") << "chart1.dat"
                                                          << "Bitmaps (*.bmp)" << QByteArray("BM");
        QTest::newRow("no extension, all files") << "chart1"
                                                 << "All files (*)" << QByteArray("BM");
    }

    // An extension typed with the name that names a kind of file offered decides the kind,
    // whatever the filter; other names take the filter's kind, a bitmap for all files. The file
    // keeps exactly the name given.
    void typedExtensionDecidesTheFile() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QByteArray, starts);
        QTemporaryDir folder;
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        DialogAnswers answers;
        answers.saveAs(folder.filePath(name), filter);
        QTest::mouseClick(window.SpeedButton4, Qt::LeftButton);

        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList(name));
        QVERIFY(fileBytes(folder.filePath(name)).startsWith(starts));
        QCOMPARE(window.Chart2->curveCount(), 8);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // A save that fails still leaves the chart repainted, as one that succeeds does.
    void failedSaveRepaintsTheChart() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        DialogAnswers answers;
        answers.saveAs(QStringLiteral("/nonexistent-folder/chart.bmp"));
        PaintCounter counter(window.Chart1->viewport());
        ModalAnswerer errors;
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);
        QTRY_COMPARE(errors.texts.size(), 1);
        QVERIFY(counter.paints > 0);
    }

    // A folder that cannot be written: the error box gives the system's reason, and nothing
    // else changes.
    void saveIntoAFolderThatCannotBeWritten() {
        QTemporaryDir temporary;
        const QString name = unwritableFolder(temporary) + QStringLiteral("/chart.bmp");
        QFile probe(name);
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        const QString reason = probe.errorString();

        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        DialogAnswers answers;
        answers.saveAs(name);
        ModalAnswerer answerer;
        QTest::mouseClick(window.SpeedButton2, Qt::LeftButton);

        QCOMPARE(answerer.titles, QStringList("Orvan Analysis"));
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY2(answerer.texts.first().contains(reason), qPrintable(answerer.texts.first()));
        QVERIFY(answerer.texts.first().contains(name));
        QVERIFY(!QFile::exists(name));
        QCOMPARE(window.Chart1->curveCount(), 8);
        QCOMPARE(commandStates(window), kDrawingShown);
    }
};

ORVAN_UI_TEST_MAIN(ChartToolsTest)
#include "ChartToolsTest.moc"
