#pragma once

// Timing the window from outside: how long from an action until the event loop has delivered
// what shows its result (a paint, a rendered frame), both as wall-clock time and as the CPU time
// of the whole process (its rendering threads included), which a machine shared with other work
// disturbs far less.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Whether a widget or window has received an event of a type since the last reset.
class EventWatch : public QObject {
public:
    EventWatch(QObject* target, QEvent::Type type) : type(type) {
        target->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type)
            seen = true;
        return false;
    }

private:
    QEvent::Type type;
};

// Whether any object of the application has received an event that `matches` since it was made:
// for what exists only once the action has made it.
class ApplicationEventWatch : public QObject {
public:
    explicit ApplicationEventWatch(std::function<bool(QObject*, QEvent*)> matches)
        : matches(std::move(matches)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && matches(watched, event))
            seen = true;
        return false;
    }

private:
    std::function<bool(QObject*, QEvent*)> matches;
};

// From the action until `done` holds, the event loop running meanwhile. The call of
// processEvents that delivers the awaited event returns after its handler, so the painting or
// rendering it starts is included.
inline Timing timeUntil(const std::function<void()>& action, const std::function<bool()>& done) {
    QElapsedTimer timer;
    const double cpuStart = processCpuMs();
    timer.start();
    action();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return {timer.nsecsElapsed() / 1e6, processCpuMs() - cpuStart};
}

inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qWait(5);
    }
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void report(const char* what, const std::vector<Timing>& runs, double targetMs) {
    std::vector<double> wall, cpu;
    for (const Timing& run : runs) {
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    std::printf("%-58s median %7.2f ms (min %7.2f, max %7.2f, %zu runs; cpu %7.2f ms); "
                "target %s %.0f ms\n",
                what, median(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), runs.size(), median(cpu),
                targetMs < 10 ? "<" : "<=", targetMs);
}
