#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "trainers/constellation/model/QamMapping.h"

namespace {

using namespace constellation;

TEST(SymbolLevels, SignAndNaturalBinaryMagnitude) {
    struct Case {
        const char* bits;
        float I, Q;
    };
    const Case cases[] = {
        {"0", 1, 0},           {"1", -1, 0},          {"00", 1, 1},         {"01", 1, -1},
        {"10", -1, 1},         {"11", -1, -1},        {"0110", 3, -1},      {"0000", 1, 1},
        {"0001", 1, 3},        {"0010", 3, 1},        {"0100", 1, -1},      {"1000", -1, 1},
        {"1111", -3, -3},      {"001000", 5, 1},      {"000100", 1, 5},     {"000010", 3, 1},
        {"001010", 7, 1},      {"111111", -7, -7},    {"00101000", 13, 1}, {"00000010", 3, 1}, {"00000001", 1, 3},   {"0011111111", 31, 31},
        {"1100000010", -3, -1},
    };
    for (const auto& c : cases) {
        const ComplexSingle z = symbolLevels(c.bits);
        EXPECT_EQ(z.Re, c.I) << c.bits;
        EXPECT_EQ(z.Im, c.Q) << c.bits;
    }
}

TEST(SymbolLevels, OrderedSymbolsCoverTheSquareGridOnceWithItsMeanEnergy) {
    const std::pair<int, int> energies[] = {{1, 1}, {2, 2}, {4, 10}, {6, 42}, {8, 170}, {10, 682}};
    for (const auto& [k, energy] : energies) {
        const int M = pointCount(k);
        const auto bits = bitsFromStream(orderedStreamText(k), k * M);
        std::vector<ComplexSingle> levels;
        std::set<std::pair<float, float>> seen;
        for (int i = 0; i < M; ++i) {
            levels.push_back(symbolLevels(symbolText(bits, static_cast<std::size_t>(i) * k, k)));
            seen.insert({levels.back().Re, levels.back().Im});
        }
        // The set drops duplicates, so M entries mean that no two symbols share a point.
        EXPECT_EQ(static_cast<int>(seen.size()), M) << "k=" << k;
        // Largest level of the grid: 3 for 16 points, 7 for 64. One bit has no square grid and is
        // set apart.
        const float L = k == 1 ? 1.0f : static_cast<float>(std::sqrt(double(M)) - 1);
        for (const auto& [i, q] : seen) {
            EXPECT_LE(std::fabs(i), L);
            EXPECT_LE(std::fabs(q), L);
            EXPECT_EQ(std::fmod(std::fabs(i), 2.0f), 1.0f) << "odd levels";
        }
        EXPECT_EQ(meanEnergyOf(levels, M, k), energy) << "k=" << k;
        EXPECT_EQ(fullMeanEnergy(k), energy) << "k=" << k;
    }
}

// Symbols are L / k rounded down, slots are the same quotient rounded with halves going to the
// even number: 13.5 gives 14, but 12.5 gives 12. Three bits at k = 4 therefore make no symbol yet
// one slot.
TEST(SymbolCounts, TrailingBitsAreIgnoredAndSlotsRoundHalfToEven) {
    struct Case {
        int L, k, symbols, slots;
    };
    const Case cases[] = {
        {24, 1, 24, 24}, {24, 2, 12, 12}, {24, 4, 6, 6}, {24, 6, 4, 4}, {24, 8, 3, 3}, {24, 10, 2, 2},
        {27, 2, 13, 14}, {26, 4, 6, 6},   {25, 2, 12, 12}, {3, 4, 0, 1}, {2, 4, 0, 0}, {30, 4, 7, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(symbolCount(c.L, c.k), c.symbols) << c.L << "/" << c.k;
        EXPECT_EQ(symbolSlots(c.L, c.k), c.slots) << c.L << "/" << c.k;
    }
}

TEST(BitSources, OrderedStreamIsEveryNumberMostSignificantBitFirst) {
    EXPECT_EQ(orderedStreamText(1), " 0 1");
    EXPECT_EQ(orderedStreamText(2), " 0 0 0 1 1 0 1 1");
    const auto bits = bitsFromStream(orderedStreamText(4), 64);
    for (int v = 0; v < 16; ++v) {
        int value = 0;
        // Rebuilds the number from its leading bit: 0, 1, 1, 0 goes through 0, 1, 3 to 6.
        for (int j = 0; j < 4; ++j) value = 2 * value + bits[static_cast<std::size_t>(4 * v + j)];
        EXPECT_EQ(value, v);
    }
}

TEST(BitSources, RandomBitIsTheFloorOfTwiceTheDraw) {
    lab::ScriptedRandom random{0.0, 0.49999, 0.5, 0.99999, 0.25};
    const auto bits = randomBits(5, random);
    EXPECT_EQ(bits, (std::vector<std::int16_t>{0, 0, 1, 1, 0}));
    EXPECT_EQ(streamText(bits), " 0 0 1 1 0");
}

TEST(ComplexHelpers, ModulusAndDivision) {
    EXPECT_DOUBLE_EQ(ComplexAbs({3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(ComplexAbs({0, -2}), 2.0);
    EXPECT_DOUBLE_EQ(ComplexAbs({-5, 0}), 5.0);
    // The squares, and even the modulus of about 4.24e38, exceed the range of float, so the
    // calculation and its result must be in double.
    EXPECT_NEAR(ComplexAbs({3e38f, 3e38f}), 3e38 * std::sqrt(2.0), 1e32);
    const ComplexSingle z = ComplexDivReal({1, -3}, std::sqrt(10.0));
    EXPECT_FLOAT_EQ(z.Re, 0.31622777f);
    EXPECT_FLOAT_EQ(z.Im, -0.94868330f);
}

}  // namespace
