// The report form as data: the check rule of every cell family with its
// scaling against a one-line recomputation, the entry boxes a table
// button's press opens, the model-parameter text, and the band-edge boxes
// under keystroke and paste sequences.
#include "shell/core/ReportCells.h"
#include "shell/core/Validation.h"
#include "trainers/rfamplifier/model/ReportForm.h"
#include "trainers/rfamplifier/model/Rfamp.h"
#include "trainers/rfamplifier/tests/model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

using rfamplifier::reportFormSpec;

const lab::ReportPartSpec kSpec = reportFormSpec();

// How each family's expected value reaches the entry's unit: A and V to mA
// and mV (× 1000), Hz to kHz (÷ 1000), the rest as is.
double toEntryUnit(const std::string& stem, double p)
{
    if (stem == "Ik" || stem.starts_with("U_")) return p * 1000;
    if (stem.starts_with("Fo") || stem.starts_with("F_B5")) return p / 1000;
    return p;
}

// The rule written out once more: red without the flag for P <= 0; else the
// deviation |E - Q| * 100 / Q, rounded to single (table 2: in double, Q the
// whole number of kHz), failing above 10 %.
struct Expect {
    bool red, flag;
};
Expect byHand(const std::string& stem, double e, double p)
{
    if (!(p > 0)) return {true, false};
    double q = toEntryUnit(stem, p);
    if (stem.starts_with("F_B5")) {
        q = std::nearbyint(q);
        if (!(q > 0)) return {true, false};
        const bool fail = std::fabs(std::fabs(e) - q) * 100 / q > 10;
        return {fail, fail};
    }
    const bool fail = static_cast<float>(std::fabs(e - q) * 100 / q) > 10.0f;
    return {fail, fail};
}

lab::CellVerdict judge(const lab::ReportCellFamily& f, float e, float p)
{
    // A band-edge cell with both edges alike.
    if (f.isBandEdgePair()) return lab::judgeCell(f, f.finalCheck, e, p, -e, p);
    return lab::judgeCell(f, f.finalCheck, e, p);
}

TEST(RfampReportForm, CheckRuleOfEveryFamilyAgainstTheRuleByHand)
{
    struct Case {
        const char* stem;
        float entered, expected;
        bool red, flag;
    } const cases[] = {
        {"K_B3_1", 110, 100, false, false},    // exactly 10 % passes
        {"K_B3_1", 111, 100, true, true},
        {"Ko_B2_1", 11, 10, false, false},
        {"Ko_B2_1", 11.1f, 10, true, true},
        {"Ik", 1.5f, 0.0015f, false, false},   // mA against A
        {"Ik", 1.5f, 0.0017f, true, true},     // about 11.8 %
        {"Ko_B4_1_B5", 5, 0, true, false},     // no expected value: red, no flag
        {"Ck_B4_2_B5", 90, -3, true, false},
        {"Fo_B2_1", 1000, 1000000, false, false},  // kHz against Hz
        {"Fo_B4", 1101, 1000000, true, true},
        {"U_fo_PRC", 45, 0.05f, true, true},       // mV against V, 10.000…1 %
        {"U_fзк_Rfamp", 0.5f, 0.0005f, false, false},
        {"PRC_Sзк", 27, 30, false, false},         // dB as is
        {"Rfamp_Sзк", 0, 12, true, true},          // an empty box against a positive expectation
        {"F_B5_1", 1234, 1234400, false, false},   // whole kHz
        {"F_B5_2", 500, 400, true, false},         // rounds to 0 kHz
        {"F_B5_3", 40000, 4e7f, false, false},     // beyond 16 bits
    };
    for (const Case& c : cases) {
        const lab::ReportCellFamily& f = kSpec.at(c.stem);
        const lab::CellVerdict v = judge(f, c.entered, c.expected);
        EXPECT_EQ(v.color == lab::kColorLightRed, c.red) << c.stem << " " << c.entered << " " << c.expected;
        EXPECT_EQ(v.mismatch, c.flag) << c.stem << " " << c.entered << " " << c.expected;
        const Expect h = byHand(c.stem, c.entered, c.expected);
        EXPECT_EQ(h.red, c.red) << c.stem;
        EXPECT_EQ(h.flag, c.flag) << c.stem;
    }
    // A wide sweep of each family against the rule by hand, near the 10 %
    // edge where the precision decides.
    std::mt19937_64 rng(952);
    std::uniform_real_distribution<double> ratio(0.85, 1.15);
    std::uniform_real_distribution<double> magnitude(-7, 7);
    int judged = 0;
    for (const lab::ReportCellFamily& f : kSpec.families) {
        for (int k = 0; k < 4000; ++k) {
            const float p = static_cast<float>(std::pow(10.0, magnitude(rng)));
            const double q = toEntryUnit(f.stem, p);
            const float e = static_cast<float>((f.isBandEdgePair() ? std::nearbyint(q) : q) * ratio(rng));
            const lab::CellVerdict v = judge(f, e, p);
            const Expect h = byHand(f.stem, e, p);
            ASSERT_EQ(v.color == lab::kColorLightRed, h.red) << f.stem << " " << e << " " << p;
            ASSERT_EQ(v.mismatch, h.flag) << f.stem << " " << e << " " << p;
            EXPECT_EQ(v.color == lab::kColorLightGreen, !h.red);
            ++judged;
        }
    }
    EXPECT_EQ(judged, 24 * 4000);
}

TEST(RfampReportForm, FamiliesShowTheirValuesInTheFormsOfTheirPath)
{
    using D = lab::DisplayForm;
    struct Forms {
        const char* stem;
        D final, review;
    } const forms[] = {
        {"Ik", D::Fixed2, D::Fixed2},          {"Fo_B2_1", D::Integer, D::IntegerSpaced},
        {"Ko_B2_2", D::Fixed1, D::Fixed1},     {"F_B5_4", D::Integer, D::Integer},
        {"Fo_B4", D::Integer, D::IntegerSpaced}, {"Ck_B4_1_B5", D::Integer, D::IntegerSpaced},
        {"U_fзк_PRC", D::Fixed1, D::Fixed1},   {"K_B3_3", D::Fixed1, D::Fixed1},
    };
    for (const Forms& c : forms) {
        EXPECT_EQ(kSpec.at(c.stem).finalForm, c.final) << c.stem;
        EXPECT_EQ(kSpec.at(c.stem).reviewForm, c.review) << c.stem;
    }
    EXPECT_EQ(kSpec.families.size(), 24u);
    int boxes = 0;
    for (const auto& f : kSpec.families) boxes += std::max(f.count, 1);
    EXPECT_EQ(boxes, 78);
    EXPECT_EQ(kSpec.at("F_B5_2").upperEnteredMember, "F_B5_2_Upper_E");
    EXPECT_EQ(kSpec.at("F_B5_2").entry.upperMax, 10000.0f);
    EXPECT_TRUE(kSpec.at("F_B5_2").entry.hyphen);
    EXPECT_FALSE(kSpec.at("Ko_B2_1").entry.hyphen);
    lab::validateSpec(kSpec, rfamplifier::ReportRecord::layout());
    EXPECT_FALSE(kSpec.warnAfterFinalisation);
    EXPECT_FALSE(kSpec.finalisationClearsMismatch);
}

TEST(RfampReportForm, ModelParameterTextOfTheWorkedExample)
{
    const auto b = rfamptest::poweredOn(rfamptest::kWorkedExampleDraws);
    EXPECT_EQ(rfamplifier::modelParameterText(b.record.Model),
              "Параметры модели:     Ек= 14 В;  rb= 24 Ом;  h21= 92;  Lк= 315 мкГн;  С13= 101 пФ;  C14= 190 пФ;  "
              "L2= 714 мкГн;  С22= 10 пФ;  G22= 60 мкСм;  Q= 51");
    rfamplifier::ModelParameters odd;
    odd.TankInductance = 1.0f;  // 10^6 µH: no 16-bit whole number
    EXPECT_NE(rfamplifier::modelParameterText(odd).find("Lк= 1000000 мкГн"), std::string::npos);
}

TEST(RfampReportForm, PressOpensTheBoxesOfTheSetUp)
{
    using rfamplifier::pressTable;
    auto b = rfamptest::poweredOn(rfamptest::kWorkedExampleDraws);
    rfamplifier::Rfamp& m = b.m;
    using V = std::vector<std::string>;
    rfamptest::setSwitches(m, 1, 2, 5, 2, 4, 1);
    auto p = pressTable(1, m, false);
    ASSERT_TRUE(p.opens);
    EXPECT_EQ(p.enable, (V{"Text_Ik_E(2)", "Text_Fo_B2_2_E(1)", "Text_Fo_B2_2_E(2)", "Text_Fo_B2_2_E(3)",
                           "Text_Ko_B2_2_E(1)", "Text_Ko_B2_2_E(2)", "Text_Ko_B2_2_E(3)"}));
    EXPECT_EQ(p.disable.size(), 7u);
    EXPECT_FALSE(pressTable(1, m, true).opens);  // ticked
    m.SwitchSA5 = 5;
    p = pressTable(2, m, false);
    EXPECT_TRUE(p.opens);
    EXPECT_TRUE(p.enable.empty());
    EXPECT_EQ(p.disable.size(), 28u);
    m.SwitchSA5 = 3;
    p = pressTable(3, m, false);
    EXPECT_EQ(p.enable, (V{"Text_Fo_B4_E(2)", "Text_Ko_B4_2_B5_E(3)", "Text_Ck_B4_2_B5_E(3)"}));
    EXPECT_EQ(p.disable.size(), 9u);  // the other row only: this row's other columns keep their state
    p = pressTable(4, m, false);
    EXPECT_TRUE(p.opens && p.enable.empty() && p.disable.empty());  // SA5 not at 4
    m.SwitchSA5 = 4;
    m.SwitchSA1 = 2;
    p = pressTable(4, m, false);
    EXPECT_EQ(p.enable, (V{"Text_PRC_Sзк_E", "Text_U_fo_PRC_E", "Text_U_fзк_PRC_E"}));
    m.SwitchSA3 = 2;
    p = pressTable(5, m, false);
    EXPECT_EQ(p.enable, (V{"Text_K_B3_2_E(1)", "Text_K_B3_2_E(2)", "Text_K_B3_2_E(3)"}));
    EXPECT_EQ(p.disable.size(), 9u);
    m.PowerOff();
    m.UpdateBench();
    EXPECT_FALSE(pressTable(5, m, false).opens);  // the supply is off
    EXPECT_FALSE(pressTable(6, m, false).opens);
}

// Keystrokes and pastes of hyphens, separators, blanks, digits and long
// digit runs into a band-edge box: no fault, the box ends as a text it
// takes again unchanged or as "0" after a message, and the two members are
// what the text reads, each within its range.
TEST(RfampReportForm, BandEdgeBoxUnderRandomKeystrokesAndPastes)
{
    const lab::NumericFieldRules rules = kSpec.at("F_B5_3").entry;
    std::mt19937_64 rng(20261231);
    const std::u32string keys = U"0123456789--..,,  x";
    const std::vector<std::string> chunks = {"-", "--", ".", ",", " ", "1200", "1200.5-1300.5", "99999",
                                             std::string(40, '9'), "5000", "10000", "-1400", "1e5", "0,5-",
                                             "4800-6870", "\t", "я"};
    int cases = 0;
    for (int sequence = 0; sequence < 5000; ++sequence) {
        std::string text;
        float lower = 0, upper = 0;
        for (int step = 0; step < 24; ++step, ++cases) {
            std::string next = text;
            switch (rng() % 4) {
            case 0:  // a keystroke at the end
            case 1: {
                const char32_t c = keys[rng() % keys.size()];
                next.push_back(static_cast<char>(c));
                break;
            }
            case 2:  // a paste over the whole text
                next = chunks[rng() % chunks.size()];
                break;
            default:  // a paste inside it
                next.insert(next.empty() ? 0 : rng() % (next.size() + 1), chunks[rng() % chunks.size()]);
            }
            if (next == text) continue;  // no change, no event
            const lab::EntryOutcome o = lab::enterText(next, rules);
            ASSERT_TRUE(o.stored.has_value() && o.storedUpper.has_value()) << next;
            if (!o.messages.empty()) { ASSERT_EQ(o.text, "0") << next; }
            text = o.text;
            lower = *o.stored;
            upper = *o.storedUpper;
            const lab::BandEdgeValues v = lab::bandEdgeValues(text);
            ASSERT_EQ(v.lower, lower) << next;
            ASSERT_EQ(v.upper, upper) << next;
            ASSERT_TRUE(lower >= 0 && lower <= 5000) << next;
            ASSERT_TRUE(std::fabs(upper) <= 10000) << next;
            ASSERT_TRUE(upper <= 0) << next;
            const lab::EntryOutcome again = lab::enterText(text, rules);
            ASSERT_TRUE(again.messages.empty()) << text;
            ASSERT_EQ(again.text, text);
        }
    }
    EXPECT_GE(cases, 100000);
}

}  // namespace
