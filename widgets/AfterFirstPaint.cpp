/*
 * An event filter on the window catches its first paint event and queues the action for a later
 * turn of the event loop. The window owns the watch, so destroying it beforehand cancels the
 * action.
 */
#include "widgets/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> action)
        : QObject(window), action(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint of the whole window and its flush to the screen finish first.
            QTimer::singleShot(0, this, [this] {
                // Deletion waits for the event loop, so the action can still run here, and the
                // watch goes even if it throws.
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

void afterFirstPaint(QWidget* window, std::function<void()> action) {
    new FirstPaintWatch(window, std::move(action));
}
