#pragma once
// Transmitter side of the N-QAM program: the bit sources, the grouping of
// bits into k-bit symbols, the sign-and-magnitude level rule and the mean
// energy of the integer constellation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RandomSource.h"

namespace constellation {

// I (Re) and Q (Im) in single precision.
struct ComplexSingle {
    float Re = 0;
    float Im = 0;
    friend bool operator==(const ComplexSingle&, const ComplexSingle&) = default;
};

// |z| without overflow: hi * sqrt((lo / hi)^2 + 1).
double ComplexAbs(ComplexSingle z);
// (z.Re / d, z.Im / d), each in double and stored in single.
ComplexSingle ComplexDivReal(ComplexSingle z, double d);

// 2^k points.
int pointCount(int k);
// Symbols actually mapped: floor(L / k).
int symbolCount(int L, int k);
// Elements of the per-symbol arrays: L / k rounded, halves to even.
int symbolSlots(int L, int k);

// L random bits, each floor(2u) of one draw.
std::vector<std::int16_t> randomBits(int L, lab::RandomSource& random);
// The bit stream as the text box shows it: " 0 1 1 ..." (a blank before each bit).
std::string streamText(const std::vector<std::int16_t>& bits);
// All k-bit numbers 0 .. 2^k - 1 in order, most significant bit first, as stream text.
std::string orderedStreamText(int k);
// The text without its leading and trailing blanks.
std::string_view trimBlanks(std::string_view text);
// The L bits read back from a stream text (bit m at character 2m - 1 of
// the text without its leading and trailing blanks).
std::vector<std::int16_t> bitsFromStream(std::string_view text, int L);

// The digits of bits [first, first + k) without blanks.
std::string symbolText(const std::vector<std::int16_t>& bits, std::size_t first, int k);
// Levels of a symbol from its digits: b1 the sign of I, b2 the sign of Q
// (0 positive), b3 b5 ... the I magnitude, b4 b6 ... the Q magnitude, level
// +-(2m + 1); k = 1 gives Q = 0.
ComplexSingle symbolLevels(std::string_view digits);

// Mean energy of the full integer constellation: 1, 2, 10, 42, 170, 682.
std::int32_t fullMeanEnergy(int k);
// Sum of |level|^2 (rounded to a 32-bit integer at every step), divided by
// 2^k and rounded, halves to even.
std::int32_t meanEnergyOf(const std::vector<ComplexSingle>& levels, int count, int k);

}  // namespace constellation
