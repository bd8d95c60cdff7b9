// The expected values of the five report tables: the invariants of their
// set-ups, what the two free inputs change, the bench as it was after the
// computation, and the record's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::FM;
using anglemodunits::ReportRecord;

// Every single of the two records' expected block, by member and element.
std::map<std::string, std::vector<float>> expectedMembers(const ReportRecord& r)
{
    const auto& l = ReportRecord::layout();
    const std::string bytes = l.write(&r);
    std::map<std::string, std::vector<float>> out;
    for (const auto& f : l.fields()) {
        if (f.type != lab::FieldType::Single || f.name.back() != 'P')
            continue;
        const int at = *l.offsetOf(f.name);
        for (int k = 0; k < f.count; ++k) {
            float v;
            std::memcpy(&v, bytes.data() + at + 4 * k, 4);
            out[f.name].push_back(v);
        }
    }
    return out;
}

void expectOnlyRowChanged(const ReportRecord& a, const ReportRecord& b, const std::string& row)
{
    const auto ma = expectedMembers(a), mb = expectedMembers(b);
    for (const auto& [name, va] : ma) {
        const auto& vb = mb.at(name);
        for (size_t k = 0; k < va.size(); ++k) {
            if (name == row) {
                if (va[k] != 0) {
                    EXPECT_GT(std::fabs(va[k] - vb[k]), 0.01 * std::fabs(va[k])) << name << " " << k + 1;
                }
            } else {
                EXPECT_NEAR(va[k], vb[k], 3e-4 * std::fabs(va[k]) + 1e-3) << name << " " << k + 1;
            }
        }
    }
}

ReportRecord expectedAt(FM m)
{
    ReportRecord r;
    m.CalcReferenceTables(r);
    return r;
}

TEST(ModelExpected, InvariantsOfTheSetUps)
{
    FM m = powered();
    const ReportRecord r = expectedAt(m);
    FM d = m;
    d.CalcReferenceTables(*std::make_unique<ReportRecord>());
    // Column 6 of tables 2 and 4: the resonance in kHz; columns 1 and 11 the extremes.
    EXPECT_FLOAT_EQ(r.F_SA1_2_P[6], d.ResonanceDiscriminator / 1000);
    EXPECT_FLOAT_EQ(r.F_SA1_4_P[6], d.ResonanceRatioDetector / 1000);
    EXPECT_FLOAT_EQ(r.F_SA1_2_P[1], d.DiscriminatorMinFrequency / 1000);
    EXPECT_FLOAT_EQ(r.F_SA1_2_P[11], d.DiscriminatorMaxFrequency / 1000);
    EXPECT_FLOAT_EQ(r.dF_SA1_2_P, (d.DiscriminatorMaxFrequency - d.DiscriminatorMinFrequency) / 1000);
    for (int i = 1; i < 11; ++i) {
        EXPECT_LT(r.F_SA1_2_P[i], r.F_SA1_2_P[i + 1]) << i;
        EXPECT_LT(r.Uout_F_SA1_2_P[i], r.Uout_F_SA1_2_P[i + 1]) << i;  // rising between the humps
    }
    EXPECT_NEAR(r.Uout_F_SA1_2_P[6], 0, 1e-3);
    EXPECT_LT(r.Uout_F_SA1_2_P[1], 0);
    EXPECT_GT(r.Uout_F_SA1_4_P[11], 0);
    EXPECT_GT(r.S_SA1_2_P, 0);
    EXPECT_GT(r.S_SA1_4_P, 0);
    // Column 1 of tables 3 and 5 at zero deviation: no LF output, no distortion.
    EXPECT_EQ(r.Uout_SA1_2_P[1], 0);
    EXPECT_EQ(r.Kg_SA1_4_P[1], 0);
    for (int i = 2; i <= 11; ++i) {
        if (i <= 4) {  // linear up to about the half spread
            EXPECT_GT(r.Uout_SA1_2_P[i], r.Uout_SA1_2_P[i - 1]) << i;
        }
        EXPECT_GT(r.Kg_SA1_2_P[i], r.Kg_SA1_2_P[i - 1]) << i;
    }
    // Table 1: every row at one generator frequency; at 10 mV the rows rise
    // with the current (51 kΩ the largest), and all saturate at 2 V peak.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(r.Uout_Uin_SA2_1_P[i], r.Uout_Uin_SA2_4_P[i]) << i;
        EXPECT_LE(r.Uout_Uin_SA2_1_P[i], float(2000 / std::sqrt(2.0)) + 1e-3f) << i;
    }
    d = m;
    d.UnitUnderStudy = 1;
    d.LimiterBaseResistor = 250000;
    d.CalcLimiterBias();
    const float f0 = float(1 / (6.28318530717958 * std::sqrt((0.25 * m.LimiterC22 + m.TankCapacitance) * m.TankInductance)));
    const float gain = d.LimiterLoadGain(f0);
    EXPECT_FLOAT_EQ(r.Uout_Uin_SA2_4_P[1],
                    float(d.LimiterOutput(float(0.01f * std::sqrt(2.0)), gain) * 1000 / std::sqrt(2.0)));
}

TEST(ModelExpected, OnlyTheTwoFreeInputsChangeTheValues)
{
    FM a = powered();
    FM b = powered(3);
    b.GeneratorFrequency = 5e6f;
    b.GeneratorLevel = 0.3f;
    b.FrequencyDeviation = 200000;
    b.LimiterBaseResistor = 150000;
    b.BiasChoice = 3;
    b.CalcLimiterBias();
    EXPECT_EQ(expectedAt(a), expectedAt(b));
    // The modulating frequency changes only table 4's output row; the
    // oscilloscope panel only table 3's.  Each scales a characteristic, so
    // the single-precision peak walk may land some tens of hertz elsewhere
    // (moving the columns' frequencies and, on the steep middle, their
    // outputs by up to 2e-4) and the distortion ratio move in its last
    // digits: the other members agree to 3e-4.
    FM c = a;
    c.ModulationFrequency = 5000;
    expectOnlyRowChanged(expectedAt(a), expectedAt(c), "Uout_F_SA1_4_P");
    FM s = a;
    s.ScopePanelVisible = true;
    expectOnlyRowChanged(expectedAt(a), expectedAt(s), "Uout_SA1_2_P");
}

TEST(ModelExpected, BenchReadsTheSameBeforeAndAfter)
{
    // Unit 3 at 150 kΩ, detuned, with deviation: reading, unit and operating point kept.
    FM m = powered(3);
    m.BiasChoice = 3;
    m.LimiterBaseResistor = 150000;
    m.CalcLimiterBias();
    m.GeneratorFrequency = m.ResonanceLimiter + 20e3f;
    m.GeneratorLevel = 0.02f;
    m.FrequencyDeviation = 30000;
    m.ModulationFrequency = 400;
    RecordingView v;
    m.UpdateBench(v);
    const FM before = m;
    const std::string text = *v.digital;
    ReportRecord r;
    m.CalcReferenceTables(r);
    EXPECT_EQ(m.UnitUnderStudy, before.UnitUnderStudy);
    EXPECT_EQ(m.BiasChoice, before.BiasChoice);
    for (auto p : {&FM::LimiterCurrent, &FM::LimiterUce, &FM::LimiterUbe, &FM::LimiterG22, &FM::LimiterC22, &FM::LimiterS,
                   &FM::DiscriminatorS, &FM::RatioDetectorS, &FM::GeneratorLevel, &FM::GeneratorFrequency,
                   &FM::FrequencyDeviation, &FM::ModulationFrequency, &FM::LimiterBaseResistor})
        EXPECT_EQ(m.*p, before.*p);
    v.clear();
    m.UpdateBench(v);
    EXPECT_EQ(*v.digital, text);
    EXPECT_EQ(m.VoltmeterReading, before.VoltmeterReading);
}

TEST(ModelRecord, LayoutOffsets)
{
    const auto& l = ReportRecord::layout();
    EXPECT_EQ(l.length(), 1132);
    const std::pair<const char*, int> offsets[] = {
        {"Surname", 0}, {"Group", 60}, {"SavedFlag", 70}, {"Spare", 72}, {"dF_SA1_2_E", 76},
        {"dF_SA1_4_E", 80}, {"S_SA1_2_E", 84}, {"S_SA1_4_E", 88}, {"F_SA1_2_E", 92}, {"F_SA1_4_E", 136},
        {"Uout_F_SA1_2_E", 180}, {"Uout_F_SA1_4_E", 224}, {"Uout_Uin_SA2_1_E", 268}, {"Uout_Uin_SA2_2_E", 308},
        {"Uout_Uin_SA2_3_E", 348}, {"Uout_Uin_SA2_4_E", 388}, {"Uout_SA1_4_E", 428}, {"Kg_SA1_4_E", 472},
        {"Uout_SA1_2_E", 516}, {"Kg_SA1_2_E", 560}, {"dF_SA1_2_P", 604}, {"F_SA1_2_P", 620},
        {"Uout_Uin_SA2_1_P", 796}, {"Uout_SA1_4_P", 956}, {"Kg_SA1_4_P", 1000}, {"Uout_SA1_2_P", 1044},
        {"Kg_SA1_2_P", 1088},
    };
    for (const auto& [name, at] : offsets)
        EXPECT_EQ(l.offsetOf(name), std::optional<int>(at)) << name;
    // Every _P member 528 bytes after its _E twin.
    int pairs = 0;
    for (const auto& f : l.fields()) {
        if (f.name.size() < 2 || f.name.substr(f.name.size() - 2) != "_E")
            continue;
        const std::string twin = f.name.substr(0, f.name.size() - 1) + "P";
        EXPECT_EQ(*l.offsetOf(twin), *l.offsetOf(f.name) + 528) << f.name;
        ++pairs;
    }
    EXPECT_EQ(pairs, 16);
    // Written and read back bit for bit, a value at its offset.
    ReportRecord r;
    r.Kg_SA1_2_P[11] = 12.5f;
    r.Spare = 0;
    const std::string bytes = l.write(&r);
    ASSERT_EQ(bytes.size(), 1132u);
    float v;
    std::memcpy(&v, bytes.data() + 1088 + 40, 4);
    EXPECT_EQ(v, 12.5f);
    ReportRecord back;
    l.read(bytes, &back);
    EXPECT_EQ(back, r);
}

}  // namespace

namespace {

// The 132 values against spice/expected_values.py, a plain-Python
// recomputation that rounds to single where the bench holds singles, for
// the modulating frequency at power-on 100 Hz and 5 kHz and the
// oscilloscope panel hidden and shown.
TEST(ModelExpected, AgainstThePythonRecomputation)
{
    const auto table = kSpice.byName("expected.txt");
    int checked = 0;
    for (int modulation : {100, 5000})
        for (bool scope : {false, true}) {
            FM m = powered();
            m.ModulationFrequency = float(modulation);
            m.ScopePanelVisible = scope;
            const auto members = expectedMembers(expectedAt(m));
            const std::string c = "F" + std::to_string(modulation) + "_scope" + std::to_string(int(scope));
            for (const auto& [name, values] : members) {
                const auto it = table.find(c + ":" + name);
                ASSERT_NE(it, table.end()) << c << " " << name;
                ASSERT_EQ(it->second.size(), values.size()) << name;
                for (size_t k = 0; k < values.size(); ++k) {
                    EXPECT_NEAR(values[k], it->second[k], 2e-6 * std::fabs(it->second[k]) + 1e-6)
                        << c << " " << name << " " << k + 1;
                    ++checked;
                }
            }
        }
    EXPECT_EQ(checked, 4 * 132);
}

}  // namespace
