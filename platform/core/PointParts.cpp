/*
 * Shares numbered parts of a computation between the calling thread and a lazily started pool of
 * helpers. runPointParts offers the work to the pool and falls back to a plain loop when the pool
 * declines. Inside the pool, threads draw part numbers from one atomic counter, so a slow part
 * does not hold up the rest. The mutex guards the counts that tell when a run has ended, and only
 * then may the next run reset the shared state.
 */
#include "platform/core/PointParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lab {

namespace {

// Two mutexes with separate roles: running_ is held for a whole run and also covers startThreads
// and errors_.assign, while mutex_ is held briefly for the run's description and its counts.
class PartsPool {
public:
    ~PartsPool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex so that a helper between testing its condition and going to
            // sleep cannot miss the wake-up.
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    // Returns false before any part has run, so the caller can still run them all itself.
    bool tryRun(std::size_t parts, const std::function<void(std::size_t)>& part)
    {
        std::unique_lock<std::mutex> busy(running_, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        startThreads();
        if (threads_.empty())
            return false;
        errors_.assign(parts, nullptr);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            part_ = &part;
            parts_ = parts;
            next_.store(0);
            left_ = parts;
            ++generation_;
        }
        wake_.notify_all();
        work();
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Waiting for left_ alone is not enough: a helper may still be about to draw from
            // next_, and after a reset it would take a part of the next run.
            done_.wait(lock, [this] { return left_ == 0 && active_ == 0; });
            part_ = nullptr;
        }
        // The slots are in part order, so the first one filled belongs to the lowest failing part.
        for (const std::exception_ptr& e : errors_)
            if (e)
                std::rethrow_exception(e);
        return true;
    }

private:
    void startThreads()
    {
        if (started_)
            return;
        started_ = true;
        // hardware_concurrency may return 0 when the count is unknown; that is treated as one core
        // and gives no helpers. Eight cores give min(3, 7) = 3.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned helpers = std::min(3u, cores - 1);
        for (unsigned i = 0; i < helpers; ++i) {
            try {
                threads_.emplace_back([this] { loop(); });
            } catch (const std::system_error&) {
                break;  // no thread to be had: the parts run on those there are
            }
        }
    }

    // Takes parts until none is left.
    void work()
    {
        for (;;) {
            const std::size_t k = next_.fetch_add(1);
            if (k >= parts_)
                return;
            try {
                (*part_)(k);
            } catch (...) {
                // Each part writes only its own slot, so no lock is needed here.
                errors_[k] = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(mutex_);
            if (--left_ == 0)
                done_.notify_all();
        }
    }

    void loop()
    {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Comparing generations keeps a helper that found no more parts from rejoining the
                // same run while others are still finishing theirs.
                wake_.wait(lock, [&] { return stop_ || (generation_ != seen && part_ && left_ > 0); });
                if (stop_)
                    return;
                seen = generation_;
                ++active_;
            }
            work();
            std::lock_guard<std::mutex> lock(mutex_);
            if (--active_ == 0 && left_ == 0)
                done_.notify_all();
        }
    }

    std::mutex running_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    bool started_ = false;
    bool stop_ = false;
    std::uint64_t generation_ = 0;
    const std::function<void(std::size_t)>* part_ = nullptr;
    std::size_t parts_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t left_ = 0;
    std::size_t active_ = 0;
    std::vector<std::exception_ptr> errors_;
};

PartsPool& pool()
{
    static PartsPool p;
    return p;
}

}  // namespace

void runPointParts(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    if (parts == 0)
        return;
    if (parts > 1 && pool().tryRun(parts, part))
        return;
    for (std::size_t k = 0; k < parts; ++k)
        part(k);
}

}  // namespace lab
