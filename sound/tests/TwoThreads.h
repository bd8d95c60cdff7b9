#pragma once
// Two threads started together on the library, for the thread-safety tests.

#include <atomic>
#include <thread>

namespace soundtest {

// Runs a(i) and b(i) for i < rounds on two threads started together.
template <class A, class B>
void together(int rounds, A a, B b) {
    std::atomic<int> ready{0};
    auto run = [&](auto f) {
        ++ready;
        while (ready.load() < 2) {
        }
        for (int i = 0; i < rounds; ++i) {
            f(i);
        }
    };
    std::thread first([&] { run(a); });
    std::thread second([&] { run(b); });
    first.join();
    second.join();
}

}  // namespace soundtest
