#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

class QProgressDialog;
class QWidget;

// A long computation run off the GUI thread, so that the window goes on painting and taking
// input: a progress bar (window-modal over `parent`) appears once it has run 300 ms, and its
// Cancel button or Escape asks the computation to stop. The computation runs on a thread of its
// own; what it gives back is taken on the GUI thread once it has returned.
class BackgroundTask : public QObject {
    Q_OBJECT

public:
    // Reports the fraction done, 0 to 1, from any thread.
    using Progress = std::function<void(double fraction)>;
    using Work = std::function<void(const std::atomic<bool>& cancel, const Progress& progress)>;
    // Called on the GUI thread after the work has returned: `cancelled` when the user stopped it.
    // A fault the work threw is shown as any handler's is, and `done` is not called.
    using Done = std::function<void(bool cancelled)>;

    // `owner` owns the task; the progress bar stands over `dialogParent`.
    BackgroundTask(QWidget* dialogParent, QString label, QObject* owner);
    // Asks the work to stop and waits for it: nothing it gives reaches the window after.
    ~BackgroundTask() override;

    // Starts the work; false, and nothing started, while one runs.
    bool start(Work work, Done done);
    bool running() const { return worker.joinable(); }
    void cancel() { cancelRequested = true; }

private:
    void finish();

    QWidget* dialogParent;
    const QString label;
    QPointer<QProgressDialog> progressBar;
    std::thread worker;
    std::atomic<bool> cancelRequested{false};
    std::atomic<int> permille{0};
    std::exception_ptr fault;
    Done whenDone;
};
