// The threads the parallel jobs run on: the processors the process may use, whatever a caller
// asks for, so that a container's or taskset's share of the machine is not oversubscribed.

#include "analysis/ParallelJobs.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Runs the test's thread, and the threads it starts, which inherit its affinity, on its first
// usable processor alone while it lives.
class OneProcessor {
public:
    OneProcessor() {
        sched_getaffinity(0, sizeof original, &original);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &original)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof original, &original); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t original;
};

TEST(ParallelJobs, TakeTheProcessorsOfTheAffinityNotOfTheMachine) {
    const OneProcessor pinned;
    EXPECT_EQ(usableProcessors(), 1u);
    EXPECT_EQ(threadsFor(0), 1u);
    EXPECT_EQ(threadsFor(1000000), 1u);
}

TEST(ParallelJobs, RunOnNoMoreThreadsThanUsableProcessors) {
    const OneProcessor pinned;
    std::atomic<unsigned> highestWorker{0};
    std::atomic<std::size_t> jobs{0};
    // Jobs long enough that every thread started takes one.
    runParallelJobs(
        50, 64,
        [&](std::size_t, unsigned worker) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            unsigned seen = highestWorker.load();
            while (worker > seen && !highestWorker.compare_exchange_weak(seen, worker)) {
            }
            ++jobs;
        },
        {}, nullptr);
    EXPECT_EQ(jobs.load(), 50u);
    EXPECT_EQ(highestWorker.load(), 0u);
}

TEST(ParallelJobs, GiveAskedThreadsUpToTheUsableProcessors) {
    const unsigned usable = usableProcessors();
    EXPECT_EQ(threadsFor(0), usable);
    EXPECT_EQ(threadsFor(1), 1u);
    EXPECT_EQ(threadsFor(usable + 7), usable);
}

} // namespace
