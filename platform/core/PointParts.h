#pragma once
// Independent points of a trace computed on a few threads kept for it: each
// point is computed exactly as on one thread, so the results are the same
// bits.  The threads are started at the first run and kept (a thread started
// for every trace would cost more than the part it takes over).
#include <cstddef>
#include <functional>

namespace lab {

// part(0) … part(parts − 1), each once, on the calling thread and on up to
// three kept threads; returns when all have ended.  An exception a part
// throws is thrown again here once all have ended: that of the lowest part
// number, the one a loop over the parts in order would have met first.  A
// run started while another runs (from a part or another thread) runs its
// parts in order on its own thread.
void runPointParts(std::size_t parts, const std::function<void(std::size_t)>& part);

// The range [begin, end) of part k when n points are split into `parts`.
struct PartRange {
    std::size_t begin, end;
};
inline PartRange partRange(std::size_t n, std::size_t parts, std::size_t k)
{
    return {n * k / parts, n * (k + 1) / parts};
}

}  // namespace lab
