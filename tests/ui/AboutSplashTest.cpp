// The about window: a frameless splash that fades in over the painted main window and closes
// itself after seven seconds, then an ordinary framed dialog from the "About" button, opaque at
// once, beside a main window that keeps working.

#include "app/TForm1.h"
#include "extras/TZantor.h"
#include "present/SurfacePlot.h"
#include "support/ShowActive.h"
#include "support/UiTestMain.h"
#include "widgets/SvgPicture.h"
#include "widgets/WindowPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>

namespace {

const QSize kDialogOuterSize(607, 506);

// Calls `onEvent` for each event of `type` that reaches `watched`.
class EventSpy : public QObject {
public:
    EventSpy(QObject* watched, QEvent::Type type, std::function<void()> onEvent)
        : type(type), onEvent(std::move(onEvent)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type)
            onEvent();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> onEvent;
};

// The title word of the main window's banner, on screen above the splash.
QImage grabBannerAboveSplash() {
    return QGuiApplication::primaryScreen()->grabWindow(0, 400, 10, 220, 110).toImage();
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours << image.pixel(x, y);
    return colours.size();
}

} // namespace

class AboutSplashTest : public QObject {
    Q_OBJECT

    TForm1* window = nullptr;
    TZantor* about = nullptr;

    // The main window up and working, and the about window created but not shown, as at
    // start-up once the splash is over.
    void showMainWindowThenCreateAbout() {
        QVERIFY(showActive(*window));
        about = Zantor = new TZantor(window);
    }

    // Shows the about window modally, as the splash comes up, and runs `whileShown` once it is
    // on screen; returns when the modal showing ends.
    void runSplash(int afterMs, std::function<void()> whileShown) {
        QTimer::singleShot(afterMs, about, std::move(whileShown));
        about->exec();
    }

    void verifyFramedDialog() {
        QVERIFY(!about->isFrameless());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(about->windowType(), Qt::Dialog);
        QCOMPARE(about->windowTitle(), QStringLiteral("         About"));
    }

    void verifySplashOverAndTimersOff() {
        QVERIFY(!about->isVisible());
        QVERIFY(!about->Timer1->isActive());
        QVERIFY(!about->Timer2->isActive());
        QCOMPARE(about->alphaBlendValue(), 255);
        verifyFramedDialog();
    }

private slots:
    void init() { window = new TForm1; }

    void cleanup() {
        delete window;
        QCOMPARE(Zantor, nullptr);
    }

    void mainWindowWithoutAboutWindowShowsNoSplash() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void createdAsHiddenTransparentFramelessSplash() {
        showMainWindowThenCreateAbout();
        QCOMPARE(about->objectName(), QStringLiteral("Zantor"));
        QVERIFY(!about->isVisible());
        QVERIFY(about->isFrameless());
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about->windowTitle(), QStringLiteral("         About"));
        QCOMPARE(about->pos(), QPoint(223, 133));
        QCOMPARE(about->size(), QSize(593, 448));
        QCOMPARE(about->alphaBlendValue(), 0);
        QCOMPARE(about->windowOpacity(), 0.0);

        QCOMPARE(about->Image1->objectName(), QStringLiteral("Image1"));
        QCOMPARE(about->Image1->resource(), QStringLiteral(":/assets/splash.svg"));
        QCOMPARE(about->Image1->geometry(), QRect(-6, 0, 600, 450));

        QCOMPARE(about->Timer1->interval(), 7000);
        QVERIFY(!about->Timer1->isActive());
        QCOMPARE(about->Timer2->interval(), 50);
        QVERIFY(about->Timer2->isActive());
    }

    void fadeStepsByFiveThenJumpsToOpaque() {
        showMainWindowThenCreateAbout();
        about->winId(); // the native window, whose opacity the window system sees
        QList<int> seen, expected;
        for (int tick = 1; tick <= 50; ++tick) {
            about->Timer2Timer();
            seen << about->alphaBlendValue();
            expected << (tick <= 48 ? 5 * tick : 255);
            QCOMPARE(about->windowHandle()->opacity(), about->alphaBlendValue() / 255.0);
        }
        QCOMPARE(seen, expected);
        QCOMPARE(seen.mid(46, 4), QList<int>({235, 240, 255, 255}));
    }

    void fadeWaitsForTheSplashToShow() {
        showMainWindowThenCreateAbout();
        QTest::qWait(300); // six ticks of the running Timer2
        QVERIFY(about->Timer2->isActive());
        QCOMPARE(about->alphaBlendValue(), 0);
        about->show();
        QTRY_VERIFY(about->alphaBlendValue() >= 10);
        about->close();
    }

    void timer1EndsTheModalSplash() {
        showMainWindowThenCreateAbout();
        QWidget* modal = nullptr;
        bool framelessWhileShown = false, timer1Running = false, timer2Running = false;
        runSplash(200, [&] {
            modal = QApplication::activeModalWidget();
            framelessWhileShown = about->isFrameless();
            timer1Running = about->Timer1->isActive();
            timer2Running = about->Timer2->isActive();
            about->Timer1Timer();
        });
        QCOMPARE(modal, about);
        QVERIFY(framelessWhileShown);
        QVERIFY(timer1Running);
        QVERIFY(timer2Running);
        verifySplashOverAndTimersOff();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void earlyCloseGivesTheFrameAtOnce_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box or Alt+F4") << false;
        QTest::newRow("Escape") << true;
    }

    void earlyCloseGivesTheFrameAtOnce() {
        QFETCH(bool, byEscape);
        showMainWindowThenCreateAbout();
        int alphaWhenClosed = -1;
        runSplash(300, [&] {
            alphaWhenClosed = about->alphaBlendValue();
            if (byEscape)
                QTest::keyClick(about, Qt::Key_Escape);
            else
                about->close();
        });
        QVERIFY(alphaWhenClosed > 0 && alphaWhenClosed < 255);
        verifySplashOverAndTimersOff();

        // The splash's own end, come late, finds nothing left to do.
        about->Timer1Timer();
        QTest::qWait(100);
        verifySplashOverAndTimersOff();

        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        verifyFramedDialog();
        QCOMPARE(about->frameGeometry().size(), kDialogOuterSize);
        QCOMPARE(about->alphaBlendValue(), 255);
    }

    // Without a window manager nothing hands the activation back when the splash goes: the main
    // window takes it, so that its shortcuts (Ctrl+O, F1) work without a click first.
    void mainWindowIsActiveOnceTheSplashHasGone() {
        about = Zantor = new TZantor(window);
        // The splash's showing is modal: what happens while it is up runs in its own loop.
        bool shownModal = false, closed = false;
        EventSpy show(about, QEvent::Show, [&] {
            QTimer::singleShot(200, about, [&] {
                shownModal = QApplication::activeModalWidget() == about;
                about->Timer1Timer();
                closed = true;
            });
        });
        window->show();
        QTRY_VERIFY(closed);
        QVERIFY(shownModal);
        QVERIFY(!about->isVisible());
        QTRY_VERIFY(window->isActiveWindow());
        QCOMPARE(QApplication::activeWindow(), window);
    }

    void aboutButtonShowsFramedDialogBesideWorkingMainWindow() {
        showMainWindowThenCreateAbout();
        runSplash(100, [&] { about->Timer1Timer(); });
        int showings = 0;
        EventSpy spy(about, QEvent::Show, [&] { ++showings; });

        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(showings, 1);
        verifyFramedDialog();
        QCOMPARE(about->frameGeometry().size(), kDialogOuterSize);
        QCOMPARE(about->frameGeometry().topLeft(), QPoint(223, 133));
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::qWait(300); // no fade, no timed close
        QVERIFY(about->isVisible());
        QVERIFY(!about->Timer1->isActive());
        QVERIFY(!about->Timer2->isActive());
        QCOMPARE(about->alphaBlendValue(), 255);
        QCOMPARE(about->windowOpacity(), 1.0);

        // The main window takes input while the dialog is up.
        QVERIFY(activate(*window));
        QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
        QVERIFY(window->CheckBox1->isChecked());
        QVERIFY(!window->Fan->isVisible());

        // "About" again only brings the open dialog to the front.
        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QTRY_VERIFY(about->isActiveWindow());
        QCOMPARE(showings, 1);
        QCOMPARE(about->frameGeometry().size(), kDialogOuterSize);

        // The user's close hides it; it comes back the same.
        about->close();
        QVERIFY(!about->isVisible());
        verifyFramedDialog();
        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(showings, 2);
        QCOMPARE(about->frameGeometry().size(), kDialogOuterSize);
        QCOMPARE(about->alphaBlendValue(), 255);
    }

    // Each showing lies within the screen's available area, frame included, and its picture
    // covers the whole window in its own proportions; the dialog opens again where the user
    // left it.
    void everyShowingLiesOnScreenCoveredByItsPicture() {
        showMainWindowThenCreateAbout();
        const QRect available = about->screen()->availableGeometry();
        // The picture of 600 x 450, its left edge 6 pixels off the window's, as large as it
        // must be to cover the window and no larger: 4 by 3 within a pixel, one of its right and
        // bottom edges the window's.
        const auto verifyCovered = [&] {
            QVERIFY(available.contains(about->frameGeometry()));
            const QRect picture = about->Image1->geometry();
            QVERIFY(picture.contains(about->rect()));
            QCOMPARE(picture.topLeft(), QPoint(-6, 0));
            QVERIFY(std::abs(picture.width() * 3 - picture.height() * 4) <= 4);
            QVERIFY(picture.size() == QSize(600, 450) || picture.right() == about->rect().right() ||
                    picture.bottom() == about->rect().bottom());
        };
        runSplash(100, [&] {
            verifyCovered();
            QCOMPARE(about->Image1->geometry(), QRect(-6, 0, 600, 450));
            about->Timer1Timer();
        });

        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTRY_COMPARE(about->frameGeometry().size(), kDialogOuterSize);
        verifyCovered();
        QCOMPARE(about->geometry(),
                 clientOfFrameAt({223, 133}, kDialogOuterSize, frameMarginsOf(*about), available));

        // Moved by the user, it stays; closed and shown again, it opens there.
        const QPoint moved(300, 200);
        about->move(moved);
        QTRY_COMPARE(about->frameGeometry().topLeft(), moved);
        QTest::qWait(100);
        QCOMPARE(about->frameGeometry().topLeft(), moved);
        about->close();
        QTest::mouseClick(window->Button5, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTRY_COMPARE(about->frameGeometry().topLeft(), moved);
        QCOMPARE(about->frameGeometry().size(), kDialogOuterSize);
        verifyCovered();
    }

    // The one run in real time: from the main window's first showing to the splash's own end.
    // It checks the timers' settings and the order of events, not how long a step took: a
    // loaded machine delays timer ticks but cannot reorder them.
    void splashFadesInOverPaintedMainWindowAndEndsAfterSevenSeconds() {
        about = Zantor = new TZantor(window);
        QElapsedTimer clock;
        qint64 splashShown = -1, splashHidden = -1;
        QStringList events;
        QImage bannerWhenSplashShown;
        EventSpy paint(window, QEvent::Paint, [&] {
            if (!events.contains("main window painted"))
                events << "main window painted";
        });
        EventSpy show(about, QEvent::Show, [&] {
            events << "splash shown";
            splashShown = clock.elapsed();
            bannerWhenSplashShown = grabBannerAboveSplash();
        });
        EventSpy hide(about, QEvent::Hide, [&] {
            events << "splash hidden";
            splashHidden = clock.elapsed();
        });
        // The timer event reaches Timer1 before its timeout runs the handler that closes.
        EventSpy timer1(about->Timer1, QEvent::Timer, [&] { events << "Timer1 fired"; });

        // After each tick of Timer2 while the splash is up: the fade's value, and at the first
        // tick the settings of both timers as the showing left them.
        QList<int> fade;
        QList<qint64> tickTimes;
        bool preparedDuringFade = false;
        bool modalAtEveryTick = true;
        struct TimerSettings {
            int interval1, interval2;
            Qt::TimerType type1;
            bool active1, active2, singleShot2;
        } settings{};
        connect(about->Timer2, &QTimer::timeout, about, [&] {
            if (!about->isVisible())
                return;
            if (fade.isEmpty())
                settings = {about->Timer1->interval(),  about->Timer2->interval(),
                            about->Timer1->timerType(), about->Timer1->isActive(),
                            about->Timer2->isActive(),  about->Timer2->isSingleShot()};
            fade << about->alphaBlendValue();
            tickTimes << clock.elapsed();
            if (fade.last() < 255)
                preparedDuringFade = preparedDuringFade || window->Plot3D1->isPrepared();
            modalAtEveryTick = modalAtEveryTick && QApplication::activeModalWidget() == about;
            if (fade.last() == 255 && !events.contains("splash opaque"))
                events << "splash opaque";
        });

        clock.start();
        window->show();
        // Only a guard against waiting forever, far beyond the seven seconds; not a check.
        QTRY_VERIFY_WITH_TIMEOUT(splashHidden >= 0, 60000);

        QCOMPARE(events, QStringList({"main window painted", "splash shown", "splash opaque",
                                      "Timer1 fired", "splash hidden"}));
        QCOMPARE(settings.interval1, 7000);
        QCOMPARE(settings.type1, Qt::PreciseTimer);
        QVERIFY(settings.active1);
        QCOMPARE(settings.interval2, 50);
        QVERIFY(settings.active2);
        QVERIFY(!settings.singleShot2);
        QVERIFY(modalAtEveryTick);
        // From 0 in steps of 5 to 240, then 255 at the 49th tick, and 255 from then on.
        QVERIFY(fade.size() >= 49);
        for (int tick = 0; tick < fade.size(); ++tick)
            QCOMPARE(fade[tick], tick < 48 ? 5 * (tick + 1) : 255);
        // The 3D view is made ready while the splash stands opaque, not during the fade, whose
        // steps keep their pace: making the view would hold one for the better part of a second.
        // The first step may wait for the splash's own first paint.
        QVERIFY(!preparedDuringFade);
        for (int tick = 2; tick < 49; ++tick)
            QVERIFY2(tickTimes[tick] - tickTimes[tick - 1] < 250,
                     qPrintable(QStringLiteral("tick %1 after %2 ms")
                                    .arg(tick)
                                    .arg(tickTimes[tick] - tickTimes[tick - 1])));
        QTRY_VERIFY_WITH_TIMEOUT(window->Plot3D1->isPrepared(), 20000);
        // A precise timer never fires early: the splash stayed its seven seconds at least.
        QVERIFY2(splashHidden - splashShown >= 7000 - 1,
                 qPrintable(QString::number(splashHidden - splashShown)));
        verifySplashOverAndTimersOff();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // What the user saw of the main window when the splash came up was the painted window.
        QTest::qWait(100);
        const QImage banner = grabBannerAboveSplash();
        QVERIFY(distinctColours(banner) > 10); // lettering, not a bare background
        QCOMPARE(bannerWhenSplashShown, banner);
    }
};

ORVAN_UI_TEST_MAIN(AboutSplashTest)
#include "AboutSplashTest.moc"
