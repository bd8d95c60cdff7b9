// The expected values of the eleven tables: progress, restore, bounded
// searches, every expected member written and finite.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/VbRuntime.h"
#include "trainers/mixerstage/forms/BenchReadouts.h"
#include "trainers/mixerstage/model/ReferenceTables.h"
#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using namespace mixerstage;

// Turns the progress callbacks into one list of texts, so that a test can compare their whole
// order at once. It can also throw at a chosen value to break off a calculation midway.
struct Recorder : CalcProgress {
    std::vector<std::string> events;
    int throwAt = -1;
    int pumps = 0;
    void begin() override { events.push_back("begin"); }
    void phase(std::string_view t) override { events.push_back("phase:" + std::string(t)); }
    void show(double value) override
    {
        const int v = static_cast<int>(value);
        // The value is recorded before the throw, so the list still shows where the calculation
        // stopped.
        events.push_back(std::to_string(v));
        if (v == throwAt) throw std::runtime_error("stopped");
    }
    // Counted apart from the events, so the number of yields doesn't disturb the compared order.
    void yieldEvents() override { ++pumps; }
    void end() override { events.push_back("end"); }
};

// The load draws are fixed and only the power-on draws follow the seed, so one seed gives the same
// bench every time.
Mixr_Module poweredBench(std::uint64_t seed)
{
    Mixr_Module m = fixture::loadedBench();
    lab::SeededRandom r(seed);
    m.ApplyPowerOn(r);
    return m;
}

TEST(ConverterTables, ProgressShowsElevenPhasesAndEndsAt840)
{
    Mixr_Module m = poweredBench(7);
    ReportRecord rec;
    Recorder p;
    CalcReferenceTables(m, rec, p);
    std::vector<std::string> want = {"begin", "phase:Расчет таблицы 1...", "0", "phase:Расчет таблицы 2...", "10",
                                     "phase:Расчет таблицы 3...", "20", "phase:Расчет таблицы 4...", "20",
                                     "phase:Расчет таблицы 5...", "40", "phase:Расчет таблицы 6...", "50",
                                     "phase:Расчет таблицы 7...", "60", "phase:Расчет таблицы 8...", "70"};
    // Ten steps, 90 to 270, for table 8; tables 9 and 10 below take eleven each, and table 11 six.
    for (int v = 90; v <= 270; v += 20) want.push_back(std::to_string(v));
    want.push_back("phase:Расчет таблицы 9...");
    for (int v = 280; v <= 480; v += 20) want.push_back(std::to_string(v));
    want.push_back("phase:Расчет таблицы 10...");
    for (int v = 580; v <= 780; v += 20) want.push_back(std::to_string(v));
    want.push_back("phase:Расчет таблицы 11...");
    for (int v = 790; v <= 840; v += 10) want.push_back(std::to_string(v));
    // The phase text is cleared before the progress ends.
    want.push_back("phase:");
    want.push_back("end");
    EXPECT_EQ(p.events, want);
    EXPECT_GT(p.pumps, 10);  // once at the start, table 8's steps, once after table 9
}

TEST(ConverterTables, TheBenchIsPutBackWithItsOscillator)
{
    for (Integer mode : {1, 2, 3}) {
        Mixr_Module m = poweredBench(11);
        // The switch and the mode are set together so that the bench is consistent before it is
        // copied.
        m.SA1Position = m.ConverterMode = mode;
        m.SA4Position = 2;
        m.HScrFPosition = 4650;
        m.LoVoltage = 0.05f;
        // In mode 3 the oscillator frequency stays as the bench has it; the other modes get one
        // set by hand, which the calculation has to bring back.
        m.LoFrequency = mode == 3 ? m.LoFrequency : 930000.0f;
        m.Knob1Position = 900;
        // The derived values must match the new settings before the copy is taken, or the
        // comparison would start from a stale state.
        m.UpdateBench();
        const Mixr_Module before = m;
        ReportRecord rec;
        CalcReferenceTables(m, rec);
        EXPECT_EQ(m.SA1Position, before.SA1Position);
        EXPECT_EQ(m.SA2Position, before.SA2Position);
        EXPECT_EQ(m.SA3Position, before.SA3Position);
        EXPECT_EQ(m.SA4Position, before.SA4Position);
        EXPECT_EQ(m.ConverterMode, before.ConverterMode);
        EXPECT_EQ(m.SignalVoltage, before.SignalVoltage);
        EXPECT_EQ(m.SignalFrequency, before.SignalFrequency);
        EXPECT_EQ(m.InputCapacitance, before.InputCapacitance);
        EXPECT_EQ(m.LoCapacitance, before.LoCapacitance);
        EXPECT_EQ(m.LoVoltage, before.LoVoltage) << mode;
        EXPECT_EQ(m.LoFrequency, before.LoFrequency) << mode;
        EXPECT_EQ(m.EmitterCurrent1, before.EmitterCurrent1);
        // The meter text depends on computed values too, so it catches a bench whose settings are
        // back but whose results are not.
        EXPECT_EQ(digitalVoltmeterText(m), digitalVoltmeterText(before)) << mode;
    }
}

TEST(ConverterTables, AFailureInsideStillRestoresTheBenchAndEndsTheProgress)
{
    Mixr_Module m = poweredBench(3);
    const Mixr_Module before = m;
    ReportRecord rec;
    Recorder p;
    // 300 is the second value shown in table 9, so the calculation has already worked on the bench
    // when it is broken off.
    p.throwAt = 300;
    EXPECT_THROW(CalcReferenceTables(m, rec, p), std::runtime_error);
    // The progress has to be closed even when the exception leaves the calculation.
    EXPECT_EQ(p.events.back(), "end");
    EXPECT_EQ(m.ConverterMode, before.ConverterMode);
    EXPECT_EQ(m.SA4Position, before.SA4Position);
    EXPECT_EQ(m.SignalVoltage, before.SignalVoltage);
    EXPECT_EQ(m.LoVoltage, before.LoVoltage);
}

TEST(ConverterTables, EveryExpectedMemberIsWrittenAndFinite)
{
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Mixr_Module m = poweredBench(seed);
        ReportRecord rec;
        // A sentinel that no calculation gives.
        for (const auto& f : ReportRecord::layout().fields()) {
            // Only the expected members get the sentinel; the entered ones stay at 0 and are
            // checked for being finite.
            if (f.type != lab::FieldType::Single || !f.name.ends_with("_P")) continue;
            auto* v = static_cast<float*>(f.locate(&rec));
            for (int i = 0; i < f.count; ++i) v[i] = -123456.0f;
        }
        CalcReferenceTables(m, rec);
        for (const auto& f : ReportRecord::layout().fields()) {
            if (f.type != lab::FieldType::Single) continue;
            const auto* v = static_cast<const float*>(f.locate(&rec));
            for (int i = 0; i < f.count; ++i) {
                EXPECT_TRUE(std::isfinite(v[i])) << f.name << "(" << i + 1 << ")";
                if (f.name.ends_with("_P")) { EXPECT_NE(v[i], -123456.0f) << seed << " " << f.name << "(" << i + 1 << ")"; }
            }
        }
        // The first column of table 2 holds a single frequency, so both edges are the same.
        EXPECT_EQ(rec.Table2_Fmin_P[1], rec.Table2_Fmax_P[1]);
        EXPECT_EQ(rec.Table1_Uin_P, 0.003f);
        EXPECT_EQ(rec.Table10_С6_P, 100e-12f);
        // The selectivity is the ratio of the two stored voltages in decibels: ten times the
        // voltage would give 20.
        EXPECT_FLOAT_EQ(rec.Table11_Spk_fcmin_P,
                        static_cast<float>(20 * std::log10(double(rec.Table11_Uin_fp_fcmin_P) / rec.Table11_Uin_fc_fcmin_P)));
        for (int i = 1; i <= 10; ++i)
            EXPECT_FLOAT_EQ(rec.Table10_DF_С3С18_P[i], rec.Table9_Fo_С3С18_P[i] - rec.Table10_Fc_С3С18_P[i]);
    }
}

TEST(ConverterTables, TableNineUsesTheBenchsInputCircuitAtEveryAngle)
{
    Mixr_Module m = poweredBench(9);
    ReportRecord rec;
    CalcReferenceTables(m, rec);
    const double L = m.InputInductance;
    // 0.026 / 0.0004 is 65 Ω, so g is 1 / (10 + 101 · 65) = 1 / 6575, about 0.152 mS. The constant
    // is widened from single because the model's value carries that rounding.
    const double g = 1 / (10 + 101 * static_cast<double>(0.026f) / 0.0004);
    // 1 + 1010 · g is about 1.154, which makes some 5.77 pF. The casts to float here and below
    // imitate storage in single precision.
    const double Cin = static_cast<float>(5e-12 * (1 + 1010 * g));
    for (int i = 1; i <= 10; ++i) {
        const double a = kTuningAngles[i - 1];
        // The capacitance rises linearly with the angle, from 112 pF at 0° to 595 pF at 180°, the
        // fixed 100 pF included.
        const double C = static_cast<float>(12e-12f + (495e-12f - 12e-12f) * a / 180 + 100e-12f);
        const double f0 = 1 / (2 * M_PI * std::sqrt(L * (0.0025 * Cin + C)));
        // Three loss conductances add up. The first alone would give a bandwidth of f0 / 15, since
        // 2πf0L cancels on the next line.
        const double G = 1 / (2 * M_PI * f0 * L * 15) + 0.025 * 0.025 / 50 + 0.0025 * static_cast<float>(g);
        const double bandwidth = f0 * (2 * M_PI * f0 * L * G);
        EXPECT_NEAR(rec.Table9_Fo_С3С18_P[i], f0, 1e-5 * f0) << i;
        EXPECT_NEAR(rec.Table9_P_С3С18_P[i], bandwidth, 1e-5 * bandwidth) << i;
        EXPECT_NEAR(rec.Table9_dF_С3С18_P[i], bandwidth / 2, 1e-5 * bandwidth) << i;
    }
}

TEST(ConverterTables, ThresholdSearchEqualsTheStepByStepSearch)
{
    Mixr_Module m = poweredBench(5);
    m.ConverterMode = m.SA1Position = 2;
    // The operating point is set by hand: 0.4 mA over 26 mV is a slope of about 15.4 mS, and its
    // reciprocal is 65 Ω.
    m.EmitterCurrent1 = 0.0004;
    m.Slope1 = static_cast<float>(0.0004 / 0.026f);
    m.EmitterResistance1 = 1 / m.Slope1;
    m.MixerBaseEmitterVoltage = 0.5f;
    m.LoVoltage = 0.1f;
    m.LoFrequency = 800000;
    // Each call changes the bench: it sets the input voltage and recalculates the spectrum. The
    // last call a search makes therefore decides the state it leaves behind.
    auto output = [&](Single u) {
        m.MixerInputVoltage = u;
        m.CalcMixerSpectrum();
        return m.Out(m.VoltmeterReading);
    };
    for (float f : {323500.0f, 476500.0f, 1276500.0f, 161750.0f, 561750.0f}) {
        m.SignalFrequency = f;
        int fast = 0, slow = 0;
        const Single a = thresholdLevel(0, 0.00001f, output, [&] { ++fast; });
        // Must be taken before the second search, which overwrites the reading.
        const Single reading = m.VoltmeterReading;
        const Single b = thresholdLevel(0, 0.00001f, output, [&] { ++slow; }, true);
        EXPECT_EQ(a, b) << f;
        EXPECT_EQ(m.VoltmeterReading, reading) << "the model ends as the step-by-step search leaves it";
        EXPECT_LE(fast, slow);
    }
    // A channel that 10 V cannot lift over 20 mV stores the bound.
    int calls = 0;
    // The output stays at 0, so the search has to give up. Steps of 0.00001 V up to 10 V would
    // take a million calls, hence the limit checked below.
    EXPECT_EQ(thresholdLevel(0, 0.00001f, [&](Single) { ++calls; return 0.0f; }), kThresholdBound);
    EXPECT_LT(calls, 100);
    // An output that jumps at 0.25 V instead of rising smoothly must lead both searches to the
    // same step.
    EXPECT_EQ(thresholdLevel(0.0001f, 0.0001f, [](Single u) { return u > 0.25f ? 1.0f : 0.0f; }),
              thresholdLevel(0.0001f, 0.0001f, [](Single u) { return u > 0.25f ? 1.0f : 0.0f; }, {}, true));
    // Exactly at the start: one raise.
    EXPECT_EQ(thresholdLevel(0.0001f, 0.0001f, [](Single) { return 1.0f; }), 0.0002f);
}

TEST(ConverterTables, PowerOnDrawsThenAppliesTheNewSupply)
{
    Mixr_Module m = fixture::loadedBench();
    // Load drew 11 V; the power-on draw gives 14 V, which both the bench and
    // the tables must use.
    lab::ScriptedRandom r{0.1, 0.9, 0.95};
    ReportRecord rec;
    CalcProgress none;
    PowerOn(m, rec, r, none);
    EXPECT_EQ(m.DrawnSupplyVoltage, 14.0f);
    EXPECT_EQ(m.SupplyVoltage, 14.0f);
    EXPECT_EQ(supplyText(m), lab::vbFormat(14.0, "0.0"));
    // Table 1 is worked out again on a copy, so the powered bench keeps its state and the copy
    // carries the newly drawn supply.
    Mixr_Module again = m;
    again.SignalVoltage = 0.003f;
    again.SA1Position = again.ConverterMode = 1;
    again.CalcMixerBias();
    again.CalcAmplifierBias();
    // Set after the two bias calculations and before the resonance search, so that the search
    // works with 0.4 mA and the matching slope.
    again.EmitterCurrent1 = 0.0004;
    again.Slope1 = static_cast<float>(0.0004 / 0.026f);
    again.FindIfResonance();
    EXPECT_EQ(rec.Table1_Fo_P, again.IfResonance);
    // The search also leaves the meter reading behind, so it is read with no further calculation
    // in between.
    EXPECT_EQ(rec.Table1_Uout_P, again.VoltmeterReading);
}

}  // namespace
