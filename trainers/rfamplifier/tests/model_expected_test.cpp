// Expected values of the five report tables: the worked example to the
// digits it gives, the closed forms the tables must obey on fixed
// instances, the reference arrays and the record holding the same values,
// and the level list of the resonance curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "trainers/rfamplifier/tests/model_fixture.h"

namespace {

using namespace rfamptest;
using rfamplifier::Rfamp;

TEST(ModelExpected, WorkedExampleIsReproducedToItsDigits)
{
    const Bench b = poweredOn(kWorkedExampleDraws);
    const auto& m = b.m;
    const auto& r = b.record;
    ASSERT_EQ(m.SupplyVoltageSetting, 14);
    ASSERT_EQ(m.BaseResistance, 24);
    ASSERT_EQ(m.CurrentGain, 92);
    ASSERT_EQ(m.TankInductance, 315e-6f);
    ASSERT_EQ(m.LoadCapacitance1, 101e-12f);
    ASSERT_EQ(m.LoadCapacitance2, 190e-12f);
    ASSERT_EQ(m.CorrectionInductance, 714e-6f);
    ASSERT_EQ(m.OutputCapacitance, 10e-12f);
    ASSERT_EQ(m.OutputConductance, 6e-5f);
    ASSERT_EQ(m.TankQ, 51);

    // Table 1.
    EXPECT_NEAR(r.Ik_P[1] * 1e3, 2.365, 0.0005);
    EXPECT_NEAR(r.Ik_P[2] * 1e3, 0.666, 0.0005);
    const double fo1[] = {632, 849, 1928}, fo2[] = {632, 851, 1955};
    const double ko1[] = {51.1, 59.5, 81.1}, ko2[] = {19.3, 23.8, 38.4};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(r.Fo_B2_1_P[i] / 1e3, fo1[i - 1], 0.5) << i;
        EXPECT_NEAR(r.Fo_B2_2_P[i] / 1e3, fo2[i - 1], 0.5) << i;
        EXPECT_NEAR(r.Ko_B2_1_P[i], ko1[i - 1], 0.05) << i;
        EXPECT_NEAR(r.Ko_B2_2_P[i], ko2[i - 1], 0.05) << i;
    }
    // Table 2, SA5 4: rows 4 (level 0.7) and 7 (level 0.1).
    EXPECT_NEAR(r.F_B5_4_Lower_P[4] / 1e3, 1862, 0.5);
    EXPECT_NEAR(r.F_B5_4_Upper_P[4] / 1e3, 1997, 0.5);
    EXPECT_NEAR(r.F_B5_4_Lower_P[7] / 1e3, 1380, 0.5);
    EXPECT_NEAR(r.F_B5_4_Upper_P[7] / 1e3, 2694, 0.5);
    // Its loaded Q: the edges of level m lie f0 · √(1/m² − 1) / Qe apart.
    const double f0 = r.F_B5_4_Upper_P[1];
    const double Qe = f0 * std::sqrt(1 / 0.01 - 1) / (double(r.F_B5_4_Upper_P[7]) - r.F_B5_4_Lower_P[7]);
    EXPECT_NEAR(Qe, 14.6, 0.05);
    // Table 3.
    EXPECT_NEAR(r.Fo_B4_P[2] / 1e3, 631.5, 0.05);
    EXPECT_NEAR(r.Fo_B4_P[1] / 1e3, 623.6, 0.05);
    // SA4 1, SA5 3 is given as 94.9; the formulas give 94.846 (a plain
    // recomputation agrees), so that one cell is held to 0.1.
    const double k2[] = {34.6, 60.5, 80.3, 51.1}, k1[] = {79.0, 113.2, 94.9, 46.0};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(r.Ko_B4_2_B5_P[n], k2[n - 1], 0.05) << n;
        EXPECT_NEAR(r.Ko_B4_1_B5_P[n], k1[n - 1], n == 3 ? 0.1 : 0.05) << n;
    }
    EXPECT_NEAR(r.Ko_B4_1_B5_P[3], 94.846, 0.0005);
    // Table 4.
    EXPECT_NEAR(r.U_fo_Rfamp_P, 1.282, 0.0005);
    EXPECT_NEAR(r.U_fзк_Rfamp_P, 0.0408, 0.00005);
    EXPECT_NEAR(r.Rfamp_Sзк_P, 29.9, 0.05);
    EXPECT_NEAR(r.U_fo_PRC_P, 2.377, 0.0005);
    EXPECT_NEAR(r.U_fзк_PRC_P, 0.0267, 0.00005);
    EXPECT_NEAR(r.PRC_Sзк_P, 39.0, 0.05);
    // Table 5 at 500, 1000, 1500 kHz.  SA3 4 at 1000 kHz is given as 115.6;
    // the formula gives 115.549, held to 0.1 like the table-3 cell.
    const double t5[4][3] = {{23.65, 23.41, 23.03}, {66.4, 61.6, 55.5}, {108.3, 90.6, 74.0}, {125.3, 115.6, 90.3}};
    const lab::VbArray<float, 3>* k[4] = {&r.K_B3_1_P, &r.K_B3_2_P, &r.K_B3_3_P, &r.K_B3_4_P};
    for (int s = 0; s < 4; ++s)
        for (int i = 1; i <= 3; ++i) {
            const double digits = s == 0 ? 0.005 : (s == 3 && i == 2) ? 0.1 : 0.05;
            EXPECT_NEAR((*k[s])[i], t5[s][i - 1], digits) << "SA3 " << s + 1 << " column " << i;
        }
    EXPECT_NEAR(r.K_B3_4_P[2], 115.549, 0.0005);
}

// The table-3 angles, worked by hand for C13 = 101 pF: the nearest integers
// to 180 − (p2² − 0.0064) · 101 for SA5 4, 3, 2, 1, the same for both taps.
TEST(ModelExpected, Table3AnglesAreTheLoadTapClosedForm)
{
    const Bench b = poweredOn(kWorkedExampleDraws);
    const float hand[] = {80, 155, 177, 180};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(b.record.Ck_B4_1_B5_P[n], hand[n - 1]) << n;
        EXPECT_EQ(b.record.Ck_B4_2_B5_P[n], hand[n - 1]) << n;
    }
    // Every instance: 180 at SA5 4, and the closed form at the others.
    for (const auto& [name, draws] : instanceDraws()) {
        SCOPED_TRACE(name);
        const Bench c = poweredOn(draws);
        const double C13pF = double(c.m.LoadCapacitance1) * 1e12;
        const double p2[] = {1, 0.5, 0.2, 0.08};
        for (int n = 1; n <= 4; ++n) {
            const double closed = std::nearbyint(180 - (p2[n - 1] * p2[n - 1] - 0.0064) * C13pF);
            EXPECT_EQ(c.record.Ck_B4_1_B5_P[n], closed) << n;
            EXPECT_EQ(c.record.Ck_B4_2_B5_P[n], closed) << n;
            EXPECT_GT(c.record.Ck_B4_1_B5_P[n], 0) << n;
        }
    }
}

// The table-2 edges are the two roots of a single tuned circuit of loaded Q
// EquivalentQ at C11 = 0°: the stage's own gain there, over its resonant
// gain, is the row's level, and f_upper · f_lower = f0².
TEST(ModelExpected, Table2EdgesAreWhereTheStageFallsToTheirLevel)
{
    for (const auto& [name, draws] : instanceDraws()) {
        Bench b = poweredOn(draws);
        Rfamp& m = b.m;
        const double levels[] = {1, 0.9, 0.8, 0.7, 0.5, 0.3, 0.1};
        const lab::VbArray<float, 7>* up[] = {&b.record.F_B5_1_Upper_P, &b.record.F_B5_2_Upper_P,
                                              &b.record.F_B5_3_Upper_P, &b.record.F_B5_4_Upper_P};
        const lab::VbArray<float, 7>* lo[] = {&b.record.F_B5_1_Lower_P, &b.record.F_B5_2_Lower_P,
                                              &b.record.F_B5_3_Lower_P, &b.record.F_B5_4_Lower_P};
        m.TurnKnob(1, 0);
        double lastSpread = 0;
        for (int sa5 = 4; sa5 >= 1; --sa5) {
            SCOPED_TRACE(name + " SA5 " + std::to_string(sa5));
            setSwitches(m, 1, 1, 5, 2, sa5, 1);
            m.CollectorCurrent();
            const double f0 = m.ResonantFrequency(0);
            const double K0 = m.ResonantGain(0);
            for (int row = 1; row <= 7; ++row) {
                const double fu = (*up[sa5 - 1])[row], fl = (*lo[sa5 - 1])[row];
                EXPECT_NEAR(m.AmplifierGain(fu) / K0, levels[row - 1], 2e-6) << "row " << row;
                EXPECT_NEAR(m.AmplifierGain(fl) / K0, levels[row - 1], 2e-6) << "row " << row;
                EXPECT_NEAR(fu * fl / (f0 * f0), 1, 1e-6) << "row " << row;
            }
            EXPECT_NEAR((*up[sa5 - 1])[1], f0, 1e-7 * f0);
            EXPECT_EQ((*up[sa5 - 1])[1], (*lo[sa5 - 1])[1]);
            // Wider relative spread as the load tap grows.
            const double spread = ((*up[sa5 - 1])[7] - (*lo[sa5 - 1])[7]) / f0;
            EXPECT_GT(spread, lastSpread);
            lastSpread = spread;
        }
    }
}

// Table 4's selectivities are the terms 10·log10(1 + Q²(x − 1/x)²) of the
// tuned circuits at x = 1.93 (the π of the 1 MHz tuning puts the circuits a
// hair off 1 MHz, which bounds the agreement).
TEST(ModelExpected, Table4SelectivitiesAreTheTunedCircuitTerms)
{
    for (const auto& [name, draws] : instanceDraws()) {
        SCOPED_TRACE(name);
        Bench b = poweredOn(draws);
        Rfamp& m = b.m;
        setSwitches(m, 1, 1, 5, 2, 4, 1);
        m.CollectorCurrent();
        m.AmplifierGain(1e6);  // Rн and Cн of SA6 1
        const double L = m.TankInductance, Q = m.TankQ;
        const double x = 1.93, d = x - 1 / x;
        const double C = 1 / (39.478417604357432 * 1e12 * L);
        const double Rres = Q * std::sqrt(L / C);
        const double g = 0.04 * m.EffectiveOutputConductance + 1 / Rres + 0.0064 / m.LoadResistance;
        const double Qe = std::sqrt(C / L) / g;
        const double Rin = *m.InputResistance();
        const double gp = 0.01 / 50 + 1 / Rres + 0.0625 / Rin;
        const double Qp = std::sqrt(C / L) / gp;
        const double amp = 10 * std::log10(1 + Qe * Qe * d * d);
        const double pre = 10 * std::log10(1 + Qp * Qp * d * d);
        EXPECT_NEAR(b.record.Rfamp_Sзк_P, amp, 1e-3);
        EXPECT_NEAR(b.record.PRC_Sзк_P, amp + pre, 1e-3);
        EXPECT_GT(b.record.PRC_Sзк_P, b.record.Rfamp_Sзк_P);
    }
}

// Every expected value is in the reference array and in its record member,
// the same single; the switches come back; C11 stays at 0°.
TEST(ModelExpected, ReferenceArraysAndRecordHoldTheSameValues)
{
    for (const auto& [name, draws] : instanceDraws()) {
        SCOPED_TRACE(name);
        Bench b = poweredOn(draws);
        Rfamp& m = b.m;
        const auto& r = b.record;
        auto same = [](const auto& ref, const auto& member) {
            for (int i = 1; i <= member.size(); ++i) {
                EXPECT_EQ(ref[static_cast<std::size_t>(i - 1)], member[i]) << i;
                EXPECT_NE(member[i], 0) << i;
            }
        };
        same(m.RefIk, r.Ik_P);
        same(m.RefFo_B2_1, r.Fo_B2_1_P), same(m.RefFo_B2_2, r.Fo_B2_2_P);
        same(m.RefKo_B2_1, r.Ko_B2_1_P), same(m.RefKo_B2_2, r.Ko_B2_2_P);
        same(m.RefF_B5_1_Upper, r.F_B5_1_Upper_P), same(m.RefF_B5_1_Lower, r.F_B5_1_Lower_P);
        same(m.RefF_B5_2_Upper, r.F_B5_2_Upper_P), same(m.RefF_B5_2_Lower, r.F_B5_2_Lower_P);
        same(m.RefF_B5_3_Upper, r.F_B5_3_Upper_P), same(m.RefF_B5_3_Lower, r.F_B5_3_Lower_P);
        same(m.RefF_B5_4_Upper, r.F_B5_4_Upper_P), same(m.RefF_B5_4_Lower, r.F_B5_4_Lower_P);
        same(m.RefFo_B4, r.Fo_B4_P);
        same(m.RefKo_B4_1_B5, r.Ko_B4_1_B5_P), same(m.RefKo_B4_2_B5, r.Ko_B4_2_B5_P);
        same(m.RefCk_B4_1_B5, r.Ck_B4_1_B5_P), same(m.RefCk_B4_2_B5, r.Ck_B4_2_B5_P);
        same(m.RefK_B3_1, r.K_B3_1_P), same(m.RefK_B3_2, r.K_B3_2_P);
        same(m.RefK_B3_3, r.K_B3_3_P), same(m.RefK_B3_4, r.K_B3_4_P);
        EXPECT_EQ(m.RefU_fo_Rfamp, r.U_fo_Rfamp_P);
        EXPECT_EQ(m.RefU_fo_PRC, r.U_fo_PRC_P);
        EXPECT_EQ(m.RefU_fзк_Rfamp, r.U_fзк_Rfamp_P);
        EXPECT_EQ(m.RefU_fзк_PRC, r.U_fзк_PRC_P);
        EXPECT_EQ(m.RefRfamp_Sзк, r.Rfamp_Sзк_P);
        EXPECT_EQ(m.RefPRC_Sзк, r.PRC_Sзк_P);
        // Table 1: the frequency rises from 180° to 0°, and is higher for SA2 2.
        for (int i = 1; i < 3; ++i) EXPECT_LT(r.Fo_B2_1_P[i], r.Fo_B2_1_P[i + 1]);
        for (int i = 1; i <= 3; ++i) EXPECT_LT(r.Fo_B2_1_P[i], r.Fo_B2_2_P[i]);
        // Power-on's switches are back, C11 at 20 pF, no entered value.
        EXPECT_EQ(m.Position(5), 5);
        EXPECT_EQ(m.SwitchPower, 1);
        EXPECT_EQ(m.TankCapacitance, 20e-12f);
        EXPECT_EQ(r.Ik_E[1], 0);
        EXPECT_EQ(r.K_B3_4_E[3], 0);
    }
}

// Table 5 holds the gains at 500, 1000 and 1500 kHz, whatever the columns'
// captions say.
TEST(ModelExpected, Table5IsTakenAt500And1000And1500kHz)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    setSwitches(m, 1, 1, 4, 2, 5, 1);
    m.CollectorCurrent();
    EXPECT_EQ(b.record.K_B3_4_P[1], static_cast<float>(m.AmplifierGain(500000)));
    EXPECT_EQ(b.record.K_B3_4_P[3], static_cast<float>(m.AmplifierGain(1500000)));
    EXPECT_NE(b.record.K_B3_4_P[3], static_cast<float>(m.AmplifierGain(1605000)));
}

// The ten additions of 0.1 reach exactly the levels of the list, in the
// order of rows 7 .. 1, 0.6, 0.4 and 0.2 left out.
TEST(ModelExpected, ResonanceLevelsAreThoseOfTheRepeatedAddition)
{
    double m = 0;
    int k = 8;
    std::size_t next = 0;
    for (int n = 0; n < 10; ++n) {
        m = m + 0.1;
        if (m == 0.6 || m == 0.4 || m == 0.2)
            continue;
        --k;
        ASSERT_LT(next, rfamplifier::kResonanceLevels.size());
        EXPECT_EQ(rfamplifier::kResonanceLevels[next].level, m);
        EXPECT_EQ(rfamplifier::kResonanceLevels[next].row, k);
        ++next;
    }
    EXPECT_EQ(next, 7u);
}

// A level at or above 1 makes (1/m)² − 1 negative or zero: both edges are
// f0, never NaN.
TEST(ModelExpected, ALevelAboveOneGivesTheResonanceTwiceNotNaN)
{
    for (double level : {1.0, std::nextafter(1.0, 2.0), 1.25}) {
        const rfamplifier::BandEdges e = rfamplifier::resonanceCurvePair(level, 1e6, 15);
        EXPECT_DOUBLE_EQ(e.upper, 1e6) << level;
        EXPECT_DOUBLE_EQ(e.lower, 1e6) << level;
    }
    const rfamplifier::BandEdges half = rfamplifier::resonanceCurvePair(0.5, 1e6, 10);
    EXPECT_NEAR(half.upper - half.lower, 1e6 * std::sqrt(3.0) / 10, 1e-6);
}

// Another SA5 position stores nothing.
TEST(ModelExpected, ResonanceCurvePointsOutsideColumnsStoreNothing)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    const rfamplifier::ReportRecord before = b.record;
    const Rfamp mBefore = b.m;
    b.m.SwitchSA5 = 5;
    b.m.ResonanceCurvePoints(b.record);
    EXPECT_EQ(b.record, before);
    EXPECT_EQ(b.m.RefF_B5_1_Upper, mBefore.RefF_B5_1_Upper);
}

}  // namespace

namespace {

// The table rules are not circuit theory ngspice could hold them to: they
// are recomputed from the formulas in plain Python (spice/expected_values.py,
// run once, spice/expected.txt) for the reference instances and the worked
// example, and every expected member of the record must agree to a
// single's rounding (the angles exactly).
TEST(ModelExpected, EveryExpectedMemberAgreesWithThePlainRecomputation)
{
    const auto table = kSpice.byName("expected.txt");
    auto draws = instanceDraws();
    draws["worked"] = kWorkedExampleDraws;
    const lab::RecordLayout& layout = rfamplifier::ReportRecord::layout();
    std::map<std::string, int> membersChecked;
    for (const auto& [key, values] : table) {
        const std::string name = key.substr(0, key.find(':'));
        const std::string member = key.substr(key.find(':') + 1);
        SCOPED_TRACE(key);
        ASSERT_TRUE(draws.count(name));
        const Bench b = poweredOn(draws.at(name));
        const lab::RecordField* field = layout.find(member);
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->count, static_cast<int>(values.size()));
        const std::string bytes = layout.write(&b.record);
        for (int i = 0; i < field->count; ++i) {
            float v;
            std::memcpy(&v, bytes.data() + *layout.offsetOf(member) + 4 * i, 4);
            if (member.rfind("Ck_", 0) == 0)
                EXPECT_EQ(v, values[static_cast<std::size_t>(i)]) << i + 1;
            else
                EXPECT_NEAR(v, values[static_cast<std::size_t>(i)], 1e-6 * std::fabs(values[static_cast<std::size_t>(i)]))
                    << i + 1;
        }
        ++membersChecked[name];
    }
    // 28 expected members for each of the four instances.
    EXPECT_EQ(membersChecked, (std::map<std::string, int>{{"high", 28}, {"low", 28}, {"mid", 28}, {"worked", 28}}));
}

}  // namespace

namespace {

// Run again from any set-up, the computation gives the same values and
// hands the switches back as they were; C11 is left at 0°, as after a
// power-on, whatever the knob showed.
TEST(ModelExpected, CalcReferenceTablesRestoresAnySetUpAndRepeatsItsValues)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    const rfamplifier::ReportRecord first = b.record;
    setSwitches(m, 2, 2, 3, 1, 1, 2);
    m.TurnKnob(1, 77);
    m.GeneratorFrequency = 2.5e6f;
    m.CalcReferenceTables(b.record);
    EXPECT_EQ(b.record, first);
    for (int sw = 1; sw <= 6; ++sw)
        EXPECT_EQ(m.Position(sw), (std::array<int, 7>{0, 2, 2, 3, 1, 1, 2})[sw]) << "SA" << sw;
    EXPECT_EQ(m.SwitchPower, 1);
    EXPECT_EQ(m.TankCapacitance, m.MinimumCapacitance);
    EXPECT_EQ(m.SupplyVoltage, 14);
}

}  // namespace
