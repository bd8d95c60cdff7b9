// The power-on calculation: its progress and phases, the set-up it gives
// back, the carriers, the values that hold for every circuit, the search of
// table 4.8 and the mended faults (no stale member, no non-finite value, the
// bench always given back).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "trainers/envdetectors/model/ReferenceCalc.h"
#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;
using envdetectors::BenchInputs;
using envdetectors::CalcReferenceTables;
using envdetectors::ReportRecord;

struct Recorder : envdetectors::CalcProgress {
    std::vector<std::string> events;
    std::vector<double> values;
    int begins = 0, ends = 0, yields = 0;
    void begin() override { ++begins; events.push_back("begin"); }
    void phase(std::string_view t) override { events.emplace_back(t); }
    void show(double v) override { values.push_back(v); }
    void yieldEvents() override { ++yields; }
    void end() override { ++ends; events.push_back("end"); }
};

const BenchInputs kBench{20e-6f, 0.6f, 100};

// Every expected member of the record: name, elements.
std::vector<std::pair<const lab::RecordField*, int>> expectedMembers()
{
    std::vector<std::pair<const lab::RecordField*, int>> out;
    for (const lab::RecordField& f : ReportRecord::layout().fields())
        if (f.name.size() > 2 && f.name.ends_with("_P")) out.emplace_back(&f, f.count);
    return out;
}

TEST(ModelReference, SeventeenProgressValuesAndNinePhasesInTableOrder)
{
    AM_Module m = envdetectorstest::powered(2);
    ReportRecord r;
    Recorder p;
    CalcReferenceTables(m, r, kBench, &p);
    std::vector<double> want{0};
    for (int v = 0; v <= 750; v += 50) want.push_back(v);
    EXPECT_EQ(p.values, want);
    const std::vector<std::string> events{"begin",
                                          "Расчет таблицы 1...",
                                          "Расчет таблицы 2...",
                                          "Расчет таблицы 3...",
                                          "Расчет таблицы 4...",
                                          "Расчет таблицы 5...",
                                          "Расчет таблицы 6...",
                                          "Расчет таблицы 7...",
                                          "Расчет таблицы 8...",
                                          "Расчет таблицы 9...",
                                          "",
                                          "end"};
    EXPECT_EQ(p.events, events);
    EXPECT_LT(p.values.back(), envdetectors::kProgressMaximum);
    // After the form is shown, before each table's text, in each pass of
    // tables 4.1 and 4.9 and after table 4.5's distortion runs but the last.
    EXPECT_EQ(p.yields, 1 + 8 + 8 + 7 + 5);
}

TEST(ModelReference, GivesBackTheSetUpAndTakesTheGeneratorFromTheScrollBars)
{
    AM_Module m = envdetectorstest::powered(3);
    m.ClickSwitch(5);
    m.ClickSwitch(4);
    m.ClickSwitch(9);
    m.ClickSwitch(3);
    m.GeneratorLevel = 0.5f;  // differs from the scroll bars
    AM_Module before = m;
    ReportRecord r;
    CalcReferenceTables(m, r, kBench, nullptr);
    EXPECT_EQ(m.SA1Position, before.SA1Position);
    EXPECT_EQ(m.SA2Position, before.SA2Position);
    EXPECT_EQ(m.SA3Position, before.SA3Position);
    EXPECT_EQ(m.SA4Position, before.SA4Position);
    EXPECT_EQ(m.SA5Position, before.SA5Position);
    EXPECT_EQ(m.SA6Position, before.SA6Position);
    EXPECT_EQ(m.SA8Position, before.SA8Position);
    EXPECT_EQ(m.SA9Position, before.SA9Position);
    EXPECT_EQ(m.SA7Position, 1);
    EXPECT_EQ(m.DetectorType, before.DetectorType);
    EXPECT_EQ(m.LoadResistance, before.LoadResistance);
    EXPECT_EQ(m.LoadCapacitance, before.LoadCapacitance);
    EXPECT_EQ(m.CouplingFactor, before.CouplingFactor);
    EXPECT_EQ(m.BiasVoltage, before.BiasVoltage);
    EXPECT_EQ(m.GeneratorFrequency, before.GeneratorFrequency);
    EXPECT_EQ(m.GeneratorLevel, kBench.GeneratorLevel);
    EXPECT_EQ(m.ModulationDepth, kBench.ModulationDepth);
    EXPECT_EQ(m.ModulationFrequency, kBench.ModulationFrequency);
    // The final UpdateBench: the bench as an update of the restored set-up.
    AM_Module again = m;
    again.UpdateBench();
    EXPECT_EQ(m.VoltmeterReading, again.VoltmeterReading);
    EXPECT_EQ(m.Label22Caption, again.Label22Caption);
}

TEST(ModelReference, ScrollBarsGiveTheGeneratorSettings)
{
    const BenchInputs b = envdetectors::benchInputsFromScrollBars(800, 1000, 30, 400);
    EXPECT_FLOAT_EQ(b.GeneratorLevel, 0.8f);
    EXPECT_FLOAT_EQ(b.ModulationDepth, 0.3f);
    EXPECT_EQ(b.ModulationFrequency, 400);
}

TEST(ModelReference, CarriersRoundedForTheStrongAndTruncatedForTheWeakSignal)
{
    AM_Module m = envdetectorstest::loaded();
    m.InputInductance = m.IfInductance = 170e-6f;
    struct Case {
        float C;
        float strong, weak;
    } cases[] = {{600e-12f, 498000, 498000}, {500e-12f, 546000, 545000}};
    for (const Case& c : cases) {
        m.InputCapacitance = m.IfCapacitance = c.C;
        EXPECT_EQ(envdetectors::strongSignalCarrier(m), c.strong) << c.C;
        EXPECT_EQ(envdetectors::weakSignalCarrier(m), c.weak) << c.C;
    }
}

// The values fixed by the bench's fixed components hold for every circuit,
// and every Кд is the output swing over m·Umc.
TEST(ModelReference, InvariantsOfEverySeed)
{
    for (std::uint64_t seed : {3u, 24u, 77u, 1234u}) {
        SCOPED_TRACE(seed);
        AM_Module m = envdetectorstest::powered(1, seed);
        ReportRecord r;
        CalcReferenceTables(m, r, kBench);
        EXPECT_NEAR(r.High_Mkrit1_P, 22.8, 0.05);
        EXPECT_NEAR(r.High_Mkrit2_SA6_1_P, 50.0, 1e-4);
        EXPECT_NEAR(r.High_Mkrit2_SA6_2_P, 100.0 * 100000 / 110000, 1e-4);
        EXPECT_NEAR(r.High_Mkrit2_SA6_3_P, 100.0 * 100000 / 101000, 1e-4);
        EXPECT_NEAR(r.High_Mkrit2_SA6_4_P, 100.0 * (1800.0 * 8200 / 10000 + 100000) / 101800, 1e-4);
        EXPECT_EQ(r.Kg_low_m_40_theory_P, 10.0f);
        EXPECT_EQ(r.Kg_low_m_60_theory_P, 15.0f);
        // Table 4.2: Uвых.F an amplitude in mV at m = 0.3, Umc = 3 V.
        EXPECT_NEAR(r.High_Kd_exp_P, r.High_UoutF_exp_P / 1000 / (0.3f * 3.0), 1e-6);
        for (int k = 1; k <= 5; ++k) {
            // Table 4.6: Uвых.F behind the ×50 amplifier, both rms.
            for (auto [uin, uout, kd] : {std::tuple{&r.Low_Uin_SA5_1_P, &r.Low_Uout_SA5_1_P, &r.Low_Kd_SA5_1_P},
                                         std::tuple{&r.Low_Uin_SA5_2_P, &r.Low_Uout_SA5_2_P, &r.Low_Kd_SA5_2_P}}) {
                const double UF = (*uout)[k] / 50.0 / 1000 * std::sqrt(2.0);
                const double Umc = (*uin)[k] / 1000.0 * std::sqrt(2.0);
                EXPECT_NEAR((*kd)[k], UF / (0.3f * Umc), 1e-5 * (*kd)[k]);
            }
            // Table 4.9: Uвых.F rms in mV, Umc = √2·level.
            const double levels[] = {0.005, 0.01, 0.02, 0.04, 0.08};
            const double Umc = std::sqrt(2.0) * static_cast<float>(levels[k - 1]);
            EXPECT_NEAR(r.Kd_Uin_tranzistor_P[k], r.Uout_Uin_tranzistor_P[k] / 1000 * std::sqrt(2.0) / (0.4f * Umc),
                        1e-5 * r.Kd_Uin_tranzistor_P[k]);
        }
        // Every expected member positive and finite.
        for (auto [f, n] : expectedMembers()) {
            const auto* v = static_cast<const float*>(f->locate(&r));
            for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(v[i]) && v[i] > 0) << f->name << " " << i + 1;
        }
    }
}

// Writes the expected members and nothing else: the head and every entered
// member stay as they were.
TEST(ModelReference, WritesOnlyExpectedMembers)
{
    AM_Module m = envdetectorstest::powered(2);
    ReportRecord r;
    r.Surname = "Иванов";
    r.SavedFlag = -1;
    r.High_Kg_m_20_SA6_2_E = 4.5f;
    r.Kd_Uin_tranzistor_E[3] = 0.75f;
    const ReportRecord before = r;
    CalcReferenceTables(m, r, kBench);
    const lab::RecordLayout& l = ReportRecord::layout();
    const std::string a = l.write(&before), b = l.write(&r);
    for (const lab::RecordField& f : l.fields()) {
        if (f.name.ends_with("_P")) continue;
        const int at = *l.offsetOf(f.name);
        EXPECT_EQ(a.substr(at, f.size()), b.substr(at, f.size())) << f.name;
    }
}

// A second power-on recomputes every expected member for the new circuit;
// every one is written, none keeps a value of the earlier circuit.
TEST(ModelReference, EveryExpectedMemberWrittenAtEveryPowerOn)
{
    AM_Module m = envdetectorstest::powered(2);
    ReportRecord r;
    for (auto [f, n] : expectedMembers()) {
        auto* v = static_cast<float*>(f->locate(&r));
        for (int i = 0; i < n; ++i) v[i] = -777.0f;
    }
    CalcReferenceTables(m, r, kBench);
    for (auto [f, n] : expectedMembers()) {
        const auto* v = static_cast<const float*>(f->locate(&r));
        for (int i = 0; i < n; ++i) EXPECT_NE(v[i], -777.0f) << f->name << " " << i + 1;
    }
}

// Table 4.8: at coupling 1.0 the search finds the generator level with the
// detector input of coupling 0.1 (Umc = u·K, without √2).
TEST(ModelReference, Table48SearchMeetsTheCouplingPointOneInput)
{
    for (std::uint64_t seed : {5u, 24u, 99u}) {
        AM_Module m = envdetectorstest::powered(3, seed);
        ReportRecord r;
        CalcReferenceTables(m, r, kBench);
        // Within the last step (1e-5 V of generator level times K).
        EXPECT_NEAR(r.Low_Uin_SA3_1_P, r.Low_Uin_SA3_2_P, 0.02 * r.Low_Uin_SA3_2_P) << seed;
    }
}

// A fault inside the calculation still gives the bench back and hides the
// progress form, once.
TEST(ModelReference, AnExceptionStillEndsTheProgress)
{
    struct Failing : Recorder {
        void phase(std::string_view t) override
        {
            Recorder::phase(t);
            if (t == "Расчет таблицы 5...") throw std::runtime_error("fault");
        }
    } p;
    AM_Module m = envdetectorstest::powered(2);
    ReportRecord r;
    EXPECT_THROW(CalcReferenceTables(m, r, kBench, &p), std::runtime_error);
    EXPECT_EQ(p.begins, 1);
    EXPECT_EQ(p.ends, 1);
}

// A circuit whose model gives no finite value stores 0 (no expected value)
// instead of a NaN or an infinity.
TEST(ModelReference, NoNonFiniteValueReachesTheRecord)
{
    AM_Module m = envdetectorstest::powered(2);
    m.TransistorEmitterResistance = 0;  // the collector detector's Iэ without a resistor
    ReportRecord r;
    CalcReferenceTables(m, r, kBench);
    for (auto [f, n] : expectedMembers()) {
        const auto* v = static_cast<const float*>(f->locate(&r));
        for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(v[i])) << f->name << " " << i + 1;
    }
    EXPECT_EQ(r.Kd_Uin_tranzistor_P[1], 0.0f);
}

}  // namespace

namespace {

// Table 4.8's search that ends at its bound (a detector input the coupling
// 1.0 cannot reach below 0.1 V of generator level) stores what its last
// step computed, at u = 0.1 V, instead of keeping an earlier circuit's pair.
TEST(ModelReference, Table48SearchAtItsBoundStoresItsLastStep)
{
    AM_Module m = envdetectorstest::powered(3);
    m.WeakLoadResistance1 = 0.1f;  // a diode load that shorts the IF circuit at coupling 1.0
    ReportRecord r;
    r.Low_Uin_SA3_1_P = -777.0f;
    r.Low_Kg_SA3_1_P = -777.0f;
    CalcReferenceTables(m, r, kBench);
    EXPECT_NE(r.Low_Uin_SA3_1_P, -777.0f);
    EXPECT_NE(r.Low_Kg_SA3_1_P, -777.0f);
    // The bound was reached: a converged search meets the coupling-0.1
    // input within 2 % (see above); this one stays well below it.
    EXPECT_LT(r.Low_Uin_SA3_1_P, 0.95 * r.Low_Uin_SA3_2_P);
}

}  // namespace
