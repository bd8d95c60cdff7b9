#pragma once
// Work over an index range in chunks, run on the calling thread and on a few
// helper threads kept alive between calls (started by the first call of more
// than one chunk), for sweeps whose points are independent: each chunk runs
// exactly once, on one thread, and the call returns when all have ended.  A
// chunk's failure is rethrown then (the lowest chunk's).  A call made while
// another runs (from another thread, or inside a chunk) runs all its chunks
// on its own thread.  Chunks are handed out one at a time, so a helper the
// machine holds back leaves the rest to the others.
#include <cstddef>
#include <functional>

namespace lab {

// body(begin, end) for [0, count) in chunks of `chunk` indices (the last may
// be shorter); chunk 0 counts as 1.  `threads`: the most threads to use, the
// caller's included (1: all on the caller); 0: the caller and the usual
// helpers (chunkedRunHelpers()).  Never more than the caller and seven.
void runChunked(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& body,
                std::size_t threads = 0);

// part(0) … part(parts − 1), each once: runChunked with chunks of one part.
void runParts(std::size_t parts, const std::function<void(std::size_t)>& part, std::size_t threads = 0);

// The range [begin, end) of part k when n points are split into `parts`.
struct PartRange {
    std::size_t begin, end;
};
inline PartRange partRange(std::size_t n, std::size_t parts, std::size_t k)
{
    return {n * k / parts, n * (k + 1) / parts};
}

// The usual helper threads besides the caller: at most 4, fewer on a smaller machine.
std::size_t chunkedRunHelpers();

}  // namespace lab
