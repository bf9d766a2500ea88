#include "extras/AboutShowing.h"

#include "extras/TZantor.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// Runs an action once, right after the watched window has painted itself for the first time
// and that paint has reached the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> action)
        : QObject(window), action(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint of the whole window and its flush to the screen finish first.
            QTimer::singleShot(0, this, [this] {
                deleteLater();
                action();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

} // namespace

void showSplashAfterFirstPaint(QWidget* mainWindow, TZantor* about) {
    if (!about)
        return;
    new AfterFirstPaint(mainWindow, [splash = QPointer<TZantor>(about)] {
        if (splash)
            splash->exec();
    });
}

void showAbout(TZantor* about) {
    if (!about)
        return;
    if (about->isVisible()) {
        about->raise();
        about->activateWindow();
        return;
    }
    about->show();
}
