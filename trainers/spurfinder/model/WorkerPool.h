#pragma once
// The threads the nomogram's lines are shared out to: run(parts, part) runs
// part(0) … part(parts - 1) on the calling thread and up to threads() - 1
// of the programs' kept helper threads (lab::runParts), and returns when
// all are done.
#include <cstddef>
#include <functional>

namespace spurfinder {

class WorkerPool {
public:
    explicit WorkerPool(unsigned helpers);

    // The calling thread and the helpers together.
    std::size_t threads() const { return threads_; }
    void run(std::size_t parts, const std::function<void(std::size_t)>& part) const;
    // The same, and `alongside` once on the calling thread while the helpers
    // run parts (it is done before the call returns).
    void run(std::size_t parts, const std::function<void(std::size_t)>& part,
             const std::function<void()>& alongside) const;

    // The program's pool: up to 8 threads, fewer on a smaller machine.
    static WorkerPool& shared();

private:
    std::size_t threads_;
};

}  // namespace spurfinder
