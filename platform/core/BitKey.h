#pragma once
// Keys of kept results made of their inputs' exact bits: a result is reused
// only for the very same inputs (0 and -0 differ, a NaN matches only itself).
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lab {

inline std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
inline std::uint64_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

inline std::vector<std::uint64_t> bitsOf(std::initializer_list<double> in)
{
    std::vector<std::uint64_t> key;
    key.reserve(in.size());
    for (double v : in) key.push_back(bitsOf(v));
    return key;
}

}  // namespace lab
