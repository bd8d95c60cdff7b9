/*
 * Supplies uniform draws in [0, 1), either by scaling the top 53 bits of a Mersenne twister's
 * output or by reading a prepared list in order. The two generator classes share that conversion
 * and differ only in how they are seeded.
 */
#include "platform/core/RandomSource.h"

#include <stdexcept>
#include <string>

namespace lab {

namespace {

// 53 random bits to a double in [0, 1).
double unit(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1.0p-53; }

std::uint64_t deviceSeed()
{
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

SystemRandom::SystemRandom() : gen_(deviceSeed()) {}
double SystemRandom::next() { return unit(gen_); }

SeededRandom::SeededRandom(std::uint64_t seed) : gen_(seed) {}
double SeededRandom::next() { return unit(gen_); }

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
    : ScriptedRandom(std::vector<double>(values))
{
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values))
{
    // Written as a negated range test so that a NaN is refused too.
    for (double v : values_)
        if (!(v >= 0.0 && v < 1.0))
            throw std::invalid_argument("scripted draw outside [0, 1): " + std::to_string(v));
}

double ScriptedRandom::next()
{
    // A refused draw leaves pos_ unchanged, so drawsTaken counts only values handed out.
    if (pos_ >= values_.size())
        throw std::out_of_range("scripted random source exhausted after " +
                                std::to_string(values_.size()) + " draws");
    return values_[pos_++];
}

}  // namespace lab
