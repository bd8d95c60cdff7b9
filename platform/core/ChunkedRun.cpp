#include "platform/core/ChunkedRun.h"
#include "platform/core/VectorState.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::size_t helpers = 0;              // how many helpers may join it
    std::atomic<std::size_t> joined{0};
    std::vector<std::exception_ptr> failures;  // per chunk
};

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Spin until pred() or `for` has passed; true when pred() came.
template <class Pred>
bool spinFor(std::chrono::microseconds forTime, Pred pred)
{
    const auto until = std::chrono::steady_clock::now() + forTime;
    for (unsigned i = 1;; ++i) {
        if (pred()) return true;
        cpuRelax();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= until) return pred();
    }
}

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
        const std::uint32_t before = generation_.load(std::memory_order_acquire);
        while (threads_.size() < helpers) {
            try {
                threads_.emplace_back([this, before] { loop(before); });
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
        }
        // Helpers still spinning from the last job see the new generation at
        // once; only sleeping ones cost a wake.
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        work(*job);
        if (!spinFor(kWaitSpin, [&] { return job->done.load(std::memory_order_acquire) == chunks; }))
            for (std::size_t d; (d = job->done.load(std::memory_order_acquire)) != chunks;) job->done.wait(d);
        {
            std::lock_guard<std::mutex> l(m_);
            job_.reset();
        }
        for (const std::exception_ptr& e : job->failures)
            if (e) std::rethrow_exception(e);
        return true;
    }

    ~Helpers()
    {
        stop_.store(true);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    static constexpr std::size_t kDefaultHelpers = 4;
    static constexpr std::size_t kMostHelpers = 7;
    // A helper that has run a job keeps looking for the next one this long
    // before it sleeps: the runs one redraw makes follow one another closely,
    // and waking a sleeping thread takes tens of microseconds.
    static constexpr std::chrono::microseconds kIdleSpin{100};
    // The caller waits this long for the helpers' last chunks before it sleeps.
    static constexpr std::chrono::microseconds kWaitSpin{200};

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
            clearUpperHalves();  // a sweep's loop runs at full speed
            try {
                (*job.run)(k);
            } catch (...) {
                job.failures[k] = std::current_exception();
            }
            if (job.done.fetch_add(1, std::memory_order_acq_rel) + 1 == job.chunks) job.done.notify_all();
        }
    }

    // `seen`: the generation before the job the helper was started for.
    void loop(std::uint32_t seen)
    {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), "lab-chunks");  // as profilers show it
#endif
        for (;;) {
            const auto moved = [&] { return generation_.load(std::memory_order_acquire) != seen; };
            if (!spinFor(kIdleSpin, moved))
                while (!moved()) generation_.wait(seen, std::memory_order_acquire);
            seen = generation_.load(std::memory_order_acquire);
            if (stop_.load()) return;
            std::shared_ptr<Job> job;
            {
                std::lock_guard<std::mutex> l(m_);
                job = job_;
            }
            if (job && job->joined.fetch_add(1) < job->helpers) work(*job);
        }
    }

    std::size_t most_ = 0;
    std::mutex busy_, m_;
    std::shared_ptr<Job> job_;
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> stop_{false};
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
    clearUpperHalves();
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
