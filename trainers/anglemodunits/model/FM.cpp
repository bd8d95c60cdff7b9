/*
 * Models a limiter and two FM detectors on a training bench and turns the bench settings into
 * meter readings, an oscillogram, a frequency response and a spectrum. A supply change must go
 * through the bias calculations first: they leave the transconductances and output capacitances
 * from which UpdateBench derives the resonances and then every curve. UnitUnderStudy selects the
 * path: 1 the limiter alone, 2 the phase discriminator, 3 the limiter feeding the discriminator, 4
 * the ratio detector. The drawing methods share Plot and LimiterGain and overwrite both, so each
 * sets what it needs before mapping or reading a value. CalcReferenceTables drives this same
 * object through other settings and then puts the old ones back.
 */
#include "trainers/anglemodunits/model/FM.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Numbers.h"
#include "platform/core/BitKey.h"
#include "platform/core/ChunkedRun.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Complx.h"
#include "shell/core/HarmonicAnalysis.h"
#include "trainers/anglemodunits/model/Bessel.h"

namespace anglemodunits {

using lab::kTwoPi;

namespace {

constexpr float kI0 = 1e-6f;      // saturation current of the diode law, A
constexpr double kBeta = 50;      // current gain
constexpr double kSqrt2 = 1.4142135623730951;

// Loaded Q, coupling parameter η = kQ and coupling (output) factor k.
struct DetectorConstants {
    double Q, eta, k;
};
// The three numbers of a set belong together: 20·0.04 = 0.8 here and 20·0.1 = 2 for the ratio
// detector. η shapes the curve in DetectorPhi while k only scales the output, so a change of Q or
// k needs a new η as well.
constexpr DetectorConstants kDiscriminator{20, 0.8, 0.04};
constexpr DetectorConstants kRatio{20, 2, 0.1};

// ξ = Q (f/f0 − f0/f), the detuning formed in single precision.
double generalisedDetuning(Single f, Single f0, double Q)
{
    // Zero at f = f0 and positive above it, which gives the detector curves their sign. One
    // percent above resonance with Q = 20 gives 20·(1.01 − 0.9901) ≈ 0.4. Both frequencies must be
    // nonzero.
    const Single x = f / f0 - f0 / f;
    return Q * x;
}

float baseEmitterVoltage(float I)
{
    return static_cast<float>(0.052 * std::log(1 + I / kI0));
}

// The RC filters' angular frequencies per hertz of harmonics 1..6.
constexpr std::array<double, 7> kHarmonicOmega{0, 6.28, 12.56, 18.84, 25.12, 31.4, 37.68};

void gridLines(lab::Drawing& d, const lab::PlotScale& p)
{
    lab::bench::appendGrid(d, {double(p.PixelLeft), double(p.PixelTop), double(p.PixelRight), double(p.PixelBottom)},
                           kScreenGrid);
}

void spectrumLine(lab::Drawing& d, double x1, double y1, double x2, double y2, int color, int width)
{
    lab::append(d, lab::DrawLine{float(x1), float(y1), float(x2), float(y2), color, width});
}

}  // namespace

std::string shortNumberText(double v, const char* pattern)
{
    // Formatting rounds the value and reading it back drops the trailing zeros: 2.504 with "0.00"
    // becomes 2.50 and then 2.5. The separator is fixed to a point because Val reads no other. A
    // null pattern leaves the value unrounded.
    if (pattern)
        v = lab::vbVal(lab::vbFormat(v, pattern, '.'));
    return lab::vbStr(v);
}

double DetectorPhi(double xi, double eta)
{
    // The amplitudes on the two diodes, mirror images about ξ = 0; their difference makes the
    // curve odd and zero at resonance. For η = 2, ξ = 1 they are √5 and 1, D is √(16 + 4), and the
    // result is 1.236/4.472 ≈ 0.276.
    const double ap = std::sqrt(1 + (xi + eta / 2) * (xi + eta / 2));
    const double am = std::sqrt(1 + (xi - eta / 2) * (xi - eta / 2));
    const double u = 1 + eta * eta - xi * xi;
    // Cannot be zero: u vanishes only at ξ² = 1 + η², where the second term is positive.
    const double D = std::sqrt(u * u + 4 * xi * xi);
    return (ap - am) / D;
}

double DetectorPhiSlope(double xi, double eta)
{
    const double ap = std::sqrt(1 + (xi + eta / 2) * (xi + eta / 2));
    const double am = std::sqrt(1 + (xi - eta / 2) * (xi - eta / 2));
    const double u = 1 + eta * eta - xi * xi;
    const double D = std::sqrt(u * u + 4 * xi * xi);
    // The quotient rule applied to DetectorPhi, using D′ = 2ξ(1 − η² + ξ²)/D. It must be kept in
    // step with that function. At ξ = 0 the second term drops out, and η = 2 gives 1.414/5 ≈
    // 0.283.
    return ((xi + eta / 2) / ap - (xi - eta / 2) / am) / D -
           (1 - eta * eta + xi * xi) * 2 * xi * (ap - am) / (D * D * D);
}

lab::PlotScale FM::fmPlotScale()
{
    lab::PlotScale p;
    // Only this flag is set here. The pixel limits and axes are filled in by the drawing methods
    // before they map a point.
    p.ZeroOnNonPositiveAxis = true;
    return p;
}

// --- start-up ----------------------------------------------------------------

void FM::LoadBench(double knob1, double knob2, double knob4, double knob5)
{
    (void)knob1;  // the analyser's level caption is the form's
    // The instrument switches are strings compared literally elsewhere: "Yes"/"No" for the
    // connection point, "On"/"Off" for power and "Direct" for the DC voltmeter. Another spelling
    // would silently choose the other branch.
    ScopeAtOutput = "No";
    SpectrumAtOutput = "No";
    SpectrumSensitivity = Single(knob4 * 10);
    VoltmeterMode = "Alternate";
    ScopeTimeBase = 10;
    SpectrumRange = 10;
    // Needs the sensitivity set above. A knob at 0 gives full gain 1, and a knob at 0.9 gives a
    // sensitivity of 9 and a gain of 0.1.
    SpectrumGain = 1 / (SpectrumSensitivity + 1);
    FrequencyDeviation = 0 * 1000;
    ModulationFrequency = 100;
    ScopePower = "Off";
    SpectrumPower = "Off";
    ScopePanelVisible = false;
    SpectrumPanelVisible = false;
    SpectrumKnobMode = -1;
    AnalogVisible = true;
    DigitalVisible = false;
    AnalyserVisible = false;
    GeneratorFrequency = 300 * 1000;
    ResponseSpan = Single(knob2 * 100000);
    ResponseCentre = Single(knob5 * 100000);
    UnitUnderStudy = 1;
    BiasChoice = 1;
    // BiasChoice is the index into BiasResistors, so the two are changed together, here as in
    // CalcReferenceTables.
    LimiterBaseResistor = BiasResistors[1];
    // 2 is off and 1 is on, as PowerOff and PowerOn set it. No bias is calculated here, so the
    // operating points are first filled when one of those two runs.
    PowerSwitch = 2;
    SupplyVoltage = 0;
    NominalSupply = 12;
    TapN = 0.5f;
    TapM = 0.25f;
    NeedlePivotX = lab::cint(kDialWidth / 2 - 20);
    NeedlePivotY = lab::cint(kDialHeight + 230);
    FullScale = 3.16f;
    ScaleLow = 0;
    NeedleLength = 2100;
    NeedleValue = 0;
    AttenuatorMultiplier = 1;
    // The level is an rms value in volts, 1 µV times the attenuator, so the multiplier has to be
    // set first. The methods below multiply by √2 where they need an amplitude.
    GeneratorLevel = Single(1e-6 * 1 * AttenuatorMultiplier);
    DigitalMultiplier = 1;
    DcPressed = false;
    MinusPressed = false;
}

// --- unit characteristics --------------------------------------------------------

Single FM::LimiterLoadGain(Single f) const
{
    // The gain from base to load as S divided by the admittance G + jB seen at the collector, then
    // scaled by m/n to the load tap. It reads LimiterS, LimiterG22 and LimiterC22, so
    // CalcLimiterBias must have run. The frequency must be above zero because B divides by ω.
    const double L = TankInductance, C = TankCapacitance, n = TapN, m = TapM;
    const double rho = std::sqrt(TankInductance / TankCapacitance);
    const double R0 = 100 * rho;
    const double gL = 1.0 / 5000;
    const double w = kTwoPi * f;
    // Everything is referred to the collector tap: dividing by n² = 0.25 multiplies the tank's own
    // loss by 4, while the 5 kΩ load counts with m²/n² = 0.25 and adds only 0.05 mS.
    const double G = (1 / R0) / (n * n) + LimiterG22 + gL * m * m / (n * n);
    // B is zero where ω²L(C + n²·C22) = 1, the same frequency UpdateBench stores as
    // ResonanceLimiter. A change to one formula must be made in the other too, or the gain peak
    // moves away from the stored resonance.
    const double B = w * (C / (n * n) + LimiterC22) - (1 / (w * L)) / (n * n);
    const lab::Complex Z = lab::RealDivComplex(LimiterS, lab::Complex{G, B});
    return Single(m * lab::ComplexAbs(Z) / n);
}

double FM::LimiterOutput(Single Um, Single K) const
{
    // Undoes the m/n of LimiterLoadGain, so a is the gain at the collector and the cubic below
    // works on the collector voltage.
    const Single a = TapN * K / TapM;
    const double a3 = 16.0 * a * a * a / (4.0 * 4.0 * 81.0);
    // The cubic a·u − 0.75·a3·u³, with a3 = a³/81, has its top at u = 6/a, where it equals 6 − 2 =
    // 4 V. The test is its slope: once that is no longer positive the output stays at the 4 V
    // level, so the curve joins without a jump. With K = 50, n = 0.5, m = 0.25, a is 100: an input
    // of 0.03 V gives (3 − 0.25)·0.5 = 1.375 V, and from 0.06 V on it is 2 V.
    const double u = Um;
    if (a - 2.25 * a3 * u * u > 0)
        return (double(K) * u * TapN / TapM - 0.75 * a3 * u * u * u) * TapM / TapN;
    return 4.0 * TapM / TapN;
}

Single FM::PhaseDiscriminatorOutput(Single f, Single Um) const
{
    const auto& c = kDiscriminator;
    const Single f0 = ResonanceDiscriminator;
    const double phi = DetectorPhi(generalisedDetuning(f, f0, c.Q), c.eta);
    // The resonant resistance Q·ω0·L, which turns the collector current S·Um into the primary
    // voltage U1. ResonanceDiscriminator and DiscriminatorS must already be current.
    const double Roe = c.Q * kTwoPi * f0 * TankInductance;
    const double U1 = Roe * Single(DiscriminatorS * Um);
    // The primary voltage is held at the supply while φ still gives shape and sign: U1 = 15 V at a
    // nominal 12 V yields φ·0.04·12 = 0.48·φ. The bound here is NominalSupply, whereas
    // RatioDetectorOutput uses SupplyVoltage.
    double out = U1 <= NominalSupply ? phi * c.k * U1 : phi * c.k * NominalSupply;
    if ((UnitUnderStudy == 2 || UnitUnderStudy == 3) && ScopePanelVisible) {
        // A first-order RC roll-off at the modulation frequency: ωRC = 1 leaves 0.707 of the
        // value.
        const double wrc = 6.28 * ModulationFrequency * DiscriminatorFilterR * DiscriminatorFilterC;
        out = out / std::sqrt(wrc * wrc + 1);
    }
    return Single(out);
}

Single FM::RatioDetectorOutput(Single f, Single Um) const
{
    const auto& c = kRatio;
    const Single f0 = ResonanceRatioDetector;
    const double phi = DetectorPhi(generalisedDetuning(f, f0, c.Q), c.eta);
    const double Roe = c.Q * kTwoPi * f0 * TankInductance;
    const double U1 = Roe * Single(RatioDetectorS * Um);
    // The same roll-off as in the discriminator, but applied on every call. It depends on
    // ModulationFrequency even when f is a fixed frequency.
    const double wrc = 6.28 * ModulationFrequency * RatioFilterR * RatioFilterC;
    const double g = std::sqrt(wrc * wrc + 1);
    // With SupplyVoltage at 0 any positive U1 is over the bound, so the result is φ·k·0 = 0.
    const double out = U1 <= SupplyVoltage ? phi * c.k * U1 / g : phi * c.k * SupplyVoltage / g;
    return Single(out);
}

namespace {
double detectorSlope(Single f, Single Um, Single f0, Single S, double L, const DetectorConstants& c)
{
    const double xi = generalisedDetuning(f, f0, c.Q);
    const double Roe = c.Q * kTwoPi * f0 * L;
    // The chain rule: dφ/dξ times dξ/df, which near resonance is 2Q/f0. The 2e6 holds that 2 and a
    // factor of 1e6, so volts per hertz become volts per megahertz, which equals millivolts per
    // kilohertz. Neither the supply bound nor the RC roll-off enters, so this is the small-signal
    // slope.
    return DetectorPhiSlope(xi, c.eta) * Um * c.k * Roe * S * c.Q * 2e6 / f0;
}
}  // namespace

Single FM::PhaseDiscriminatorSlope(Single f, Single Um) const
{
    return Single(detectorSlope(f, Um, ResonanceDiscriminator, DiscriminatorS, TankInductance, kDiscriminator));
}

Single FM::RatioDetectorSlope(Single f, Single Um) const
{
    return Single(detectorSlope(f, Um, ResonanceRatioDetector, RatioDetectorS, TankInductance, kRatio));
}

Single FM::DetectorLfAmplitude(Single f, Single Um)
{
    (void)f;  // the simulation runs at the generator's carrier
    // Not a pure reading: the run overwrites OutputOrdinates, HarmonicAmplitude and
    // DistortionFactor. A caller wanting another carrier has to change GeneratorFrequency.
    MeasureHarmonicDistortion(Um, FrequencyDeviation);
    return HarmonicAmplitude[1];
}

// --- operating points ------------------------------------------------------------

namespace {

struct BiasSolution {
    bool found = false;
    float I = 0;    // emitter current at the end, A
    float V = 0;    // node voltage at the last evaluation
    float Ube = 0;  // base-emitter voltage at the last evaluation
};

// The emitter current where E's view of the supply node meets the base
// side's: the step search from 0 in 1 mA steps, a quarter back at each
// crossing, stopped once the step is below 1e-5 of the current; 1 A at most.
template <class Node>
BiasSolution solveBias(float E, Node&& node)
{
    BiasSolution s;
    // Without supply there is nothing to search for, and a tiny current stands in for zero. The
    // transconductance derived from it is 1e-8/0.026 ≈ 4e-7, small but above zero, so
    // LimiterLoadGain still gives a positive gain.
    if (E == 0) {
        s.found = true;
        s.I = 1e-8f;
        return s;
    }
    lab::StepSearchSettings p;
    p.start = 0;
    p.firstStep = 0.001;
    p.limit = 1;
    p.tolerance = 0.00001;
    p.stop = lab::StepStop::Relative;
    const auto r = lab::stepSearch<float>(p, [&](float I) {
        // Each trial stores its own voltages, so after the search V and Ube belong together and to
        // the last trial point.
        s.Ube = baseEmitterVoltage(I);
        double F = 0;
        s.V = node(I, s.Ube, F);
        return F;
    });
    s.found = r.converged();
    // Taken as a magnitude because the current goes back into baseEmitterVoltage, whose logarithm
    // needs a non-negative one.
    s.I = std::fabs(r.x);
    return s;
}

}  // namespace

void FM::CalcLimiterBias()
{
    const float E = SupplyVoltage;
    const float Rb = LimiterBaseResistor;
    const BiasSolution s = solveBias(E, [&](float I, float Ube, double& F) {
        // The base resistor carries only the base current I/(β + 1): 1.02 mA of emitter current is
        // 20 µA in the base, and 51 kΩ drops 1.02 V.
        const float V = Ube + float(Rb * I) / float(kBeta + 1);
        // The balance of the feed resistor: it carries the emitter current and the shunt
        // resistor's current, and what remains of E must equal V. The search looks for F = 0.
        F = E - double(LimiterFeedR) * (I + V / LimiterShuntR) - V;
        return V;
    });
    // If the search does not converge the previous current stays in force, and everything below is
    // derived from that. The detectors differ here: their transconductance is set to 0.
    if (s.found)
        LimiterCurrent = s.I;
    const float I = LimiterCurrent;
    const float V = E == 0 ? 0.0f : s.V;
    LimiterG22 = I / 40;
    // The collector current is β/(β + 1) of the emitter current, and its drop across the collector
    // resistor is taken from the supply node.
    LimiterUce = Single(V - float(LimiterCollectorR * I) * kBeta / (kBeta + 1));
    // Emitter current over the 26 mV thermal voltage: 2.6 mA gives 0.1 A/V.
    LimiterS = Single(I / 0.026);
    LimiterUbe = baseEmitterVoltage(I);
    // Junction capacitance falling with the collector-base voltage: 10 pF at 0 V, 5 pF at 3 V. The
    // magnitude keeps the root real if the transistor saturates. LimiterUce and LimiterUbe have to
    // be assigned before this line.
    LimiterC22 = Single(10e-12 / std::sqrt(1 + std::fabs(Single(LimiterUce - LimiterUbe))));
}

namespace {
BiasSolution solveDetectorBias(float E, float Rf, float Ru, float Rl, float Re)
{
    return solveBias(E, [&](float I, float Ube, double& F) {
        // From the bottom up: the base voltage is Ube plus the emitter resistor's drop, the lower
        // divider resistor takes VB/Rl, and the upper one carries that and the base current. F
        // then compares the node voltage found this way with what the feed resistor leaves of E.
        const float VB = Ube + float(Re * I);
        const float V = Single(VB + double(Ru) * (I / (kBeta + 1) + VB / Rl));
        F = E - double(Rf) * (I + VB / Rl) - V;
        return V;
    });
}
}  // namespace

void FM::CalcDiscriminatorBias()
{
    const BiasSolution s =
        solveDetectorBias(SupplyVoltage, DetectorFeedR, DiscriminatorUpperR, DiscriminatorLowerR, DiscriminatorEmitterR);
    // A failed search gives 0, which makes the detector's output 0 as well instead of keeping an
    // old operating point.
    DiscriminatorS = s.found ? Single(s.I / 0.026) : 0;
    DiscriminatorC22 = Single(10e-12 / std::sqrt(1 + std::fabs(double(s.V) - s.Ube)));
}

void FM::CalcRatioDetectorBias()
{
    const BiasSolution s = solveDetectorBias(SupplyVoltage, DetectorFeedR, RatioUpperR, RatioLowerR, RatioEmitterR);
    RatioDetectorS = s.found ? Single(s.I / 0.026) : 0;
    RatioDetectorC22 = Single(10e-12 / std::sqrt(1 + std::fabs(double(s.V) - s.Ube)));
}

// --- extremes and harmonic distortion ---------------------------------------

double FM::DetectorAtOneVolt(Single f) const
{
    // A fixed 1 V amplitude lets FindDetectorPeaks see the shape of the curve independently of the
    // generator level. Units other than 4 use the discriminator.
    return UnitUnderStudy == 4 ? RatioDetectorOutput(f, 1.0f) : PhaseDiscriminatorOutput(f, 1.0f);
}

void FM::FindDetectorPeaks()
{
    // Reads UnitUnderStudy through DetectorAtOneVolt, as do the two references below. The caller
    // therefore sets the unit before the call, and one call finds the peaks of one detector.
    const auto value = [this](float f) { return DetectorAtOneVolt(f); };
    Single& minF = UnitUnderStudy == 4 ? RatioDetectorMinFrequency : DiscriminatorMinFrequency;
    Single& maxF = UnitUnderStudy == 4 ? RatioDetectorMaxFrequency : DiscriminatorMaxFrequency;
    // The output is negative below resonance and positive above, so the minimum is the lower peak
    // and is sought first, from 3.5 MHz. The second walk starts from it. A walk that records
    // nothing leaves the stored frequency alone, so the second may start from an earlier minimum.
    const PeakWalk low = walkToExtreme<float>(value, 3500000.0f, false);
    if (low.recorded)
        minF = Single(low.frequency);
    const PeakWalk high = walkToExtreme<float>(value, minF, true);
    if (high.recorded)
        maxF = Single(high.frequency);
}

Single FM::detectorOrdinate(Single f, Single amplitude) const
{
    switch (UnitUnderStudy) {
    case 3:
        // Uses the stored LimiterGain and does not recalculate it for f, so the gain must already
        // belong to the carrier.
        return PhaseDiscriminatorOutput(f, Single(LimiterOutput(amplitude, LimiterGain)));
    case 4:
        return RatioDetectorOutput(f, amplitude);
    default:
        return PhaseDiscriminatorOutput(f, amplitude);
    }
}

void FM::MeasureHarmonicDistortion(Single amplitude, Single deviation)
{
    const Single F = ModulationFrequency;
    // The modulation frequency must be nonzero, even where the deviation is 0.
    const Single T = 1 / F;
    const Single dt = T / 15600;
    int counter = 0, k = 0;
    // One period in 15 600 steps; the ordinates at steps 0, 1300, … 14300.
    // The time of a step is its number times the step (an accumulated
    // single-precision time would drift by some 1e-4 of the period).
    for (int n = 0; n <= 15600 && k < 12; ++n) {
        const Single t = Single(n) * dt;
        if (counter == 1300 * k) {
            // Despite its name this is 2π times the instantaneous frequency, and the next line
            // divides the 2π out again: fi = f0 + deviation·sin(2πFt). The fourth ordinate (k = 3,
            // step 3900, a quarter period) with a deviation of 50 kHz lies at f0 + 50 kHz.
            const double phase = kTwoPi * deviation * std::sin(kTwoPi * F * t) + kTwoPi * GeneratorFrequency;
            const Single fi = Single(phase / kTwoPi);
            // The detector is treated as following the frequency without delay, so each ordinate
            // is a point of the static characteristic. The twelfth one ends the loop at step
            // 14300.
            OutputOrdinates[k] = detectorOrdinate(fi, amplitude);
            ++k;
        }
        if (++counter == 15600)
            counter = 0;
    }
    AnalyseOutputOrdinates();
}

void FM::AnalyseOutputOrdinates()
{
    const lab::HarmonicCoefficients c = lab::analyseTwelveOrdinates(OutputOrdinates);
    const Single RC = UnitUnderStudy == 4 ? RatioFilterC * RatioFilterR : DiscriminatorFilterC * DiscriminatorFilterR;
    // The mean passes no filter and keeps its sign, unlike the six amplitudes below.
    HarmonicAmplitude[0] = c.mean;
    for (int n = 1; n <= 6; ++n) {
        // The output filter acts on each harmonic at its own frequency. If RC gives ωRC = 1 at the
        // fundamental, the first harmonic keeps 0.707 and the third 1/√10 ≈ 0.316, so the filter
        // also lowers the distortion figure.
        const double w = RC * kHarmonicOmega[n] * ModulationFrequency;
        HarmonicAmplitude[n] = Single(std::sqrt(c.a[n] * c.a[n] + c.b[n] * c.b[n]) / std::sqrt(1 + w * w));
    }
    const double A1 = HarmonicAmplitude[1];
    // Guards the division: a fundamental of zero or NaN gives a distortion of 0. Otherwise it is
    // the root of the summed squares over A1, so harmonics of 0.03 and 0.04 beside a fundamental
    // of 1 give 0.05. The tables multiply by 100 for percent.
    if (A1 > 0) {
        double higher = 0;
        for (int n = 2; n <= 6; ++n)
            higher += double(HarmonicAmplitude[n]) * HarmonicAmplitude[n];
        DistortionFactor = Single(std::sqrt(higher) / A1);
    } else {
        DistortionFactor = 0;
    }
}

void FM::MaxHarmonic()
{
    // The mean at index 0 competes too, by magnitude. The maximum stays 0 if all seven are zero,
    // which DrawSpectrum tests before dividing by it.
    MaxHarmonicAmplitude = 0;
    for (int c = 0; c <= 6; ++c)
        if (std::fabs(HarmonicAmplitude[c]) > MaxHarmonicAmplitude)
            MaxHarmonicAmplitude = std::fabs(HarmonicAmplitude[c]);
}

// --- bench update ---------------------------------------------------------------

Integer FM::ToPixelX(Single v) const
{
    // Depends on the pixel limits and time axis currently in Plot, so a grid method and the axis
    // assignments must come first. A value that does not fit raises lab::ArithmeticError, which
    // the scope code catches for each sample.
    return Plot.ToPixelX(v);
}

Integer FM::ToPixelY(Single v) const
{
    return Plot.ToPixelY(v);
}

std::string FM::DigitalText() const
{
    return lab::bench::digitalDisplayText(Single(DigitalMultiplier) * NeedleValue, lab::bench::DigitalRule::StrOfFormatted);
}

lab::bench::NeedleLine FM::DrawVoltmeterNeedle()
{
    // Clears the member itself, so a NaN or infinite value does not survive to the next call.
    if (!std::isfinite(NeedleValue))
        NeedleValue = 0;
    lab::bench::NeedleRule rule = lab::bench::kNeedleLeftSwing10;
    rule.restAtStart = UnitUnderStudy == 1 && DcPressed;
    return lab::bench::needleLine(NeedleValue, FullScale, ScaleLow, NeedleLength, {NeedlePivotX, NeedlePivotY}, rule);
}

void FM::UpdateBench(BenchView& view)
{
    // Runs before any drawing because every detector curve is placed about these frequencies. With
    // the supply off the last ones are kept.
    if (SupplyVoltage > 0) {
        const auto resonance = [this](Single C22) {
            const double n2 = double(TapN) * TapN;
            // The collector capacitance reaches the tank reduced by n²: 5 pF at a tap of 0.5 adds
            // 1.25 pF to TankCapacitance.
            return Single(1 / (kTwoPi * std::sqrt((n2 * C22 + TankCapacitance) * TankInductance)));
        };
        ResonanceLimiter = resonance(LimiterC22);
        ResonanceDiscriminator = resonance(DiscriminatorC22);
        ResonanceRatioDetector = resonance(RatioDetectorC22);
    }
    // Scope and spectrum come ahead of the supply test because both can show the generator's own
    // signal with the unit unpowered.
    if (ScopePanelVisible && ScopePower == "On")
        view.showScope(DrawOscillogram());
    if (SpectrumPanelVisible && SpectrumPower == "On")
        view.showSpectrum(DrawSpectrum());
    // Written as a negation so that a NaN supply also counts as off. The analyser then gets its
    // bare grid with the last caption, and the needle goes to 0.
    if (!(SupplyVoltage > 0)) {
        NeedleValue = 0;
        if (AnalyserVisible) {
            ResponseScreen grid;
            grid.drawing = DrawResponseGrid();
            grid.Label43 = Label43Caption;
            view.showResponse(grid);
        }
        view.showNeedle(DrawVoltmeterNeedle());
        return;
    }
    // Drawn before the voltmeter reading is formed: for units 1 and 3 the sweep leaves LimiterGain
    // at its last frequency, and the cases below calculate it again for the carrier.
    if (AnalyserVisible)
        view.showResponse(DrawFrequencyResponse());
    if (AnalogVisible || DigitalVisible) {
        // The detector and limiter formulas take amplitudes: a level of 10 mV rms goes in as 14.14
        // mV. Readings are divided by √2 on the way back.
        const Single Um = Single(GeneratorLevel * kSqrt2);
        const bool dc = VoltmeterMode == "Direct";
        const auto acReading = [&](Single x) {
            // The AC reading is the rms value of the fundamental alone. The mean and the higher
            // harmonics do not enter.
            return Single(std::fabs(DetectorLfAmplitude(GeneratorFrequency, x)) / kSqrt2);
        };
        switch (UnitUnderStudy) {
        case 1:
            view.enableTable(1);
            LimiterGain = LimiterLoadGain(GeneratorFrequency);
            VoltmeterReading = Single(LimiterOutput(Um, LimiterGain) / kSqrt2);
            break;
        case 2:
            // An exact comparison with the float constant 0.01f. Tables 2 and 4 are enabled only
            // at a level holding that very value, 10 mV.
            if (GeneratorLevel == 0.01f)
                view.enableTable(2);
            view.enableTable(3);
            VoltmeterReading = dc ? PhaseDiscriminatorOutput(GeneratorFrequency, Um) : acReading(Um);
            break;
        case 3: {
            LimiterGain = LimiterLoadGain(GeneratorFrequency);
            const Single Ul = Single(LimiterOutput(Um, LimiterGain));
            VoltmeterReading = dc ? PhaseDiscriminatorOutput(GeneratorFrequency, Ul) : acReading(Ul);
            break;
        }
        case 4:
            view.enableTable(5);
            if (GeneratorLevel == 0.01f)
                view.enableTable(4);
            VoltmeterReading = dc ? RatioDetectorOutput(GeneratorFrequency, Um) : acReading(Um);
            break;
        default:
            break;
        }
        if (!std::isfinite(VoltmeterReading))
            VoltmeterReading = 0;
    }
    // The digital text is formed from NeedleValue, so it has to be sent before the polarity key is
    // applied. With DcPressed and MinusPressed a reading of −2 shows as −2 in digits while the
    // needle is given +2.
    NeedleValue = VoltmeterReading;
    view.showDigitalText(DigitalText());
    if (DcPressed)
        NeedleValue = MinusPressed ? -VoltmeterReading : VoltmeterReading;
    view.showNeedle(DrawVoltmeterNeedle());
}

void FM::CalcReferenceTables(ReportRecord& r)
{
    // Saved: the thirteen settings and the limiter's whole operating point.
    const FM saved = *this;
    UnitUnderStudy = 2;
    PowerSwitch = 1;
    // The supply goes first, then the biases, then the resonances: each step reads what the one
    // before stored.
    SupplyVoltage = NominalSupply;
    GeneratorLevel = 0.01f;
    CalcLimiterBias();
    CalcDiscriminatorBias();
    CalcRatioDetectorBias();
    const auto resonance = [this](Single C22) {
        return Single(1 / (kTwoPi * std::sqrt((double(TapN) * TapN * C22 + TankCapacitance) * TankInductance)));
    };
    ResonanceDiscriminator = resonance(DiscriminatorC22);
    ResonanceRatioDetector = resonance(RatioDetectorC22);

    // Tables 2 and 4: the characteristics over their spread.
    FindDetectorPeaks();
    const Single spreadD = DiscriminatorMaxFrequency - DiscriminatorMinFrequency;
    r.dF_SA1_2_P = spreadD / 1000;
    const Single U = Single(GeneratorLevel * kSqrt2);
    // The slope is taken at the centre of the curve and for 14.14 mV, the amplitude of a 10 mV rms
    // input.
    r.S_SA1_2_P = PhaseDiscriminatorSlope(ResonanceDiscriminator, U);
    // Switches FindDetectorPeaks to the ratio detector. The value 4 also stays in force through
    // the loop below, where PhaseDiscriminatorOutput therefore leaves out its RC roll-off.
    UnitUnderStudy = 4;
    FindDetectorPeaks();
    const Single spreadR = RatioDetectorMaxFrequency - RatioDetectorMinFrequency;
    r.dF_SA1_4_P = spreadR / 1000;
    r.S_SA1_4_P = RatioDetectorSlope(ResonanceRatioDetector, U);
    for (int k = -5; k <= 5; ++k) {
        // Moves k = −5 … 5 to the table's indices 1 … 11, with the resonance at 6. The two ends
        // are the peaks themselves. The points between lie at tenths of the spread, so a spread of
        // 200 kHz puts k = 1 at 20 kHz above resonance.
        const int i = k + 6;
        if (k == -5 || k == 5) {
            const Single fd = k < 0 ? DiscriminatorMinFrequency : DiscriminatorMaxFrequency;
            const Single fr = k < 0 ? RatioDetectorMinFrequency : RatioDetectorMaxFrequency;
            r.F_SA1_2_P[i] = fd / 1000;
            r.Uout_F_SA1_2_P[i] = Single(1000.0 * PhaseDiscriminatorOutput(fd, U));
            r.F_SA1_4_P[i] = fr / 1000;
            r.Uout_F_SA1_4_P[i] = Single(1000.0 * RatioDetectorOutput(fr, U));
        } else {
            r.F_SA1_2_P[i] = Single((ResonanceDiscriminator + 0.1 * k * spreadD) / 1000);
            // The frequency is read back from the table in kilohertz, so the voltage belongs
            // exactly to the rounded value stored beside it.
            r.Uout_F_SA1_2_P[i] = Single(1000.0 * PhaseDiscriminatorOutput(Single(1000.0 * r.F_SA1_2_P[i]), U));
            r.F_SA1_4_P[i] = Single((ResonanceRatioDetector + 0.1 * k * spreadR) / 1000);
            r.Uout_F_SA1_4_P[i] = Single(1000.0 * RatioDetectorOutput(Single(1000.0 * r.F_SA1_4_P[i]), U));
        }
    }

    // Table 5, then table 3: the LF output and distortion against deviation.
    const auto distortionRow = [this](Single carrier, Integer unit, lab::VbArray<float, 11>& out,
                                      lab::VbArray<float, 11>& kg) {
        // The lambda sets the carrier and unit on the object because MeasureHarmonicDistortion
        // reads them from there.
        GeneratorFrequency = carrier;
        UnitUnderStudy = unit;
        GeneratorLevel = 0.01f;
        FrequencyDeviation = 0;
        ModulationFrequency = 1000;
        for (int i = 1; i <= 11; ++i) {
            // Measured before the deviation is raised, so row i holds (i − 1)·50 kHz: 0 in the
            // first and 500 kHz in the eleventh. The output is stored in millivolts rms and the
            // distortion in percent.
            MeasureHarmonicDistortion(Single(GeneratorLevel * kSqrt2), FrequencyDeviation);
            out[i] = Single(HarmonicAmplitude[1] * 1000.0 / kSqrt2);
            kg[i] = Single(DistortionFactor * 100.0);
            FrequencyDeviation = FrequencyDeviation + 50000;
        }
    };
    distortionRow(ResonanceRatioDetector, 4, r.Uout_SA1_4_P, r.Kg_SA1_4_P);
    distortionRow(ResonanceDiscriminator, 2, r.Uout_SA1_2_P, r.Kg_SA1_2_P);

    // Table 1: the limiter's amplitude characteristic at the 51 kΩ resonance.
    UnitUnderStudy = 1;
    BiasChoice = 1;
    PowerSwitch = 1;
    GeneratorLevel = 0.01f;
    LimiterBaseResistor = BiasResistors[1];
    CalcLimiterBias();
    // Calculated once, for the first resistor. The other three rows are taken at this same
    // frequency although their C22 differs, so they include the effect of the shifted resonance.
    ResonanceLimiter = resonance(LimiterC22);
    // The empty entry at 0 lets the row number serve both as index here and as BiasChoice.
    lab::VbArray<float, 10>* rows[5] = {nullptr, &r.Uout_Uin_SA2_1_P, &r.Uout_Uin_SA2_2_P, &r.Uout_Uin_SA2_3_P,
                                        &r.Uout_Uin_SA2_4_P};
    for (int row = 1; row <= 4; ++row) {
        if (row > 1) {
            BiasChoice = Integer(row);
            LimiterBaseResistor = BiasResistors[size_t(row)];
            // Must precede LimiterLoadGain below, which reads the transconductance, conductance
            // and capacitance stored by this call.
            CalcLimiterBias();
        }
        LimiterGain = LimiterLoadGain(ResonanceLimiter);
        for (int i = 1; i <= 10; ++i) {
            // Inputs of 10, 20 … 100 mV rms, passed as amplitudes. The output is turned back into
            // millivolts rms.
            const Single A = Single(i * GeneratorLevel * kSqrt2);
            (*rows[row])[i] = Single(LimiterOutput(A, LimiterGain) * 1000 / kSqrt2);
        }
    }

    // Restored: the thirteen settings and every operating point as on entry.
    UnitUnderStudy = saved.UnitUnderStudy;
    // The operating points are copied back, not calculated anew, so they match the entry state
    // exactly. The resonances, peak frequencies and harmonic results are not in this list and keep
    // the tables' values; the next UpdateBench with supply renews the resonances. A setting newly
    // changed above has to be added here.
    BiasChoice = saved.BiasChoice;
    PowerSwitch = saved.PowerSwitch;
    SupplyVoltage = saved.SupplyVoltage;
    GeneratorLevel = saved.GeneratorLevel;
    LimiterBaseResistor = saved.LimiterBaseResistor;
    LimiterGain = saved.LimiterGain;
    GeneratorFrequency = saved.GeneratorFrequency;
    ModulationFrequency = saved.ModulationFrequency;
    FrequencyDeviation = saved.FrequencyDeviation;
    LimiterCurrent = saved.LimiterCurrent;
    LimiterUce = saved.LimiterUce;
    LimiterUbe = saved.LimiterUbe;
    LimiterS = saved.LimiterS;
    LimiterG22 = saved.LimiterG22;
    LimiterC22 = saved.LimiterC22;
    DiscriminatorS = saved.DiscriminatorS;
    DiscriminatorC22 = saved.DiscriminatorC22;
    RatioDetectorS = saved.RatioDetectorS;
    RatioDetectorC22 = saved.RatioDetectorC22;
}

void FM::PowerOn(BenchView& view, ReportRecord* record)
{
    // The supply must be set before the three bias calculations and those before UpdateBench. The
    // tables come last and are skipped when no record is given.
    PowerSwitch = 1;
    SupplyVoltage = NominalSupply;
    CalcLimiterBias();
    CalcDiscriminatorBias();
    CalcRatioDetectorBias();
    UpdateBench(view);
    if (record)
        CalcReferenceTables(*record);
}

void FM::PowerOff(BenchView& view)
{
    PowerSwitch = 2;
    SupplyVoltage = 0;
    // Still needed at zero supply: solveBias then returns its tiny current, which replaces the
    // powered operating points before the bench is redrawn.
    CalcLimiterBias();
    CalcDiscriminatorBias();
    CalcRatioDetectorBias();
    UpdateBench(view);
}

// --- screens -------------------------------------------------------------------

lab::Drawing FM::DrawScopeGrid()
{
    // Fills the part of Plot that ToPixelX and ToPixelY depend on, so it has to run before any
    // trace point is mapped.
    Plot.PixelLeft = 0;
    Plot.PixelTop = 0;
    Plot.PixelRight = lab::cint(kScopeWidth - 100);
    Plot.PixelBottom = lab::cint(kScopeHeight - 100);
    // ±0.2 V for a detector's output and ±2 V for the generator or the limiter. Both captions
    // stand for twenty divisions: 0.4 V at 20 mV and 4 V at 200 mV. The caption has to follow any
    // change of these limits.
    Plot.ValueAxisTop = ScopeAtOutput == "Yes" && UnitUnderStudy > 1 ? 0.2 : 2.0;
    Plot.ValueAxisBottom = -Plot.ValueAxisTop;
    Label44Caption = Plot.ValueAxisTop == 0.2 ? "Y   20 мВ/дел" : "Y  200 мВ/дел";
    lab::Drawing d;
    gridLines(d, Plot);
    return d;
}

lab::Drawing FM::DrawResponseGrid()
{
    // Sets the pixel limits only. The axes are left to DrawFrequencyResponse, since UpdateBench
    // also calls this for an empty screen.
    Plot.PixelLeft = 0;
    Plot.PixelTop = 0;
    Plot.PixelRight = lab::cint(kResponseWidth);
    Plot.PixelBottom = lab::cint(kResponseHeight - 100);
    lab::Drawing d;
    gridLines(d, Plot);
    return d;
}

namespace {

// The scope's samples go to the kept threads in this many parts.
constexpr std::size_t kScopeSampleParts = 8;

// The points of samples 0 … xs.size() − 1 in twips, appended in order:
// x as kept, y the mapped ordinate(i); a value that is not finite or falls
// outside the 16-bit pixels is skipped.  The samples in parts on the kept
// threads (ordinate(i) only reads), each part writing its points straight
// into its own stretch of `out` and counting them in a register; the gaps
// the skipped points leave are closed afterwards.
template <class Ordinate>
void appendTracePoints(std::vector<std::pair<float, float>>& out, const lab::PlotScale& plot,
                       const std::vector<float>& xs, Ordinate&& ordinate)
{
    const std::size_t base = out.size(), n = xs.size();
    // Grown to full length before the threads start, so no part causes a reallocation and the
    // pointer taken next stays valid.
    out.resize(base + n);
    std::pair<float, float>* const to = out.data() + base;
    std::array<std::size_t, kScopeSampleParts> counts{};
    try {
        lab::runParts(kScopeSampleParts, [&](std::size_t k) {
            const auto r = lab::partRange(n, kScopeSampleParts, k);
            // Starts at the part's own first index and never passes i, so a part cannot write into
            // its neighbour's stretch.
            std::size_t m = r.begin;
            for (std::size_t i = r.begin; i < r.end; ++i) {
                const float x = xs[i];
                const Single v = Single(ordinate(i));
                if (std::isnan(x) || !std::isfinite(v))
                    continue;
                // A value too large for the pixel range costs only its own point. The count moves
                // on after the write, so the slot is reused by the next sample.
                try {
                    to[m] = {x, float(plot.ToPixelY(v))};
                    ++m;
                } catch (const lab::ArithmeticError&) {
                }
            }
            counts[k] = m - r.begin;
        });
    } catch (...) {
        // Takes the half-written points away again, so the caller's vector is as it was before the
        // call.
        out.resize(base);
        throw;
    }
    // Parts are moved down in ascending order, so the target never lies above the source and a
    // forward copy is right even when they overlap. With parts of two where the first kept one
    // point and the second both, slots 2 and 3 move to 1 and 2 and the end becomes 3.
    std::size_t end = counts[0];
    for (std::size_t k = 1; k < kScopeSampleParts; ++k) {
        const auto r = lab::partRange(n, kScopeSampleParts, k);
        if (end != r.begin)
            std::copy(to + r.begin, to + r.begin + counts[k], to + end);
        end += counts[k];
    }
    out.resize(base + end);
}

}  // namespace

FM::ScopeSamples& FM::scopeSamples(bool output)
{
    auto& sets = output ? scopeOutput_ : scopeInput_;
    const Single F = ModulationFrequency, dev = FrequencyDeviation, f0 = GeneratorFrequency;
    // Holds what the times, x positions and phases depend on; a further input to them must be
    // added here or old samples would be returned. The value axis is absent because it affects
    // only the finished points, which have their own key. The 16-bit casts keep a negative pixel
    // from spreading its sign into the neighbouring fields.
    const std::array<std::uint64_t, 6> key{
        lab::bitsOf(Plot.TimeAxisStart) | lab::bitsOf(Plot.TimeAxisEnd) << 32,
        std::uint64_t(std::uint16_t(Plot.PixelLeft)) | std::uint64_t(std::uint16_t(Plot.PixelRight)) << 16 |
            std::uint64_t(Plot.ZeroOnNonPositiveAxis) << 32 | std::uint64_t(Plot.ClampToPlot) << 33,
        lab::bitsOf(F), lab::bitsOf(dev), lab::bitsOf(f0), 0};
    ++scopeUses_;
    for (ScopeSamples& kept : sets)
        if (kept.valid && kept.key == key) {
            kept.lastUse = scopeUses_;
            return kept;
        }
    // A new set-up takes the place of the one longest unused.
    ScopeSamples& s = *std::min_element(sets.begin(), sets.end(), [](const ScopeSamples& a, const ScopeSamples& b) {
        // An unfilled set counts as use 0, below any real use number, so empty places are taken
        // before a valid set is replaced. The caller's reference is therefore good only until a
        // later call reuses that place.
        return (a.valid ? a.lastUse : 0) < (b.valid ? b.lastUse : 0);
    });
    s.lastUse = scopeUses_;
    // Cleared before the refill and raised again only at the end, so an exception in between
    // cannot leave a half-filled set that matches its key.
    s.valid = s.waveValid = s.pointsValid = false;
    s.t.clear();
    s.x.clear();
    s.phase.clear();
    s.wave.clear();
    const Single tEnd = Plot.TimeAxisEnd;
    const double Fd = F, devd = dev, f0d = f0;
    // The generator's wave in 11 000 steps, the unit's output in 15 600; the
    // time a single-precision sum of the steps.
    const Single dt = tEnd / (output ? 15600 : 11000);
    // A second stop beside the time test, since rounding in the running sum can let in an extra
    // step. It also ends the loop if the step is too small to move t.
    const int last = output ? 15601 : 11001;
    int n = 0;
    for (Single t = 0; t <= tEnd && n <= last; t = t + dt, ++n)
        s.t.push_back(t);
    const std::size_t count = s.t.size();
    s.x.resize(count);
    (output ? s.phase : s.wave).resize(count);
    // Each sample on its own, in parts on the kept threads.
    lab::runParts(kScopeSampleParts, [&](std::size_t k) {
        const auto r = lab::partRange(count, kScopeSampleParts, k);
        for (std::size_t i = r.begin; i < r.end; ++i) {
            const Single t = s.t[i];
            // NaN marks a sample with no usable x position. It keeps its index, so x, t and phase
            // stay aligned, and appendTracePoints leaves it out.
            float x = std::numeric_limits<float>::quiet_NaN();
            if (std::isfinite(t)) {
                try {
                    x = float(ToPixelX(t));
                } catch (const lab::ArithmeticError&) {
                }
            }
            s.x[i] = x;
            // 2π times the instantaneous frequency. The input trace needs only the sine of φ·t,
            // while the output set keeps φ itself because the detectors work from the frequency
            // φ/2π.
            const double phi = kTwoPi * devd * std::sin(kTwoPi * Fd * t) + kTwoPi * f0d;
            if (output)
                s.phase[i] = phi;
            else
                s.wave[i] = std::sin(phi * t);
        }
    });
    s.key = key;
    s.valid = true;
    // The output set has no wave yet; DrawOscillogram fills it when the limiter is shown.
    s.waveValid = !output;
    return s;
}

ScopeScreen FM::DrawOscillogram()
{
    ScopeScreen s;
    if (ScopePower == "Off")
        return s;
    s.drawn = true;
    // First, because the pixel limits it sets enter both the sample key and every mapped point.
    // The time axis below is likewise set before scopeSamples is called.
    s.drawing = DrawScopeGrid();
    s.Label44 = Label44Caption;
    Plot.TimeAxisStart = 0;
    // The time base is in microseconds: 10 gives an axis of 0 … 1e-5 s.
    Plot.TimeAxisEnd = Single(ScopeTimeBase * 1e-6);
    const Single tEnd = Plot.TimeAxisEnd;
    lab::DrawPolyline trace{{}, 9, 2};
    // The trace starts at the origin. This point is added on each drawing, which is why keepPoints
    // stores from the second one on.
    trace.points.emplace_back(float(ToPixelX(0)), float(ToPixelY(0)));
    // The value axis as the points' key (with the amplitude and the unit).
    const auto pointsKey = [&](double amplitude, int unit) {
        return std::array<std::uint64_t, 5>{
            lab::bitsOf(amplitude), lab::bitsOf(Plot.ValueAxisTop), lab::bitsOf(Plot.ValueAxisBottom),
            std::uint64_t(std::uint16_t(Plot.PixelTop)) | std::uint64_t(std::uint16_t(Plot.PixelBottom)) << 16 |
                std::uint64_t(Plot.ZeroOnNonPositiveAxis) << 32 | std::uint64_t(Plot.ClampToPlot) << 33,
            std::uint64_t(unit)};
    };
    const auto keptPoints = [&](ScopeSamples& w, const std::array<std::uint64_t, 5>& key) {
        if (!w.pointsValid || w.pointsKey != key)
            return false;
        trace.points.insert(trace.points.end(), w.points.begin(), w.points.end());
        return true;
    };
    const auto keepPoints = [&](ScopeSamples& w, const std::array<std::uint64_t, 5>& key) {
        w.points.assign(trace.points.begin() + 1, trace.points.end());
        w.pointsKey = key;
        w.pointsValid = true;
    };
    const double U = kSqrt2 * GeneratorLevel;
    // The generator's own signal needs no supply, unlike the output branch below.
    if (tEnd > 0 && ScopeAtOutput == "No") {
        ScopeSamples& w = scopeSamples(false);
        const auto key = pointsKey(U, 0);
        trace.points.reserve(w.t.size() + 1);
        if (!keptPoints(w, key)) {
            appendTracePoints(trace.points, Plot, w.x, [&](std::size_t i) { return U * w.wave[i]; });
            keepPoints(w, key);
        }
    }
    LimiterGain = LimiterLoadGain(GeneratorFrequency);
    if (SupplyVoltage > 0 && tEnd > 0 && ScopeAtOutput == "Yes") {
        const Single A = Single(U);
        const double limited = LimiterOutput(A, LimiterGain);
        ScopeSamples& w = scopeSamples(true);
        const std::size_t n = w.t.size();
        trace.points.reserve(n + 1);
        const bool limiter = UnitUnderStudy == 1;
        // The limited amplitude is enough to identify a limiter trace, which is just that number
        // times the wave. Detector traces also depend on operating points and resonances that this
        // key does not hold, so they are never kept and are calculated on each drawing.
        const auto key = pointsKey(limited, 1);
        if (!(limiter && keptPoints(w, key))) {
            // Filled in before appendTracePoints starts, since its parts may only read the
            // samples. It then serves later drawings with other amplitudes or value axes.
            if (limiter && !w.waveValid) {
                w.wave.resize(n);
                lab::runParts(kScopeSampleParts, [&](std::size_t k) {
                    const auto r = lab::partRange(n, kScopeSampleParts, k);
                    for (std::size_t i = r.begin; i < r.end; ++i)
                        w.wave[i] = std::sin(w.phase[i] * w.t[i]);
                });
                w.waveValid = true;
            }
            appendTracePoints(trace.points, Plot, w.x, [&](std::size_t i) {
                // The instantaneous frequency, for the detectors only.
                const auto fi = [&] { return Single(w.phase[i] / kTwoPi); };
                switch (UnitUnderStudy) {
                case 1: return limited * w.wave[i];
                case 2: return double(PhaseDiscriminatorOutput(fi(), A));
                case 3: return double(PhaseDiscriminatorOutput(fi(), Single(limited)));
                case 4: return double(RatioDetectorOutput(fi(), A));
                default: return 0.0;
                }
            });
            if (limiter)
                keepPoints(w, key);
        }
    }
    // A lone origin point means that there was no signal to show, and nothing is added to the
    // grid.
    if (trace.points.size() > 1)
        lab::append(s.drawing, std::move(trace));
    return s;
}

ResponseScreen FM::DrawFrequencyResponse()
{
    ResponseScreen s;
    s.drawing = DrawResponseGrid();
    if (SupplyVoltage == 0) {
        s.Label43 = Label43Caption;
        return s;
    }
    if (UnitUnderStudy == 1) {
        // Axes and caption go together: 1.5 V at 75 mV and 0.1 V at 5 mV are both twenty
        // divisions.
        Plot.ValueAxisBottom = 0;
        Plot.ValueAxisTop = 1.5;
        Label43Caption = "Y   75 мВ/дел";
    } else {
        Plot.ValueAxisBottom = -0.05;
        Plot.ValueAxisTop = 0.05;
        Label43Caption = "Y   5 мВ/дел";
    }
    s.Label43 = Label43Caption;
    // A centre of 6.5 MHz and a span of 1 MHz sweep from 6 000 010 to 7 000 000 Hz. A start that
    // is not above zero becomes 10 Hz, since the limiter's gain and the detuning both divide by
    // the frequency.
    Plot.TimeAxisStart = ResponseCentre - ResponseSpan / 2 + 10;
    Plot.TimeAxisEnd = ResponseCentre + ResponseSpan / 2;
    if (!(Plot.TimeAxisStart > 0))
        Plot.TimeAxisStart = 10;
    const Single fMin = Plot.TimeAxisStart, fMax = Plot.TimeAxisEnd;
    lab::DrawPolyline trace{{}, 9, 2};
    // The trace begins halfway down the screen, whatever the first value is.
    trace.points.emplace_back(float(ToPixelX(fMin)), float(Plot.PixelBottom) / 2);
    const Single step = (fMax - fMin) / 1000;
    const Single A = Single(kSqrt2 * GeneratorLevel);
    const float yMin = float(Plot.ValueAxisBottom), yMax = float(Plot.ValueAxisTop);
    int n = 0;
    // A zero span draws nothing because of the step test. The count ends the loop if rounding adds
    // steps or the step is too small to move f.
    for (Single f = fMin; f <= fMax && step > 0 && n <= 1001; f = f + step, ++n) {
        Single y = 0;
        switch (UnitUnderStudy) {
        case 1:
            // Stored in the member, not in a local, so after the sweep LimiterGain belongs to the
            // last frequency.
            LimiterGain = LimiterLoadGain(f);
            y = Single(LimiterOutput(A, LimiterGain) / kSqrt2);
            break;
        case 2: y = PhaseDiscriminatorOutput(f, A); break;
        case 3:
            LimiterGain = LimiterLoadGain(f);
            y = PhaseDiscriminatorOutput(f, Single(LimiterOutput(A, LimiterGain)));
            break;
        case 4: y = RatioDetectorOutput(f, A); break;
        default: break;
        }
        if (std::isnan(y))
            continue;
        const float x = float(ToPixelX(f));
        // Values beyond the axis run along the screen's edge and are never passed to ToPixelY.
        // Infinite ones land here too; only NaN is left out above.
        if (y > yMax)
            trace.points.emplace_back(x, float(Plot.PixelTop));
        else if (y < yMin)
            trace.points.emplace_back(x, float(Plot.PixelBottom));
        else
            trace.points.emplace_back(x, float(ToPixelY(y)));
    }
    if (trace.points.size() > 1)
        lab::append(s.drawing, std::move(trace));
    return s;
}

std::optional<std::string> FM::CursorReadout(Single X, Single Y, double T, char sep) const
{
    const bool lf = SpectrumAtOutput == "Yes" && UnitUnderStudy != 1;
    const auto text = [&](double y) {
        // The LF lines are drawn at twice their share of the tallest harmonic, so halving gives
        // back 0 … 1.
        if (lf)
            return lab::vbFormat(y / 2, "0.00", sep);
        // X is the offset from the carrier in kilohertz: 15 at a carrier of 300 kHz reads 315.0.
        const Single f = Single(X * 1000 + GeneratorFrequency);
        return lab::vbFormat(y * 1000, "0.00", sep) + "   " + lab::vbFormat(double(f) / 1000, "0.0", sep) + " кГц";
    };
    if (Y >= 0 && Y < T)
        return text(Y);
    // Above the line the reading stays at its top, T, so the cursor need not meet the tip exactly.
    if (Y > T)
        return text(T);
    if (Y < 0 && !lf)
        return std::string("0.00");
    return std::nullopt;
}

bool FM::SpectrumShowsLf() const
{
    return SpectrumAtOutput == "Yes" && UnitUnderStudy >= 2 && UnitUnderStudy <= 4;
}

SpectrumScreen FM::DrawSpectrumGrid()
{
    SpectrumScreen s;
    s.drawn = true;
    const double R = SpectrumRange;
    if (SpectrumShowsLf()) {
        // The window in the drawing's own units, with top greater than bottom: a range of 10 gives
        // −1 … 21 kHz across and −0.1 … 2.1 up, a margin around the grid from 0 to 2R and 0 to 2.
        s.left = -R / 10;
        s.top = 2.1;
        s.right = 2 * R + R / 10;
        s.bottom = -0.1;
        // Twelve lines 0, 0.2, … 2.2 (the last above the screen).
        for (int k = 0; k <= 11; ++k) {
            // The zero line is recognised by being nearer to 0 than half a step, and gets its own
            // colour.
            const Single y = Single(k) * 0.2f;
            spectrumLine(s.drawing, 0, y, 2 * R, y, std::fabs(y) < 0.1f ? 12 : 6, 1);
        }
        for (Single x = 0; x <= Single(2 * R); x = x + 1)
            spectrumLine(s.drawing, x, 0, x, 2, x == 0 ? 12 : 6, 1);
    } else {
        const Single G = SpectrumGain;
        // Offsets from the carrier in kilohertz: a range of 10 gives a grid of ±100 kHz in a
        // window of ±110. The height follows SpectrumGain, so a smaller gain magnifies the lines.
        s.left = -11 * R;
        s.top = 1.05 * G;
        s.right = 11 * R;
        s.bottom = -0.05 * G;
        // Twelve lines 0, 0.1 G, … 1.1 G (the last above the screen).
        for (int k = 0; k <= 11; ++k) {
            const Single y = Single(k) * Single(0.1 * G);
            spectrumLine(s.drawing, -10 * R, y, 10 * R, y, std::fabs(y) < 0.05 * G ? 12 : 6, 1);
        }
        for (Single x = Single(-10 * R); x <= Single(10 * R); x = x + 10)
            spectrumLine(s.drawing, x, 0, x, G, x == 0 ? 12 : 6, 1);
    }
    // Counted before DrawSpectrum appends its lines, so the items from this index on are the
    // spectrum.
    s.gridItems = s.drawing.size();
    s.LblYСА = LblYCaption;
    s.LblХСА = LblXCaption;
    s.Label61Visible = Label61Visible;
    return s;
}

SpectrumScreen FM::DrawSpectrum()
{
    if (SpectrumPower == "Off")
        return {};
    SpectrumScreen s = DrawSpectrumGrid();
    const Single beta = FrequencyDeviation / ModulationFrequency;
    // The number of significant lines for modulation index β: β = 5 gives 2·(6 + 2.236) = 16.47,
    // so 16, made odd below to 17 for the carrier and eight pairs.
    const double lines = std::floor(2 * (beta + 1 + std::sqrt(double(beta))));
    // A count that is infinite, NaN or huge becomes 2002, which the next steps raise to 2003, flag
    // through Label61Visible and cut to 2001. M thus never exceeds 1000 and fits the 16-bit order
    // of BesselJ.
    long long N = std::isfinite(lines) && lines < 1e9 ? static_cast<long long>(lines) : 2002;
    if (N % 2 == 0)
        ++N;
    Label61Visible = N > 2001;
    if (Label61Visible)
        N = 2001;
    const int M = int((N - 1) / 2);
    const double U = GeneratorLevel;
    const Single F = ModulationFrequency, f0 = GeneratorFrequency, G = SpectrumGain;
    const double R = SpectrumRange;
    const bool atOutput = SpectrumAtOutput == "Yes";
    if (!atOutput || (UnitUnderStudy == 1 && SupplyVoltage > 0)) {
        LblYCaption = "Y   мВ";
        LblXCaption = "X  10 кГц";
        // The limiter's output per volt of input at each line (1 from the generator).
        std::vector<double> w(std::size_t(2 * M + 1), 1.0);
        if (atOutput) {
            const Single A = Single(kSqrt2 * U);
            for (int k = -M; k <= M; ++k) {
                const Single fk = f0 + Single(k) * F;
                // Each line has its own gain, so the limiter's tank makes the two sidebands of a
                // pair unequal. A line at or below zero frequency gets 0, since LimiterLoadGain
                // divides by it.
                w[std::size_t(k + M)] = fk > 0 ? LimiterOutput(A, LimiterLoadGain(fk)) / U : 0.0;
            }
        }
        // Lines higher than the screen, and values that are not finite, are drawn at full height
        // G.
        const auto height = [&](double h) { return std::isfinite(h) && h < G ? h : double(G); };
        for (int k = 0; k <= M; ++k) {
            // One value serves both sidebands, because orders k and −k differ at most in sign and
            // only the magnitude is drawn.
            const Single J = Single(std::fabs(BesselJ(std::int16_t(k), beta)));
            if (k == 0) {
                spectrumLine(s.drawing, 0, 0, 0, height(U * J * w[std::size_t(M)]), 9, 3);
                continue;
            }
            const double x = double(k) * F / 1000;
            // Pairs beyond the grid of ±10R are left out.
            if (x < 10 * R) {
                spectrumLine(s.drawing, x, 0, x, height(U * J * w[std::size_t(M + k)]), 9, 3);
                spectrumLine(s.drawing, -x, 0, -x, height(U * J * w[std::size_t(M - k)]), 9, 3);
            }
        }
    } else if (SupplyVoltage > 0) {
        LblYCaption = "Y   0.1/дел";
        LblXCaption = "X  1 кГц/дел";
        // MaxHarmonic works on the amplitudes this call stores, so the order is fixed. Only units
        // other than the limiter reach this branch.
        MeasureHarmonicDistortion(Single(kSqrt2 * U), FrequencyDeviation);
        MaxHarmonic();
        if (MaxHarmonicAmplitude > 0)
            for (int c = 0; c <= 6; ++c) {
                const double x = double(c) * F / 1000;
                // Scaled so that the tallest line, the mean included, is 2 units high, the height
                // of the LF grid. CursorReadout halves it again.
                spectrumLine(s.drawing, x, 0, x, 2 * std::fabs(HarmonicAmplitude[c]) / MaxHarmonicAmplitude, 9, 3);
            }
    }
    // Copied once more because the captions and the label flag may have changed since
    // DrawSpectrumGrid took them.
    s.LblYСА = LblYCaption;
    s.LblХСА = LblXCaption;
    s.Label61Visible = Label61Visible;
    return s;
}

}  // namespace anglemodunits
