#include "extras/TZantor.h"

#include "widgets/HandlerGuard.h"
#include "widgets/SvgPicture.h"

#include <QShowEvent>
#include <QTimer>

TZantor* Zantor = nullptr;

namespace {

constexpr QSize kSplashClientSize(593, 448);
constexpr QSize kDialogOuterSize(607, 506);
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

TZantor::TZantor(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Zantor"));
    setWindowTitle(QStringLiteral("         About"));
    move(223, 133);
    setFixedSize(kSplashClientSize);
    setAlphaBlendValue(0);

    Image1 = new SvgPicture(QStringLiteral(":/assets/splash.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(-6, 0, 600, 450);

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
        fitFramedOuterSize();
        return;
    }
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
    // reaches the window as a move.
    if (!isFrameless() && isVisible())
        fitFramedOuterSize();
}

// The outer size is fixed; the client area is what the frame leaves. Without a window manager
// (Xvfb) there is no frame, and the client area is the whole outer size.
void TZantor::fitFramedOuterSize() {
    const QSize frame = frameGeometry().size() - size();
    const QSize client = kDialogOuterSize - frame;
    if (client != size())
        setFixedSize(client);
}

void TZantor::setAlphaBlendValue(int value) {
    alpha = value;
    setWindowOpacity(value / 255.0);
}
