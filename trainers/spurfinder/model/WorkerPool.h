#pragma once
// Threads kept for the nomogram's lines: run(parts, part) runs part(0) …
// part(parts - 1) on the calling thread and the pool's helpers and returns
// when all are done (starting a thread per press would cost more than a
// tenth of a millisecond).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace spurfinder {

class WorkerPool {
public:
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The calling thread and the helpers together.
    std::size_t threads() const { return helpers_.size() + 1; }
    void run(std::size_t parts, const std::function<void(std::size_t)>& part);

    // The program's pool: up to 8 threads, fewer on a smaller machine.
    static WorkerPool& shared();

private:
    void loop();
    void work(const std::function<void(std::size_t)>& part, std::size_t parts, std::uint64_t generation);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t parts_ = 0;
    std::size_t next_ = 0;  // the next part to take (under mutex_)
    std::size_t busy_ = 0;  // helpers inside a job
    std::uint64_t generation_ = 0;
    bool stop_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace spurfinder
