#include "app/TForm1.h"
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

void TForm1::FormShow() {
    if (!Zantor)
        return;
    // The splash comes up over the painted main window, never over an empty frame.
    new AfterFirstPaint(this, [splash = QPointer<TZantor>(Zantor)] {
        if (splash)
            splash->exec();
    });
}

void TForm1::Button5Click() {
    if (!Zantor)
        return;
    if (Zantor->isVisible()) {
        Zantor->raise();
        Zantor->activateWindow();
        return;
    }
    Zantor->show();
}
