/*
 * Checks the random sources behind the common RandomSource interface. The system and the seeded
 * generator go through the same statistics, with and without a reseed before each draw, since
 * reseeding must not spoil the distribution. Further tests cover distinct draws after reseeding,
 * repeatable seeded sequences and the scripted source, which hands out a given list and throws at
 * its end.
 */
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Mean, lag-1 correlation and a 10-bin chi-square of n draws.
struct Stats {
    double mean = 0, lag1 = 0, chi2 = 0;
};

Stats measure(lab::RandomSource& r, int n, bool reseedEach)
{
    std::vector<double> x;
    int bins[10] = {};
    for (int i = 0; i < n; ++i) {
        if (reseedEach)
            r.reseed();
        const double v = r.next();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        x.push_back(v);
        // The expectations above do not stop the run, so the cap at 9 keeps a draw of exactly 1.0
        // inside the array.
        ++bins[std::min(9, static_cast<int>(v * 10))];
    }
    Stats s;
    for (double v : x)
        s.mean += v / n;
    double num = 0, den = 0;
    for (int i = 0; i < n; ++i) {
        den += (x[i] - s.mean) * (x[i] - s.mean);
        if (i + 1 < n)
            num += (x[i] - s.mean) * (x[i + 1] - s.mean);
    }
    s.lag1 = num / den;
    // Each bin expects n / 10 draws: with 20000 draws that is 2000, and a bin holding 2100 adds
    // 100 * 100 / 2000 = 5.
    for (int b : bins)
        s.chi2 += (b - n / 10.0) * (b - n / 10.0) / (n / 10.0);
    return s;
}

TEST(RandomSource, GeneratorsAreUniformAndUncorrelatedEvenWhenReseededBeforeEachDraw)
{
    lab::SystemRandom system;
    lab::SeededRandom seeded(12345);
    for (lab::RandomSource* r : {static_cast<lab::RandomSource*>(&system),
                                 static_cast<lab::RandomSource*>(&seeded)}) {
        for (bool reseed : {false, true}) {
            const Stats s = measure(*r, 20000, reseed);
            // The mean of 20000 uniform draws has a standard error of about 0.002, so 0.01 is some
            // five of them.
            EXPECT_NEAR(s.mean, 0.5, 0.01);
            EXPECT_LT(std::fabs(s.lag1), 0.03);
            EXPECT_LT(s.chi2, 30.0);  // 9 degrees of freedom: far beyond p = 0.001
        }
    }
}

TEST(RandomSource, ConsecutiveReseededDrawsDiffer)
{
    lab::SystemRandom r;
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        r.reseed();
        seen.insert(r.next());
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(RandomSource, SameSeedSameSequence)
{
    lab::SeededRandom a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, ScriptedDrawsInOrderThenFailsLoudly)
{
    lab::ScriptedRandom r{0.0, 0.25, 0.999};
    // A reseed is counted but uses up no draw.
    r.reseed();
    EXPECT_EQ(r.next(), 0.0);
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.next(), 0.999);
    EXPECT_EQ(r.drawsTaken(), 3u);
    EXPECT_EQ(r.drawsLeft(), 0u);
    EXPECT_EQ(r.reseedCount(), 1u);
    EXPECT_THROW(r.next(), std::out_of_range);
    // The upper end is excluded, so 1.0 is refused already on construction.
    EXPECT_THROW(lab::ScriptedRandom({1.0}), std::invalid_argument);
    EXPECT_THROW(lab::ScriptedRandom({-0.1}), std::invalid_argument);
}

}  // namespace
