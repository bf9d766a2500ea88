// Start-up: from the start of the process (exec, dynamic linking, Qt's start-up included) to the
// first paint of the main window, as the program itself starts (application object, skin, main
// window), without the splash. Runs the start-up several times in child processes and prints
// the median. Needs a display (scripts/bench runs it under Xvfb).

#include "app/OrvanApplication.h"
#include "app/TForm1.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Seconds since boot at which this process started.
double processStartSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    return std::stod(field) / sysconf(_SC_CLK_TCK);
}

double secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            const double ms = (secondsSinceBoot() - processStartSeconds()) * 1000;
            std::printf("%.1f\n", ms);
            std::fflush(stdout);
            // exit(), not quit(): quit() would ask to close the window first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
    bool seen = false;
};

int startOnce(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    TForm1 window;
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    application.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--once")
        return startOnce(argc, argv);
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        std::string command = std::string(argv[0]) + " --once";
        FILE* child = popen(command.c_str(), "r");
        double ms = 0;
        if (child && std::fscanf(child, "%lf", &ms) == 1)
            times.push_back(ms);
        if (child)
            pclose(child);
    }
    if (times.empty())
        return 1;
    std::sort(times.begin(), times.end());
    std::printf("Start-up to first paint of the main window: median %.0f ms (min %.0f, max %.0f, "
                "%zu runs)\n",
                times[times.size() / 2], times.front(), times.back(), times.size());
    return 0;
}
