// The carpet plot in the window, reached as a user reaches it (a study opened, mode "Both",
// Calculate, Draw, the carpet glyph): its labels stand clear of its lines, of each other and of
// the title, for the window's own engine and for one whose carpet folds, and stay so when the
// chart is made smaller.

#include "DialogAnswers.h"
#include "ResultsWindowDriver.h"
#include "present/CarpetChart.h"
#include "support/NamedChild.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QChart>
#include <QFile>
#include <QLineF>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

// Opens an example as a study over both variables, its range rows as the file has them (picking
// the mode in the window would give the mode's own).
void openOverBoth(TForm1& window, const QString& example) {
    QFile file(QStringLiteral(ORVAN_EXAMPLES_DIR "/") + example);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QRegularExpression(QStringLiteral("\"cmbCond\": \"\\w+\"")),
                 QStringLiteral("\"cmbCond\": \"Both\""));
    const QTemporaryDir folder;
    QFile study(folder.filePath(example));
    QVERIFY(study.open(QIODevice::WriteOnly));
    study.write(text.toUtf8());
    study.close();
    DialogAnswers answers;
    chartDialogs().askOpenFile = [&study](QWidget*, const QStringList&) {
        return study.fileName();
    };
    namedChild<QAction>(window, "OpenStudy")->trigger();
    QCOMPARE(window.cmbCond->currentText(), QStringLiteral("Both"));
}

// Whether the segment crosses or lies in the rectangle.
bool crosses(QPointF a, QPointF b, const QRectF& rect) {
    if (rect.contains(a) || rect.contains(b))
        return true;
    const QLineF segment(a, b);
    const QLineF sides[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    return std::any_of(std::begin(sides), std::end(sides), [&segment](const QLineF& side) {
        return segment.intersects(side) == QLineF::BoundedIntersection;
    });
}

// What is wrong with the labels as they stand, empty when nothing is: a label crossed by a line,
// overlapping another or reaching above the plot into the title's band.
QStringList labelFaults(const CarpetChart& carpet) {
    QChart* chart = carpet.chart();
    const QList<QRectF> areas = carpet.endLabelAreas();
    const QStringList texts = carpet.endLabels();
    QStringList faults;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (areas[i].isNull())
            continue;
        if (areas[i].top() < chart->plotArea().top())
            faults << texts[i] + " in the title's band";
        for (qsizetype j = i + 1; j < areas.size(); ++j)
            if (!areas[j].isNull() && areas[i].intersects(areas[j]))
                faults << texts[i] + " over " + texts[j];
        for (int line = 0; line < carpet.lineCount(); ++line) {
            QLineSeries* series = carpet.curve(line);
            const QList<QPointF> points = series->points();
            for (qsizetype m = 1; m < points.size(); ++m)
                if (crosses(chart->mapToPosition(points[m - 1], series),
                            chart->mapToPosition(points[m], series), areas[i])) {
                    faults << texts[i] + " crossed by " + series->name();
                    break;
                }
        }
    }
    return faults;
}

int labelsShown(const CarpetChart& carpet) {
    const QList<QRectF> areas = carpet.endLabelAreas();
    return int(std::count_if(areas.begin(), areas.end(),
                             [](const QRectF& area) { return !area.isNull(); }));
}

} // namespace

class CarpetTest : public QObject {
    Q_OBJECT

private slots:
    void labelsStandClear_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("leastShown");
        // The window's engine labels every line; the military fan's carpet folds at high Mach
        // numbers, where its lines cross, and some of its labels are left out.
        QTest::newRow("measured engine") << "defaults.orvan" << 19 << 19;
        QTest::newRow("military fan, folded") << "military-low-bypass.orvan" << 17 << 12;
    }

    void labelsStandClear() {
        QFETCH(QString, example);
        QFETCH(int, lines);
        QFETCH(int, leastShown);
        TForm1 window;
        QVERIFY(showActive(window));
        openOverBoth(window, example);
        calculateAndDraw(window);
        QTest::mouseClick(namedChild<QToolButton>(window, "CarpetToggle"), Qt::LeftButton);
        CarpetChart& carpet = *namedChild<CarpetChart>(window, "Carpet");
        QTRY_VERIFY(carpet.isVisible());
        QTRY_VERIFY(carpet.chart()->plotArea().height() > 300);

        QCOMPARE(carpet.lineCount(), lines);
        QCOMPARE(carpet.endLabels().size(), lines);
        QVERIFY2(labelFaults(carpet).isEmpty(), qPrintable(labelFaults(carpet).join('\n')));
        QVERIFY2(labelsShown(carpet) >= leastShown,
                 qPrintable(QString::number(labelsShown(carpet))));

        // Laid out again for a smaller plot: fewer may fit, but none badly.
        carpet.chart()->resize(carpet.chart()->size() * 0.6);
        QTRY_VERIFY(carpet.chart()->plotArea().height() < 300);
        QVERIFY2(labelFaults(carpet).isEmpty(), qPrintable(labelFaults(carpet).join('\n')));
        QVERIFY(labelsShown(carpet) > 0);
    }
};

ORVAN_UI_TEST_MAIN(CarpetTest)
#include "CarpetTest.moc"
