#include "trainers/spurfinder/model/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace spurfinder {

WorkerPool::WorkerPool(unsigned helpers)
{
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            helpers_.emplace_back([this] { loop(); });
        } catch (const std::system_error&) {
            break;  // no thread to be had: the parts run on those there are
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
    return pool;
}

void WorkerPool::work(const std::function<void(std::size_t)>& part, std::size_t parts, std::uint64_t generation)
{
    for (;;) {
        std::size_t i;
        {
            std::lock_guard lock(mutex_);
            // A helper that woke late takes nothing of a later job.
            if (generation_ != generation || next_ >= parts) return;
            i = next_++;
        }
        part(i);
    }
}

void WorkerPool::loop()
{
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(std::size_t)>* job;
        std::size_t parts;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            job = job_;
            parts = parts_;
            ++busy_;
        }
        work(*job, parts, seen);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}

void WorkerPool::run(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    if (parts == 0) return;
    if (helpers_.empty() || parts == 1) {
        for (std::size_t i = 0; i < parts; ++i) part(i);
        return;
    }
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        job_ = &part;
        parts_ = parts;
        next_ = 0;
        generation = ++generation_;
    }
    wake_.notify_all();
    work(part, parts, generation);
    // Every part is taken; those still running belong to busy helpers.
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return busy_ == 0; });
}

}  // namespace spurfinder
