#include "extras/TZantor.h"

#include "extras/AboutGeometry.h"
#include "widgets/HandlerGuard.h"
#include "widgets/SvgPicture.h"
#include "widgets/WindowPlace.h"

#include <QScreen>
#include <QShowEvent>
#include <QTimer>

TZantor* Zantor = nullptr;

namespace {

constexpr int kOpaque = 255;

// After the first close: a frame that cannot be resized, a caption bar and a close box.
constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

void enable(QTimer* timer) {
    if (!timer->isActive())
        timer->start();
}

} // namespace

TZantor::TZantor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), place(kAboutPlace) {
    setObjectName(QStringLiteral("Zantor"));
    setWindowTitle(QStringLiteral("         About"));
    move(kAboutPlace);
    setFixedSize(kSplashClientSize);
    setAlphaBlendValue(0);

    Image1 = new SvgPicture(QStringLiteral(":/assets/splash.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kPicturePlace);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may end the splash 350 ms early
    Timer1->setInterval(7000);
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(50);
    // Running from creation, but the fade starts with the splash: the main window is painted
    // before the splash comes up, and ticks in that time must not fade a window nobody sees.
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (isVisible())
            runHandler([this] { Timer2Timer(); });
    });
    Timer2->start();
}

TZantor::~TZantor() {
    if (Zantor == this)
        Zantor = nullptr;
}

bool TZantor::isFrameless() const {
    return windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TZantor::FormShow() {
    if (!isFrameless()) {
        fitFramedDialog();
        return;
    }
    // Wholly on a screen too small for its place, too.
    setGeometry(clientInside(geometry(), {}, screen()->availableGeometry()));
    enable(Timer1);
    enable(Timer2);
}

void TZantor::Timer2Timer() {
    const int value = alphaBlendValue();
    setAlphaBlendValue(value >= 240 ? kOpaque : value + 5);
    if (value < kOpaque && alphaBlendValue() == kOpaque)
        emit fadeEnded();
}

void TZantor::Timer1Timer() {
    Timer1->stop();
    Timer2->stop();
    close();
}

void TZantor::FormClose() {
    // However the splash was closed, it is over: a timer left running would fade or close the
    // dialog the user opens next, so both stop and the fade ends opaque.
    Timer1->stop();
    Timer2->stop();
    setAlphaBlendValue(kOpaque);
    // Changing the flags hides the window: done() has hidden it already, so the close and the
    // end of a modal showing run undisturbed.
    if (isFrameless())
        setWindowFlags(kDialogFrame);
}

void TZantor::done(int result) {
    // The next showing opens where this one was left, as a window keeps its place when hidden.
    if (isVisible())
        place = frameGeometry().topLeft();
    QDialog::done(result);
    runHandler([this] { FormClose(); });
}

void TZantor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring it, not a showing.
    if (!event->spontaneous())
        runHandler([this] { FormShow(); });
}

void TZantor::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // A window manager tells the size of its frame only once it has framed the window, which
    // reaches the window as a move; a frame other than the one the dialog was fitted to fits it
    // again. A move of the user's keeps the frame, and the dialog stays where it was put.
    if (!isFrameless() && isVisible() && frameMarginsOf(*this) != fittedFrame)
        fitFramedDialog();
}

void TZantor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Image1->setGeometry(aboutPictureGeometry(size()));
}

// The outer size is fixed and the frame's top left corner stands at the window's place, all of
// it within the screen's available area; the client area is what the frame leaves. Before the
// window manager has framed the dialog, its frame is taken to be the main window's; without a
// window manager (Xvfb) there is none, and the client area is the whole outer size.
void TZantor::fitFramedDialog() {
    fittedFrame = frameMarginsOf(*this);
    const QRect client =
        clientOfFrameAt(place, kDialogOuterSize, fittedFrame, screen()->availableGeometry());
    if (client == geometry())
        return;
    setFixedSize(client.size());
    setGeometry(client);
}

void TZantor::setAlphaBlendValue(int value) {
    alpha = value;
    setWindowOpacity(value / 255.0);
}
