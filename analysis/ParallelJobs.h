#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// Runs job(i, worker) for every i < count on `threads` threads (the calling thread one of them,
// worker 0; the others 1, 2, ...: what a job may keep per thread), each taking the next index
// from a shared counter, so that what a job computes must depend on its
// index alone for the results to be the same with any number of threads. The calling thread calls
// `between` after each of its jobs, and only it: the one thread a progress report comes from.
// Once `cancel` is set (null: never) no job starts. The first exception a job throws stops the
// others from starting any and is thrown again here once every thread has ended.
void runParallelJobs(std::size_t count, unsigned threads,
                     const std::function<void(std::size_t index, unsigned worker)>& job,
                     const std::function<void()>& between, const std::atomic<bool>* cancel);

// The processors this process may run on: those of its affinity (a container's or taskset's
// share of the machine), at least 1.
unsigned usableProcessors();

// The threads to run on for a request of `threads`: every usable processor for 0, and never more
// than they, so that a request of many threads neither oversubscribes the processors nor takes a
// record of a study per thread that no processor runs.
unsigned threadsFor(unsigned threads);
