// The resonance search and the band-edge sweep on curves of known shape.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "shell/core/RecordLayout.h"
#include "trainers/frontend/model/InputCircuitSweeps.h"

namespace {

using Curve = std::function<float(float)>;

// A resonance of height k at fo kHz with half-width a kHz at the 0.707 level.
Curve lorentz(double fo, double a, double k)
{
    return [=](float f) {
        const double x = (f - fo) / a;
        return static_cast<float>(k / std::sqrt(1 + x * x));
    };
}

Curve sum(Curve a, Curve b)
{
    return [=](float f) { return a(f) + b(f); };
}

struct MaximaCase {
    const char* name;
    Curve curve;
    float f1, f2;  // kHz, 0 = no such maximum
};

class Maxima : public ::testing::TestWithParam<MaximaCase> {};

TEST_P(Maxima, FirstAndLastRisingRunTops)
{
    const MaximaCase& c = GetParam();
    std::array<float, 3> gain{0, 0.5f, 0.5f}, freq{0, 123, 456};  // left by an earlier search
    frontend::SearchMaxima(c.curve, gain, freq);
    EXPECT_EQ(freq[1], c.f1);
    EXPECT_EQ(freq[2], c.f2);
    EXPECT_EQ(gain[1], c.f1 == 0 ? 0.0f : c.curve(c.f1));
    EXPECT_EQ(gain[2], c.f2 == 0 ? 0.0f : c.curve(c.f2));
}

INSTANTIATE_TEST_SUITE_P(
    Curves, Maxima,
    ::testing::Values(
        MaximaCase{"single_peak", lorentz(1500, 30, 0.9), 1500, 0},
        MaximaCase{"peak_between_grid_points", lorentz(700.25, 20, 0.9), 700, 0},
        MaximaCase{"rises_over_the_whole_range", [](float f) { return f * 1e-4f; }, 10000, 0},
        MaximaCase{"falls_from_the_start", [](float f) { return 1.0f / f; }, 100, 0},
        MaximaCase{"two_peaks", sum(lorentz(300, 10, 0.2), lorentz(2000, 40, 0.8)), 300, 2000},
        MaximaCase{"three_peaks_keep_the_last", sum(sum(lorentz(300, 10, 0.2), lorentz(2000, 40, 0.8)), lorentz(6000, 50, 0.3)), 300, 6000},
        MaximaCase{"falls_then_rises_to_the_end", [](float f) { return float(std::abs(f - 3000.0f) + 1); }, 100, 10000},
        MaximaCase{"flat_top_keeps_the_lower_point",
                   [](float f) { return f < 500 ? f / 1000 : (f <= 500.5f ? 0.5f : 1000.0f / (f + 1500)); }, 500, 0},
        MaximaCase{"zero_curve", [](float) { return 0.0f; }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Band edges of a Lorentz curve from its closed form: |f − fo| = a·sqrt(1/L² − 1).
TEST(BandEdges, LorentzCurveEdgesAtEveryLevel)
{
    const double fo = 1000, a = 21;  // no edge on a whole kHz
    const Curve k = lorentz(fo, a, 0.8);
    lab::VbArray<float, 7> Fmin, Fmax;
    frontend::SweepBandEdges(k, float(fo), k(float(fo)), Fmin, Fmax);
    EXPECT_EQ(Fmin[1], 1000);
    EXPECT_EQ(Fmax[1], 1000);
    for (int i = 2; i <= 7; ++i) {
        const double L = frontend::kCurveLevels[i];
        const double half = a * std::sqrt(1 / (L * L) - 1);
        // last whole kHz at or below fo still at or below the level (outer side)
        EXPECT_EQ(Fmin[i], float(std::floor(fo - half))) << "level " << L;
        // last whole kHz above fo still at or above the level (inner side)
        EXPECT_EQ(Fmax[i], float(std::floor(fo + half))) << "level " << L;
    }
}

TEST(BandEdges, IndexOneIsTheLastPointBelowAnOffGridMaximum)
{
    const Curve k = lorentz(700.5, 15, 0.6);
    lab::VbArray<float, 7> Fmin, Fmax;
    frontend::SweepBandEdges(k, 700.5f, k(700.5f), Fmin, Fmax);
    EXPECT_EQ(Fmin[1], 700);
    EXPECT_EQ(Fmax[1], 700);
}

TEST(BandEdges, LevelsNeverReachedKeepTheirValues)
{
    // A broad curve is above the low levels already at 100 kHz; a very narrow
    // one has fallen below every level at the first whole kHz above fo.
    const Curve broad = lorentz(400, 2000, 1.0);
    lab::VbArray<float, 7> Fmin, Fmax;
    for (int i = 1; i <= 7; ++i)
        Fmin[i] = Fmax[i] = -1;
    frontend::SweepBandEdges(broad, 400, broad(400), Fmin, Fmax);
    EXPECT_EQ(Fmin[7], -1);  // 0.1 is below the curve everywhere from 100 kHz
    EXPECT_EQ(Fmin[5], -1);  // so is 0.5
    EXPECT_GT(Fmax[7], 400);

    const Curve narrow = lorentz(2000, 0.05, 1.0);
    lab::VbArray<float, 7> Nmin, Nmax;
    for (int i = 1; i <= 7; ++i)
        Nmin[i] = Nmax[i] = -1;
    frontend::SweepBandEdges(narrow, 2000, narrow(2000), Nmin, Nmax);
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(Nmax[i], -1) << i;  // fallen below every level at 2001 kHz
    EXPECT_EQ(Nmin[1], 2000);
    EXPECT_EQ(Nmin[7], 1999);
}

}  // namespace
