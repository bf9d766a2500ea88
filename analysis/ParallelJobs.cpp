/*
 * Job indices are dealt out through one shared counter to helper threads and to the calling
 * thread, which works beside them as worker 0. The helpers are limited by the usable processors
 * and by the number of jobs. A failed job or the cancel flag ends the dealing, and the first
 * exception is kept until the helpers are joined, then rethrown to the caller.
 */
#include "analysis/ParallelJobs.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

void runParallelJobs(std::size_t count, unsigned threads,
                     const std::function<void(std::size_t index, unsigned worker)>& job,
                     const std::function<void()>& between, const std::atomic<bool>* cancel) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&](unsigned worker) {
        for (;;) {
            // Checked before an index is taken: a job already running is left to finish.
            if (failed.load(std::memory_order_relaxed) ||
                (cancel && cancel->load(std::memory_order_relaxed)))
                return;
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count)
                return;
            try {
                job(index, worker);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
                return;
            }
            if (worker == 0 && between)
                between();
        }
    };
    // The calling thread is one of the workers, hence the 1 taken off: 8 threads for 3 jobs start
    // 2 helpers. A count of 0 is raised to 1 so that the subtraction gives 0 and does not wrap.
    const unsigned helpers = static_cast<unsigned>(
        std::min<std::size_t>(threadsFor(threads), std::max<std::size_t>(count, 1)) - 1);
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t)
        pool.emplace_back(work, t + 1);
    work(0);
    // Joins every helper, so that failure can be read below without its lock.
    pool.clear();
    if (failure)
        std::rethrow_exception(failure);
}

unsigned usableProcessors() {
#if defined(__linux__)
    // The processors of the calling thread's affinity mask: a container's cpuset or taskset's
    // list, where hardware_concurrency counts every processor of the machine. A mask of more than
    // CPU_SETSIZE (1024) processors is not read and falls back to the machine's count.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
    // hardware_concurrency may return 0 where the count is not known, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned threadsFor(unsigned threads) {
    const unsigned usable = usableProcessors();
    return threads == 0 ? usable : std::min(threads, usable);
}
