/*
 * Runs one computation at a time on its own thread and hands the outcome back to the GUI thread.
 * start() resets the shared state, puts up the progress dialog and launches the worker, which
 * reports through the atomic `permille` and is given `cancelRequested` to watch. The worker's last
 * act is to queue finish(), which joins it, disposes of the dialog and then rethrows the fault or
 * calls `done`.
 */
#include "widgets/BackgroundTask.h"

#include "widgets/HandlerGuard.h"

#include <QProgressDialog>
#include <QTimer>

namespace {

constexpr int kShowProgressAfterMs = 300;
constexpr int kProgressSteps = 1000;
constexpr int kProgressRefreshMs = 50;

} // namespace

BackgroundTask::BackgroundTask(QWidget* dialogParent, QString label, QObject* owner)
    : QObject(owner), dialogParent(dialogParent), label(std::move(label)) {}

BackgroundTask::~BackgroundTask() {
    // Set before the join, which waits for the work to return: work that does not look at the flag
    // holds the destructor up for its full length.
    cancelRequested = true;
    if (worker.joinable())
        worker.join();
}

bool BackgroundTask::start(Work work, Done done) {
    // The thread stays joinable after the work has returned, until finish() joins it; assigning a
    // new thread over a joinable one would end the program.
    if (running())
        return false;
    cancelRequested = false;
    permille = 0;
    fault = nullptr;
    whenDone = std::move(done);
    progressBar = new QProgressDialog(label, tr("Cancel"), 0, kProgressSteps, dialogParent);
    progressBar->setObjectName(QStringLiteral("BackgroundProgress"));
    progressBar->setWindowModality(Qt::WindowModal);
    progressBar->setMinimumDuration(kShowProgressAfterMs);
    progressBar->setAutoClose(false);
    progressBar->setAutoReset(false);
    progressBar->setValue(0);
    // Cancel, Escape and closing the bar all stop the work.
    connect(progressBar, &QProgressDialog::canceled, this, [this] { cancel(); });
    connect(progressBar, &QDialog::rejected, this, [this] { cancel(); });
    // The bar takes the fraction from an atomic now and then, rather than a queued call per
    // report: a fast computation reports more often than the window paints.
    auto* refresh = new QTimer(progressBar);
    connect(refresh, &QTimer::timeout, progressBar, [this] {
        if (progressBar)
            progressBar->setValue(permille.load());
    });
    refresh->start(kProgressRefreshMs);
    worker = std::thread([this, work = std::move(work)] {
        try {
            // The fraction is cut to whole thousandths: 0.2567 is stored as 256.
            work(cancelRequested,
                 [this](double fraction) { permille = int(fraction * kProgressSteps); });
        } catch (...) {
            // An exception leaving a thread's function would end the program; it is kept here, and
            // the join in finish() puts this write before the read there.
            fault = std::current_exception();
        }
        // Queued to the thread this object lives in, since the worker cannot join itself.
        QMetaObject::invokeMethod(this, &BackgroundTask::finish, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundTask::finish() {
    worker.join();
    if (progressBar)
        progressBar->deleteLater();
    const bool cancelled = cancelRequested;
    // Taken out before the call, so that `done` may itself start() the next work, which sets
    // `whenDone` anew.
    const Done done = std::exchange(whenDone, nullptr);
    runHandler([&] {
        if (fault)
            std::rethrow_exception(std::exchange(fault, nullptr));
        if (done)
            done(cancelled);
    });
}
