// The start-up calculation: phases and progress values, the student's
// set-up restored, table 1's points against their targets, what a run
// leaves in the record, and the bounded sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"
#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

using gaincontrol::AgcModule;
using gaincontrol::ReportRecord;

struct Recorder : gaincontrol::CalcProgress {
    std::vector<std::string> phases;
    double lo = 1e9, hi = -1e9;
    int yields = 0;
    void phase(std::string_view p) override { phases.emplace_back(p); }
    void show(double p) override
    {
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    void yieldEvents() override { ++yields; }
};

struct Powered {
    AgcModule m;
    ReportRecord rec;
};

Powered powered(std::uint64_t seed)
{
    Powered p;
    lab::SeededRandom rnd(seed);
    p.m.LoadBench(rnd, p.rec);
    p.m.SwitchSA7 = 1;
    p.m.SupplyVoltage = p.m.DrawnSupplyVoltage;
    p.m.GeneratorFrequency = 465000;
    return p;
}

TEST(Reference, PhasesInOrderAndProgressInRange)
{
    Powered p = powered(3);
    Recorder r;
    gaincontrol::CalcReferenceTables(p.m, p.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11), &r);
    const std::vector<std::string> expected = {
        "Расчет зависимости Uвых(Iэ)...",
        "Расчет режима с максимальной передачей...",
        "Расчет для Uвых=500 мВ...",
        "Расчет режима с обратной регулировкой...",
        "Расчет режима с прямой регулировкой...",
        "Расчет амплитудной характеристики регулируемого каскада...",
        "Расчет режима простой АРУ...",
        "Расчет режима усиленной АРУ...",
        "Расчет режима эстафетной АРУ...",
        "Расчет режима АРУ в двух каскадах...",
        "Расчет режима комбинированной АРУ...",
    };
    EXPECT_EQ(r.phases, expected);
    EXPECT_GE(r.lo, 0);
    EXPECT_LE(r.hi, 680);
    EXPECT_GT(r.yields, 20000);
}

TEST(Reference, RestoresTheStudentsSetUp)
{
    Powered p = powered(5);
    AgcModule& m = p.m;
    m.SwitchSA1 = 2;
    m.SwitchSA3 = 2;
    m.SwitchSA4 = 2;
    m.SwitchSA5 = 1;
    m.SwitchSA8 = 2;
    m.ApplySwitchValues();
    const float L = m.Transformer2SecondaryL;
    gaincontrol::CalcReferenceTables(m, p.rec, {2e-4f, 0.45f, 5000}, lab::TableFlags(11));
    EXPECT_EQ(m.SwitchSA1, 2);
    EXPECT_EQ(m.SwitchSA2, 1);
    EXPECT_EQ(m.SwitchSA3, 2);
    EXPECT_EQ(m.SwitchSA4, 2);
    EXPECT_EQ(m.SwitchSA5, 1);
    EXPECT_EQ(m.SwitchSA6, 1);
    EXPECT_EQ(m.SwitchSA8, 2);
    EXPECT_EQ(m.Transformer2SecondaryL, L);
    EXPECT_EQ(m.AttenuatorGain, m.AttenuatorRandomGain);
    EXPECT_EQ(m.Stage1FeedbackResistor, 110000);
    EXPECT_EQ(m.EmitterCouplingResistor, 24000);
    EXPECT_EQ(m.GeneratorLevel, 2e-4f);
    EXPECT_EQ(m.ModulationDepth, 0.45f);
    EXPECT_EQ(m.R8Setting, 5000);
}

TEST(Reference, Table1PointsAreTheFirstSettingsBelowTheirTargets)
{
    Powered p = powered(8);
    gaincontrol::CalcReferenceTables(p.m, p.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11));
    const double targets[] = {0.1e-3, 0.5e-3, 1.0e-3, 1.5e-3, 2.0e-3, 2.5e-3, 3.0e-3, 3.5e-3, 4.0e-3, 4.5e-3};
    // Replay the manual set-up and find, for each target, the first
    // R8 setting counted upwards whose current is below it.
    AgcModule m = p.m;
    m.SwitchSA1 = 1;
    m.SwitchSA2 = 2;
    m.SwitchSA3 = 2;
    m.SwitchSA5 = 2;
    m.SwitchSA6 = 1;
    m.ApplySwitchValues();
    int k = 10;
    for (int n = 1; n <= 680 && k >= 1; ++n) {
        m.R8Setting = 10.0f * n;
        m.CalcStage1OperatingPoint();
        if (m.EmitterCurrent[1] < targets[k - 1]) {
            EXPECT_EQ(p.rec.RegPointCurrent[k], m.EmitterCurrent[1]) << k;
            --k;
        }
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_LT(p.rec.RegPointCurrent[i], targets[i - 1] + 1e-12) << i;
        EXPECT_GT(p.rec.Uhf_reg_Ie_P[i], 0) << i;
        EXPECT_GE(p.rec.RegPointFrequency[i], 200000) << i;
        EXPECT_LE(p.rec.RegPointFrequency[i], 810000) << i;
    }
}

TEST(Reference, EveryValueFiniteAndTheSpareElementsZero)
{
    for (std::uint64_t seed : {1u, 2u, 9u}) {
        Powered p = powered(seed);
        gaincontrol::CalcReferenceTables(p.m, p.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11));
        const std::string bytes = ReportRecord::layout().write(&p.rec);
        for (const lab::RecordField& f : ReportRecord::layout().fields()) {
            if (f.type != lab::FieldType::Single)
                continue;
            const float* v = static_cast<const float*>(f.locate(&p.rec));
            for (int i = 0; i < f.count; ++i)
                EXPECT_TRUE(std::isfinite(v[i])) << f.name << "(" << i + 1 << ") seed " << seed;
            if (f.count == 11 && f.name.ends_with("_P")) {
                EXPECT_EQ(v[9], 0) << f.name;
                EXPECT_EQ(v[10], 0) << f.name;
            }
        }
        EXPECT_GT(p.rec.Iemax_reg_P, 0);
        EXPECT_GT(p.rec.Uin_reg_500_Iemax_P, 0);
        EXPECT_GT(p.rec.DF_reg_500_Iemax_P, 0);
        EXPECT_GT(p.rec.Ie_state_P, 0);
        for (int i = 1; i <= 9; ++i) {
            EXPECT_GT(p.rec.Ulf_simple_P[i], 0) << i;
            EXPECT_GT(p.rec.Uhf_komb_P[i], 0) << i;
        }
    }
}

TEST(Reference, ARunDependsOnTheInstanceAloneAndClearsTheLastOne)
{
    Powered a = powered(4);
    ReportRecord first;
    AgcModule m1 = a.m;
    gaincontrol::CalcReferenceTables(m1, first, {1e-3f, 0.3f, 6800}, lab::TableFlags(11));
    // A record full of an earlier circuit's values, and a model whose loop
    // and peak state were left elsewhere, give the same result.
    ReportRecord second = first;
    for (int i = 1; i <= 11; ++i)
        second.Ulf_att_P[i] = 123;
    second.Iemin_reg_P = 1;
    AgcModule m2 = a.m;
    m2.ControlVoltage = 14;
    m2.PeakGain = 1e9f;
    m2.PeakFrequency = 1;
    gaincontrol::CalcReferenceTables(m2, second, {1e-3f, 0.3f, 6800}, lab::TableFlags(11));
    EXPECT_EQ(ReportRecord::layout().write(&first), ReportRecord::layout().write(&second));
}

}  // namespace

namespace {

TEST(Reference, NoGainAnywhereLeavesTheDependentMembersZero)
{
    // Transistors without current gain: every peak gain is 0, so the
    // largest gain Kbest is 0.  The levels 0.5 V / Kbest and 25 V / Kbest
    // used to be infinite and carried infinities and NaNs into the record.
    Powered p = powered(6);
    p.m.CurrentGainBeta = 0;
    p.rec.Iemin_reg_P = 7;  // from an earlier circuit
    Recorder r;
    gaincontrol::CalcReferenceTables(p.m, p.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11), &r);
    for (const lab::RecordField& f : ReportRecord::layout().fields()) {
        if (f.type != lab::FieldType::Single)
            continue;
        const float* v = static_cast<const float*>(f.locate(&p.rec));
        for (int i = 0; i < f.count; ++i)
            EXPECT_TRUE(std::isfinite(v[i])) << f.name << "(" << i + 1 << ")";
    }
    EXPECT_EQ(p.rec.DF_reg_500_Iemax_P, 0);
    EXPECT_EQ(p.rec.Iemin_reg_P, 0);
    EXPECT_EQ(p.rec.Uin_reg_500_Iemin_P, 0);
    EXPECT_EQ(p.rec.DF_reg_500_Iemin_P, 0);
    EXPECT_EQ(p.rec.Uin_forward_P, 0);
    EXPECT_EQ(p.rec.DF_forward_P, 0);
    EXPECT_LE(r.hi, 680);
}

TEST(Reference, BandSweepEdgesStartAtTheBandEnds)
{
    // A response above 0.707 of the peak over the whole band: neither edge
    // is set by the sweep, and the pass band is the band, 600 kHz, instead
    // of whatever an earlier sweep left.
    Powered p = powered(2);
    AgcModule& m = p.m;
    m.CalcOperatingPoints();
    m.FindTuningPeak();
    m.PeakGain = 1e-12f;  // every gain above 0.707 × this
    EXPECT_EQ(gaincontrol::BandSweep(m, false), 600000.0f);
}

}  // namespace

namespace {

TEST(Reference, APeakSearchAtAnUnchangedOperatingPointLeavesTheSameState)
{
    // Steps 3 and 7 search the peak once for the whole level sweep: the
    // search reads nothing the output pass writes, so a search per level
    // would leave the same state.
    Powered p = powered(12);
    AgcModule& m = p.m;
    m.SwitchSA2 = 2;
    m.SwitchSA3 = 2;
    m.SwitchSA5 = 2;
    m.ApplySwitchValues();
    m.R8Setting = 2500;
    m.ModulationDepth = 0.6f;
    m.CalcOperatingPoints();
    m.FindTuningPeak();
    const AgcModule once = m;
    for (float U : {1e-6f, 3e-4f, 0.01f}) {
        m.GeneratorLevel = U;
        m.UnregulatedOutputPass();
        m.FindTuningPeak();
        EXPECT_EQ(m.PeakGain, once.PeakGain);
        EXPECT_EQ(m.PeakFrequency, once.PeakFrequency);
        EXPECT_EQ(m.InputGain, once.InputGain);
        EXPECT_EQ(m.Stage1Gain, once.Stage1Gain);
        EXPECT_EQ(m.Stage2Gain, once.Stage2Gain);
        EXPECT_EQ(m.Stage3Gain, once.Stage3Gain);
        EXPECT_EQ(m.Stage1Slope, once.Stage1Slope);
        EXPECT_EQ(m.Stage2Slope, once.Stage2Slope);
        EXPECT_EQ(m.AttenuatorSlope, once.AttenuatorSlope);
        EXPECT_EQ(m.Transformer3Mutual, once.Transformer3Mutual);
    }
}

}  // namespace

namespace {

struct R8Watch : gaincontrol::CalcProgress {
    const AgcModule* m = nullptr;
    float lo = 1e9f, hi = -1e9f;
    bool fractional = false;
    void yieldEvents() override
    {
        lo = std::min(lo, m->R8Setting);
        hi = std::max(hi, m->R8Setting);
        fractional = fractional || m->R8Setting != std::floor(m->R8Setting);
    }
};

TEST(Reference, EverySweepStaysOnThePot)
{
    // The R8 sweeps used to end at 6810 Ω (a negative lower part of the
    // pot), and step 4 counted 0.1 per step in single precision, drifting
    // off whole ohms.
    Powered p = powered(21);
    R8Watch w;
    w.m = &p.m;
    gaincontrol::CalcReferenceTables(p.m, p.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11), &w);
    EXPECT_GE(w.lo, 0);
    EXPECT_LE(w.hi, 6800);
    EXPECT_FALSE(w.fractional);
}

}  // namespace

namespace {

TEST(Reference, PowerOnAndOff)
{
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(31);
    m.LoadBench(rnd, rec);
    m.GeneratorFrequency = 465000;
    m.SwitchSA1 = 2;
    m.SwitchSA4 = 2;
    m.ApplySwitchValues();
    rec.Uhf_simple_E[2] = 42;  // an entry: never touched by the power switch
    lab::TableFlags filled(11);
    const ReportRecord before = rec;
    gaincontrol::PowerOn(m, rnd, rec, {1e-3f, 0.3f, 6800}, filled);
    EXPECT_EQ(m.SwitchSA7, 1);
    EXPECT_EQ(m.SupplyVoltage, m.DrawnSupplyVoltage);
    EXPECT_EQ(rec.SupplyEk, m.DrawnSupplyVoltage);
    EXPECT_EQ(m.AttenuatorGain, m.AttenuatorRandomGain);
    EXPECT_GT(rec.Iemax_reg_P, 0);
    EXPECT_EQ(m.LastVariant, gaincontrol::Variant::Attenuator);  // the student's set-up, recomputed
    EXPECT_EQ(rec.Uhf_simple_E[2], 42);
    EXPECT_NE(ReportRecord::layout().write(&rec), ReportRecord::layout().write(&before));

    filled[5] = 1;
    m.R8Setting = 1234;
    gaincontrol::PowerOff(m, rnd, rec, filled);
    EXPECT_EQ(filled[5], 0);
    EXPECT_EQ(m.SwitchSA7, 2);
    EXPECT_EQ(m.SupplyVoltage, 0);
    EXPECT_EQ(m.SwitchSA1, 1);
    EXPECT_EQ(m.SwitchSA4, 1);
    EXPECT_EQ(m.AttenuatorGain, 1);
    EXPECT_EQ(m.R8Setting, 6800);
    EXPECT_EQ(m.VoltmeterReading, 0);
    EXPECT_EQ(m.EmitterCurrent[1], 0);
    EXPECT_EQ(rec.Uhf_simple_E[2], 42);
}

}  // namespace
