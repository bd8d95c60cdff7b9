// The random circuit instance: a scripted sequence of draws against values
// worked out by hand (halves going to the even neighbour), the one reseed
// per call, the switch-dependent values after every draw, and the record
// copies of the load and of the draw.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/gaincontrol/model/AgcModule.h"

namespace {

using gaincontrol::AgcModule;
using gaincontrol::ReportRecord;

struct Drawn {
    const char* name;
    std::vector<double> u;  // Eк rб β L1 L2 C P Katt R
    int Ek, rb, beta, L1uH, L2uH, CpF, P;
    float Katt;
    int R;
};

// Worked by hand: nearest(5u + 10), nearest(25u + 5), nearest(100u + 50),
// nearest(50u + 120) µH, nearest(15u + 50) µH, nearest(100u + 600) pF,
// nearest(45u + 25), (90u + 10)/100, nearest(2000u + 11000).
const Drawn kDrawn[] = {
    {"bottom", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 5, 50, 120, 50, 600, 25, 0.1f, 11000},
    // 12.5 → 12, 17.5 → 18, 62.5 → 62, 132.5 → 132, 57.5 → 58, 612.5 → 612,
    // 47.5 → 48, 0.55, 12500.
    {"halves", {0.5, 0.5, 0.125, 0.25, 0.5, 0.125, 0.5, 0.5, 0.75}, 12, 18, 62, 132, 58, 612, 48, 0.55f, 12500},
    // 14.9995 → 15, 29.9975 → 30, 149.99 → 150, 169.995 → 170, 64.9985 → 65,
    // 699.99 → 700, 69.9955 → 70, 0.99991, 12999.8 → 13000.
    {"top", std::vector<double>(9, 0.9999), 15, 30, 150, 170, 65, 700, 70, 0.99991f, 13000},
    // Single-precision sums that land on halves: 10.5 → 10, 5.5 → 6,
    // 50.5 → 50, 120.5 → 120, 51.5 → 52, 600.5 → 600, 65.5 → 66, 0.19,
    // 11000.5 → 11000.
    {"near ends", {0.1, 0.02, 0.005, 0.01, 0.1, 0.005, 0.9, 0.1, 0.00025}, 10, 6, 50, 120, 52, 600, 66, 0.19f, 11000},
};

TEST(Instance, ScriptedDrawsGiveTheWorkedValues)
{
    for (const Drawn& d : kDrawn) {
        AgcModule m;
        ReportRecord rec;
        lab::ScriptedRandom rnd(d.u);
        m.RandomizeCircuit(rnd, rec);
        SCOPED_TRACE(d.name);
        EXPECT_EQ(rnd.drawsTaken(), 9u);
        EXPECT_EQ(rnd.reseedCount(), 1u);
        EXPECT_EQ(m.DrawnSupplyVoltage, d.Ek);
        EXPECT_EQ(m.BaseResistance, float(d.rb));
        EXPECT_EQ(m.CurrentGainBeta, d.beta);
        EXPECT_FLOAT_EQ(m.Transformer1SecondaryL, d.L1uH * 1e-6f);
        EXPECT_EQ(m.Transformer2PrimaryL, m.Transformer1SecondaryL);
        EXPECT_EQ(m.Transformer3PrimaryL, m.Transformer1SecondaryL);
        EXPECT_FLOAT_EQ(m.CoilL2, d.L2uH * 1e-6f);
        EXPECT_EQ(m.Transformer1PrimaryL, m.CoilL2);
        EXPECT_FLOAT_EQ(m.TuningCapacitance, d.CpF * 1e-12f);
        EXPECT_EQ(m.ParameterP, d.P);
        EXPECT_FLOAT_EQ(m.AttenuatorRandomGain, d.Katt);
        EXPECT_EQ(m.BiasResistorR, float(d.R));
        EXPECT_EQ(rec.SupplyEk, d.Ek);
        EXPECT_EQ(rec.CircuitInts[2], d.rb);
        EXPECT_EQ(rec.CircuitInts[1], d.P);
        EXPECT_EQ(rec.TransistorBeta, d.beta);
        EXPECT_EQ(rec.CircuitL1, m.Transformer1SecondaryL);
        EXPECT_EQ(rec.CircuitL2, m.CoilL2);
        EXPECT_EQ(rec.CircuitC1, m.TuningCapacitance);
        EXPECT_EQ(rec.CircuitR[17], m.BiasResistorR);
        EXPECT_EQ(m.SupplyVoltage, 0);  // the draw never switches the supply on
    }
}

TEST(Instance, SwitchDependentValuesFollowEveryDraw)
{
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(7);
    m.LoadBench(rnd, rec);
    EXPECT_EQ(m.AttenuatorGain, 1.0f);
    EXPECT_EQ(m.Transformer2SecondaryL, 2 * m.CoilL2);
    m.SwitchSA1 = 2;
    m.SwitchSA5 = 2;  // moved while the bench is off
    for (int i = 0; i < 5; ++i) {
        m.RandomizeCircuit(rnd, rec);
        EXPECT_EQ(m.AttenuatorGain, m.AttenuatorRandomGain);
        EXPECT_EQ(m.Transformer2SecondaryL, m.CoilL2 / 2);
    }
}

TEST(Instance, LoadSetsTheStartStateAndTheFixedRecordValues)
{
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(11);
    m.LoadBench(rnd, rec);
    for (auto sw : {m.SwitchSA1, m.SwitchSA2, m.SwitchSA3, m.SwitchSA4, m.SwitchSA5, m.SwitchSA6, m.SwitchSA8})
        EXPECT_EQ(sw, 1);
    EXPECT_EQ(m.SwitchSA7, 2);
    EXPECT_EQ(m.SupplyVoltage, 0);
    EXPECT_EQ(m.R8Setting, 6800);
    EXPECT_EQ(m.Stage1FeedbackResistor, 110000);
    EXPECT_EQ(m.EmitterCouplingResistor, 24000);
    EXPECT_EQ(rec.CircuitC2, 7.5e-12f);
    EXPECT_EQ(rec.CircuitC3, 75e-12f);
    // The record carries the circuit the model computes with: each saved
    // resistor is the model's own element of the same entry, the R8 entry
    // its setting, and the elements the record leaves out stay 0 there
    // although the model has them.
    const std::pair<int, float> carried[] = {
        {1, m.Stage1FeedbackResistor},     {2, m.Stage1BaseResistor},         {3, m.Stage1EmitterResistor},
        {5, float(m.R8Setting)},           {6, m.Stage1LoadResistor},         {7, m.EmitterCouplingResistor},
        {9, m.Stage2SupplyResistor},       {11, m.Stage2UpperDividerResistor}, {12, m.Stage2LowerDividerResistor},
        {15, m.Stage2LoadResistor},        {16, m.Stage2EmitterResistor},     {17, m.BiasResistorR},
        {18, m.Stage3UpperDividerResistor}, {19, m.Stage3LowerDividerResistor}, {20, m.Stage3EmitterResistor},
        {23, m.BiasChainResistorA},        {24, m.BiasChainResistorB}};
    for (const auto& [i, r] : carried) {
        EXPECT_GT(r, 0) << i;
        EXPECT_EQ(rec.CircuitR[i], r) << i;
    }
    const std::pair<int, float> left[] = {{4, m.NetworkResistorC},  {8, m.NetworkResistorD},  {10, m.NetworkResistorG},
                                          {13, m.NetworkResistorH}, {14, m.NetworkResistorF}, {22, m.NetworkResistorE}};
    for (const auto& [i, r] : left) {
        EXPECT_GT(r, 0) << i;
        EXPECT_EQ(rec.CircuitR[i], 0) << i;
    }
    for (int i : {21, 25, 26, 27})
        EXPECT_EQ(rec.CircuitR[i], 0) << i;
}

TEST(Instance, ManyDrawsStayInRange)
{
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(2026);
    for (int i = 0; i < 2000; ++i) {
        m.RandomizeCircuit(rnd, rec);
        EXPECT_GE(m.DrawnSupplyVoltage, 10);
        EXPECT_LE(m.DrawnSupplyVoltage, 15);
        EXPECT_GE(m.BaseResistance, 5);
        EXPECT_LE(m.BaseResistance, 30);
        EXPECT_GE(m.CurrentGainBeta, 50);
        EXPECT_LE(m.CurrentGainBeta, 150);
        EXPECT_GE(m.AttenuatorRandomGain, 0.1f);
        EXPECT_LT(m.AttenuatorRandomGain, 1.0f);
        EXPECT_GE(m.BiasResistorR, 11000);
        EXPECT_LE(m.BiasResistorR, 13000);
    }
}

}  // namespace

namespace {

TEST(Instance, EndsOfEachRoundedRangeHalfAsFrequentAndNoCorrelation)
{
    constexpr int kDraws = 40000;
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(99);
    std::map<int, int> ek, beta;
    std::vector<std::array<double, 9>> rows;
    rows.reserve(kDraws);
    for (int i = 0; i < kDraws; ++i) {
        m.RandomizeCircuit(rnd, rec);
        ++ek[m.DrawnSupplyVoltage];
        ++beta[m.CurrentGainBeta];
        rows.push_back({double(m.DrawnSupplyVoltage), m.BaseResistance, double(m.CurrentGainBeta),
                        m.Transformer1SecondaryL * 1e6, m.CoilL2 * 1e6, m.TuningCapacitance * 1e12,
                        double(m.ParameterP), m.AttenuatorRandomGain, m.BiasResistorR});
    }
    // Eк 10 … 15: the ends 1/10 each, the inner values 1/5.
    ASSERT_EQ(ek.size(), 6u);
    for (int v = 11; v <= 14; ++v)
        EXPECT_NEAR(ek[v] / double(kDraws), 0.2, 0.01) << v;
    EXPECT_NEAR(ek[10] / double(kDraws), 0.1, 0.008);
    EXPECT_NEAR(ek[15] / double(kDraws), 0.1, 0.008);
    // β 50 … 150: ends 1/200, inner 1/100; compare the ends with their
    // neighbours over the whole run.
    EXPECT_NEAR(double(beta[50] + beta[150]) / (beta[51] + beta[149]), 0.5, 0.12);
    // No pair of the nine values correlated.
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b) {
            double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
            for (const auto& r : rows) {
                sa += r[a];
                sb += r[b];
                saa += r[a] * r[a];
                sbb += r[b] * r[b];
                sab += r[a] * r[b];
            }
            const double n = kDraws;
            const double cov = sab / n - sa / n * sb / n;
            const double corr = cov / std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
            EXPECT_LT(std::fabs(corr), 0.03) << a << " " << b;
        }
}

}  // namespace
