// The stage's own rules: the power and bias, the tap and load selection,
// the resonance functions against the gain, the aperiodic loads and the
// preselector at its limits.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/VbRuntime.h"
#include "trainers/rfamplifier/tests/model_fixture.h"

namespace {

using namespace rfamptest;
using rfamplifier::Rfamp;

TEST(ModelStage, PowerOffGivesNoCurrentNoInputResistanceAndNoGain)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    setSwitches(m, 1, 1, 5, 2, 4, 1);
    m.SwitchPower = 2;
    EXPECT_EQ(m.CollectorCurrent(), 0);
    EXPECT_EQ(m.Transconductance, 0);
    EXPECT_FALSE(m.InputResistance().has_value());
    EXPECT_EQ(m.AmplifierGain(1e6), 0);
    m.SwitchSA1 = 2;
    EXPECT_THROW(m.PreselectorGain(1e6), lab::DivisionByZeroError);
}

// The smallest current of the ranges: Eк 10 V on the 110 kΩ divider, about
// 0.35 mA; SA2 1 multiplies C22 by √6 and G22 by 4 and lowers the resonance.
TEST(ModelStage, BiasPositionsSetCurrentAndEffectiveOutputValues)
{
    Bench b = poweredOn(std::vector<double>(10, 0));
    Rfamp& m = b.m;
    setSwitches(m, 1, 2, 5, 2, 4, 1);
    EXPECT_NEAR(m.CollectorCurrent(), 0.35e-3, 0.005e-3);
    EXPECT_EQ(m.EffectiveOutputCapacitance, m.OutputCapacitance);
    EXPECT_EQ(m.EffectiveOutputConductance, m.OutputConductance);
    EXPECT_EQ(m.BaseEmitterVoltage, 0.47f);
    EXPECT_EQ(m.DividerUpperResistance, 110000);
    EXPECT_FLOAT_EQ(m.Transconductance, m.OperatingCurrent / 0.026f);
    const double f2 = m.ResonantFrequency(90);
    m.SwitchSA2 = 1;
    m.CollectorCurrent();
    EXPECT_FLOAT_EQ(m.EffectiveOutputCapacitance, m.OutputCapacitance * std::sqrt(6.0f));
    EXPECT_FLOAT_EQ(m.EffectiveOutputConductance, m.OutputConductance * 4);
    EXPECT_EQ(m.BaseEmitterVoltage, 0.6f);
    EXPECT_LT(m.ResonantFrequency(90), f2);
    const auto Rin = m.InputResistance();
    ASSERT_TRUE(Rin.has_value());
    EXPECT_DOUBLE_EQ(*Rin, (m.CurrentGain + 1) * 0.026 / m.OperatingCurrent + m.BaseResistance);
}

// ResonantFrequency and ResonantGain take their angle, not the knob; at the
// resonance of an angle, with C11 there, the gain is the resonant gain.
TEST(ModelStage, ResonantGainIsTheGainAtTheResonanceOfItsAngle)
{
    for (const auto& [name, draws] : instanceDraws()) {
        Bench b = poweredOn(draws);
        Rfamp& m = b.m;
        for (int sa4 : {1, 2})
            for (int sa5 : {1, 2, 3, 4})
                for (int sa6 : {1, 2})
                    for (std::int16_t angle : {0, 90, 180}) {
                        SCOPED_TRACE(name + " SA4 " + std::to_string(sa4) + " SA5 " + std::to_string(sa5) +
                                     " SA6 " + std::to_string(sa6) + " at " + std::to_string(angle));
                        setSwitches(m, 1, 1, 5, sa4, sa5, sa6);
                        m.CollectorCurrent();
                        m.TurnKnob(1, 45);
                        const double f0 = m.ResonantFrequency(angle);
                        const double K0 = m.ResonantGain(angle);
                        EXPECT_EQ(m.TankCapacitance, float(65e-12));  // the knob untouched
                        EXPECT_LT(m.AmplifierGain(f0 * 1.01), K0);
                        m.TurnKnob(1, angle);
                        EXPECT_NEAR(m.AmplifierGain(f0), K0, 1e-8 * K0);  // C11 held as a single
                    }
    }
}

// No load tap (SA5 5): nothing reaches the next stage at any frequency.
TEST(ModelStage, NoLoadTapPassesNothing)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    setSwitches(m, 1, 1, 5, 1, 5, 2);
    m.CollectorCurrent();
    for (double f : {1e5, 6e5, 1.9e6, 1e7}) EXPECT_EQ(m.AmplifierGain(f), 0) << f;
    EXPECT_EQ(m.ResonantGain(0), 0);
}

// SA3 3 and 4 share the 3600 Ω; 4 adds L2, which raises the gain most at
// the upper frequencies (against 500 kHz; the coil's own resonance with Cн
// lies below, so the rise is not monotonic); the resonant position keeps
// the last resistor.
TEST(ModelStage, CorrectionCoilRaisesTheUpperFrequencies)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    setSwitches(m, 1, 1, 3, 2, 4, 1);
    m.CollectorCurrent();
    double ratio[3] = {};
    const double freqs[3] = {0.5e6, 1e6, 1.5e6};
    for (int i = 0; i < 3; ++i) {
        m.SwitchSA3 = 3;
        const double K3 = m.AmplifierGain(freqs[i]);
        EXPECT_EQ(m.AperiodicResistance, 3600);
        m.SwitchSA3 = 4;
        ratio[i] = m.AmplifierGain(freqs[i]) / K3;
        EXPECT_EQ(m.AperiodicResistance, 3600);
        EXPECT_GT(ratio[i], 1) << freqs[i];
    }
    EXPECT_GT(ratio[1], ratio[0]);
    EXPECT_GT(ratio[2], ratio[0]);
    // At low frequencies the loads are R ∥ Rн: S · 300 · 2000 / 2300 for SA3 1.
    m.SwitchSA3 = 1;
    EXPECT_NEAR(m.AmplifierGain(1000), m.Transconductance * 300.0 * 2000 / 2300, 1e-6);
    m.SwitchSA3 = 5;
    m.AmplifierGain(1e6);
    EXPECT_EQ(m.AperiodicResistance, 300);
}

// The preselector: exactly 1 with SA1 at 1; at the resonance of C1 and L
// the ratio pa·pb / (Rg·g), between 1 and 2.5; off tune smaller.
TEST(ModelStage, PreselectorAtResonanceAndOffTune)
{
    for (const auto& [name, draws] : instanceDraws()) {
        SCOPED_TRACE(name);
        Bench b = poweredOn(draws);
        Rfamp& m = b.m;
        setSwitches(m, 1, 1, 5, 2, 4, 1);
        m.CollectorCurrent();
        m.TurnKnob(2, 100);
        for (double f : {1e5, 1e6, 1e7}) EXPECT_EQ(m.PreselectorGain(f), 1.0);
        m.SwitchSA1 = 2;
        const double L = m.TankInductance, C = m.PreselectorCapacitance;
        const double f0 = 1 / std::sqrt(L * C) / rfamplifier::kTwoPiAsWritten;
        const double Rres = m.TankQ * std::sqrt(L / C);
        const double g = double(0.1f) * double(0.1f) / 50.0 + 1 / Rres + 0.0625 / *m.InputResistance();
        const double peak = double(0.1f) * double(0.25f) / (50 * g);
        EXPECT_NEAR(m.PreselectorGain(f0), peak, 1e-9 * peak);
        EXPECT_GT(peak, 1);
        EXPECT_LT(peak, 2.5);
        EXPECT_LT(m.PreselectorGain(2 * f0), peak / 2);  // a heavily loaded circuit
        // Tuned to 1 MHz it gives the same peak there, less than half at 1.93 MHz.
        const double C1 = 1 / (4 * 3.14159 * 3.14159 * 1e12 * L);
        const double g1 = double(0.1f) * double(0.1f) / 50.0 + 1 / (m.TankQ * std::sqrt(L / C1)) + 0.0625 / *m.InputResistance();
        const double peak1 = double(0.1f) * double(0.25f) / (50 * g1);
        EXPECT_NEAR(m.PreselectorGainAt1MHz(1e6), peak1, 1e-5 * peak1);
        EXPECT_LT(m.PreselectorGainAt1MHz(1.93e6), peak1 / 2);
        // The stage at 1 MHz needs the resonant load.
        EXPECT_GT(m.AmplifierGainAt1MHz(1e6), 0);
        for (int sa3 = 1; sa3 <= 4; ++sa3) {
            m.SwitchSA3 = std::int16_t(sa3);
            EXPECT_EQ(m.AmplifierGainAt1MHz(1e6), 0) << sa3;
        }
    }
}

// The knob angle halves to even; the capacitance is 20 pF plus 1 pF a degree.
TEST(ModelStage, KnobAnglesAndTheirCapacitances)
{
    Rfamp m;
    const struct {
        double position;
        int angle;
    } turns[] = {{0, 0}, {0.5, 0}, {1.5, 2}, {90, 90}, {179.5, 180}, {180, 180}};
    for (const auto& t : turns) {
        m.TurnKnob(1, t.position);
        m.TurnKnob(2, t.position);
        EXPECT_EQ(m.KnobAngle[1], t.angle) << t.position;
        EXPECT_EQ(m.KnobAngle[2], t.angle) << t.position;
        EXPECT_EQ(m.TankCapacitance, float(1e-12 * t.angle + double(20e-12f))) << t.position;
        EXPECT_EQ(m.PreselectorCapacitance, m.TankCapacitance);
    }
    m.TurnKnob(1, 180);
    EXPECT_FLOAT_EQ(m.TankCapacitance, 200e-12f);
}

}  // namespace
