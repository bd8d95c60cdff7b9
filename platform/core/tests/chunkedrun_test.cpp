// Chunked runs: every index once whatever the split, failures rethrown after
// every chunk ran, calls from inside a chunk and from several threads at once,
// and the helpers really taking chunks beside the caller.
#include "platform/core/ChunkedRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::vector<int> timesRun(std::size_t count, std::size_t chunk)
{
    std::vector<std::atomic<int>> hits(count);
    lab::runChunked(count, chunk, [&](std::size_t b, std::size_t e) {
        ASSERT_LT(b, e);
        ASSERT_LE(e, count);
        for (std::size_t i = b; i < e; ++i) ++hits[i];
    });
    std::vector<int> out;
    for (auto& h : hits) out.push_back(h.load());
    return out;
}

TEST(ChunkedRun, EveryIndexRunsExactlyOnce)
{
    const struct {
        std::size_t count, chunk;
    } cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 4}, {5001, 256}, {5001, 0}, {3, 100}, {100000, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " in chunks of " << c.chunk);
        EXPECT_EQ(timesRun(c.count, c.chunk), std::vector<int>(c.count, 1));
    }
}

TEST(ChunkedRun, TheLowestFailingChunkIsRethrownAfterAllRan)
{
    std::atomic<int> ran{0};
    try {
        lab::runChunked(100, 10, [&](std::size_t b, std::size_t) {
            ++ran;
            if (b == 70) throw std::runtime_error("seventh");
            if (b == 30) throw std::runtime_error("third");
        });
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "third");
    }
    EXPECT_EQ(ran.load(), 10);
    // The helpers are free again.
    EXPECT_EQ(timesRun(1000, 10), std::vector<int>(1000, 1));
}

TEST(ChunkedRun, CallsFromInsideAChunkAndFromOtherThreadsComplete)
{
    std::atomic<int> inner{0};
    lab::runChunked(8, 1, [&](std::size_t, std::size_t) {
        lab::runChunked(50, 5, [&](std::size_t b, std::size_t e) { inner += static_cast<int>(e - b); });
    });
    EXPECT_EQ(inner.load(), 400);

    std::vector<std::thread> callers;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 3; ++t)
        callers.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                if (timesRun(2000, 100) != std::vector<int>(2000, 1)) ++wrong;
        });
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ChunkedRun, HelpersRunChunksBesideTheCaller)
{
    if (lab::chunkedRunHelpers() == 0) GTEST_SKIP() << "a single-core machine has no helpers";
    // The first chunk waits until another chunk has run: only another thread
    // can run it meanwhile.
    std::atomic<bool> other{false}, seenByFirst{false};
    lab::runChunked(4, 1, [&](std::size_t b, std::size_t) {
        if (b != 0) {
            other = true;
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!other && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        seenByFirst = other.load();
    });
    EXPECT_TRUE(seenByFirst.load());
}

// A cap on the threads: one runs every chunk on the caller; a few never use
// more threads than asked, however many chunks there are.  Each chunk waits a
// little so that every thread allowed can join.
TEST(ChunkedRun, ThreadCapHolds)
{
    for (std::size_t cap : {1u, 2u, 3u}) {
        std::mutex m;
        std::set<std::thread::id> seen;
        lab::runChunked(
            24, 1,
            [&](std::size_t, std::size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::lock_guard<std::mutex> l(m);
                seen.insert(std::this_thread::get_id());
            },
            cap);
        EXPECT_LE(seen.size(), cap) << cap;
        if (cap == 1) {
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(*seen.begin(), std::this_thread::get_id());
        }
    }
}

}  // namespace
