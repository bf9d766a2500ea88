// The engine page: a mouse move over a section's cover uncovers that section and shows its
// balloon; the bare page covers everything again; the photograph, balloons, banner and controls
// leave the page as it is; "Show All Sections" uncovers all while it is ticked.

#include "widgets/SvgPicture.h"
#include "app/TForm1.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

namespace {

struct Section {
    const char* cover;
    const char* balloon;
};

const Section kSections[] = {
    {"Fan", "FanText"},     {"Front", "FrontText"},    {"Rear", "RearText"},
    {"Defuser", "DifText"}, {"Combusion", "CombText"}, {"Turbine", "TurbineText"},
};

const QString kAllCovered = QStringLiteral("all covered");
const QString kAllUncovered = QStringLiteral("all uncovered");

QString uncovered(const QString& cover) {
    return cover + QStringLiteral(" uncovered");
}

// Places on the page (its own coordinates).
QPoint centreOf(const QWidget* widget) {
    return widget->geometry().center();
}
const QPoint kBareBackground[] = {{590, 150}, {10, 600}, {615, 690}, {300, 600}};
const QPoint kPhotographBesideCovers(30, 400);
const QPoint kRearDiffuserOverlap(269, 360);      // last column of Rear, first of Defuser
const QPoint kCombustionTurbineOverlap(414, 360); // last column of Combusion, second of Turbine

} // namespace

class EngineIllustrationTest : public QObject {
    Q_OBJECT

    TForm1* window = nullptr;

    SvgPicture* picture(const QString& name) const {
        return window->OtherPage->findChild<SvgPicture*>(name);
    }

    // What the user sees, in the words of the page's states; any other mix of covers and
    // balloons is spelled out.
    QString pageState() const {
        QStringList hiddenCovers, shownBalloons;
        for (const Section& section : kSections) {
            if (!picture(section.cover)->isVisible())
                hiddenCovers << QLatin1String(section.cover);
            if (picture(section.balloon)->isVisible())
                shownBalloons << QLatin1String(section.cover);
        }
        const QString checkBox = window->CheckBox1->isChecked() ? "ticked" : "clear";
        if (hiddenCovers != shownBalloons)
            return QStringLiteral("covers hidden: %1; balloons shown: %2; box %3")
                .arg(hiddenCovers.join(','), shownBalloons.join(','), checkBox);
        QString state = hiddenCovers.isEmpty()                        ? kAllCovered
                        : hiddenCovers.size() == std::size(kSections) ? kAllUncovered
                        : hiddenCovers.size() == 1 ? uncovered(hiddenCovers.front())
                                                   : hiddenCovers.join(',');
        // Ticked belongs to all uncovered alone.
        if (window->CheckBox1->isChecked() != (state == kAllUncovered))
            state += QStringLiteral(" (box %1)").arg(checkBox);
        return state;
    }

    // A move of the mouse as the window system reports it: Qt finds the widget under the
    // pointer and routes the move from there.
    void moveTo(QPoint onPage) {
        QWindow* handle = window->windowHandle();
        QTest::mouseMove(handle, handle->mapFromGlobal(window->OtherPage->mapToGlobal(onPage)));
    }

    void moveOntoCover(const QString& cover) { moveTo(centreOf(picture(cover))); }

private slots:
    void init() {
        window = new TForm1;
        QVERIFY(showActive(*window));
        QCOMPARE(window->Notebook1->currentWidget(), window->OtherPage);
        QCOMPARE(pageState(), kAllCovered);
        // Qt drops a move to where the pointer already is: every test starts from elsewhere,
        // over the input pages.
        moveTo({-200, 300});
        QCOMPARE(pageState(), kAllCovered);
    }

    void cleanup() { delete window; }

    void coverUncoversItsSection_data() {
        QTest::addColumn<QString>("cover");
        for (const Section& section : kSections)
            QTest::newRow(section.cover) << QString::fromLatin1(section.cover);
    }

    void coverUncoversItsSection() {
        QFETCH(QString, cover);
        moveOntoCover(cover);
        QCOMPARE(pageState(), uncovered(cover));
        // The mouse stays inside the section, now over the photograph's internals.
        moveTo(centreOf(picture(cover)) + QPoint(3, 5));
        QCOMPARE(pageState(), uncovered(cover));
    }

    void movingFromCoverToCoverSwapsTheExplanation() {
        moveOntoCover("Fan");
        QCOMPARE(pageState(), uncovered("Fan"));
        moveOntoCover("Front");
        QCOMPARE(pageState(), uncovered("Front"));
        moveOntoCover("Turbine");
        QCOMPARE(pageState(), uncovered("Turbine"));
        moveOntoCover("Fan");
        QCOMPARE(pageState(), uncovered("Fan"));
    }

    void sweepAlongTheEngineNeverCoversItAgain() {
        // Pixel by pixel across every cover, both ways: one section is always explained, and
        // each of them is reached.
        const int y = centreOf(picture("Fan")).y();
        QSet<QString> reached;
        auto sweep = [&](int from, int to, int step) {
            for (int x = from; x != to; x += step) {
                moveTo({x, y});
                const QString state = pageState();
                QVERIFY2(state.endsWith(QLatin1String(" uncovered")) && state != kAllUncovered,
                         qPrintable(QStringLiteral("x = %1: %2").arg(x).arg(state)));
                reached << state;
            }
        };
        moveOntoCover("Fan");
        sweep(75, 470, 1);
        sweep(470, 75, -1);
        QSet<QString> every;
        for (const Section& section : kSections)
            every << uncovered(section.cover);
        QCOMPARE(reached, every);
    }

    void bareBackgroundCoversEverySection_data() {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QPoint>("background");
        for (const Section& section : kSections)
            for (const QPoint& place : kBareBackground)
                QTest::addRow("%s, %d,%d", section.cover, place.x(), place.y())
                    << QString::fromLatin1(section.cover) << place;
    }

    void bareBackgroundCoversEverySection() {
        QFETCH(QString, cover);
        QFETCH(QPoint, background);
        QCOMPARE(window->OtherPage->childAt(background), nullptr);
        moveOntoCover(cover);
        QCOMPARE(pageState(), uncovered(cover));
        moveTo(background);
        QCOMPARE(pageState(), kAllCovered);
        moveOntoCover(cover);
        QCOMPARE(pageState(), uncovered(cover));
    }

    void picturesAndControlsLeaveTheSectionUncovered_data() {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("over");
        for (const Section& section : kSections) {
            const QString cover = QString::fromLatin1(section.cover);
            QTest::addRow("%s, photograph", section.cover) << cover << "photograph";
            QTest::addRow("%s, its balloon", section.cover) << cover << section.balloon;
            QTest::addRow("%s, banner", section.cover) << cover << "Image3";
            QTest::addRow("%s, check box", section.cover) << cover << "CheckBox1";
            QTest::addRow("%s, About", section.cover) << cover << "Button5";
        }
    }

    void picturesAndControlsLeaveTheSectionUncovered() {
        QFETCH(QString, cover);
        QFETCH(QString, over);
        moveOntoCover(cover);
        QCOMPARE(pageState(), uncovered(cover));
        const QPoint place =
            over == "photograph"
                ? kPhotographBesideCovers
                : centreOf(window->OtherPage->findChild<QWidget*>(over)) + QPoint(-4, 2);
        QWidget* under = window->OtherPage->childAt(place);
        QVERIFY(under);
        QCOMPARE(under->objectName(), over == "photograph" ? QStringLiteral("Engine") : over);
        moveTo(place);
        QCOMPARE(pageState(), uncovered(cover));
    }

    void coverOnTopTakesTheMouseWhereTwoOverlap_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("above");
        QTest::newRow("rear compressor under diffuser") << kRearDiffuserOverlap << "Rear"
                                                        << "Defuser";
        QTest::newRow("turbine under combustion") << kCombustionTurbineOverlap << "Turbine"
                                                  << "Combusion";
    }

    void coverOnTopTakesTheMouseWhereTwoOverlap() {
        QFETCH(QPoint, place);
        QFETCH(QString, below);
        QFETCH(QString, above);
        QVERIFY(picture(below)->geometry().contains(place));
        QVERIFY(picture(above)->geometry().contains(place));
        moveTo(place);
        QCOMPARE(pageState(), uncovered(above));
        // With the upper cover gone, the lower one shows there and takes the next move.
        moveTo(place + QPoint(0, 1));
        QCOMPARE(pageState(), uncovered(below));
    }

    void showAllSections_data() {
        QTest::addColumn<QString>("cover"); // the section uncovered before; empty: none
        QTest::newRow("from all covered") << QString();
        for (const Section& section : kSections)
            QTest::addRow("from %s uncovered", section.cover) << QString::fromLatin1(section.cover);
    }

    void showAllSections() {
        QFETCH(QString, cover);
        if (!cover.isEmpty())
            moveOntoCover(cover);
        QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
        QCOMPARE(pageState(), kAllUncovered);

        // Nothing the mouse does changes it: the covers are gone and the bare page defers to
        // the box.
        for (const Section& section : kSections)
            moveTo(centreOf(picture(section.cover)));
        for (const QPoint& place : kBareBackground) {
            moveTo(place);
            QCOMPARE(pageState(), kAllUncovered);
        }

        // Cleared, every section is covered, not the one that was uncovered before.
        QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
        QCOMPARE(pageState(), kAllCovered);
        moveOntoCover("Turbine");
        QCOMPARE(pageState(), uncovered("Turbine"));
    }
};

ORVAN_UI_TEST_MAIN(EngineIllustrationTest)
#include "EngineIllustrationTest.moc"
