#pragma once
// Source of the old runtime's Rnd: uniform draws in [0, 1).  Models take a
// RandomSource& so that programs draw from the clock-seeded generator and
// tests from a fixed seed or an exact script.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace lab {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next draw, 0 <= x < 1.
    virtual double next() = 0;
    // Where the old code called Randomize before a draw.  Implementations
    // keep one generator stream (re-seeding a generator from a coarse clock
    // before every draw would make neighbouring draws equal or correlated),
    // so this never changes the quality of the draws.
    virtual void reseed() {}
};

// The program's generator: a 64-bit Mersenne twister seeded once from
// std::random_device.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    double next() override;

private:
    std::mt19937_64 gen_;
};

// A fixed-seed generator for tests and benchmarks: the same seed gives the
// same sequence.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    double next() override;

private:
    std::mt19937_64 gen_;
};

// Hands out the given values in order, for tests that need exact draws.
// Every value must lie in [0, 1) (std::invalid_argument otherwise); a draw
// past the end throws std::out_of_range, so a model that draws more often
// than the test expects fails loudly.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> values);
    explicit ScriptedRandom(std::vector<double> values);
    double next() override;
    void reseed() override { ++reseeds_; }

    std::size_t drawsTaken() const { return pos_; }
    std::size_t drawsLeft() const { return values_.size() - pos_; }
    std::size_t reseedCount() const { return reseeds_; }

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
    std::size_t reseeds_ = 0;
};

}  // namespace lab
