/*
 * Checks what one bench update leaves in the model: which table buttons are enabled, the voltmeter
 * reading with its needle, and the caption texts. Tests take a fixture bench, change switches or
 * generator fields, call the update and compare the public fields. Power-off is covered as well,
 * including a switch click made afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

// Entry i holds the position of switch i + 1. The seventh is skipped, so the power state from the
// fixture is kept. Load and bias are applied at the end because writing the fields does not derive
// them.
void setSwitches(AM_Module& m, const std::array<int, 9>& sa)
{
    m.SA1Position = static_cast<std::int16_t>(sa[0]);
    m.SA2Position = static_cast<std::int16_t>(sa[1]);
    m.SA3Position = static_cast<std::int16_t>(sa[2]);
    m.SA4Position = static_cast<std::int16_t>(sa[3]);
    m.SA5Position = static_cast<std::int16_t>(sa[4]);
    m.SA6Position = static_cast<std::int16_t>(sa[5]);
    m.SA8Position = static_cast<std::int16_t>(sa[7]);
    m.SA9Position = static_cast<std::int16_t>(sa[8]);
    m.ApplyDetectorLoad();
    m.ApplyBias();
}

TEST(TableButtons, NineRowRule)
{
    struct Case {
        std::array<int, 9> sa;  // SA1 … SA9 (SA7 ignored)
        std::array<int, 9> enabled;
    };
    // Neighbouring rows isolate single conditions. Rows 2 and 3 differ only in SA4, and buttons 2
    // and 5 go out while 3 stays; row 6 is row 2 with SA2 at 1, and no button is left.
    const Case cases[] = {
        {{2, 2, 1, 2, 1, 1, 1, 1, 2}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{2, 2, 1, 2, 1, 2, 1, 1, 1}, {0, 1, 1, 0, 1, 0, 0, 0, 0}},
        {{2, 2, 1, 1, 1, 2, 1, 1, 1}, {0, 0, 1, 0, 0, 0, 0, 0, 0}},  // 3 does not need SA4
        {{2, 2, 2, 2, 2, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {{2, 2, 1, 2, 1, 4, 1, 2, 1}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},  // 5: any SA6, SA8
        {{2, 1, 1, 2, 1, 2, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{3, 1, 2, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 0}},
        {{3, 2, 2, 2, 2, 3, 1, 2, 2}, {0, 0, 0, 0, 0, 1, 0, 0, 0}},  // 6: SA1 and SA3 only
        {{3, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {{1, 2, 2, 2, 2, 2, 1, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        AM_Module m = envdetectorstest::powered(1);
        setSwitches(m, k.sa);
        m.UpdateBench();
        // CommandEnabled is indexed from 1 to match the button numbers, the expected array from 0.
        for (int N = 1; N <= 9; ++N)
            EXPECT_EQ(m.CommandEnabled[N], k.enabled[N - 1] == 1) << "button " << N << " SA1 " << k.sa[0];
        // A finalised table stays disabled.
        for (int N = 1; N <= 9; ++N)
            m.TableFilled[N] = 1;
        // The filled marks reach the buttons only through another update.
        m.UpdateBench();
        for (int N = 1; N <= 9; ++N)
            EXPECT_FALSE(m.CommandEnabled[N]);
    }
}

TEST(BenchUpdate, PowerOffShowsZeros)
{
    AM_Module m = envdetectorstest::powered(3);
    // Bias and a filled table are set up first, so the zeros expected after power-off prove a
    // reset and not merely untouched starting values.
    m.R8Setting = 3000;
    m.ApplyBias();
    m.TableFilled[4] = 1;
    m.UpdateBench();
    m.PowerOff();
    EXPECT_EQ(m.Label38Caption, "0");
    EXPECT_EQ(m.Label39Caption, "0");
    EXPECT_EQ(m.Label22Caption, "0");
    EXPECT_EQ(m.Label30Caption, "0");
    EXPECT_EQ(m.VoltmeterReading, 0);
    EXPECT_EQ(m.BiasVoltage, 0);
    EXPECT_EQ(m.TableFilled[4], 0);
    for (int N = 1; N <= 9; ++N) {
        EXPECT_FALSE(m.CommandEnabled[N]);
        // Power-off disables the buttons but does not hide them.
        EXPECT_TRUE(m.CommandVisible[N]);
    }
    // The needle at zero: 45°, (243, 920) from the pivot (1728, 2405).
    EXPECT_EQ(m.NeedleDrawn.X2, 243);
    // Both offsets from the pivot are 1485, which is the needle length 2100 divided by √2.
    EXPECT_EQ(m.NeedleDrawn.Y2, 920);
    // A click with the power off moves the switch and the readouts stay "0".
    m.ClickSwitch(9);
    EXPECT_EQ(m.SA9Position, 2);
    EXPECT_EQ(m.Label22Caption, "0");
}

TEST(Needle, EndsAndClip)
{
    AM_Module m = envdetectorstest::loaded();
    EXPECT_EQ(m.NeedlePivotX, 1728);
    EXPECT_EQ(m.NeedlePivotY, 2405);
    struct Case {
        float reading;
        int x2, y2;
        float after;
    };
    // The scale spans 90° from 0 to 3.16. A reading of 100 is held at 1.1 of full scale, 99° from
    // zero, so the needle stands 36° above the horizontal on the right: offsets 1699 and 1234. The
    // negative reading lies 9° below zero and gives the mirrored offsets on the left.
    const Case cases[] = {{0, 243, 920, 0}, {3.16f, 3213, 920, 3.16f}, {100, 3427, 1171, 1.1f * 3.16f},
                          {-0.316f, 1728 - 1699, 2405 - 1234, -0.316f}};
    for (const Case& k : cases) {
        m.VoltmeterReading = k.reading;
        m.DrawVoltmeterNeedle();
        EXPECT_EQ(m.NeedleDrawn.X2, k.x2) << k.reading;
        EXPECT_EQ(m.NeedleDrawn.Y2, k.y2) << k.reading;
        // The limit is written back into the reading itself, not just applied to the drawing.
        EXPECT_EQ(m.VoltmeterReading, static_cast<float>(k.after)) << k.reading;
    }
}

TEST(BenchUpdate, InputReadings)
{
    // Collector detector at the input: 0.
    AM_Module c = envdetectorstest::powered(1);
    c.SA9Position = 2;
    c.GeneratorLevel = 0.05f;
    c.UpdateBench();
    EXPECT_EQ(c.VoltmeterReading, 0);
    // Strong-signal diode with SA2 at 1: the generator level over the tap, no current.
    AM_Module s = envdetectorstest::powered(2);
    s.SA9Position = 2;
    s.SA2Position = 1;
    s.GeneratorLevel = 0.05f;
    s.UpdateBench();
    // The tap is 0.1, so 0.05 V at the generator reads as 0.5 V. The expected value is computed in
    // float to allow an exact comparison.
    EXPECT_EQ(s.VoltmeterReading, static_cast<float>(0.05f / 0.1f));
    EXPECT_EQ(s.Label39Caption, "0");
    // Weak-signal diode: the input amplitude never exceeds E, the output E / 2.
    AM_Module w = envdetectorstest::powered(3);
    // A level far above what the detector can take, so that the supply limit has to act.
    w.GeneratorLevel = 10;
    w.UpdateBench();
    EXPECT_LE(static_cast<float>(w.DetectorInputAmplitude), w.SupplyVoltage);
    EXPECT_LE(w.VoltmeterReading, w.SupplyVoltage / 2);
}

TEST(BenchUpdate, NoModulationNoOutput)
{
    for (int sa1 : {1, 2, 3}) {
        AM_Module m = envdetectorstest::powered(sa1);
        m.SA2Position = 2;
        m.ModulationDepth = 0;
        m.GeneratorLevel = 0.3f;
        m.UpdateBench();
        EXPECT_EQ(m.VoltmeterReading, 0) << sa1;
        // A computed zero carries the blank kept for the sign, unlike the bare "0" shown with the
        // power off.
        EXPECT_EQ(m.Label22Caption, " 0") << sa1;
    }
}

TEST(BenchUpdate, StrongSignalReadsTheDetectorOutput)
{
    AM_Module m = envdetectorstest::powered(2);
    m.ClickSwitch(2);  // SA2 to 2: the diode works
    m.GeneratorLevel = 0.5f;
    m.ModulationDepth = 0.3f;
    // At the input circuit's resonance.
    m.GeneratorFrequency = static_cast<float>(
        1 / (6.28318530717958 * std::sqrt(static_cast<double>(m.InputInductance) * m.InputCapacitance)));
    m.UpdateBench();
    // At resonance the circuit raises the input above the 0.5 V generator level.
    EXPECT_GT(m.DetectorInputAmplitude, 0.5);
    EXPECT_GT(m.OutputLevelHigh, m.OutputLevelLow);
    EXPECT_GT(m.VoltmeterReading, 0);
    EXPECT_NE(m.Label39Caption, "0");
    // The output swing is about m·U= / √2 for a light load: the transfer
    // coefficient of a strong-signal detector lies near cos θ ≈ 0.9.
    const double swing = m.VoltmeterReading * 2 * std::sqrt(2.0);
    // Multiplying the reading by 2√2 turns an effective value into a peak-to-peak swing. The
    // envelope runs from 0.7 to 1.3 of the carrier amplitude, a swing of 0.6, so the quotient is
    // the transfer coefficient.
    EXPECT_NEAR(swing / (2 * 0.3 * m.DetectorInputAmplitude), 0.9, 0.1);
}

TEST(DigitalDisplay, PlainNumericFormCutTo8)
{
    AM_Module m = envdetectorstest::powered(3);
    // 0.5 mV with the "мВ" button.
    m.DigitalMultiplier = 1000;
    m.SA9Position = 2;
    m.GeneratorLevel = 1e-5f;
    m.UpdateBench();
    const float shown = static_cast<float>(1000 * m.VoltmeterReading);
    EXPECT_EQ(m.Label22Caption.substr(0, 2), shown < 1 ? " ." : " ") << m.Label22Caption;
    // The leading blank counts towards the eight characters.
    EXPECT_LE(m.Label22Caption.size(), 8u);
}

}  // namespace
