// The AGC loop against an independent Python re-implementation of the step
// search (agc/agc_reference.py, table agc/cases.txt) over every regulation
// variant and five input levels, against a bisection of the loop equation,
// and the closed-loop identity of the regulated transfers; then the
// detector's limits and what stands when the search cannot settle.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

using gaincontrol::AgcModule;

struct LoopCase {
    std::string name;
    double in[16];   // U Kin Ka K1 K2 K3 a0 a1 a2 G T m A B n SA4
    double out[7];   // Ur Kar K1r K2r Hf Lf root
};

std::vector<LoopCase> loopCases()
{
    std::vector<LoopCase> out;
    for (const auto& line : gaincontroltest::kAgc.lines("cases.txt")) {
        std::istringstream is(line);
        LoopCase c;
        is >> c.name;
        for (double& v : c.in) is >> v;
        for (double& v : c.out) is >> v;
        out.push_back(c);
    }
    return out;
}

AgcModule loopOf(const double* v)
{
    AgcModule m;
    m.GeneratorLevel = float(v[0]);
    m.InputGain = float(v[1]);
    m.AttenuatorGain = float(v[2]);
    m.Stage1Gain = float(v[3]);
    m.Stage2Gain = float(v[4]);
    m.Stage3Gain = float(v[5]);
    m.AttenuatorSlope = float(v[6]);
    m.Stage1Slope = float(v[7]);
    m.Stage2Slope = float(v[8]);
    m.LoopGain = float(v[9]);
    m.AgcThreshold = float(v[10]);
    m.ModulationDepth = float(v[11]);
    m.DetectorGain = 1;
    m.LfAmplifierGain = float(v[12]);
    m.LfAmplifierCubic = float(v[13]);
    m.Transformer3PrimaryL = 1;
    m.Transformer3Mutual = float(v[14]);
    m.SwitchSA4 = static_cast<std::int16_t>(v[15]);
    return m;
}

TEST(AgcLoop, MatchesThePythonStepSearchAndTheBisection)
{
    const auto cases = loopCases();
    ASSERT_EQ(cases.size(), 35u);
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        AgcModule m = loopOf(c.in);
        m.ControlVoltage = 3;  // what an earlier call left: no influence
        m.SolveAgcLoop();
        auto rel = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::fabs(b) + 1e-12; };
        EXPECT_TRUE(rel(m.ControlVoltage, c.out[0])) << m.ControlVoltage << " " << c.out[0];
        EXPECT_TRUE(rel(m.RegulatedAttenuatorGain, c.out[1])) << m.RegulatedAttenuatorGain;
        EXPECT_TRUE(rel(m.RegulatedStage1Gain, c.out[2])) << m.RegulatedStage1Gain;
        EXPECT_TRUE(rel(m.RegulatedStage2Gain, c.out[3])) << m.RegulatedStage2Gain;
        EXPECT_TRUE(rel(m.RegulatedHfOutput, c.out[4])) << m.RegulatedHfOutput;
        EXPECT_TRUE(rel(m.RegulatedLfOutput, c.out[5])) << m.RegulatedLfOutput;
        EXPECT_NEAR(m.ControlVoltage, c.out[6], 1e-4);
        // Each regulated transfer is the ratio of the closed-loop amplitudes
        // after and before its element.
        const double product = double(m.InputGain) * m.GeneratorLevel * m.RegulatedAttenuatorGain *
                               m.RegulatedStage1Gain * m.RegulatedStage2Gain * m.Stage3Gain;
        const double Uout = double(m.RegulatedHfOutput) * m.Transformer3Mutual;
        EXPECT_NEAR(product, Uout, 1e-5 * Uout);
    }
}

TEST(AgcLoop, BelowTheThresholdNothingIsRegulated)
{
    AgcModule m = loopOf(loopCases().front().in);
    m.AgcThreshold = 1;
    m.GeneratorLevel = 1e-5f;
    m.ControlVoltage = 2;
    m.SolveAgcLoop();
    EXPECT_EQ(m.ControlVoltage, 0);
    EXPECT_EQ(m.RegulatedStage1Gain, m.Stage1Gain);
    EXPECT_EQ(m.RegulatedStage2Gain, m.Stage2Gain);
    EXPECT_EQ(m.RegulatedAttenuatorGain, m.AttenuatorGain);
}

TEST(AgcLoop, ASearchThatCannotSettleLeavesTheRegulatorAt15V)
{
    // No slope at all: F(x) = x − (U0 − T)·G has its root far beyond 15 V.
    // The control voltage used to keep whatever the previous call left.
    for (float previous : {0.0f, 3.0f, 14.0f}) {
        AgcModule m = loopOf(loopCases().front().in);
        m.AttenuatorSlope = m.Stage1Slope = m.Stage2Slope = 0;
        m.LoopGain = 10;
        m.AgcThreshold = 1;
        m.GeneratorLevel = 0.1f;
        m.ControlVoltage = previous;
        m.SolveAgcLoop();
        EXPECT_EQ(m.ControlVoltage, 15.0f) << previous;
        EXPECT_TRUE(std::isfinite(m.RegulatedLfOutput));
    }
}

TEST(Detector, LimitersStopAtTheirLimits)
{
    AgcModule m = gaincontroltest::exampleWith(1, 1, 1, 1, 2, 1, 1);
    m.CalcOperatingPoints();
    const float f = 465000;
    m.CalcChainGain(f);
    m.ModulationDepth = 0.6f;
    const double Umax = (12 - double(m.Stage3EmitterVoltage)) / std::sqrt(2.0);
    double lastHf = 0;
    for (float U : {1e-5f, 1e-4f, 1e-3f, 1e-2f, 0.1f, 1.0f}) {
        m.GeneratorLevel = U;
        m.UnregulatedOutputPass();
        EXPECT_LE(m.HfAmplitude, Umax * (1 + 1e-6)) << U;
        EXPECT_GE(m.HfAmplitude, lastHf) << U;  // the cubic never falls before the limit
        EXPECT_LE(m.DistortionValue, 45) << U;
        lastHf = m.HfAmplitude;
    }
    EXPECT_NEAR(m.HfAmplitude, Umax, 1e-6);
    const double bias = 12 * 7500.0 / 63500;
    EXPECT_NEAR(m.LfAmplitude, (12 - bias) / 2, 1e-5);  // the jump to the LF limit
    // A tiny input: the detector term alone, 25·m.
    m.GeneratorLevel = 1e-9f;
    m.UnregulatedOutputPass();
    EXPECT_NEAR(m.DistortionValue, 15, 0.01);
    EXPECT_EQ(m.DistortionReading, 0);  // SA8 = 1
}

}  // namespace

namespace {

TEST(AgcLoop, ALoopEquationZeroAtTheStartGivesNoControlVoltage)
{
    // Without loop gain F(0) = 0: the search never reverses and used to run
    // to 15 V leaving the previous control voltage in force.
    AgcModule m = loopOf(loopCases().front().in);
    m.LoopGain = 0;
    m.GeneratorLevel = 0.01f;
    m.ControlVoltage = 6;
    m.SolveAgcLoop();
    EXPECT_EQ(m.ControlVoltage, 0.0f);
    EXPECT_FLOAT_EQ(m.RegulatedStage1Gain, m.Stage1Gain);
}

}  // namespace
