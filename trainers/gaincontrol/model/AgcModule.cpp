/*
 * Models the amplifier on the bench: from the supply, the switches and the drawn component values
 * it works out bias currents, stage gains, the automatic gain control, the output and its
 * distortion, and the meter readings. UpdateBench drives the steps in a fixed order, operating
 * points, chain gain, a first detector pass, then the control loop and a second detector pass, and
 * each step reads members that the one before it stored. LoadBench must run first, and
 * ApplySwitchValues after a change of a switch it reads. Calculation is in double, while most
 * results are stored as float, so later steps work from the rounded values.
 */
#include "trainers/gaincontrol/model/AgcModule.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Complx.h"
#include "shell/core/StepSearch.h"
#include "trainers/gaincontrol/model/StageNetwork.h"

namespace gaincontrol {

namespace {

constexpr double kOpen = 1e9;  // an open connection, Ω
constexpr double kSqrt2 = 1.4142135623730951;
// Bounds of the step searches: far beyond what a converging search takes,
// so a search that cannot settle (a residual that is not a number) ends.
constexpr int kSearchBound = 200000;
constexpr int kOuterSearchBound = 20000;

// a / b, or 0 where b is 0 or the quotient is not a finite number.
double finiteRatio(double a, double b)
{
    // A divisor that is not a number passes this test, but its quotient is then caught by
    // isfinite. Callers can therefore divide by a gain or current that has fallen to zero and go
    // on with 0.
    if (b == 0)
        return 0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0;
}

// The operating points' step search with reversal: from 0 with the first
// step h, reversing and quartering the step when the residual leaves the sign
// it had at 0 (or regains it stepping back), until |h| < eps·I or I − h
// reaches 1 A.
struct SearchEnd {
    // Where the search stopped, whether it settled or not, so converged has to be checked where
    // the difference matters.
    double I = 0;
    bool converged = false;
};

template <class Residual>
SearchEnd stepSearch(double h, double eps, Residual&& f)
{
    // The arguments are the start, the first step, the limit of 1 A and the relative tolerance.
    // The residuals passed in also write node voltages to their caller's variables, which after
    // the search hold the values of the last evaluation.
    lab::StepSearchSettings p{0.0, h, 1.0, eps, lab::StepStop::Relative};
    p.maxEvaluations = kSearchBound;
    const auto r = lab::stepSearch<double>(p, f);
    return {r.x, r.converged()};
}

}  // namespace

// --- load and instance --------------------------------------------------------

void AgcModule::LoadBench(lab::RandomSource& rnd, ReportRecord& record)
{
    // Position 1 of SA7 is the one in which UpdateBench calculates, so with SA7 at 2 below the
    // bench starts with its readings at zero.
    SwitchSA1 = SwitchSA2 = SwitchSA3 = SwitchSA4 = SwitchSA5 = SwitchSA6 = SwitchSA8 = 1;
    SwitchSA7 = 2;
    R8Setting = 6800;
    // Any mode other than 1 makes a knob step worth 10 ohms in R8FromKnob, so the knob starts
    // coarse, with R8 at the top of its range.
    R8KnobMode = -1;
    DigitalMultiplier = 1;
    FullScale = 3.16f;
    ScaleMinimum = 0;
    NeedleLength = 2100;

    ThermalVoltage = 0.026f;
    Stage1EmitterResistor = 910;
    Stage2EmitterResistor = 510;
    Stage1LoadResistor = 2400;
    CouplingCapacitance = 7.5e-12f;
    LfBiasResistorHigh = 56000;
    LfBiasResistorLow = 7500;
    SaturationCurrent = 1e-6f;
    JunctionCapacitance = 75e-12f;
    TransitionFrequency = 1e9f;
    EarlyVoltage = 100;
    Stage1BaseResistor = 2000;
    BiasChainResistorA = 7500;
    BiasChainResistorB = 510;
    Stage2SupplyResistor = 510000;
    Stage2UpperDividerResistor = 27000;
    Stage2LowerDividerResistor = 3300;
    Stage2LoadResistor = 2200;
    Stage3UpperDividerResistor = 27000;
    Stage3LowerDividerResistor = 2700;
    Stage3EmitterResistor = 120;
    NetworkResistorA = 22000;
    NetworkResistorB = 6800;
    NetworkResistorC = 4700;
    NetworkResistorD = 9100;
    NetworkResistorE = 2700;
    NetworkResistorF = 22000;
    NetworkResistorG = 30000;
    NetworkResistorH = 6200;

    // The record keeps its own copies of the coupling and junction capacitances set above. A
    // changed value must be changed in both places, or the report would describe another circuit
    // than the one calculated.
    record.CircuitC2 = 7.5e-12f;
    record.CircuitC3 = 75e-12f;
    // Component values of the bench, filed under their numbers in the record. Entry 17 is missing
    // because RandomizeCircuit draws it.
    const std::pair<int, float> fixed[] = {{1, 110000}, {2, 2000},  {3, 910},    {5, 6800},   {6, 2400},
                                           {7, 24000},  {9, 510000}, {11, 27000}, {12, 3300}, {15, 2200},
                                           {16, 510},   {18, 27000}, {19, 2700},  {20, 120},  {23, 7500},
                                           {24, 510}};
    for (const auto& [i, r] : fixed)
        record.CircuitR[i] = r;

    // The supply starts at zero; the drawn voltage is kept apart in DrawnSupplyVoltage and is not
    // applied here. Until a supply is set, the operating points take their no-supply branches.
    SupplyVoltage = 0;
    ControlVoltage = 0;
    RandomizeCircuit(rnd, record);
    ApplySwitchValues();
}

// Draws one circuit instance and writes the drawn values to the model and, except for the
// attenuator's gain, to the record. The draws come from one sequence, so inserting or moving a
// call of u() changes every value after it.
void AgcModule::RandomizeCircuit(lab::RandomSource& rnd, ReportRecord& record)
{
    rnd.reseed();
    auto u = [&rnd] { return static_cast<float>(rnd.next()); };
    auto nearest = [](float x) { return lab::roundHalfEven(x); };

    // Gives whole volts from 10 to 15. Halves go to the even neighbour: u = 0.5 makes 12.5, which
    // is stored as 12.
    DrawnSupplyVoltage = static_cast<std::int16_t>(nearest(5.0f * u() + 10.0f));
    record.SupplyEk = DrawnSupplyVoltage;

    const double rb = nearest(25.0f * u() + 5.0f);
    BaseResistance = static_cast<float>(rb);
    record.CircuitInts[2] = static_cast<std::int16_t>(rb);

    CurrentGainBeta = static_cast<std::int16_t>(nearest(100.0f * u() + 50.0f));
    record.TransistorBeta = CurrentGainBeta;

    // Rounded before the factor 1e-6 is applied, so the inductance is a whole number of
    // microhenries from 120 to 170; after the factor, rounding would leave 0. The coil and
    // capacitor draws below follow the same pattern.
    const float L1 = static_cast<float>(nearest(50.0f * u() + 120.0f) * 1e-6);
    Transformer1SecondaryL = Transformer2PrimaryL = Transformer3PrimaryL = L1;
    record.CircuitL1 = L1;

    const float L2 = static_cast<float>(nearest(15.0f * u() + 50.0f) * 1e-6);
    CoilL2 = Transformer1PrimaryL = L2;
    record.CircuitL2 = L2;

    TuningCapacitance = static_cast<float>(nearest(100.0f * u() + 600.0f) * 1e-12);
    record.CircuitC1 = TuningCapacitance;

    ParameterP = static_cast<std::int16_t>(nearest(45.0f * u() + 25.0f));
    record.CircuitInts[1] = ParameterP;

    // Between 0.1 and 1, not rounded. It takes effect through ApplySwitchValues when SA1 is at 2.
    AttenuatorRandomGain = (90.0f * u() + 10.0f) / 100.0f;

    BiasResistorR = static_cast<float>(nearest(2000.0f * u() + 11000.0f));
    record.CircuitR[17] = BiasResistorR;

    // The second secondary inductance and the attenuator's gain derive from values just drawn, so
    // they have to be formed anew.
    ApplySwitchValues();
}

// Turns the positions of SA1, SA2 and SA5 into component values. UpdateBench does not call it, so
// it must run between a change of these switches and the next update. SA2 at 2 opens both the
// feedback and the emitter coupling. With CoilL2 at 60 µH, SA5 at 2 gives a secondary of 30 µH and
// otherwise 120 µH.
void AgcModule::ApplySwitchValues()
{
    AttenuatorGain = SwitchSA1 == 2 ? AttenuatorRandomGain : 1.0f;
    Stage1FeedbackResistor = SwitchSA2 == 2 ? static_cast<float>(kOpen) : 110000.0f;
    EmitterCouplingResistor = SwitchSA2 == 2 ? static_cast<float>(kOpen) : 24000.0f;
    Transformer2SecondaryL = SwitchSA5 == 2 ? CoilL2 / 2 : 2 * CoilL2;
}

StageNetworkResistors AgcModule::Network() const
{
    // A positional initialiser: the order must be that of the fields of StageNetworkResistors. The
    // values are all numbers, so a swapped pair would compile without complaint.
    return {NetworkResistorA, NetworkResistorB, NetworkResistorC, NetworkResistorD, NetworkResistorE,
            NetworkResistorF, NetworkResistorG, NetworkResistorH, Stage1BaseResistor, Stage2SupplyResistor,
            Stage1EmitterResistor, static_cast<double>(CurrentGainBeta)};
}

// --- operating points ---------------------------------------------------------

void AgcModule::CalcStage1OperatingPoint()
{
    // Finds the emitter current at which the base voltage supplied by the bias network equals the
    // emitter voltage plus the junction voltage, then derives the stage's small-signal values from
    // that point.
    SaturationCurrent = 1e-6f;
    Stage1Converged = false;
    Stage1OuterIterations = 0;
    // Without supply there is no point to solve for. A tiny current is stored and the conductances
    // and capacitances keep the values of the last calculation.
    if (SupplyVoltage == 0) {
        EmitterCurrent[1] = 1e-8f;
        return;
    }
    const double Ek = SupplyVoltage;
    const double beta = CurrentGainBeta;
    const double alpha = beta / (beta + 1);
    const double phi = ThermalVoltage;
    const double I0 = SaturationCurrent;
    const double Rc1 = Stage1LoadResistor;
    const double Rfb = Stage1FeedbackResistor;
    const double Rb1 = Stage1BaseResistor;
    const double Re1 = Stage1EmitterResistor;
    // Junction voltage for a current I. The 1 under the logarithm makes it 0 at I = 0, where the
    // searches begin. At 1 mA and I0 = 1 µA it is 0.026 * ln(1001), about 0.18 V.
    auto junction = [&](double I) { return phi * std::log(1 + I / I0); };

    double Ub = 0, Uc = 0, Ue = 0;
    double I = 0, Ia = 0;
    bool converged = false;

    // With SA3 away from position 2 the collector junction is left out and one search over the
    // emitter current is enough; Ia stays 0 for the formulas after the branches. With R8 in
    // circuit a second unknown, Ia, is solved around it.
    if (SwitchSA3 != 2) {
        double Rtop = Rfb;
        double Rbot = static_cast<double>(BiasResistorR) + Rb1 + BiasChainResistorA + BiasChainResistorB;
        // With SA2 at 2 the feedback resistor is open, so the base divider comes from the resistor
        // network instead of the feedback path and the bias chain.
        if (SwitchSA2 == 2) {
            const StageBias b = Stage1NetworkBias(Network());
            Rtop = b.Rtop;
            Rbot = b.Rbot;
        }
        const SearchEnd end = stepSearch(0.01, 1e-7, [&](double i) {
            const double Ib = i / (beta + 1);
            const double Ic = alpha * i;
            // Base voltage from the divider, less the drops caused by the base and collector
            // currents in the load and the upper resistor. The residual is this voltage minus what
            // the junction and emitter resistor need, so it is positive at zero current and falls
            // as i grows.
            const double UbIn = (Ek - Ib * (Rc1 + Rtop) - Ic * Rc1) / (1 + (Rc1 + Rtop) / Rbot);
            const double f = UbIn - Re1 * i - junction(i);
            // Taken from the junction side and not from UbIn; the two agree at the root, where the
            // residual is zero.
            Ub = Re1 * i + junction(i);
            Ue = Re1 * i;
            Uc = (Ek - Rc1 * (Ic - Ub / Rfb)) / (1 + Rc1 / Rfb);
            return f;
        });
        I = end.I;
        converged = end.converged;
    } else {
        const double x = R8Setting;
        const double y = 6800 - x;
        // Replaces the star formed by the two halves of R8 and the base resistor with direct
        // conductances from the base to supply and to ground. At x = 6800, y is 0, Gs is 0 and Gg
        // is 1/2000, so the base is tied to ground; at x = 0 the roles are reversed. As x + y is
        // 6800, D is positive over the whole range.
        const double D = Rb1 * x + x * y + Rb1 * y;
        const double Gs = y / D;
        const double Gg = x / D;
        const double Gfb = 1 / Rfb;
        const double Gc = 1 / Rc1;
        const double Gcp = 1 / (static_cast<double>(EmitterCouplingResistor) + Stage2SupplyResistor);
        // The outer walk on the collector-junction current is not the shared
        // search: it starts one step below 0, takes its sign from 0 rather than
        // from a start evaluation, ends early once the inner point settles at
        // Ia = 0, and stops on both the step and the residual.
        double ha = 0.01;
        Ia = -0.01;
        while (Ia < 1.0 && Stage1OuterIterations < kOuterSearchBound) {
            ++Stage1OuterIterations;
            Ia += ha;
            // Solves the emitter junction for the present Ia. It starts from zero current on each
            // outer step and refreshes Ub, Uc and Ue, which the outer tests then compare.
            const SearchEnd end = stepSearch(0.01, 1e-7, [&](double i) {
                Ub = (Ek * Gs - i / (beta + 1) - Ia / (beta + 1) + (Ek * Gc - alpha * i + Ia) * Gfb / (Gc + Gfb)) /
                     (Gfb + Gg + Gs - Gfb * Gfb / (Gc + Gfb));
                Uc = (Ub * Gfb + Ek * Gc - alpha * i + Ia) / (Gc + Gfb);
                Ue = (i - alpha * Ia + Ek * Gcp) / (Gcp + 1 / Re1);
                return Ub - Ue - junction(i);
            });
            I = end.I;
            converged = end.converged;
            // Ia is exactly 0 on the first pass, -0.01 + 0.01. If the collector then lies above
            // the base, the collector junction is blocked and its current need not be searched
            // for.
            if (Ia == 0 && Uc > Ub && converged)
                break;
            const double g = (Ub - Uc) - junction(Ia);
            // The step turns when it leads away from the sign of the residual, and is quartered
            // each time: 0.01, -0.0025, 0.000625.
            if (g / ha < 0)
                ha = -ha / 4;
            // The tolerance is relative to Ia, so this test cannot end the walk while Ia is zero
            // or negative.
            if (std::fabs(ha) < 1e-5 * Ia && g < 1e-6)
                break;
        }
    }
    Stage1Converged = converged;

    EmitterCurrent[1] = static_cast<float>(std::fabs(I) - alpha * Ia);
    Stage1BaseCurrent = static_cast<float>(I / (beta + 1) + Ia / (beta + 1));
    const double Ube = Ub - Ue;
    const double Ucb = Uc - Ub;
    Stage1BaseEmitterVoltage = static_cast<float>(Ube);
    Stage1CollectorVoltage = static_cast<float>(Uc);
    Stage1EmitterVoltage = static_cast<float>(Ue);
    // The ratio of collector to base current in the point found. With Ia = 0 it comes to alpha *
    // (beta + 1) = beta; a conducting collector junction lowers it, and with it the
    // transconductance.
    const double betaEff = finiteRatio(alpha * I - Ia, Stage1BaseCurrent);
    // The second exponential belongs to the collector junction. It vanishes when the collector is
    // well above the base and raises the input conductance as the stage saturates.
    const double g11 =
        1 / (BaseResistance + (beta + 1) * phi / (I0 * (std::exp(Ube / phi) + std::exp(-Ucb / phi))));
    Stage1InputConductance =
        static_cast<float>(SwitchSA2 == 1 ? g11 + 1 / Rfb + 1 / Rb1 : g11 + 1 / Rb1);
    Stage1Transconductance = static_cast<float>(g11 * betaEff / 2);
    Stage1OutputConductance = static_cast<float>(I0 * std::exp(-Ucb / phi) / ((beta + 1) * phi) +
                                                 static_cast<double>(EmitterCurrent[1]) / EarlyVoltage);
    // The junction capacitance falls with the collector-base voltage: at 3 V, 75 pF / sqrt(4) =
    // 37.5 pF. The added 1 keeps the divisor at 1 or more.
    Stage1OutputCapacitance = static_cast<float>(JunctionCapacitance / std::sqrt(std::fabs(Ucb) + 1));
    // Uses the transconductance and output capacitance stored just above, so it has to follow
    // them.
    Stage1InputCapacitance = static_cast<float>(static_cast<double>(Stage1Transconductance) /
                                                    (lab::kTwoPi * TransitionFrequency) +
                                                Stage1OutputCapacitance);
}

void AgcModule::CalcStage2OperatingPoint()
{
    // Same approach as for the first stage, but without the collector junction in the search. When
    // SA6 is at 2 and SA2 at 1 it reads EmitterCurrent[1], so the first stage must be solved
    // before it.
    SaturationCurrent = 1e-6f;
    const double Ek = SupplyVoltage;
    const double beta = CurrentGainBeta;
    const double alpha = beta / (beta + 1);
    const double phi = ThermalVoltage;
    const double I0 = SaturationCurrent;
    const double Re2 = Stage2EmitterResistor;
    const double R2top = Stage2UpperDividerResistor;
    const double R2bot = Stage2LowerDividerResistor;
    if (SupplyVoltage == 0) {
        // Small but not zero, because the code below runs without supply too, divides by this
        // current and takes its logarithm.
        EmitterCurrent[2] = 1e-6f;
    } else {
        double Rtop = 0, Rbot = 0;
        // The same pair of positions that leads to the last case of the residual, the one place
        // where Rtop and Rbot are used.
        if (SwitchSA6 == 2 && SwitchSA2 == 2) {
            const StageBias b = SwitchSA3 == 2 ? Stage2NetworkBiasR8(Network()) : Stage2NetworkBias(Network());
            Rtop = b.Rtop;
            Rbot = b.Rbot;
        }
        const double Re1Ie1 = static_cast<double>(Stage1EmitterResistor) * EmitterCurrent[1];
        const double Rcp = EmitterCouplingResistor;
        const double Rs2 = Stage2SupplyResistor;
        const SearchEnd end = stepSearch(0.001, 1e-5, [&](double i) {
            const double Ib = i / (beta + 1);
            double Ub;
            // Three sources of base bias: the stage's own divider, the first stage's emitter
            // voltage through the coupling resistor, or the resistor network. In the second case a
            // falling first-stage current lowers this base voltage, which hands the regulation on
            // to the second stage. The own divider gives 12 / (27000 / 3300 + 1), about 1.3 V, at
            // 12 V and no base current.
            if (SwitchSA6 != 2)
                Ub = (Ek - R2top * Ib) / (R2top / R2bot + 1);
            else if (SwitchSA2 == 1)
                Ub = ((Re1Ie1 / Rcp - Ib) * Rs2 + Ek) / (Rs2 / Rcp + 1);
            else
                Ub = (Ek - Ib * Rtop) / (1 + Rtop / Rbot);
            return Ub - Re2 * i - phi * std::log(1 + i / I0);
        });
        // A search that did not settle leaves the previous current in place, and the values below
        // are formed from that.
        if (end.converged)
            EmitterCurrent[2] = static_cast<float>(std::fabs(end.I));
    }
    const double I2 = EmitterCurrent[2];
    const double Ube2 = phi * std::log((1 - beta * beta / ((beta + 1) * (beta + 1))) * I2 / I0);
    const double Uc2 = Ek - static_cast<double>(Stage2LoadResistor) * alpha * I2;
    const double Ue2 = Re2 * I2;
    const double Ub2 = Ube2 + Ue2;
    double Ucb2 = Uc2 - Ub2;
    // In saturation the difference would be negative. Held at 0, it keeps the square root below
    // defined and makes the first term of the transconductance vanish.
    if (Ucb2 < 0)
        Ucb2 = 0;
    const double g11 = 1 / ((beta + 1) * phi / I2 + BaseResistance);
    Stage2InputConductance = static_cast<float>(1 / R2bot + 1 / R2top + g11);
    Stage2OutputCapacitance = static_cast<float>(JunctionCapacitance / std::sqrt(Ucb2 + 1));
    // The bracket fades the transconductance out near saturation: it is 0 at Ucb2 = 0, leaving the
    // fixed 0.001, and about 0.99 at 3 V.
    Stage2Transconductance = static_cast<float>((1 - 0.1 / (Ucb2 * Ucb2 + 0.1)) * I2 / (4 * phi) + 0.001);
    Stage2InputCapacitance = static_cast<float>(static_cast<double>(Stage2Transconductance) /
                                                    (lab::kTwoPi * TransitionFrequency) +
                                                Stage2OutputCapacitance);
    Stage2OutputConductance = static_cast<float>(I2 / EarlyVoltage);
}

void AgcModule::CalcStage3OperatingPoint()
{
    // This stage has a fixed divider and no switch acts on it, so its point depends on the supply
    // and the drawn transistor values. At 11 V the divider gives 11 / (27000 / 2700 + 1) = 1 V at
    // no base current.
    SaturationCurrent = 1e-6f;
    const double Ek = SupplyVoltage;
    const double beta = CurrentGainBeta;
    const double phi = ThermalVoltage;
    const double I0 = SaturationCurrent;
    const double R3top = Stage3UpperDividerResistor;
    const double R3bot = Stage3LowerDividerResistor;
    const double Re3 = Stage3EmitterResistor;
    if (SupplyVoltage == 0) {
        EmitterCurrent[3] = 1e-6f;
    } else {
        const SearchEnd end = stepSearch(0.001, 1e-5, [&](double i) {
            const double Ub = (Ek - R3top * (i / (beta + 1))) / (R3top / R3bot + 1);
            return Ub - Re3 * i - phi * std::log(1 + i / I0);
        });
        if (end.converged)
            EmitterCurrent[3] = static_cast<float>(std::fabs(end.I));
    }
    const double I3 = EmitterCurrent[3];
    const double g11 = 1 / ((beta + 1) * phi / I3 + BaseResistance);
    Stage3InputConductance = static_cast<float>(1 / R3bot + 1 / R3top + g11);
    Stage3InputCapacitance =
        static_cast<float>((1 - g11 * BaseResistance) * (I3 / phi) / (lab::kTwoPi * TransitionFrequency));
    Stage3OutputConductance = static_cast<float>(I3 / EarlyVoltage);
    const double Ube3 = phi * std::log((1 - beta * beta / ((beta + 1) * (beta + 1))) * I3 / I0);
    const double Ub3 = Ube3 + Re3 * I3;
    const double Ucb3 = Ek - Ub3;
    // Equal to the drop across the emitter resistor. CalcDetectorOutput subtracts it from the
    // supply to find how far the output can swing.
    Stage3EmitterVoltage = static_cast<float>(Ub3 - Ube3);
    Stage3OutputCapacitance = static_cast<float>(JunctionCapacitance / std::sqrt(Ucb3 + 1));
    Stage3Transconductance = static_cast<float>(I3 / phi / 4);
}

void AgcModule::CalcOperatingPoints()
{
    // The first stage goes first because the second may take its bias from the first stage's
    // emitter current.
    CalcStage1OperatingPoint();
    CalcStage2OperatingPoint();
    CalcStage3OperatingPoint();
}

// --- chain ----------------------------------------------------------------------

float AgcModule::CalcChainGain(const float& f)
{
    using lab::Complex;
    // Computes the gains of the input, the three stages and their transformers at f, in hertz,
    // stores them and returns their product. The operating points must be up to date. The value k
    // couples the windings, and GS is the conductance of a 50 Ω source.
    constexpr double k = 0.9;
    constexpr double GS = 0.02;
    const double w = 2 * static_cast<double>(f) * lab::kPi;
    const double La = Transformer1PrimaryL, Lb = Transformer1SecondaryL;
    const double Lc = Transformer2PrimaryL, Ld = Transformer2SecondaryL;
    const double Le = Transformer3PrimaryL, Lf = 2.0 * static_cast<double>(Transformer1PrimaryL);
    const double C = TuningCapacitance, Cc = CouplingCapacitance;

    const double M1 = k * std::sqrt(La * Lb);
    const double M2 = k * std::sqrt(Ld * Lc);
    const double M3 = k * std::sqrt(Le * Lf);
    // With k = 0.9 this is 0.19 * La * Lb. The admittances below divide by it, so a coupling of
    // exactly 1 is not possible here, nor is a frequency of 0.
    const double D1 = La * Lb - M1 * M1;
    const double D2 = Ld * Lc - M2 * M2;
    const double D3 = Le * Lf - M3 * M3;
    Transformer3Mutual = static_cast<float>(M3);

    InputGain = static_cast<float>(
        lab::ComplexAbs(lab::RealDivComplex(GS, Complex{GS + Stage1InputConductance, w * Stage1InputCapacitance})));
    // Set afresh on each call, and the stage slopes are renewed below too. UpdateBench sets slopes
    // to 0 for the parts a variant does not regulate, which must therefore happen after this call.
    AttenuatorSlope = 0.7f;

    // Admittances of the four nodes between the first stage's collector and the second stage's
    // base: Ya and Yb on the first transformer, Yc and Yd on the second, with the coupling
    // capacitor joining the two middle ones.
    const Complex Ya{Stage1OutputConductance, w * Stage1OutputCapacitance - Lb / (w * D1)};
    const Complex Yb{1.0 / 20000, w * (C + Cc) - La / (w * D1)};
    const Complex Yc{1.0 / 20000, w * (C + Cc) - Ld / (w * D2)};
    const Complex Yd{Stage2InputConductance, w * Stage2InputCapacitance - Lc / (w * D2)};
    const Complex Yab{0, -M1 / (w * D1)};
    const Complex Ybc{0, w * Cc};
    const Complex Ycd{0, -M2 / (w * D2)};
    const Complex rab = lab::ComplexDiv(lab::ComplexSquare(Yab), lab::ComplexMul(Ya, Yb));
    const Complex rbc = lab::ComplexDiv(lab::ComplexSquare(Ybc), lab::ComplexMul(Yb, Yc));
    const Complex rcd = lab::ComplexDiv(lab::ComplexSquare(Ycd), lab::ComplexMul(Yc, Yd));
    // The determinant of the four-node chain, scaled by its diagonal: 1 - rab - rbc - rcd + rab *
    // rcd. Only neighbouring nodes are coupled, so the product of the two outer ratios is the one
    // mixed term.
    const Complex D = lab::ComplexSub(lab::ComplexAddReal(lab::ComplexMul(rab, rcd), 1),
                                      lab::ComplexAdd(lab::ComplexAdd(rab, rcd), rbc));
    const Complex y21a = lab::RealDivComplex(Stage1Transconductance, Ya);
    const Complex N = lab::ComplexMul(lab::ComplexMul(y21a, lab::ComplexDiv(Yab, Yb)),
                                      lab::ComplexMul(lab::ComplexDiv(Ybc, Yc), lab::ComplexDiv(Ycd, Yd)));
    Stage1Gain = static_cast<float>(lab::ComplexAbs(lab::ComplexDiv(N, D)));
    // Gain lost per volt of control voltage, used by SolveAgcLoop as a straight line. A zero
    // transconductance gives a slope of 0.
    Stage1Slope = static_cast<float>(finiteRatio(
        Stage1Gain, static_cast<double>(Stage1EmitterResistor) * Stage1Transconductance * ThermalVoltage));

    // No tuned circuit lies between the second and third stages, so the gain is the
    // transconductance over the summed conductances and capacitances of the two.
    Stage2Gain = static_cast<float>(lab::ComplexAbs(lab::RealDivComplex(
        Stage2Transconductance, Complex{static_cast<double>(Stage3InputConductance) + Stage2OutputConductance,
                                        w * (static_cast<double>(Stage3InputCapacitance) + Stage2OutputCapacitance)})));
    Stage2Slope = static_cast<float>(finiteRatio(
        Stage2Gain, static_cast<double>(Stage2EmitterResistor) * Stage2Transconductance * ThermalVoltage));

    const Complex Ye{1.0 / 5000 + Stage3OutputConductance,
                     w * (static_cast<double>(Stage3OutputCapacitance) + C) - Lf / (w * D3)};
    const Complex Yf{1.0 / 100, -Le / (w * D3)};
    const Complex Yef{0, -M3 / (w * D3)};
    const Complex ref = lab::ComplexDiv(lab::ComplexSquare(Yef), lab::ComplexMul(Ye, Yf));
    Stage3Gain = static_cast<float>(lab::ComplexAbs(lab::ComplexDiv(
        lab::ComplexMul(lab::RealDivComplex(Stage3Transconductance, Ye), lab::ComplexDiv(Yef, Yf)),
        lab::RealSubComplex(1, ref))));

    // Divides by the third transformer's ratio M3 / Le so that the result is on the same footing
    // as RegulatedHfOutput. With Le = 145 µH and La = 60 µH the ratio is about 0.82.
    return static_cast<float>(static_cast<double>(AttenuatorGain) * InputGain * Stage1Gain * Stage2Gain *
                              Stage3Gain / (static_cast<double>(Transformer3Mutual) / Transformer3PrimaryL));
}

void AgcModule::FindTuningPeak()
{
    // A maximum search, not the root search: it reverses whenever the gain
    // stops rising, so it keeps its own loop.
    double f = 200, s = 10;
    // Each probe overwrites the stored gains and slopes with those at the probe frequency.
    // CalcChainGain has to be run again at the generator's frequency before the loop or the
    // detector is calculated.
    float Kprev = CalcChainGain(static_cast<float>(1000 * f));
    // The start frequency is the first candidate, so the peak of a
    // response falling from 200 kHz is 200 kHz, not a previous call's.
    PeakGain = Kprev;
    PeakFrequency = static_cast<float>(1000 * f);
    // Here f is in kilohertz. A search that keeps rising goes on to 810, since the test looks at
    // the frequency before the last step.
    for (int n = 0; f - s < 800 && n < kSearchBound; ++n) {
        f += s;
        if (f <= 0)
            break;
        const float K = CalcChainGain(static_cast<float>(1000 * f));
        if (K > Kprev) {
            PeakGain = K;
            PeakFrequency = static_cast<float>(1000 * f);
        } else {
            // Each turn quarters the step, 10, -2.5, 0.625, and the tenth turn brings it below
            // 1e-5 kHz, which ends the search.
            s = -s / 4;
            if (std::fabs(s) < 1e-5)
                break;
        }
        // The comparison is with the last probe and not with the best one, so after a turn the
        // gain rises again on the way back to the peak.
        Kprev = K;
    }
}

// --- loop and detector ----------------------------------------------------------

void AgcModule::SolveAgcLoop()
{
    // Finds the control voltage at which the loop balances, treating each gain as falling in a
    // straight line with it, and from it the regulated gains and outputs. It needs the gains of
    // CalcChainGain and, for the low-frequency output, the detector and amplifier values that
    // CalcDetectorOutput sets, so one detector pass must precede it.
    const double U = GeneratorLevel, Kin = InputGain, Ka = AttenuatorGain;
    const double K1 = Stage1Gain, K2 = Stage2Gain, K3 = Stage3Gain;
    const double a0 = AttenuatorSlope, a1 = Stage1Slope, a2 = Stage2Slope;
    const double G = LoopGain, T = AgcThreshold, m = ModulationDepth;
    const double n = static_cast<double>(Transformer3Mutual) / Transformer3PrimaryL;
    const double U0 = Kin * U * Ka * K1 * K2 * K3;
    double Uout;
    // Below the threshold the loop is at rest and the gains pass through unchanged. The difference
    // is tested as a float, so an excess too small for single precision counts as none.
    if (static_cast<float>(U0 - T) <= 0) {
        RegulatedAttenuatorGain = AttenuatorGain;
        RegulatedStage1Gain = Stage1Gain;
        RegulatedStage2Gain = Stage2Gain;
        ControlVoltage = 0;
        Uout = U0;
    } else {
        ControlDetectorGain = 1;
        const double Kd = ControlDetectorGain;
        double S0 = 0, S1 = 0, S2 = 0;
        // Stores the three partial sensitivities as members and in S0 to S2, and returns their sum
        // weighted by the gains that follow each element. They are negative or zero while the
        // gains and slopes are positive, since more control voltage means less output.
        auto sens = [&](double x) {
            S0 = -U * Kin * a0;
            S1 = -U * Kin * (Ka - a0 * x) * a1;
            S2 = -U * Kin * (Ka - a0 * x) * (K1 - a1 * x) * a2;
            AttenuatorSensitivity = static_cast<float>(S0);
            Stage1Sensitivity = static_cast<float>(S1);
            Stage2Sensitivity = static_cast<float>(S2);
            return S1 * K2 + S2 + S0 * K1 * K2;
        };
        // Balance of the loop: the control voltage against the amplified excess over the
        // threshold. With the slopes at 0 it is simply x = (U0 - T) * G, so an output of 1.2 with
        // a threshold of 1 and a gain of 10 gives 2 V; regulation makes it less.
        auto F = [&](double x) { return x - x * Kd * G * K3 * sens(x) - (U0 - T) * G * Kd; };
        lab::StepSearchSettings p{0.0, 0.01, 15.0, 1e-5, lab::StepStop::Relative};
        p.maxEvaluations = kSearchBound;
        const auto end = lab::stepSearch<double>(p, F);
        // A search that does not settle within 15 V leaves the regulator at
        // its limit; F(0) = 0 is the root itself.
        const double found = end.converged() ? std::fabs(end.x) : (end.startSign == 0 ? 0.0 : 15.0);
        ControlVoltage = static_cast<float>(found);
        const double Ur = ControlVoltage;
        // The sensitivities at the found voltage, as stored.
        sens(Ur);
        // Read back from the float members, so that the outputs below agree with what is stored
        // and not with the search's last trial.
        S0 = AttenuatorSensitivity;
        S1 = Stage1Sensitivity;
        S2 = Stage2Sensitivity;
        const double Sx = S1 * K2 + S2 + S0 * K1 * K2;
        // The closed-loop output, which nears the threshold as the loop gets stronger. If U0 = 3,
        // T = 1 and -Sx * G * Kd * K3 = 9, it is (3 + 9) / 10 = 1.2.
        Uout = finiteRatio(U0 - Sx * (Kd * T * G * K3), 1 - Sx * (G * Kd * K3));
        // N2, N1 and N0 are signal levels after the second stage, the first stage and the
        // attenuator, over a common divisor. Their ratios are the regulated gains, and multiplied
        // together with Kin * U and K3 they give Uout again.
        const double N2 = Kin * U * Ka * K1 * K2 - Sx * (Kd * T * G);
        const double N1 = (1 - G * Kd * K3 * S2) * (Kin * U * Ka * K1) - (S0 * K1 + S1) * (Kd * T * G);
        const double N0 = (1 - (S1 * K2 + S2) * (G * Kd * K3)) * (Kin * U * Ka) - (Kd * T * G) * S0;
        RegulatedStage2Gain = static_cast<float>(finiteRatio(N2, N1));
        RegulatedStage1Gain = static_cast<float>(finiteRatio(N1, N0));
        RegulatedAttenuatorGain = static_cast<float>(finiteRatio(N0, (1 - Sx * (G * Kd * K3)) * (Kin * U)));
    }
    const double Kdet = DetectorGain, A = LfAmplifierGain, B = LfAmplifierCubic;
    const double X = Kin * U * RegulatedAttenuatorGain * RegulatedStage1Gain * RegulatedStage2Gain * K3 * Kdet * m;
    // The low-frequency amplifier's gain, reduced by its cubic term as the signal grows.
    const double g = A - 0.75 * B * X * X;
    RegulatedHfOutput = static_cast<float>(finiteRatio(Uout, n));
    double lf = Uout * m * Kdet * g;
    // In position 2 of SA4 the control voltage also reduces the low-frequency signal: 1 V halves
    // it. CalcDetectorOutput applies the same division and has to be kept in step.
    if (SwitchSA4 == 2)
        lf /= (static_cast<double>(ControlVoltage) + 1);
    RegulatedLfOutput = static_cast<float>(lf);
}

void AgcModule::CalcDetectorOutput()
{
    // Follows the signal from the input to the low-frequency output with the regulated gains, so
    // those must be set first, by SolveAgcLoop or by copying the plain gains. It leaves the
    // amplitudes, the meter readings and the total distortion in percent.
    const double U = GeneratorLevel, Kin = InputGain;
    const double Kar = RegulatedAttenuatorGain, K1r = RegulatedStage1Gain, K2r = RegulatedStage2Gain;
    const double K3 = Stage3Gain, m = ModulationDepth, phi = ThermalVoltage;
    const double n = static_cast<double>(Transformer3Mutual) / Transformer3PrimaryL;
    const double Ek = SupplyVoltage, Ur = ControlVoltage;

    // Second and third harmonics of a stage with gain K and cubic term c at input X, joined as the
    // root of their squares. The third is m / 6 of the second, so at a modulation depth of 0.3 the
    // second dominates.
    auto rule = [m](double X, double c, double K) {
        const double h2 = finiteRatio(100 * m * X * X * c * 9, 8 * K) / 2;
        const double h3 = finiteRatio(100 * m * m * X * X * c * 3, 16 * K) / 2;
        return std::sqrt(h2 * h2 + h3 * h3);
    };

    const double dAtt = rule(Kin * U, 10, Kar);

    double d1;
    {
        const double X = Kin * U * Kar;
        // With SA4 at 2 the first stage's share is replaced by one formed from the whole chain's
        // output measured against the thermal voltage.
        if (SwitchSA4 == 2) {
            const double h2 = (X * K1r * K2r * K3) / (4 * phi);
            const double h3 = (X * K1r * K2r * K3) * (X * K1r * K2r * K3) / (24 * phi * phi);
            d1 = std::sqrt(h2 * h2 + h3 * h3);
        } else {
            // The eighth power makes the distortion climb steeply as the emitter voltage nears the
            // collector voltage: the factor is 1 for an emitter at zero and 256 when the two are
            // equal.
            const double c = static_cast<double>(Stage1Transconductance) / (6 * phi * phi) *
                             std::pow(finiteRatio(Stage1EmitterVoltage, Stage1CollectorVoltage) + 1, 8);
            d1 = rule(X, c, K1r);
        }
    }
    const double d2 = rule(Kin * U * Kar * K1r, static_cast<double>(Stage2Transconductance) / (6 * phi * phi), K2r);

    const double Umax = (Ek - Stage3EmitterVoltage) / kSqrt2;
    const double a = finiteRatio(K3, n);
    const double c3 = finiteRatio(16 * a * a * a, 81 * Umax * Umax);
    const double X = Kin * U * Kar * K1r * K2r;
    const double d3 = rule(X, c3, K3);
    // The bracket is the slope of the cubic curve. It reaches 0 at X = 1.5 * Umax / a, where the
    // curve gives 1.5 * Umax - 0.5 * Umax = Umax, so the flat limit takes over without a jump.
    // Beyond that point the cubic would fall again.
    if (a - 2.25 * c3 * X * X > 0)
        HfAmplitude = finiteRatio(X * K3, n) - 0.75 * c3 * X * X * X;
    else
        HfAmplitude = Umax;
    if (SwitchSA8 == 1)
        VoltmeterReading = HfAmplitude;

    const double Ud = n * HfAmplitude;
    // The detector distorts less as its input grows. The two cases meet at Ud = phi: with m = 0.3
    // it is 7.5 % there and below, and 0.75 % at ten times that level.
    const double dDet = Ud > phi ? 25 * m * phi / Ud : 25 * m;
    DetectorGain = 1;

    LfBiasVoltage = static_cast<float>(Ek * LfBiasResistorLow / (static_cast<double>(LfBiasResistorHigh) + LfBiasResistorLow));
    const double ULmax = ((Ek - LfBiasVoltage) / 2) / kSqrt2;
    LfAmplifierGain = 5;
    // The 125 is the gain of 5 cubed, the same formula as c3 above, so it must change along with
    // LfAmplifierGain.
    LfAmplifierCubic = static_cast<float>(finiteRatio(125.0 * 16, 81 * ULmax * ULmax));
    const double A = LfAmplifierGain, B = LfAmplifierCubic;
    double XL = m * Ud;
    if (SwitchSA4 == 2)
        XL /= (Ur + 1);
    const double q = (0.002 / phi) / (2 * phi);
    const double h2 = (100 * XL * 0.5 * q / A) / kSqrt2;
    const double h3 = (100 * XL * XL * 0.25 * B / A) / 2;
    const double dLf = std::sqrt(h2 * h2 + h3 * h3);
    if (A - 2.25 * B * XL * XL > 0)
        LfAmplitude = A * XL - 0.75 * B * XL * XL * XL;
    else
        LfAmplitude = (Ek - LfBiasVoltage) / 2;
    if (SwitchSA8 == 2)
        VoltmeterReading = LfAmplitude;

    double d = std::sqrt(dAtt * dAtt + d1 * d1 + d2 * d2 + d3 * d3 + dDet * dDet + dLf * dLf);
    // Written as a negation so that a result that is not a number is limited to 45 as well; d > 45
    // would let it through.
    if (!(d <= 45))
        d = 45;
    DistortionValue = static_cast<float>(d);
    // The distortion meter reads 0 while the voltmeter is on the high-frequency output;
    // DistortionValue keeps the figure either way.
    DistortionReading = SwitchSA8 == 1 ? 0.0f : DistortionValue;
}

void AgcModule::UnregulatedOutputPass()
{
    // Gives CalcDetectorOutput the plain gains, for an output without regulation. The gains must
    // come from a preceding CalcChainGain, and ControlVoltage is left as it was.
    RegulatedAttenuatorGain = AttenuatorGain;
    RegulatedStage1Gain = Stage1Gain;
    RegulatedStage2Gain = Stage2Gain;
    CalcDetectorOutput();
}

// --- bench update -------------------------------------------------------------

void AgcModule::ScaleStage1()
{
    // Reduces transconductance and current in the proportion in which the loop reduced the gain:
    // from 20 to 5, r is 4 and both fall to a quarter. A regulated gain of 0 makes r 0, and
    // finiteRatio then stores 0. It belongs after SolveAgcLoop and before the detector pass, which
    // uses the transconductance.
    const double r = finiteRatio(Stage1Gain, RegulatedStage1Gain);
    Stage1Transconductance = static_cast<float>(finiteRatio(Stage1Transconductance, r));
    EmitterCurrent[1] = static_cast<float>(finiteRatio(EmitterCurrent[1], r));
}

void AgcModule::ScaleStage2(bool current)
{
    // As for the first stage, but the emitter current is scaled on request only; UpdateBench
    // leaves it alone in the Relay variant.
    const double r = finiteRatio(Stage2Gain, RegulatedStage2Gain);
    Stage2Transconductance = static_cast<float>(finiteRatio(Stage2Transconductance, r));
    if (current)
        EmitterCurrent[2] = static_cast<float>(finiteRatio(EmitterCurrent[2], r));
}

void AgcModule::ShowButtons(std::initializer_list<int> shown, int enabled, const lab::TableFlags& TableFilled,
                            bool agc)
{
    // Shows the listed buttons and enables at most one, whose table must not be filled yet; with
    // agc set, SA5 must also be at 2. The enabled button should be among those shown. Both arrays
    // are cleared here, so further buttons have to be enabled after the call.
    CommandVisible.fill(false);
    for (int b : shown)
        CommandVisible[static_cast<std::size_t>(b)] = true;
    CommandEnabled.fill(false);
    if (TableFilled[enabled] != 1 && (!agc || SwitchSA5 == 2))
        CommandEnabled[static_cast<std::size_t>(enabled)] = true;
}

void AgcModule::UpdateBench(const lab::TableFlags& TableFilled)
{
    CommandEnabled.fill(false);
    // Stays None when the switches match no variant; the readings then come from the unregulated
    // pass below.
    LastVariant = Variant::None;
    if (SwitchSA7 == 1) {
        CalcOperatingPoints();
        const float K = CalcChainGain(GeneratorFrequency);
        RegulatedAttenuatorGain = AttenuatorGain;
        RegulatedStage2Gain = Stage2Gain;
        VoltmeterReading = static_cast<double>(GeneratorLevel) * K;
        RegulatedStage1Gain = Stage1Gain;
        // A first pass with the plain gains. Besides giving readings for the cases without a loop,
        // it sets the detector and low-frequency amplifier values that SolveAgcLoop reads.
        CalcDetectorOutput();

        // SA3 at 2 puts R8 in charge of the first stage, so no loop is solved and the readings of
        // the pass above stand.
        if (SwitchSA1 == 1 && SwitchSA2 == 2 && SwitchSA3 == 2 && SwitchSA5 == 2 && SwitchSA6 == 1) {
            LastVariant = Variant::Manual;
            CommandVisible.fill(false);
            for (int b = 1; b <= 6; ++b)
                CommandVisible[static_cast<std::size_t>(b)] = true;
            for (int b = 1; b <= 4; ++b)
                CommandEnabled[static_cast<std::size_t>(b)] = TableFilled[b] != 1;
        }

        if (SwitchSA1 == 1 && SwitchSA2 == 1 && SwitchSA3 == 1 && SwitchSA6 == 1) {
            LastVariant = Variant::SimpleAgc;
            LoopGain = 1;
            AgcThreshold = 0;
            // A slope of 0 takes an element out of the loop. Here the attenuator and the second
            // stage are fixed and the first stage alone is regulated.
            AttenuatorSlope = 0;
            Stage2Slope = 0;
            ShowButtons({1, 2, 3, 4, 5, 6}, 5, TableFilled, true);
            // This variant serves two tables. The sixth button is added after ShowButtons, which
            // would otherwise clear it.
            CommandEnabled[6] = TableFilled[6] != 1 && SwitchSA5 == 2;
            SolveAgcLoop();
            ScaleStage1();
            CalcDetectorOutput();
        } else if (SwitchSA1 == 1 && SwitchSA2 == 2 && SwitchSA3 == 1 && SwitchSA6 == 1) {
            LastVariant = Variant::AmplifiedOneStage;
            LoopGain = 10;
            // Regulation begins once the output passes this level; weaker signals are amplified in
            // full. The tenfold loop gain then holds the output closer to the threshold.
            AgcThreshold = 1;
            AttenuatorSlope = 0;
            Stage2Slope = 0;
            SolveAgcLoop();
            ScaleStage1();
            CalcDetectorOutput();
            ShowButtons({1, 2, 3, 4, 5, 7}, 7, TableFilled, true);
        } else if (SwitchSA1 == 1 && SwitchSA2 == 1 && SwitchSA3 == 1 && SwitchSA6 == 2) {
            LastVariant = Variant::Relay;
            LoopGain = 1;
            AgcThreshold = 0;
            AttenuatorSlope = 0;
            SolveAgcLoop();
            ScaleStage1();
            // Both stages are regulated here, since Stage2Slope is kept. The second stage's
            // transconductance follows its gain while its emitter current stays as the operating
            // point gave it.
            ScaleStage2(false);
            CalcDetectorOutput();
            ShowButtons({1, 2, 3, 4, 5, 7, 8}, 8, TableFilled, true);
        } else if (SwitchSA1 == 1 && SwitchSA2 == 2 && SwitchSA3 == 1 && SwitchSA4 == 1 && SwitchSA6 == 2) {
            LastVariant = Variant::AmplifiedTwoStages;
            LoopGain = 10;
            AgcThreshold = 1;
            AttenuatorSlope = 0;
            SolveAgcLoop();
            ScaleStage1();
            ScaleStage2(true);
            CalcDetectorOutput();
            ShowButtons({9, 10, 11}, 9, TableFilled, true);
        }

        // The variants above all need SA1 at 1, so this block cannot run on top of one of them.
        if (SwitchSA1 == 2) {
            LastVariant = Variant::Attenuator;
            if (SwitchSA6 == 1)
                Stage2Slope = 0;
            LoopGain = 10;
            AgcThreshold = 1;
            // With SA2 at 1 the attenuator is not driven by the loop, and gain and threshold fall
            // back to those of the simple control.
            if (SwitchSA2 == 1) {
                AttenuatorSlope = 0;
                LoopGain = 1;
                AgcThreshold = 0;
            }
            if (SwitchSA3 == 2)
                Stage1Slope = 0;
            SolveAgcLoop();
            CalcDetectorOutput();
            ShowButtons({9, 10, 11}, 10, TableFilled, true);
            if (SwitchSA2 == 2 && SwitchSA3 == 1) {
                LastVariant = Variant::Combined;
                if (SwitchSA6 == 1)
                    Stage2Slope = 0;
                LoopGain = 10;
                // The loop is solved again from the plain gains, which the first solution left
                // untouched, so its results replace the earlier ones and do not add to them.
                SolveAgcLoop();
                ScaleStage1();
                ScaleStage2(true);
                CalcDetectorOutput();
                ShowButtons({9, 10, 11}, 11, TableFilled, true);
            }
        }
    } else {
        // Switched off, the voltmeter and the emitter current read zero and no button is enabled;
        // which buttons are visible stays as it was.
        VoltmeterReading = 0;
        EmitterCurrent[1] = 0;
    }
}

double AgcModule::MilliammeterValue() const
{
    return static_cast<double>(EmitterCurrent[1]) * 1000;
}

float AgcModule::BaseVoltage() const
{
    // The drop across the emitter resistor follows the regulated current, while the junction
    // voltage is still that of the operating point.
    return static_cast<float>(static_cast<double>(Stage1EmitterResistor) * EmitterCurrent[1] +
                              Stage1BaseEmitterVoltage);
}

float AgcModule::CollectorReading() const
{
    const float Ub = BaseVoltage();
    const float Uc = static_cast<float>(SupplyVoltage - (static_cast<double>(Stage1BaseCurrent) + EmitterCurrent[1]) *
                                                            Stage1LoadResistor);
    // A base at or above the calculated collector voltage means saturation, in which the collector
    // settles near the emitter. The emitter voltage is shown then, because the plain load-line
    // value would be too low.
    return Ub >= Uc ? static_cast<float>(static_cast<double>(Stage1EmitterResistor) * EmitterCurrent[1]) : Uc;
}

std::string AgcModule::MilliammeterText(char decimalSeparator) const
{
    return lab::vbFormat(MilliammeterValue(), "0.000", decimalSeparator);
}

std::string AgcModule::CollectorText(char decimalSeparator) const
{
    // The minus is part of the text: the model works with positive magnitudes, so 6.3 V with a
    // comma separator is shown as Uк=-6,3.
    return "Uк=-" + lab::vbFormat(CollectorReading(), "0.0", decimalSeparator);
}

std::string AgcModule::DistortionText(char decimalSeparator) const
{
    return lab::vbFormat(DistortionReading, "0.0", decimalSeparator);
}

std::string AgcModule::BaseText(char decimalSeparator) const
{
    return "Uб=-" + lab::vbFormat(BaseVoltage(), "0.0", decimalSeparator);
}

std::string AgcModule::DigitalText() const
{
    const double value = static_cast<double>(DigitalMultiplier) * VoltmeterReading;
    if (!std::isfinite(value))
        return " 0";
    // Rounds to five decimals by way of text, always with a point because vbVal reads numbers that
    // way. The sign's blank counts towards the eight characters, so 12.345678 becomes 12.34568 and
    // is cut to " 12.3456".
    const double rounded = lab::vbVal(lab::vbFormat(value, "0.00000", '.'));
    return lab::vbStr(rounded).substr(0, 8);
}

lab::bench::NeedleLine AgcModule::DrawVoltmeterNeedle()
{
    if (!std::isfinite(VoltmeterReading))
        VoltmeterReading = 0;
    const double limit = 1.1 * static_cast<double>(FullScale);
    // Limits the stored reading and not a copy, so DigitalText shows the limited value if it is
    // called after the needle is drawn.
    if (VoltmeterReading > limit)
        VoltmeterReading = limit;
    // Zero lies at 45 degrees, full scale at 135 and the stop at 1.1 of full scale at 144.
    // Deflection counts from the zero mark.
    const double degrees = 45.0 + 90.0 * VoltmeterReading / static_cast<double>(FullScale);
    const double angle = degrees * lab::kPi / 180.0;
    lab::bench::NeedleLine line;
    line.Deflection = static_cast<float>(degrees - 45.0);
    // The cosine is negated so that the needle moves from left to right: with a length of 2100, dx
    // is -1485 at zero and 1485 at full scale. The dy is subtracted below because Y grows
    // downwards.
    const auto dx = static_cast<std::int16_t>(lab::cint(-std::cos(angle) * NeedleLength));
    const auto dy = static_cast<std::int16_t>(lab::cint(std::sin(angle) * NeedleLength));
    line.X1 = NeedlePivot.X;
    line.Y1 = NeedlePivot.Y;
    line.X2 = NeedlePivot.X + dx;
    line.Y2 = NeedlePivot.Y - dy;
    return line;
}

// Converts a knob position to ohms, one per step in mode 1 and ten otherwise, held within 0 to
// 6800. A coarse position of 123.4 becomes 123 and gives 1230. A position that is not a number
// counts as 0.
float AgcModule::R8FromKnob(double position) const
{
    if (!std::isfinite(position))
        position = 0;
    const double whole = std::nearbyint(position);
    const double ohms = R8KnobMode == 1 ? whole : 10 * whole;
    return static_cast<float>(std::clamp(ohms, 0.0, 6800.0));
}

R8KnobRange AgcModule::PressR8Knob(int argument)
{
    // Argument 0 switches between fine and coarse; other values leave the mode and just return the
    // range.
    if (argument == 0)
        R8KnobMode = static_cast<std::int16_t>(R8KnobMode == 1 ? -1 : 1);
    const double setting = std::clamp(static_cast<double>(R8Setting), 0.0, 6800.0);
    if (R8KnobMode == 1)
        return {6800, setting};
    // The inverse of the coarse case in R8FromKnob, so the knob keeps its place when the mode
    // changes. A fine setting of 3456 gives position 345.6; R8Setting itself stays 3456, but
    // reading the knob back would round it to 3460.
    return {680, setting / 10};
}

}  // namespace gaincontrol
