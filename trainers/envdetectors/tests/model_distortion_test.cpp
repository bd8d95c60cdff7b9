#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/VbRuntime.h"
#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

AM_Module strongAtResonance(float level, float m)
{
    AM_Module d = envdetectorstest::powered(2);
    d.ClickSwitch(2);  // the diode works
    d.GeneratorLevel = level;
    d.ModulationDepth = m;
    d.GeneratorFrequency = static_cast<float>(
        1 / (6.28318530717958 * std::sqrt(static_cast<double>(d.InputInductance) * d.InputCapacitance)));
    d.DistortionMeterShown = true;
    d.UpdateBench();
    return d;
}

TEST(DistortionMeter, NoModulationReadsZero)
{
    AM_Module m = strongAtResonance(0.5f, 0);
    EXPECT_EQ(m.DistortionFactor, 0);
    EXPECT_EQ(m.Label30Caption, " 0");
}

TEST(DistortionMeter, NothingToMeasureShows01)
{
    struct Case {
        int sa2, sa6, sa8, sa9;
    };
    const Case cases[] = {{2, 1, 1, 2}, {2, 2, 2, 1}, {2, 3, 2, 1}, {1, 1, 1, 1}};
    for (const Case& k : cases) {
        AM_Module m = strongAtResonance(0.5f, 0.3f);
        m.DistortionFactor = 0.25f;
        m.SA2Position = static_cast<std::int16_t>(k.sa2);
        m.SA6Position = static_cast<std::int16_t>(k.sa6);
        m.ApplyDetectorLoad();
        m.SA8Position = static_cast<std::int16_t>(k.sa8);
        m.SA9Position = static_cast<std::int16_t>(k.sa9);
        m.MeasureHarmonicDistortion();
        EXPECT_EQ(m.Label30Caption, "0.1") << k.sa2 << k.sa6 << k.sa8 << k.sa9;
        if (k.sa9 == 2) {
            EXPECT_EQ(m.DistortionFactor, 0.25f);  // no simulation ran
        }
    }
}

TEST(DistortionMeter, LoadInertiaAndClippingRaiseTheDistortion)
{
    // 100 kΩ with 130 pF (τ = 13 µs) follows a 100 Hz envelope at m = 0.3;
    // with 6800 pF (τ = 0.68 ms) it cannot follow a 1 kHz envelope at m = 0.8,
    // whose troughs the DC/AC floor clips as well.
    AM_Module light = strongAtResonance(0.5f, 0.3f);
    const float kLight = light.DistortionFactor;

    AM_Module heavy = strongAtResonance(0.5f, 0.8f);
    heavy.ModulationFrequency = 1000;
    heavy.SA4Position = 2;
    heavy.ApplyDetectorLoad();
    heavy.UpdateBench();
    EXPECT_GT(kLight, 0);
    EXPECT_LT(kLight, 0.05f);
    EXPECT_GT(heavy.DistortionFactor, 3 * kLight);
    // The caption is the per-cent value in the plain numeric form.
    EXPECT_EQ(heavy.Label30Caption,
              lab::vbStr(lab::vbVal(lab::vbFormat(heavy.DistortionFactor * 100.0f, "0.00", '.'))).substr(0, 8));
}

TEST(DistortionMeter, OrdinatesOfOnePeriodStartAtTheEnvelopeMaximum)
{
    AM_Module m = strongAtResonance(0.5f, 0.3f);  // 100 kΩ, 130 pF: follows the envelope
    EXPECT_FLOAT_EQ(m.Axes.TimeAxisEnd, 1 / m.ModulationFrequency);
    // y0 at the maximum, y6 at the minimum, symmetric in between.
    EXPECT_GT(m.HarmonicOrdinates[0], m.HarmonicOrdinates[3]);
    EXPECT_GT(m.HarmonicOrdinates[3], m.HarmonicOrdinates[6]);
    for (int k = 1; k < 6; ++k)
        EXPECT_NEAR(m.HarmonicOrdinates[k], m.HarmonicOrdinates[12 - k], 0.02 * m.HarmonicOrdinates[0]) << k;
}

TEST(DistortionMeter, WeakSignalCorrectionWhileTheBiasExceedsThePeak)
{
    AM_Module w = envdetectorstest::powered(3);
    w.GeneratorLevel = 1e-5f;
    w.ModulationDepth = 0.3f;
    w.DistortionMeterShown = true;
    w.R8Setting = 4700;
    w.ApplyBias();
    w.UpdateBench();
    const double x = w.BiasVoltage - 1.3 * w.DetectorInputAmplitude;
    ASSERT_GT(x, 0);
    EXPECT_GE(w.DistortionFactor, static_cast<float>((0.3 / 4) * x / (x + w.DetectorInputAmplitude)) * 0.999f);
}

TEST(DistortionMeter, CollectorDetectorMeasures)
{
    AM_Module c = envdetectorstest::powered(1);
    c.GeneratorLevel = 0.01f;
    c.ModulationDepth = 0.3f;
    c.DistortionMeterShown = true;
    c.DetectorDcOutput(0);  // the emitter current, as the expected values set it
    c.UpdateBench();
    EXPECT_TRUE(std::isfinite(c.DistortionFactor));
    EXPECT_NE(c.Label30Caption, "0.1");
}

}  // namespace
