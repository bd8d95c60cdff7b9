/*
 * Computes a transistor frequency-converter bench: from the switch, knob and generator state held
 * in one struct it derives operating points, filter gains, the mixer's ten components and the
 * meter readings. UpdateBench is the hub: it redoes both transistors' bias, then the tuning
 * capacitances, and only then the gains that read them, before it moves the needle and refreshes
 * the oscilloscope. The procedures hand results on through shared fields, above all
 * VoltmeterReading and MixerInputVoltage, so the order of calls matters. LoadBench, ApplyPowerOn
 * and ApplyPowerOff set their state first and end with UpdateBench.
 */
#include "trainers/mixerstage/model/MixrModule.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "shell/core/Complx.h"
#include "shell/core/StepSearch.h"
#include "shell/core/benchkit/BenchRules.h"

namespace mixerstage {

namespace {

constexpr double kPi = lab::kPi;
constexpr double kTwoPi = lab::kTwoPi;

// [x]: to the nearest whole number, halves to even.
double roundedWhole(double x) { return std::nearbyint(x); }

}  // namespace

// --- input circuit ---------------------------------------------------------------------

Single Mixr_Module::InputCircuitGain(Single f)
{
    // Each call writes Q and both taps into the fields, replacing what LoadBench stored, so a
    // change made there does not reach this gain.
    InputQ = 15;
    InputTapSource = 0.025f;
    InputTapBase = 0.05f;
    const double p1 = InputTapSource, p2 = InputTapBase;
    const double L = InputInductance;
    const double C = p2 * p2 * MixerInputCap + InputCapacitance;
    const double f0 = 1 / (kTwoPi * std::sqrt(C * L));
    InputResonance = static_cast<Single>(f0);
    // R0 is the tank's loss resistance at its own resonance f0, while B is taken at the asked
    // frequency f. B vanishes at f = f0, so the gain peaks there at p1·p2 / (SourceResistance·G).
    // The source's share of G is 0.025² / 50 = 1.25e-5 S.
    const double R0 = kTwoPi * f0 * L * InputQ;
    const double w = kTwoPi * static_cast<double>(f);
    const double G = p1 * p1 / SourceResistance + 1 / R0 + p2 * p2 * MixerInputConductance;
    const double B = w * C - 1 / (w * L);
    return static_cast<Single>((1 / static_cast<double>(SourceResistance)) * p1 * p2 / std::sqrt(G * G + B * B));
}

// --- IF filter ------------------------------------------------------------------------------

Single Mixr_Module::IfFilterGain(Single f, Single S) const
{
    using namespace lab;
    const double p = kIfTap;
    const double w = kTwoPi * static_cast<double>(f);
    const double L = IfInductance, C = IfCapacitance;
    const Complex Y1{1.0 / 30000 + p * p * MixerOutputConductance,
                     w * (C + p * p * MixerOutputCap) - 1 / (w * L)};
    const Complex Y2{1.0 / 60000, 0.99 * w * C - 1 / (w * L)};
    const Complex Y3{1.0 / 30000 + p * p * AmpInputConductance, w * (C + p * p * AmpInputCap) - 1 / (w * L)};
    const Complex Yc{0, w * IfCouplingCap};
    const Complex Y11 = ComplexAdd(Y1, Yc);
    // Three tanks in a chain, joined by Yc: the middle node touches two coupling capacitors, the
    // outer nodes one each.
    const Complex Y22 = ComplexAdd(Y2, ComplexScale(Yc, 2));
    const Complex Y33 = ComplexAdd(Y3, Yc);
    const Complex Yc2 = ComplexSquare(Yc);
    // D is the determinant of the three-node admittance matrix, and Yc² / D carries a current at
    // node 1 to the voltage at node 3. S is only a factor of that current, so the result is
    // proportional to it: callers pass Slope1 for plain amplification or a spectrum row's own
    // slope.
    const Complex D = ComplexSub(ComplexMul(ComplexMul(Y11, Y22), Y33), ComplexMul(Yc2, ComplexAdd(Y11, Y33)));
    const Complex V3 = ComplexDiv(ComplexScale(Yc2, p * static_cast<double>(S)), D);
    return static_cast<Single>(p * ComplexAbs(V3));
}

// --- operating points ---------------------------------------------------------------------------

void Mixr_Module::CalcMixerBias()
{
    const double b = kMixerSquareLaw;
    const double Ub = static_cast<double>(SupplyVoltage) * BiasR1 /
                      (static_cast<double>(BiasR1) + BiasR2 + R5Resistance);
    // x is the base voltage above cutoff. With a 12 V supply, R5 at 50 kΩ gives Ub = 12·1600 /
    // 52600 ≈ 0.365 V, so x is negative and the transistor is cut off; R5 at 30 kΩ gives 0.589 V
    // and x ≈ 0.189 V.
    const double x = Ub - kMixerCutoff;
    // Reads EmitterCurrent1 as already set and divides by it, so both callers assign a nonzero
    // current first. withDivider adds the bias resistors' conductance to the transistor's own g.
    auto smallSignal = [&](bool withDivider) {
        const double g = 1 / (10 + (1 + 100) * static_cast<double>(ThermalVoltage) / EmitterCurrent1);
        MixerInputConductance = static_cast<Single>(
            withDivider ? 1 / (static_cast<double>(R5Resistance) + BiasR2) + 1 / static_cast<double>(BiasR1) + g : g);
        MixerOutputConductance = static_cast<Single>(EmitterCurrent1 / 120);
        MixerOutputCap = static_cast<Single>(5e-12 / std::sqrt(1 + (static_cast<double>(SupplyVoltage) - Ub) / 1));
        MixerInputCap = static_cast<Single>((1 + (1 + 100) * g * 10) * 5e-12);
        Slope1 = static_cast<Single>(EmitterCurrent1 / ThermalVoltage);
        EmitterResistance1 = 1 / Slope1;
        MilliammeterReading = EmitterCurrent1 * 1000;
    };
    if (x > 0) {
        const double R = EmitterR1;
        // The square law I = b·(x - I·R)² written as a quadratic in I. The smaller root is the
        // physical one, since it keeps the drop I·R below x. For x ≈ 0.189 V, t ≈ 202.7 and the
        // current is about 0.24 mA.
        const double t = 2 * R * x + 1 / b;
        EmitterCurrent1 = (t - std::sqrt(t * t - 4 * R * R * x * x)) / (2 * R * R);
        smallSignal(true);
    } else {
        // smallSignal is not called at zero current, because 1 / Slope1 would be infinite. The
        // finite 1e6 keeps the ratio EmitterResistance1 / (EmitterResistance1 + 5) in
        // CalcMixerSpectrum near 1 instead of NaN. The mixer's conductances and capacitances keep
        // their last values.
        EmitterCurrent1 = 0;
        Slope1 = 0;
        EmitterResistance1 = 1e6f;
        MilliammeterReading = 0;
    }
    // Comes after the divider solution so that it overrides it: here the current is fixed at 0.4
    // mA whatever R5 is, and the divider does not load the input.
    if (SA1Position == 3 && SA3Position == 1) {
        EmitterCurrent1 = kAutodyneCurrent;
        smallSignal(false);
    }
    MixerBaseEmitterVoltage = static_cast<Single>(Ub - EmitterR1 * EmitterCurrent1);
}

void Mixr_Module::CalcAmplifierBias()
{
    SaturationCurrent2[0] = 1e-6f;
    const double Is = SaturationCurrent2[0];
    const double E = SupplyVoltage, Vt = ThermalVoltage;
    const double R3 = BiasR3, R4 = BiasR4, Re = EmitterR2;
    // Zero of F is the emitter current: the divider's base voltage, lowered by the base current I
    // / 101 through R4, less the drop on Re and the junction voltage. At 12 V the unloaded base
    // voltage is 12 / (47000/7500 + 1) ≈ 1.65 V.
    auto F = [&](double I) {
        return (E - I * R4 / (1 + 100)) / (R4 / R3 + 1) - I * Re - Vt * std::log((Is + I) / Is);
    };
    if (SupplyVoltage == 0) {
        // Without supply the current is set to the saturation value rather than 0, which keeps Vt
        // / I2 and log(I2 / Is) below finite.
        EmitterCurrent2[0] = 1e-6f;
    } else {
        lab::StepSearchSettings s;
        s.start = 0;
        s.firstStep = 0.001;
        s.limit = 1;
        s.tolerance = 1e-5;
        s.stop = lab::StepStop::Relative;
        const auto r = lab::stepSearch<double>(s, F);
        // A search that ends by its 1 A bound keeps the previous current.
        if (r.converged()) EmitterCurrent2[0] = static_cast<Single>(std::fabs(r.x));
    }
    const double I2 = EmitterCurrent2[0];
    const double g2 = 1 / (10 + (1 + 100) * Vt / I2);
    AmpInputConductance = static_cast<Single>(1 / R3 + 1 / R4 + g2);
    AmpInputCap = static_cast<Single>((1 - 10 * g2) * (I2 / Vt) / (kTwoPi * 1e9));
    AmpBaseVoltage = static_cast<Single>(Vt * std::log(I2 / Is) + I2 * Re);
    Slope2 = static_cast<Single>(I2 / Vt);
}

// --- output limiter --------------------------------------------------------------------------------

OutputLimiter Mixr_Module::Limiter() const
{
    const double k = OutputStageGain;
    // Takes the drawn supply, not the applied one, so Ym does not collapse when the power is off;
    // its square is a divisor in the next line. A 12 V draw and a 1 V base give Ym = 5.5 V.
    const double Ym = (static_cast<double>(DrawnSupplyVoltage) - AmpBaseVoltage) / 2;
    return {k, Ym, 16 * k * k * k / (81 * Ym * Ym)};
}

double Mixr_Module::ApplyOutputLimiter(double u) const { return Limiter()(u); }

Single Mixr_Module::Out(double U)
{
    // The gain has to be refreshed before the limiter is applied, because Limiter() reads
    // OutputStageGain. The limiter works on peak values, hence √2 on the way in and out of this
    // rms interface.
    OutputStageGain = static_cast<Single>(static_cast<double>(CollectorLoad2) * Slope2);
    return static_cast<Single>(ApplyOutputLimiter(kSqrt2 * U) / kSqrt2);
}

// --- mixer spectrum ---------------------------------------------------------------------------------

void Mixr_Module::CalcMixerSpectrum()
{
    const double Vt = ThermalVoltage;
    const double Smax = 0.0004 / Vt;
    const double G = Smax / (0.5 - kMixerCutoff);
    const double Ube = MixerBaseEmitterVoltage;
    const double Um = static_cast<double>(LoVoltage) * kSqrt2 * EmitterResistance1 / (EmitterResistance1 + 5.0);
    LoAmplitude = static_cast<Single>(Um);

    // c is the cosine of the conduction angle θ. It is held just inside ±1 because the arctangent
    // form of arccos below divides by √(1 - c²). At Ube = 0.4 V, c = 0 and θ = π/2, which gives S0
    // = G·Um/π and S1 = G·Um/2.
    double c = (kMixerCutoff - Ube) / Um;
    bool fullConduction = false;
    if (c >= 1) c = 0.999999;
    if (c <= -1) {
        c = -0.999999;
        fullConduction = true;
    }
    const double theta = std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0);
    double S0 = G * Um * (std::sin(theta) - theta * std::cos(theta)) / kPi;
    double S1 = G * Um * (theta - std::sin(theta) * std::cos(theta)) / kPi;
    // With no cutoff in the cycle the slope simply follows the voltage. The two forms meet at c =
    // -1, where θ = π and Ube - kMixerCutoff = Um, so S0 and S1 both equal G·Um.
    if (fullConduction) {
        S0 = G * (Ube - kMixerCutoff);
        S1 = G * Um;
    }
    double I1 = EmitterCurrent1;
    double Iav = Um * Um * S1 / 200 + EmitterCurrent1;
    // In mode 3 the circuit makes its own oscillation, so the tank frequency replaces LoFrequency.
    // This must happen before fl is read further down; the other modes keep the generator's
    // frequency and show no oscillator reading.
    if (ConverterMode == 3) {
        Iav = kAutodyneCurrent;
        S0 = Smax;
        S1 = G * Um;
        LoFrequency = LoTankFrequency();
        LoFrequencyReading = LoFrequency;
        I1 = kAutodyneCurrent;
    } else {
        LoFrequencyReading.reset();
    }
    const double a3 = I1 / (Vt * Vt * Vt) / 100;
    const double a4 = I1 / (Vt * Vt * Vt * Vt) / 600;
    // The average current cannot exceed what the supply drives through the emitter resistor: 9 V
    // over 470 Ω is about 19 mA, and no supply gives 0.
    Iav = std::min(Iav, static_cast<double>(SupplyVoltage) / EmitterR1);
    MilliammeterReading = 1000 * Iav;

    const double U = MixerInputVoltage;
    const double fc = SignalFrequency, fl = LoFrequency;
    struct Row {
        double f;
        double s;
        double weight;
    };
    // Each row holds a frequency, the slope passed to the IF filter and the factor from the
    // products of cosines. For fc = 1000 kHz and fl = 1450 kHz, row 3 falls at 450 kHz and row 2
    // at 2450 kHz. Oscillogram reads the results by the same index.
    const Row rows[10] = {
        {fc, S0, U},
        {fc + fl, S1, U / 2},
        {std::fabs(fc - fl), S1, U / 2},
        {2 * fc + fl, a3, U * U * Um / 8},
        {std::fabs(2 * fc - fl), a3, U * U * Um / 8},
        {2 * fc + 2 * fl, a4, U * U * Um * Um / 48},
        {std::fabs(2 * fc - 2 * fl), a4, U * U * Um * Um / 48},
        {2 * fc, S1, U * U / 4},
        {fc + 2 * fl, a3, Um * Um * U / 8},
        {std::fabs(fc - 2 * fl), a3, Um * Um * U / 8},
    };
    Single largest = 0;
    for (int i = 1; i <= 10; ++i) {
        const Row& r = rows[i - 1];
        const auto f = static_cast<Single>(r.f);
        Mixer.ComponentFrequency[static_cast<std::size_t>(i)] = f;
        Single a = 0;
        // The filter divides by the frequency, so a component at 0 Hz, such as fc - fl when both
        // are equal, gets amplitude 0 without a call.
        if (f != 0) a = static_cast<Single>(r.weight * IfFilterGain(f, static_cast<Single>(r.s)));
        Mixer.ComponentAmplitude[static_cast<std::size_t>(i)] = a;
        if (a > largest) largest = a;
    }
    // The strongest component is the reading, not the sum. It is still the voltage ahead of the
    // output stage; UpdateBench passes it through Out afterwards.
    VoltmeterReading = largest;
}

// --- signals ---------------------------------------------------------------------------------------------

Single Mixr_Module::AmSample(Single t, Single f) const
{
    return amValue(amEnvelope(ModulationDepth[1], ModulationFrequency, t), Gen1Amplitude, carrierCos(f, t));
}

Single Mixr_Module::AmSampleRms(Single A, Single t, Single f) const
{
    return amRmsValue(amEnvelope(ModulationDepth[1], ModulationFrequency, t), A, carrierCos(f, t));
}

void Mixr_Module::FindIfResonance()
{
    IfPeakGain = 0;
    // Climbs from 400 kHz in 500 Hz steps and stops at the first step that does not rise, so it
    // yields the first maximum. With Slope1 = 0 it stops at once, leaving IfPeakGain 0 and
    // IfResonance as it was.
    for (Single f = 400000; f <= 500000; f += 500) {
        const Single G = IfFilterGain(f, Slope1);
        if (G > IfPeakGain) {
            IfPeakGain = G;
            IfResonance = f;
        } else {
            break;
        }
    }
    MixerInputVoltage = SignalVoltage;
    VoltmeterReading = Out(static_cast<double>(MixerInputVoltage) * IfPeakGain);
    // From here on IfPeakGain is the gain of filter and output stage together, limiting included,
    // no longer the filter's alone.
    IfPeakGain = VoltmeterReading / MixerInputVoltage;
}

double Mixr_Module::Log10(double x) { return lab::Log10(x); }

void Mixr_Module::RandomizeCircuit(lab::RandomSource& rnd)
{
    // The order of draws decides which value each component gets from a given stream. Draws of 0.5
    // give 2228 µH, 134 µH and 11.5 V, which rounds to the even 12 V.
    InputInductance = static_cast<Single>(roundedWhole(400 * rnd.next() + 2028) * 1e-6);
    IfInductance = static_cast<Single>(roundedWhole(40 * rnd.next() + 114) * 1e-6);
    rnd.reseed();
    DrawnSupplyVoltage = static_cast<Single>(roundedWhole(5 * rnd.next() + 9));
}

// --- bench update -------------------------------------------------------------------------------------------

void Mixr_Module::UpdateCapacitances()
{
    const double a1 = Knob1Position, a3 = Knob3Position;
    // Knob 1 turns this section and the oscillator's together, linearly over 0 … 1800. At 900 each
    // is 12 + 483/2 = 253.5 pF.
    const double C3 = static_cast<double>(TuningCapMin) + (static_cast<double>(TuningCapMax) - TuningCapMin) * a1 / 1800;
    if (SA2Position == 2)
        InputCapacitance = static_cast<Single>(C9AtPosition(a3) + C3);
    else
        InputCapacitance = static_cast<Single>(C3 + InputFixedCap);
    const double Cs =
        static_cast<double>(LoTuningCapMin) + (static_cast<double>(LoTuningCapMax) - LoTuningCapMin) * a1 / 1800;
    // The tuning section is in series with the padding capacitor, and the fixed ones are parallel
    // to that pair. At knob position 900: 253.5·272 / 525.5 + 144 ≈ 275 pF, which with 210 µH
    // makes LoTankFrequency about 662 kHz.
    LoCapacitance = static_cast<Single>(Cs * LoPaddingCap / (Cs + LoPaddingCap) + LoFixedCap + LoExtraCap);
}

Single Mixr_Module::LoTankFrequency() const
{
    return static_cast<Single>(1 / (kTwoPi * std::sqrt(static_cast<double>(LoCapacitance) * LoInductance)));
}

double Mixr_Module::C9AtPosition(double position) const
{
    return static_cast<double>(C9Min) + (static_cast<double>(C9Max) - C9Min) * position / 1800;
}

// Only the stored value is set here; UpdateCapacitances works C9 out from the knob position
// itself.
void Mixr_Module::SetC9FromKnob() { C9Capacitance = static_cast<Single>(C9AtPosition(Knob3Position)); }

void Mixr_Module::UpdateBench()
{
    // Bias first: the slopes, conductances and input capacitance it leaves are loads and factors
    // in the gains below.
    CalcMixerBias();
    CalcAmplifierBias();
    UpdateCapacitances();
    SignalFrequency = static_cast<Single>(HScrFPosition * 100.0);
    const Single fc = SignalFrequency;
    // Clears all the buttons, then enables those of the present mode whose table is not finalised.
    // In mode 1 with table 2 finalised, buttons 1 and 3 remain.
    auto enableButtons = [&](int first, int last) {
        CommandEnabled.fill(false);
        const lab::TableFlags& filled = ReportFlags ? *ReportFlags : TableFilled;
        for (int n = first; n <= last; ++n) CommandEnabled[static_cast<std::size_t>(n)] = filled[n] != 1;
    };
    auto L = [&](double V) { VoltmeterReading = Out(V); };
    if (SA3Position == 1) {
        if (ConverterMode == 1 || ConverterMode == 2) {
            if (SA4Position == 2) {
                if (ConverterMode == 1) {
                    enableButtons(1, 3);
                    MixerInputVoltage = SignalVoltage;
                    IfGain = IfFilterGain(fc, Slope1);
                    L(static_cast<double>(IfGain) * MixerInputVoltage);
                } else {
                    enableButtons(4, 8);
                    MixerInputVoltage = SignalVoltage;
                    CalcMixerSpectrum();
                    L(VoltmeterReading);
                }
            } else {
                VoltmeterReading = SignalVoltage;
            }
        } else if (ConverterMode == 3) {
            if (SA4Position == 2) {
                enableButtons(9, 11);
                // With SA2 at 3 the signal is only amplified at its own frequency; no spectrum is
                // computed and the oscillator shows no frequency.
                if (SA2Position == 3) {
                    LoFrequencyReading.reset();
                    L(static_cast<double>(SignalVoltage) * InputCircuitGain(fc) * IfFilterGain(fc, Slope1));
                } else {
                    // CalcMixerSpectrum takes its signal level from MixerInputVoltage, so the
                    // input circuit's gain must be applied before the call.
                    MixerInputVoltage = static_cast<Single>(static_cast<double>(SignalVoltage) * InputCircuitGain(fc));
                    CalcMixerSpectrum();
                    L(VoltmeterReading);
                }
            } else {
                VoltmeterReading = static_cast<Single>(static_cast<double>(SignalVoltage) * InputCircuitGain(fc));
                LoFrequency = LoTankFrequency();
                LoFrequencyReading = LoFrequency;
            }
        }
    } else {
        if (SA4Position == 1)
            VoltmeterReading = ConverterMode == 3
                                   ? static_cast<Single>(static_cast<double>(SignalVoltage) * InputCircuitGain(fc))
                                   : SignalVoltage;
        else
            VoltmeterReading = 0;
    }
    // The digital display reads before the needle clips the reading.
    DigitalReading = static_cast<float>(DigitalMultiplier * VoltmeterReading);
    DrawVoltmeterNeedle();
    if (View && View->scopeShown()) View->scopeDrawn(Oscillogram());
}

void Mixr_Module::DrawVoltmeterNeedle()
{
    // needleLine works on a local copy that is then stored back, so after this call
    // VoltmeterReading holds the value the needle shows.
    Single reading = VoltmeterReading;
    const auto line = lab::bench::needleLine(reading, FullScale, VoltmeterZero, NeedleLength,
                                             lab::bench::NeedlePivot{NeedlePivotX, NeedlePivotY},
                                             lab::bench::kNeedleSingleDeflection);
    VoltmeterReading = reading;
    NeedleDrawn = {line.X1, line.Y1, line.X2, line.Y2};
    if (View) View->needleDrawn(line.X1, line.Y1, line.X2, line.Y2);
}

// --- oscilloscope -------------------------------------------------------------------------------------------

const lab::Drawing& Mixr_Module::Oscillogram()
{
    static const lab::Drawing none;
    if (!ScopePower) return none;
    // The axes must be complete before the origin's point is taken from ToPixelX and ToPixelY. The
    // lower value limit mirrors ScopeScaleTop; ScopeScaleBottom is not used here.
    Axes.PixelLeft = 0;
    Axes.PixelRight = static_cast<std::int16_t>(std::nearbyint(ScreenWidth));
    Axes.PixelTop = 0;
    Axes.PixelBottom = static_cast<std::int16_t>(std::nearbyint(ScreenHeight - 100));
    const auto T = static_cast<Single>(ScopeTimeBase * 1e-6);
    Axes.TimeAxisStart = 0;
    Axes.TimeAxisEnd = T;
    Axes.ValueAxisBottom = -ScopeScaleTop;
    Axes.ValueAxisTop = ScopeScaleTop;
    // The grid's area and the origin's point.
    const std::array<double, 6> frame{double(Axes.PixelLeft),  double(Axes.PixelTop),
                                      double(Axes.PixelRight), double(Axes.PixelBottom),
                                      double(Axes.ToPixelX(0)), double(Axes.ToPixelY(0))};

    const Single fc = SignalFrequency;
    const bool output = SA4Position != 1;
    if (output) {
        // Set again here because the limiter taken below reads it, and UpdateBench reaches Out
        // only on some of its paths.
        OutputStageGain = static_cast<Single>(static_cast<double>(CollectorLoad2) * Slope2);
        if (SA1Position == 1) IfGain = IfFilterGain(fc, Slope1);
    }
    const Single K = (!output && SA1Position == 3) ? InputCircuitGain(fc) : 1.0f;
    TraceSource s;
    s.sweep = T;
    s.depth = ModulationDepth[1];
    s.modulation = ModulationFrequency;
    if (!output) {
        s.kind = SA1Position == 3 ? TraceSource::Kind::InputScaled : TraceSource::Kind::Input;
        s.scale = SA1Position == 3 ? K : 0.0f;
    } else if (SA1Position == 1) {
        s.kind = TraceSource::Kind::Amplifier;
        s.scale = IfGain;
    } else {
        s.kind = TraceSource::Kind::Mixer;
        // The trace uses the components left by the last CalcMixerSpectrum, shifted from elements
        // 1..10 to 0..9.
        for (std::size_t i = 0; i < 10; ++i) {
            s.rms[i] = Mixer.ComponentAmplitude[i + 1];
            s.frequency[i] = std::fabs(Mixer.ComponentFrequency[i + 1]);
        }
    }
    if (s.kind != TraceSource::Kind::Mixer) {
        s.carrier = fc;
        s.amplitude = Gen1Amplitude;
    }
    if (output) s.limiter = Limiter();
    return Trace.draw(s, Axes, frame, [&](lab::Drawing& d) {
        lab::bench::appendGrid(d, {frame[0], frame[1], frame[2], frame[3]}, kScreenGrid);
        lab::append(d, lab::DrawPoint{float(frame[4]), float(frame[5]), 0, 1});
    });
}

// Returns a copy, which stays valid after the next call to Oscillogram.
lab::Drawing Mixr_Module::DrawOscillogram() { return Oscillogram(); }

// --- load, power, knob -----------------------------------------------------------------------------------

void Mixr_Module::SetR5FromKnob(std::int32_t position)
{
    // Position 470 gives 4.7 kΩ in mode 1 and 47 kΩ in the other mode.
    R5Setting = static_cast<Single>(R5KnobMode == 1 ? position : 10 * position);
    R5Resistance = 10 * R5Setting;
    if (SupplyVoltage > 0) CalcMixerBias();
    UpdateBench();
}

void Mixr_Module::LoadBench(lab::RandomSource& rnd)
{
    TableFilled.clear();
    ThermalVoltage = 0.026f;
    R5KnobMode = -1;
    SourceResistance = 50;
    TuningCapMin = 12e-12f;
    TuningCapMax = 495e-12f;
    LoTuningCapMin = TuningCapMin;
    LoTuningCapMax = TuningCapMax;
    InputFixedCap = 100e-12f;
    C9Min = 10e-12f;
    C9Max = 160e-12f;
    IfCapacitance = 820e-12f;
    IfCouplingCap = 15e-12f;
    LoFixedCap = 144e-12f;
    LoPaddingCap = 272e-12f;
    LoExtraCap = 0;
    LoInductance = 210e-6f;
    BiasR1 = 1600;
    BiasR2 = 1000;
    EmitterR1 = 470;
    BiasR3 = 7500;
    BiasR4 = 47000;
    EmitterR2 = 1000;
    CollectorLoad2 = 470;
    SetC9FromKnob();
    InputQ = 100;
    InputTapSource = 0.03f;
    InputTapBase = 0.1f;
    // The knob's stored position 500 in fine mode reads 5000: 50 kΩ at 10 Ω
    // per unit, the scale every later turn uses.
    R5Setting = 5000;
    R5Resistance = 10 * R5Setting;
    ConverterMode = 1;
    // The inductances must be drawn before the closing UpdateBench, which divides by them. The
    // supply drawn here is not applied; ApplyPowerOn draws again.
    RandomizeCircuit(rnd);
    SupplyVoltage = 0;
    SA1Position = 1;
    SA2Position = 1;
    SA3Position = 2;
    SA4Position = 2;
    ScopeScaleTop = 0.05;
    ScopeScaleBottom = -0.05;
    ScopeTimeBase = 20;
    ScopePower = false;
    CommandEnabled.fill(false);
    const auto pivot = lab::bench::needlePivot(3495, 2175);
    NeedlePivotX = pivot.X;
    NeedlePivotY = pivot.Y;
    NeedleLength = 2100;
    FullScale = 3.16f;
    VoltmeterZero = 0;
    VoltmeterReading = 0;
    Gen1LevelScale = 0.1f;
    Gen2LevelScale = 1;
    ModulationDepth[1] = 0.6f;
    ModulationDepth[2] = 0.6f;
    ModulationFrequency = 100;
    Gen2ModulationFrequency = 100;
    SignalVoltage = 1e-4f;
    LoVoltage = 1e-3f;
    MixerInputVoltage = SignalVoltage;
    Gen1Amplitude = static_cast<Single>(kSqrt2 * SignalVoltage);
    LoAmplitude = static_cast<Single>(kSqrt2 * LoVoltage);
    HScrFPosition = 1000;
    SignalFrequency = 100000;
    LoFrequency = 100000;
    DigitalMultiplier = 1;
    SupplyReading.reset();
    LoFrequencyReading.reset();
    UpdateBench();
}

void Mixr_Module::ApplyPowerOn(lab::RandomSource& rnd)
{
    // Must precede the supply assignment, since it draws the voltage that is then applied.
    RandomizeCircuit(rnd);
    SupplyVoltage = DrawnSupplyVoltage;
    SupplyReading = SupplyVoltage;
    SA3Position = 1;
    UpdateBench();
}

void Mixr_Module::ApplyPowerOff()
{
    SupplyVoltage = 0;
    SupplyReading.reset();
    SA3Position = 2;
    TableFilled.clear();
    // UpdateBench changes these flags only while SA3 is at 1, so they have to be cleared here.
    CommandEnabled.fill(false);
    UpdateBench();
}

}  // namespace mixerstage
