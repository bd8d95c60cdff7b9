#include "platform/core/ChunkedRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every point of every part computed once, to the bits of a plain loop,
// for splits finer and coarser than the points, and run after run.
TEST(ChunkedRunParts, EachPointOnceAndAsInOneLoop)
{
    for (std::size_t n : {0u, 1u, 7u, 53000u})
        for (std::size_t parts : {1u, 3u, 8u, 64u})
            for (int round = 0; round < 3; ++round) {
                std::vector<double> plain(n), split(n, -1);
                std::vector<std::atomic<int>> visits(n);
                for (std::size_t i = 0; i < n; ++i)
                    plain[i] = std::cos(6.28318 * 1000.0 * double(float(i) * 3.7e-10f) + round);
                lab::runParts(parts, [&](std::size_t k) {
                    const auto r = lab::partRange(n, parts, k);
                    for (std::size_t i = r.begin; i < r.end; ++i) {
                        split[i] = std::cos(6.28318 * 1000.0 * double(float(i) * 3.7e-10f) + round);
                        ++visits[i];
                    }
                });
                for (std::size_t i = 0; i < n; ++i) {
                    ASSERT_EQ(visits[i].load(), 1) << n << " " << parts << " " << i;
                    ASSERT_EQ(std::memcmp(&plain[i], &split[i], sizeof(double)), 0) << n << " " << parts << " " << i;
                }
            }
}

// The exception of the lowest failing part comes out, after every part has
// ended; the kept threads serve the next run as before.
TEST(ChunkedRunParts, LowestPartsExceptionAfterAllHaveEnded)
{
    std::atomic<int> ended{0};
    try {
        lab::runParts(8, [&](std::size_t k) {
            if (k == 5 || k == 2 || k == 7) {
                ++ended;
                throw std::runtime_error("part " + std::to_string(k));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++ended;
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "part 2");
    }
    EXPECT_EQ(ended.load(), 8);
    std::atomic<int> again{0};
    lab::runParts(8, [&](std::size_t) { ++again; });
    EXPECT_EQ(again.load(), 8);
}

// A run from inside a part, and runs from several threads at once, all end
// with every part done once.
TEST(ChunkedRunParts, NestedAndConcurrentRuns)
{
    std::atomic<int> inner{0};
    lab::runParts(4, [&](std::size_t) { lab::runParts(5, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 20);
    std::atomic<int> total{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int r = 0; r < 50; ++r)
                lab::runParts(6, [&](std::size_t) { ++total; });
        });
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(total.load(), 4 * 50 * 6);
}

}  // namespace
