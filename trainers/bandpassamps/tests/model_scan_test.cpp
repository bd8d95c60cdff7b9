// The resonance scan on 200 … 800 kHz: maxima against independent scans,
// its slots, and responses with more humps than slots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/Scans.h"
#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using bandpassamps::Ifamp;

Ifamp bench(int mode, std::vector<double> draws = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5})
{
    Ifamp m = bandpasstest::poweredOn(draws);
    for (int guard = 0; m.SwitchSA3 != mode && guard < 3; ++guard)
        m.ClickSwitch(3);
    return m;
}

// Local maxima of K on a grid of `step` kHz over 200 … 800 kHz.
std::vector<double> fineMaxima(const Ifamp& m, double step)
{
    std::vector<double> out;
    const int n = int(std::lround(600 / step));
    auto K = [&](int i) { return double(m.StageGain(float(200 + i * step))); };
    double a = K(0), b = K(1);
    for (int i = 1; i < n; ++i) {
        const double c = K(i + 1);
        if (b > a && b >= c)
            out.push_back(200 + i * step);
        a = b;
        b = c;
    }
    return out;
}

TEST(ModelScan, EveryMaximumIsTheTopOfItsHumpAndAgreesWithAFineScan)
{
    struct Setup {
        int mode, sa5, sa6;
        std::size_t maxima;
    };
    for (const Setup s : {Setup{1, 1, 2, 1}, Setup{1, 2, 2, 1}, Setup{2, 1, 1, 2}, Setup{2, 1, 2, 2}, Setup{3, 1, 2, 3}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << s.mode << " SA5 " << s.sa5 << " SA6 " << s.sa6);
        Ifamp m = bench(s.mode);
        if (s.mode == 1 && s.sa5 == 2)
            m.ClickSwitch(5);
        if (s.mode == 2 && s.sa6 == 1)
            m.ClickSwitch(6);
        m.FindResonances();
        const std::vector<double> fine = fineMaxima(m, 0.01);
        ASSERT_EQ(fine.size(), s.maxima);
        for (std::size_t i = 1; i <= s.maxima; ++i) {
            const float f = m.ResonanceFrequency[int(i)];
            const float k = m.ResonanceGain[int(i)];
            EXPECT_EQ(k, m.StageGain(f));
            // The top of its hump on the 0.5 kHz grid ...
            EXPECT_GE(k, m.StageGain(f - 0.5f));
            EXPECT_GT(k, m.StageGain(f + 0.5f));
            // ... and the true maximum within half a step.
            EXPECT_NEAR(f, fine[i - 1], 0.5) << i;
            if (i > 1) {
                const float t = m.TroughFrequency[int(i) - 1];
                EXPECT_GT(t, m.ResonanceFrequency[int(i) - 1]);
                EXPECT_LT(t, f);
                EXPECT_LT(m.TroughGain[int(i) - 1], std::min(k, m.ResonanceGain[int(i) - 1]));
            }
        }
        // After the last maximum the response falls to 800 kHz.
        EXPECT_EQ(m.TroughFrequency[int(s.maxima)], 800.0f);
        EXPECT_EQ(m.TroughGain[int(s.maxima)], m.StageGain(800.0f));
        if (s.maxima < 4) {
            EXPECT_EQ(m.ResonanceFrequency[int(s.maxima) + 1], 0.0f);
            EXPECT_EQ(m.ResonanceGain[int(s.maxima) + 1], 0.0f);
        }
    }
}

TEST(ModelScan, AResponseFallingFrom200kHzHasItsMaximumThere)
{
    Ifamp m = bench(1);
    m.CircuitCapacitance = 10e-9f;  // tuned near 100 kHz
    m.FindResonances();
    EXPECT_EQ(m.ResonanceFrequency[1], 200.0f);
    EXPECT_EQ(m.ResonanceGain[1], m.StageGain(200.0f));
    EXPECT_EQ(m.TroughFrequency[1], 800.0f);
    EXPECT_EQ(m.ResonanceFrequency[2], 0.0f);
}

TEST(ModelScan, AResponseStillRisingAt800kHzLeavesItsPeakSlotThere)
{
    Ifamp m = bench(1);
    m.CircuitCapacitance = 20e-12f;  // tuned far above the scan
    m.FindResonances();
    EXPECT_EQ(m.ResonanceFrequency[1], 800.0f);
    EXPECT_EQ(m.TroughFrequency[1], 0.0f);
}

// More humps than slots: six maxima and minima.  Four of each are kept, the
// rest is scanned and ignored (no write past slot 4).
TEST(ModelScan, AFifthMaximumOrMinimumIsIgnored)
{
    auto K = [](const float& f) { return static_cast<float>(2 + std::sin((f - 200) * 2 * 3.14159265358979 / 100)); };
    lab::VbArray<float, 4> g{}, fr{}, tg{}, tf{};
    ASSERT_NO_THROW(bandpassamps::ScanResonances(K, g, fr, tg, tf));
    // Maxima at 225 + 100 k, minima at 275 + 100 k.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fr[i], 225.0f + 100 * (i - 1)) << i;
        EXPECT_EQ(tf[i], 275.0f + 100 * (i - 1)) << i;
        EXPECT_NEAR(g[i], 3.0, 1e-6);
        EXPECT_NEAR(tg[i], 1.0, 1e-6);
    }
}

TEST(ModelScan, AFlatStepCountsAsRising)
{
    auto K = [](const float& f) { return f < 300 ? 1.0f : f <= 310 ? 2.0f : 1.0f - 0.001f * f; };
    lab::VbArray<float, 4> g{}, fr{}, tg{}, tf{};
    bandpassamps::ScanResonances(K, g, fr, tg, tf);
    EXPECT_EQ(fr[1], 310.0f);  // the top of the flat run
    EXPECT_EQ(g[1], 2.0f);
    EXPECT_EQ(tf[1], 800.0f);
}

}  // namespace
