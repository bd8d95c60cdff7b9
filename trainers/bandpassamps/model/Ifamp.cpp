/*
 * Models one amplifier stage: its gain at a frequency comes from nodal equations for a single
 * circuit or a chain of two or three. SetSwitch turns switch positions into the working component
 * values that StageGain reads, and the resonance scan and the voltmeter both evaluate StageGain.
 * PowerOn must come before a measurement, because it draws the components, applies the switch
 * positions to them and gives the transistor its transconductance. PowerOff takes that
 * transconductance away but keeps the components and positions.
 */
#include "trainers/bandpassamps/model/Ifamp.h"

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Complx.h"
#include "trainers/bandpassamps/model/Scans.h"

namespace bandpassamps {

namespace {

using lab::Complex;
using lab::ComplexAbs;
using lab::ComplexAdd;
using lab::ComplexDiv;
using lab::ComplexMul;
using lab::ComplexScale;
using lab::ComplexSub;

constexpr double kCircuitLossG = 1.0 / 100000.0;  // 100 kΩ across every circuit
constexpr double kTuningLoadG = 0.02;             // generator's 50 Ω at the output under SA1 = 2
constexpr double kFilter2TransistorTap = 0.5;
constexpr double kFilter3TransistorTap = 0.1;
constexpr double kFilter3LoadTap = 0.1;
constexpr double kFilter3MiddleL = 0.000247;      // H

// (jB)² = (−B², 0)
Complex jSquare(double B) { return Complex{-B * B, 0}; }
Complex j(double B) { return Complex{0, B}; }

// Single circuit with the link coil and the neutralisation capacitor: the
// 3 × 3 nodal system of base, circuit and output node.
double singleCircuit(const Ifamp& m, double w)
{
    // Yb, Y1 and Y2 are the total admittances at the base, circuit and output nodes; Bf, Bn and Bx
    // are the susceptances joining them in pairs. The gain is the magnitude of N / D, so phase is
    // lost.
    const double L = m.CircuitInductance;
    const double C = m.CircuitCapacitance;
    const double p = m.CollectorTap;
    const double L2 = m.L2;

    // The coupled coils as their Π equivalent; the link coil is wound
    // against the circuit coil, so the series branch Lx is negative.
    const double M = m.CouplingFactor * std::sqrt(L * L2);
    // With the coupling factor 0.9, M² is 0.81·L·L2 and delta is 0.19·L·L2. A factor of 1 would
    // make delta zero and a factor of 0 would make M zero; either breaks the divisions that
    // follow.
    const double delta = L * L2 - M * M;
    const double Lx = -delta / M;
    const double La = delta / (L2 + M);
    const double Lb = delta / (L + M);

    const double Bx = -1.0 / (w * Lx);
    // NeutralisationOn is 0 or 1, so switching the capacitor out removes its terms from every
    // equation without a separate branch.
    const double Bn = w * m.NeutralisationCapacitance * m.NeutralisationOn;
    const double Bf = w * m.Cbk * p * p;

    const double G1 = kCircuitLossG + m.OutputConductance * p * p;
    const double B1 = w * C - 1.0 / (w * La);
    const double BL = w * m.LoadCapacitance - 1.0 / (w * Lb);

    const double GL = m.LoadConductance;
    const Complex Yb{double(m.G11) + double(m.SourceConductance), Bf + Bn};
    const Complex Y1{G1, Bf + B1 + Bx};
    const Complex Y2{m.SwitchSA1 == 2 ? GL + kTuningLoadG : GL, Bn + BL + Bx};
    // Transfer from base to circuit: the transistor's current, scaled by the collector tap, and
    // the feedback through Cbk. With power off the transconductance is zero and only the feedback
    // is left.
    const Complex F{-m.Transconductance * p, Bf};

    const Complex jBx = j(Bx), jBn = j(Bn), jBf = j(Bf);
    const Complex jBx2 = jSquare(Bx), jBn2 = jSquare(Bn);

    // The product Bx·Bn·F is taken once.
    const Complex first = ComplexAdd(ComplexMul(Yb, jBx2), ComplexMul(ComplexMul(jBx, jBn), F));
    const Complex second = ComplexAdd(ComplexMul(Y1, jBn2), ComplexMul(ComplexMul(jBf, Y2), F));
    const Complex D = ComplexSub(ComplexMul(ComplexMul(Yb, Y1), Y2), ComplexAdd(first, second));

    // The generator enters as a current, its voltage times its conductance. N is taken for one
    // volt, which makes N / D a plain voltage ratio.
    const double S0 = m.SourceConductance;
    Complex N{};
    if (m.SwitchSA1 == 1 && m.SwitchSA10 == 1)  // output node, generator at the base
        N = ComplexAdd(ComplexMul(ComplexScale(jBx, S0), F), ComplexMul(ComplexScale(jBn, S0), Y1));
    else if (m.SwitchSA1 == 1 && m.SwitchSA10 == 2)  // base, generator at the base
        N = ComplexSub(ComplexScale(ComplexMul(Y1, Y2), S0), ComplexScale(jBx2, S0));
    else if (m.SwitchSA1 == 2 && m.SwitchSA10 == 1)  // base, generator at the output
        N = ComplexAdd(ComplexMul(ComplexScale(jBx, S0), jBf), ComplexMul(ComplexScale(Y1, S0), jBn));
    else if (m.SwitchSA1 == 2 && m.SwitchSA10 == 2)  // output node, generator at the output
        N = ComplexSub(ComplexMul(ComplexScale(Yb, kTuningLoadG), Y1),
                       ComplexMul(ComplexScale(jBf, kTuningLoadG), F));
    return ComplexAbs(ComplexDiv(N, D));
}

// Two equal circuits coupled through CouplingCapacitance; the transistor at
// tap 0.5 of the first, the load at LoadTap of the second.
double twoCircuit(const Ifamp& m, double w)
{
    const double n = kFilter2TransistorTap;
    const double t = m.LoadTap;
    const double L = m.CircuitInductance;
    const double C = m.CircuitCapacitance;
    // A conductance connected at a tap appears across the whole circuit multiplied by the tap
    // squared: 1e-4 S at tap 0.5 counts as 2.5e-5 S, and the circuit loss of 1e-5 S brings G1 to
    // 3.5e-5 S.
    const double G1 = m.OutputConductance * n * n + kCircuitLossG;
    const double B1 = w * (m.Cbk * n * n + C) - 1.0 / (w * L);
    const double G2 = t * m.LoadConductance * t + kCircuitLossG;
    const double B2 = w * (t * m.LoadCapacitance * t + C) - 1.0 / (w * L);
    const double Bc = w * m.CouplingCapacitance;
    const Complex Y1{G1, Bc + B1};
    const Complex Y2{G2, Bc + B2};
    // The drive is the transistor current for one volt at the base. Source and input conductance
    // do not enter, so this gain is counted from the base.
    const Complex num = ComplexScale(j(Bc), m.Transconductance * n);
    const Complex den = ComplexSub(ComplexMul(Y1, Y2), jSquare(Bc));
    // The quotient is the voltage across the whole second circuit; multiplying by t gives the part
    // at the load tap.
    return ComplexAbs(ComplexDiv(num, den)) * t;
}

// Three circuits in a chain through the two filter coupling capacitors; the
// middle one with its own inductance and loss Roe2.
double threeCircuit(const Ifamp& m, double w)
{
    const double t1 = kFilter3TransistorTap;
    const double t3 = kFilter3LoadTap;
    const double L = m.CircuitInductance;
    const double C = m.CircuitCapacitance;
    const double G1 = m.OutputConductance * t1 * t1 + kCircuitLossG;
    const double B1 = w * (m.Cbk * t1 * t1 + C) - 1.0 / (w * L);
    // Roe2 must not be zero. RandomizeCircuit sets it, so this branch depends on a power-on having
    // taken place.
    const double G2 = 1.0 / m.Roe2;
    const double B2 = w * C - 1.0 / (w * kFilter3MiddleL);
    const double G3 = m.LoadConductance * t3 * t3 + kCircuitLossG;
    const double B3 = w * (m.LoadCapacitance * t3 * t3 + C) - 1.0 / (w * L);
    const double Ba = w * m.FilterCouplingCapacitance[1];
    const double Bb = w * m.FilterCouplingCapacitance[2];
    const Complex Y1{G1, Ba + B1};
    // The middle circuit touches both coupling capacitors, so both susceptances load it, while
    // each outer circuit carries one.
    const Complex Y2{G2, Ba + Bb + B2};
    const Complex Y3{G3, Bb + B3};
    const Complex num = ComplexScale(ComplexMul(j(Ba), j(Bb)), m.Transconductance * t1);
    // Determinant of a chain: the first and third circuits have no direct link, so each coupling
    // contributes one squared term, multiplied by the admittance of the circuit it does not touch.
    const Complex den = ComplexSub(ComplexMul(ComplexMul(Y1, Y2), Y3),
                                   ComplexAdd(ComplexMul(Y3, jSquare(Ba)), ComplexMul(Y1, jSquare(Bb))));
    return ComplexAbs(ComplexDiv(num, den)) * t3;
}

}  // namespace

// Takes f in kHz and returns a plain ratio, or 0 for an unknown CircuitMode. f and LoadResistance
// must be nonzero, since both end up in divisors.
float Ifamp::StageGain(const float& f) const
{
    const double w = 2 * lab::kPi * 1000 * double(f);
    // Refreshed on each call, so a load resistance changed by SA8 takes effect at the next gain.
    // This writes a member from a const method.
    LoadConductance = static_cast<float>(1.0 / double(LoadResistance));
    switch (CircuitMode) {
    case 1: return static_cast<float>(singleCircuit(*this, w));
    case 2: return static_cast<float>(twoCircuit(*this, w));
    case 3: return static_cast<float>(threeCircuit(*this, w));
    default: return 0.0f;
    }
}

namespace {

constexpr double uH = 1e-6, pF = 1e-12;

float units(double n, double unit) { return static_cast<float>(n * unit); }

// nint(A + W r): r is a single-precision draw; A + W r is exact in double,
// and halves go to the even number.
double draw(lab::RandomSource& rnd, int A, int W)
{
    // With r = 0.5, A = 5 and W = 25 give 17.5, which becomes 18, while A = 20 and W = 5 give
    // 22.5, which becomes 22.
    const float r = static_cast<float>(rnd.next());
    return lab::roundHalfEven(double(A) + double(W) * double(r));
}

}  // namespace

// Sets all components to their start-up selection and copies the model values to the record. The
// draws run in a fixed order (L2, Cbk, R5, R6, R7, Roe2, Ek, G11); moving one would give other
// components for the same random sequence.
void Ifamp::RandomizeCircuit(lab::RandomSource& rnd, ModelParameters& record)
{
    rnd.reseed();
    // Inductances.
    CircuitInductanceValue = units(250, uH);
    L2 = units(draw(rnd, 20, 5), uH);
    for (int i = 1; i <= 5; ++i)
        FilterInductanceValues[i] = units(250, uH);
    record.ModelL = CircuitInductanceValue;
    record.ModelL2 = L2;
    record.ModelL3 = FilterInductanceValues[1];
    record.ModelL4 = FilterInductanceValues[2];
    record.ModelL5 = FilterInductanceValues[3];
    record.ModelL6 = FilterInductanceValues[4];
    record.ModelL7 = FilterInductanceValues[5];

    // Capacitances.
    NeutralisationCapacitorValues[1] = units(3.3, pF);
    NeutralisationCapacitorValues[2] = units(22, pF);
    NeutralisationCapacitorValues[3] = units(56, pF);
    NeutralisationCapacitorValues[4] = units(91, pF);
    NeutralisationCapacitorValues[5] = units(160, pF);
    CircuitCapacitanceValue = units(470, pF);
    CouplingCapacitanceExtra = units(7.5, pF);
    CouplingCapacitanceBase = units(15, pF);
    LoadCapacitanceValues[1] = units(24, pF);
    LoadCapacitanceValues[2] = units(100, pF);
    LoadCapacitanceValues[3] = units(360, pF);
    Cbk = units(draw(rnd, 5, 25), pF);
    record.ModelCbk = Cbk;
    record.ModelCn1 = NeutralisationCapacitorValues[1];
    record.ModelCn2 = NeutralisationCapacitorValues[2];
    record.ModelCn3 = NeutralisationCapacitorValues[3];
    record.ModelCn4 = NeutralisationCapacitorValues[4];
    record.ModelCn5 = NeutralisationCapacitorValues[5];
    record.ModelCcAdd = CouplingCapacitanceExtra;
    record.ModelCc = CouplingCapacitanceBase;
    record.ModelCload1 = LoadCapacitanceValues[1];
    record.ModelCload2 = LoadCapacitanceValues[2];
    record.ModelCload3 = LoadCapacitanceValues[3];
    NeutralisationCapacitance = NeutralisationCapacitorValues[1];
    NeutralisationOn = 0;
    CircuitCapacitance = CircuitCapacitanceValue;
    FilterCouplingCapacitance[1] = units(5.1, pF);
    FilterCouplingCapacitance[2] = units(5.1, pF);

    // Resistances.
    R5 = static_cast<float>(draw(rnd, 3500, 500));
    R6 = static_cast<float>(draw(rnd, 2200, 300));
    R7 = static_cast<float>(draw(rnd, 620, 200));
    record.ModelR5 = R5;
    record.ModelR6 = R6;
    record.ModelR7 = R7;
    // Drawn in whole kilohms and then scaled, giving 500 kΩ to 1.5 MΩ for draws between 0 and 1.
    Roe2 = static_cast<float>(draw(rnd, 500, 1000) * 1000);
    record.ModelRoe2 = Roe2;
    LoadResistance = R5;
    LoadCapacitance = LoadCapacitanceValues[1];
    CircuitInductance = CircuitInductanceValue;
    SourceConductance = 0.02f;
    CouplingCapacitance = CouplingCapacitanceBase;
    CouplingFactor = 0.9f;

    // Supply and transistor.
    Ek = static_cast<float>(draw(rnd, 9, 6));
    record.ModelEk = Ek;
    // The transistor stays dead here; PowerOn sets both values after this method returns.
    Transconductance = 0;
    OutputConductance = 0;
    CollectorTap = 1;
    LoadTap = 0.3f;
    NominalTransconductance = 0.1f;
    // The draw is the input resistance in ohms, and its inverse is stored: 2500 Ω becomes 0.0004
    // S.
    G11 = static_cast<float>(1.0 / draw(rnd, 2500, 600));
    record.ModelG11 = G11;
}

// The four arrays describe the set-up at the moment of the scan. The expected-value functions read
// them, so the scan must be repeated after a switch or component changes.
void Ifamp::FindResonances()
{
    ScanResonances([this](const float& f) { return StageGain(f); }, ResonanceGain, ResonanceFrequency, TroughGain,
                   TroughFrequency);
}

std::int16_t Ifamp::PositionCount(int sw)
{
    switch (sw) {
    case 2: return 5;
    case 3:
    case 8: return 3;
    default: return 2;
    }
}

std::int16_t Ifamp::Position(int sw) const
{
    switch (sw) {
    case 1: return SwitchSA1;
    case 2: return SwitchSA2;
    case 3: return SwitchSA3;
    case 4: return SwitchSA4;
    case 5: return SwitchSA5;
    case 6: return SwitchSA6;
    case 7: return SwitchSA7;
    case 8: return SwitchSA8;
    case 9: return SwitchSA9;
    case 10: return SwitchSA10;
    default: return 0;
    }
}

// With SA3 away from 1, SetSwitch has forced these three switches to fixed positions, and the lock
// keeps clicks from moving them.
bool Ifamp::IsLocked(int sw) const
{
    return (sw == 1 || sw == 4 || sw == 10) && SwitchSA3 != 1;
}

// Does not test the lock; ClickSwitch does that. Positions outside the range of SA2, SA3 and SA8
// are ignored, which also protects the array lookups.
void Ifamp::SetSwitch(int sw, std::int16_t position)
{
    switch (sw) {
    case 1:
        SwitchSA1 = position;
        break;
    case 2:
        if (position < 1 || position > 5)
            return;
        SwitchSA2 = position;
        NeutralisationCapacitance = NeutralisationCapacitorValues[position];
        break;
    case 3:
        if (position == 2 || position == 3) {
            // SA4 is written directly here, so NeutralisationOn has to be cleared alongside it to
            // stay in step.
            SwitchSA4 = 2;
            NeutralisationOn = 0;
            SwitchSA1 = 1;
            SwitchSA10 = 1;
        } else if (position == 1) {
            // Returning to the single circuit restores its components, but SA1, SA4 and SA10 stay
            // where the filter positions put them until they are clicked.
            CircuitCapacitance = CircuitCapacitanceValue;
            CircuitInductance = CircuitInductanceValue;
        } else {
            return;
        }
        // CircuitMode must equal SA3, because it selects the circuit equations in StageGain.
        CircuitMode = SwitchSA3 = position;
        break;
    case 4:
        SwitchSA4 = position;
        NeutralisationOn = position == 1 ? 1 : 0;
        break;
    case 5:
        SwitchSA5 = position;
        CollectorTap = position == 2 ? 0.1f : 1.0f;
        break;
    case 6:
        SwitchSA6 = position;
        // Position 1 adds the extra capacitor in parallel: 15 + 7.5 = 22.5 pF, a stronger coupling
        // than the 15 pF of position 2.
        CouplingCapacitance = position == 1 ? CouplingCapacitanceBase + CouplingCapacitanceExtra
                                            : CouplingCapacitanceBase;
        break;
    case 7:
        SwitchSA7 = position;
        LoadTap = position == 2 ? 0.1f : 0.3f;
        break;
    case 8:
        if (position < 1 || position > 3)
            return;
        SwitchSA8 = position;
        LoadCapacitance = LoadCapacitanceValues[position];
        LoadResistance = position == 1 ? R5 : position == 2 ? R6 : R7;
        break;
    case 10:
        SwitchSA10 = position;
        break;
    default:
        break;
    }
}

// Steps to the next position and wraps after the last, so SA2 goes from 5 to 1. Returns false if
// nothing moved. SA9 is refused because power changes go through PowerOn and PowerOff.
bool Ifamp::ClickSwitch(int sw)
{
    if (sw < 1 || sw > kSwitchCount || sw == 9 || IsLocked(sw))
        return false;
    const std::int16_t p = Position(sw);
    SetSwitch(sw, p >= PositionCount(sw) ? std::int16_t{1} : std::int16_t(p + 1));
    return true;
}

// SA1 and SA10 are missing because the gain reads their positions directly. SA3 is missing because
// CircuitMode already follows it and RandomizeCircuit sets the circuit's L and C.
void Ifamp::ApplySwitchValues()
{
    SetSwitch(2, SwitchSA2);
    SetSwitch(4, SwitchSA4);
    SetSwitch(5, SwitchSA5);
    SetSwitch(6, SwitchSA6);
    SetSwitch(7, SwitchSA7);
    SetSwitch(8, SwitchSA8);
}

void Ifamp::PowerOn(lab::RandomSource& rnd, ModelParameters& record)
{
    SwitchSA9 = 1;
    RandomizeCircuit(rnd, record);
    // The instance arrives with the values of the start-up positions; a
    // switch moved before this power-on must measure what it shows.
    ApplySwitchValues();
    // Must follow RandomizeCircuit, which zeroes both values and sets the nominal transconductance
    // copied here.
    Transconductance = NominalTransconductance;
    OutputConductance = 1e-4f;
}

void Ifamp::PowerOff()
{
    SwitchSA9 = 2;
    Transconductance = 0;
    OutputConductance = 0;
}

// A switch left out of a rule is free. Table 4 omits SA4 and SA5, which choose its column, and
// SA2, which chooses its row.
bool Ifamp::CommandRuleHolds(int table) const
{
    switch (table) {
    case 1: return SwitchSA1 == 1 && SwitchSA3 == 1 && SwitchSA4 == 2 && SwitchSA8 == 1 && SwitchSA10 == 1;
    case 2: return SwitchSA1 == 1 && SwitchSA3 == 1 && SwitchSA4 == 1 && SwitchSA8 == 1 && SwitchSA10 == 1;
    case 3: return SwitchSA1 == 1 && SwitchSA3 == 1 && SwitchSA4 == 2 && SwitchSA8 == 1 && SwitchSA10 == 2;
    case 4: return SwitchSA1 == 2 && SwitchSA3 == 1 && SwitchSA8 == 1 && SwitchSA10 == 1;
    case 5: return SwitchSA1 == 1 && SwitchSA3 == 2 && SwitchSA7 == 2 && SwitchSA10 == 1;
    case 6: return SwitchSA3 == 3 && SwitchSA8 == 1;
    default: return false;
    }
}

// Called with the flags of the tables already filled; a table beyond the end of the flags counts
// as not filled. The loop only switches buttons on, and the power-off test after it clears them
// all.
float Ifamp::UpdateBench(const lab::TableFlags& TableFilled)
{
    for (int n = 1; n <= kTableCount; ++n) {
        const bool filled = n <= TableFilled.size() && TableFilled[n] == 1;
        if (CommandRuleHolds(n) && !filled)
            CommandEnabled[n] = true;
    }
    if (SwitchSA9 == 2)
        CommandEnabled = {};
    // The reading is gain times generator level, and zero unless the power switch is at 1.
    const float K = SwitchSA9 == 1 ? StageGain(GeneratorFrequency) : 0.0f;
    VoltmeterReading = K * GeneratorLevel;
    return VoltmeterReading;
}

// Scales the reading stored by the last UpdateBench, so a changed set-up shows here only after
// that call.
float Ifamp::DigitalValue() const
{
    return static_cast<float>(DigitalMultiplier * VoltmeterReading);
}

}  // namespace bandpassamps
