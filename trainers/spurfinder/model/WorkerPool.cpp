/*
 * Passes numbered parts of work to lab::runParts under a fixed thread limit, optionally with one
 * extra job on the calling thread.
 */
#include "trainers/spurfinder/model/WorkerPool.h"

#include <algorithm>
#include <thread>

#include "platform/core/ChunkedRun.h"

namespace spurfinder {

// The kept helper threads are at most seven.
WorkerPool::WorkerPool(unsigned helpers) : threads_(std::min(helpers, 7u) + 1) {}

// hardware_concurrency may report 0; the clamp makes that one thread and no helpers.
WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
    return pool;
}

void WorkerPool::run(std::size_t parts, const std::function<void(std::size_t)>& part) const
{
    lab::runParts(parts, part, threads_);
}

void WorkerPool::run(std::size_t parts, const std::function<void(std::size_t)>& part,
                     const std::function<void()>& alongside) const
{
    if (!alongside) return run(parts, part);
    // The calling thread does its own work before its first part.
    const std::thread::id caller = std::this_thread::get_id();
    // Needs no lock: the id test comes first, so helpers never touch it.
    bool done = false;
    lab::runParts(
        parts,
        [&](std::size_t k) {
            if (std::this_thread::get_id() == caller && !done) {
                done = true;
                alongside();
            }
            part(k);
        },
        threads_);
    // Covers the case where the calling thread got no part, as with parts = 0.
    if (!done) alongside();
}

}  // namespace spurfinder
