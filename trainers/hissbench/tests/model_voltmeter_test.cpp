// The selective voltmeter: its attenuation of a sine against a first-order
// input circuit (Q = 10) and a tenth-order IF filter, each a Butterworth
// band-pass computed here from the prototype's poles; the noise mode's main
// and image channels; and the output voltages captured in their settings.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/hissbench/tests/model_fixture.h"

namespace hissbench {
namespace {

using testing::benchWith;
using testing::butterworthLoss;
using testing::detuning;

// Intermediate frequency in hertz. The local oscillator runs above the tuning by this amount, so a
// signal at fv + 2 · kIF mixes to the same frequency and forms the image channel.
constexpr double kIF = 2e6;

// SA3 = 2, SA2 = 1, SA1 = 1: the generator through the divider R1, R2.
NoiseBench dividerBench(float bandwidth)
{
    NoiseBench b = benchWith(100, 1e-3f, 100);
    b.SwitchSA1 = 1;
    b.SwitchSA2 = 1;
    b.SwitchSA3 = 2;
    b.R1 = 100;
    b.R2 = 100;
    b.GeneratorLevel = 2e-3f;
    b.VoltmeterBandwidth = bandwidth;
    return b;
}

// Quality of the IF filter for each bandwidth button. Half power lies at a detuning of 1, so the
// width between those points is kIF / Q: 200 Hz, 2 kHz and 20 kHz. A value other than 1000 or
// 10000 is treated as the widest.
double ifQuality(float bandwidth) { return bandwidth == 1000 ? 10000 : bandwidth == 10000 ? 1000 : 100; }

// The expected readings below rest on butterworthLoss, so the helper is itself held against the
// closed form, including orders 1 and 10 used for the two filters.
TEST(ButterworthPrototype, PolesGiveTheMaximallyFlatMagnitude)
{
    // |H(jx)|² = 1 / (1 + x^2n): half power at x = 1 for any order.
    for (int n : {1, 2, 5, 10}) {
        EXPECT_NEAR(butterworthLoss(0, n), 1.0, 1e-12);
        EXPECT_NEAR(butterworthLoss(1, n), std::sqrt(2.0), 1e-12);
    }
}

struct Offset {
    float bandwidth;
    double tuning;  // fv, Hz
    double offset;  // fg − fv, Hz
};

class SineAttenuation : public ::testing::TestWithParam<Offset> {};

TEST_P(SineAttenuation, IsTheCascadeOfTheTwoBandPasses)
{
    const Offset o = GetParam();
    NoiseBench b = dividerBench(o.bandwidth);
    b.TuningFrequency = static_cast<float>(o.tuning);
    b.GeneratorFrequency = static_cast<float>(o.tuning + o.offset);
    const BenchReadings v = b.UpdateBench();

    // The frequencies are read back from the bench, as UpdateBench may change them and they are
    // held in single precision; the expected loss must use the same values.
    const double fg = b.GeneratorFrequency, fv = b.TuningFrequency;
    // The difference frequency, folded to positive. The 0.01 Hz keeps it off zero when fg = fv +
    // kIF, where detuning would divide by zero.
    const double fi = std::fabs(fg - (fv + kIF + 0.01));
    // For fv = 1 MHz, offset 20 kHz and the wide band, the input detuning is 0.396, a loss of
    // 1.08; fi is 1.98 MHz, a detuning of -2.01, and to the tenth power that is a loss of about
    // 1077. The two multiply.
    const double loss = butterworthLoss(detuning(10, fg, fv), 1) *
                        butterworthLoss(detuning(ifQuality(o.bandwidth), fi, kIF), 10);
    const double expected = 1000 * v.VoltmeterInput / loss;
    // The absolute 1e-30 matters at extreme detuning: fv = 100 kHz with fg = 10 MHz has a loss
    // near 5e28, and a purely relative tolerance would ask too much of so small a reading.
    EXPECT_NEAR(v.VoltmeterReading, expected, 1e-5 * expected + 1e-30)
        << "loss " << loss << " reading " << v.VoltmeterReading;
}

// The offsets lie on both sides of the tuning, inside and far outside the band. The last one, 4
// MHz above, falls on the image channel, where the IF filter hardly attenuates.
INSTANTIATE_TEST_SUITE_P(
    Detunings, SineAttenuation,
    ::testing::Values(Offset{100000, 1e6, 0}, Offset{100000, 1e6, 20000}, Offset{100000, 1e6, -45000},
                      Offset{100000, 1e6, 60000}, Offset{100000, 5e6, 250000},
                      Offset{10000, 1e6, 500}, Offset{10000, 1e6, 1000}, Offset{10000, 2e6, -1500},
                      Offset{1000, 3e5, 100}, Offset{1000, 3e5, 150}, Offset{1000, 9e6, -220},
                      Offset{100000, 1e5, 9.9e6}, Offset{1000, 6e6, 4e6}));

TEST(SineAttenuation, GeneratorOnTheTuningFrequencyPassesWhole)
{
    for (float bw : {1000.0f, 10000.0f, 100000.0f}) {
        NoiseBench b = dividerBench(bw);
        b.TuningFrequency = 2.5e6f;
        b.GeneratorFrequency = 2.5e6f;
        const BenchReadings v = b.UpdateBench();
        // The 0.01 Hz shift is a detuning of at most 10000 · 1e-8 = 1e-4, which vanishes in the
        // twentieth power, so no loss is left to allow for.
        EXPECT_NEAR(v.VoltmeterReading, 1000.0 * v.VoltmeterInput, 1e-6 * 1000.0 * v.VoltmeterInput);
    }
}

TEST(SineAttenuation, ImageFrequencyMeetsTheInputCircuitAlone)
{
    NoiseBench b = dividerBench(1000);
    b.TuningFrequency = 1e6f;
    b.GeneratorFrequency = 5e6f;  // fv + 4 MHz
    const BenchReadings v = b.UpdateBench();
    const double expected = 1000 * v.VoltmeterInput / butterworthLoss(detuning(10, 5e6, 1e6), 1);
    EXPECT_NEAR(v.VoltmeterReading, expected, 1e-5 * expected);
    // The input detuning is 10 · (5 - 0.2) = 48, a loss of about 48, so the reading must be below
    // a fortieth of the input. The narrowest band is set, yet the IF filter gives no help here.
    EXPECT_LT(v.VoltmeterReading, 1000 * v.VoltmeterInput / 40);
}

TEST(NoiseMode, MainAndImageChannelsAddInPower)
{
    for (float bw : {1000.0f, 100000.0f}) {
        for (double fv : {1e5, 1.7e6, 1e7}) {
            NoiseBench b = dividerBench(bw);
            b.GeneratorMode = "Noise";
            b.TuningFrequency = static_cast<float>(fv);
            // Deliberately off the tuning: in noise mode UpdateBench overwrites it with the tuning
            // frequency, as checked at the end of the loop.
            b.GeneratorFrequency = 7.3e6f;
            const BenchReadings v = b.UpdateBench();
            const double fi = std::fabs(fv - (fv + kIF + 0.01));
            const double main = v.VoltmeterInput / butterworthLoss(detuning(ifQuality(bw), fi, kIF), 10);
            // The image share depends strongly on the tuning. At 10 MHz its detuning is 10 · (1.4
            // - 1/1.4) = 6.86, a loss of 6.9, which raises the reading by about 1 %; at 100 kHz
            // the loss is about 410 and the share is negligible.
            const double image = v.VoltmeterInput / butterworthLoss(detuning(10, fv + 2 * kIF, fv), 1);
            const double expected = 1000 * std::hypot(main, image);
            EXPECT_NEAR(v.VoltmeterReading, expected, 1e-5 * expected) << "fv " << fv;
            EXPECT_EQ(b.GeneratorFrequency, b.TuningFrequency);
        }
    }
}

TEST(NoiseMode, ReadingIgnoresTheFrequencyBarAndSineResumesAtTheTuning)
{
    NoiseBench b = dividerBench(10000);
    b.GeneratorMode = "Noise";
    b.TuningFrequency = 4e5f;
    b.GeneratorFrequency = 1e5f;
    const float first = b.UpdateBench().VoltmeterReading;
    b.GeneratorFrequency = 9e6f;
    // Exact equality is meant: the bar's position must not enter the calculation at all, not
    // merely have little effect.
    EXPECT_EQ(b.UpdateBench().VoltmeterReading, first);

    b.GeneratorMode = "Sin";
    // Each update in noise mode wrote the tuning into the generator frequency, so the sine starts
    // at 400 kHz and not at the 9 MHz set on the bar.
    const BenchReadings v = b.UpdateBench();
    EXPECT_EQ(v.Generator.LblF, "400");
    EXPECT_NEAR(v.VoltmeterReading, 1000.0 * v.VoltmeterInput, 1e-6 * 1000.0 * v.VoltmeterInput);
}

TEST(CapturedVoltages, EachIsTakenInItsOwnSettingAndKeptOtherwise)
{
    NoiseBench b = benchWith(100, 1e-3f, 100);
    // The start settings have SA3 = 2, so this update measures without capturing any of the three
    // voltages.
    b.UpdateBench();
    EXPECT_EQ(b.UoutEsh, 0);
    EXPECT_EQ(b.UoutIsh, 0);
    EXPECT_EQ(b.UoutCor, 0);

    struct Step {
        std::int16_t sa1, sa2, sa3;
        float NoiseBench::*captured;  // nullptr: none taken
    };
    // SA3 = 1 is needed for a capture, and SA2 chooses which voltage is taken. SA1 makes no
    // difference for SA2 = 1 or 2, but with SA2 = 3 the voltage is taken only for SA1 = 2, without
    // the generator.
    const Step steps[] = {
        {2, 1, 1, &NoiseBench::UoutEsh}, {1, 1, 1, &NoiseBench::UoutEsh},
        {1, 2, 1, &NoiseBench::UoutIsh}, {2, 2, 1, &NoiseBench::UoutIsh},
        {2, 3, 1, &NoiseBench::UoutCor}, {1, 3, 1, nullptr},
        {1, 1, 2, nullptr}, {2, 3, 2, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "SA1 " << s.sa1 << " SA2 " << s.sa2 << " SA3 " << s.sa3);
        // Changing R1 and the level before each step makes the input voltage differ where it
        // depends on them, so a value captured in the wrong setting can be told from the one kept.
        b.R1 += 37;  // a new source network each time
        b.GeneratorLevel *= 3;
        b.SwitchSA1 = s.sa1;
        b.SwitchSA2 = s.sa2;
        b.SwitchSA3 = s.sa3;
        const NoiseBench before = b;
        const BenchReadings v = b.UpdateBench();
        for (auto m : {&NoiseBench::UoutEsh, &NoiseBench::UoutIsh, &NoiseBench::UoutCor}) {
            // The captured voltage is the voltmeter's input in microvolts, hence the 1e6. A
            // nullptr step matches no member, so all three must stay as they were.
            if (m == s.captured)
                EXPECT_FLOAT_EQ(b.*m, 1e6f * v.VoltmeterInput);
            else
                EXPECT_EQ(b.*m, before.*m);
        }
    }
    // The answer label of Uвых.eш: K·Eш = 57.6923 · 431.65 nV = 24.90 µV at 100 kHz.
    b.VoltmeterBandwidth = 100000;
    // The last step left SA2 = 3 and SA3 = 2, so both are set back to the position that captures
    // Uвых.eш. AnswerTexts counts from 0: index 2 is column 3.
    b.SwitchSA2 = 1;
    b.SwitchSA3 = 1;
    EXPECT_EQ(b.UpdateBench().AnswerTexts[2], "24.9");
}

}  // namespace
}  // namespace hissbench
