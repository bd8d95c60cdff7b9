// The random two-port: what each draw gives, one reseed per instance, and
// the ranges over many instances.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/RandomSource.h"
#include "trainers/hissbench/model/NoiseBench.h"

namespace hissbench {
namespace {

// One row: the four values the source hands out, in the order in which RandomizeCircuit uses them,
// and the quantities they must give.
struct Draws {
    double r[4];
    std::int16_t h21, a, rb, fc;  // Ik = a · 0.1 mA
};

TEST(RandomizeCircuit, EachDrawGivesItsQuantity)
{
    // The rows follow 50 + 150r for H21, 5 + 15r for the steps of Ik, 10 + 150r for Rb and 150 +
    // 9800r for the frequency, rounded with halves to even: at r = 0.5 they give 125, 12.5, 85 and
    // 5050.
    const Draws table[] = {
        {{0, 0, 0, 0}, 50, 5, 10, 150},
        {{0.5, 0.5, 0.5, 0.5}, 125, 12, 85, 5050},  // 12.5 rounds to the even 12
        {{0.25, 0.25, 0.25, 0.25}, 88, 9, 48, 2600},  // 87.5 → 88, 8.75 → 9, 47.5 → 48
        {{1.0 / 3, 1.0 / 3, 0.6, 4850.0 / 9800}, 100, 10, 100, 5000},
        {{0.9999999, 0.9999999, 0.9999999, 0.9999999}, 200, 20, 160, 9950},
    };
    for (const Draws& d : table) {
        SCOPED_TRACE(::testing::Message() << "draws " << d.r[0] << ", " << d.r[1] << ", " << d.r[2] << ", " << d.r[3]);
        lab::ScriptedRandom rnd{d.r[0], d.r[1], d.r[2], d.r[3]};
        NoiseBench b;
        b.RandomizeCircuit(rnd);
        EXPECT_EQ(b.H21, d.h21);
        EXPECT_FLOAT_EQ(b.Ik, d.a * 1e-4f);
        EXPECT_EQ(b.Rb, d.rb);
        EXPECT_EQ(b.MeasuringFrequency, d.fc);
        // Four draws and one reseed per instance are part of the contract; an additional or
        // reordered draw would shift the quantities that follow.
        EXPECT_EQ(rnd.drawsLeft(), 0u);
        EXPECT_EQ(rnd.reseedCount(), 1u);
    }
}

TEST(RandomizeCircuit, StaysWithinItsRangesAndReachesTheirEnds)
{
    // A fixed seed makes the run repeatable. The end values catch only half a rounding step: H21 =
    // 50 needs a draw below about 1/300, which 300000 instances meet roughly a thousand times.
    lab::SeededRandom rnd(20261231);
    NoiseBench b;
    int minH = 1000, maxH = 0, minA = 1000, maxA = 0, minRb = 1000, maxRb = 0, minF = 100000, maxF = 0;
    for (int i = 0; i < 300000; ++i) {
        b.RandomizeCircuit(rnd);
        // Recovers the step count from Ik. Single precision leaves it slightly off a whole number,
        // hence the tolerance before rounding.
        const double a = b.Ik * 1e4;
        ASSERT_NEAR(a, std::round(a), 1e-4) << "Ik " << b.Ik << " is not a step of 0.1 mA";
        const int ai = static_cast<int>(std::round(a));
        minH = std::min<int>(minH, b.H21), maxH = std::max<int>(maxH, b.H21);
        minA = std::min(minA, ai), maxA = std::max(maxA, ai);
        minRb = std::min<int>(minRb, b.Rb), maxRb = std::max<int>(maxRb, b.Rb);
        minF = std::min<int>(minF, b.MeasuringFrequency), maxF = std::max<int>(maxF, b.MeasuringFrequency);
    }
    EXPECT_EQ(minH, 50);
    EXPECT_EQ(maxH, 200);
    EXPECT_EQ(minA, 5);
    EXPECT_EQ(maxA, 20);
    EXPECT_EQ(minRb, 10);
    EXPECT_EQ(maxRb, 160);
    EXPECT_EQ(minF, 150);
    EXPECT_EQ(maxF, 9950);
}

TEST(RandomizeCircuit, EveryInstanceGivesFiniteParametersAtEverySetting)
{
    lab::SeededRandom rnd(7);
    NoiseBench b;
    b.ApplyStartSettings();
    for (int i = 0; i < 2000; ++i) {
        b.RandomizeCircuit(rnd);
        b.R1 = static_cast<float>(1 + i % 10000);
        // Every third instance has no R3 at all; the others have 8001 to 9999 Ω. R1 runs from 1 to
        // 2000 Ω.
        b.R3 = static_cast<float>(i % 3 == 0 ? 0 : 10000 - i);
        b.SwitchSA1 = static_cast<std::int16_t>(1 + i % 2);
        b.SwitchSA2 = static_cast<std::int16_t>(1 + i % 3);
        // SA1 and SA2 go through their six combinations in six instances, then SA3 changes, so
        // twelve instances cover all the switch settings.
        b.SwitchSA3 = static_cast<std::int16_t>(1 + (i / 6) % 2);
        const BenchReadings v = b.UpdateBench();
        ASSERT_TRUE(std::isfinite(v.VoltmeterReading) && v.VoltmeterReading > 0) << "instance " << i;
        for (int c = 1; c <= ResultColumns; ++c)
            ASSERT_TRUE(std::isfinite(b.ExpectedValue(c))) << "column " << c;
        // The minimum may be met but not undercut; the small factor allows for single-precision
        // rounding.
        ASSERT_GT(b.Ksh, b.KshMin * (1 - 1e-6f));
        ASSERT_GT(b.KshMin, 1.0f);
    }
}

}  // namespace
}  // namespace hissbench
