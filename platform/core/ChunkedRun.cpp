#include "platform/core/ChunkedRun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace lab {

namespace {

// Set while this thread runs a chunk: a call from inside one runs in turn.
thread_local bool insideChunk = false;

struct Job {
    const std::function<void(std::size_t)>* run = nullptr;
    std::size_t chunks = 0;
    std::atomic<std::size_t> next{0}, done{0};
    std::size_t helpers = 0;              // how many helpers may join it
    std::atomic<std::size_t> joined{0};
    std::vector<std::exception_ptr> failures;  // per chunk
};

class Helpers {
public:
    static Helpers& get()
    {
        static Helpers h;
        return h;
    }

    std::size_t count() const { return std::min(kDefaultHelpers, most_); }
    std::size_t most() const { return most_; }

    // False when another job holds the helpers.  At most `helpers` of them
    // join (they are started when first wanted).
    bool run(std::size_t chunks, std::size_t helpers, const std::function<void(std::size_t)>& f)
    {
        std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
        if (!busy.owns_lock()) return false;
        helpers = std::min(helpers, most_);
        while (threads_.size() < helpers) {
            try {
                threads_.emplace_back([this] { loop(); });
            } catch (const std::system_error&) {
                break;  // no thread to be had: the chunks run on those there are
            }
        }
        auto job = std::make_shared<Job>();
        job->run = &f;
        job->chunks = chunks;
        job->helpers = helpers;
        job->failures.resize(chunks);
        {
            std::lock_guard<std::mutex> l(m_);
            job_ = job;
            ++generation_;
        }
        wake_.notify_all();
        work(*job);
        {
            std::unique_lock<std::mutex> l(m_);
            finished_.wait(l, [&] { return job->done.load() == chunks; });
            job_.reset();
        }
        for (const std::exception_ptr& e : job->failures)
            if (e) std::rethrow_exception(e);
        return true;
    }

    ~Helpers()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    static constexpr std::size_t kDefaultHelpers = 4;
    static constexpr std::size_t kMostHelpers = 7;

    Helpers()
    {
        const unsigned hw = std::thread::hardware_concurrency();
        most_ = std::min<std::size_t>(kMostHelpers, hw > 1 ? hw - 1 : 0);
    }

    void work(Job& job)
    {
        insideChunk = true;
        struct Leave {
            ~Leave() { insideChunk = false; }
        } leave;
        for (;;) {
            const std::size_t k = job.next.fetch_add(1);
            if (k >= job.chunks) return;
            try {
                (*job.run)(k);
            } catch (...) {
                job.failures[k] = std::current_exception();
            }
            if (job.done.fetch_add(1) + 1 == job.chunks) {
                std::lock_guard<std::mutex> l(m_);
                finished_.notify_all();
            }
        }
    }

    void loop()
    {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), "lab-chunks");  // as profilers show it
#endif
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            const std::shared_ptr<Job> job = job_;
            l.unlock();
            if (job && job->joined.fetch_add(1) < job->helpers) work(*job);
            l.lock();
        }
    }

    std::size_t most_ = 0;
    std::mutex busy_, m_;
    std::condition_variable wake_, finished_;
    std::shared_ptr<Job> job_;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

std::size_t chunkedRunHelpers() { return Helpers::get().count(); }

void runChunked(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& body,
                std::size_t threads)
{
    if (count == 0) return;
    chunk = std::max<std::size_t>(chunk, 1);
    const std::size_t chunks = (count + chunk - 1) / chunk;
    const std::function<void(std::size_t)> part = [&](std::size_t k) {
        body(k * chunk, std::min(count, (k + 1) * chunk));
    };
    Helpers& h = Helpers::get();
    const std::size_t helpers = threads == 0 ? h.count() : std::min(threads - 1, h.most());
    if (chunks > 1 && !insideChunk && helpers > 0 && h.run(chunks, helpers, part)) return;
    // One chunk, no helpers, or the helpers busy: in order on this thread,
    // every chunk run, the lowest failure rethrown.
    std::exception_ptr first;
    for (std::size_t k = 0; k < chunks; ++k) {
        try {
            part(k);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void runParts(std::size_t parts, const std::function<void(std::size_t)>& part, std::size_t threads)
{
    runChunked(
        parts, 1,
        [&](std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k) part(k);
        },
        threads);
}

}  // namespace lab
