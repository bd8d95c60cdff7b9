/*
 * Calculates the receiver under test, from its randomly drawn circuit to meter readings, tone
 * parameters and oscilloscope traces, and keeps the wiring of the set-up. UpdateBench follows the
 * signal from the generator through preselector, IF filter, AGC and detector, and ends in
 * CalcOutputStage; the texts, StartTone and the traces then read the fields it left. Both
 * oscilloscopes share Plot, so LowScopeGrid has to set it before LowScopeTrace draws. Wiring is
 * separate: it turns plug moves into mark strings and scores them.
 */
#include "trainers/receivertests/model/ReceiverBench.h"

#include "shell/core/StageAttenuation.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/ChunkedRun.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"

namespace receivertests {

namespace {

constexpr double kTwoPiWritten = 6.28318;  // 2π as the bench's formulas write it
constexpr double kE = 9.0;                 // limit of the RF path's first harmonic, V
constexpr double kThermal = 0.026;         // V
const double kSqrt2 = std::sqrt(2.0);
// The HF trace's 53 000 steps go to the kept threads in this many parts.
constexpr std::size_t kHfTraceParts = 16;

// With next() in [0, 1), Int(next() * n + a) gives the whole numbers a to a + n - 1.
double Int(double v) { return std::floor(v); }

}  // namespace

// Root of the summed squares of the odd harmonics 3 to 19, whose amplitudes fall as 1/k: the sum
// is about 0.2087, so the result is about 45.7 %. CalcOutputStage uses it as the ceiling of the
// distortion.
double squareWaveDistortion()
{
    double s = 0;
    for (int k = 3; k <= 19; k += 2)
        s += 1.0 / (double(k) * k);
    return 100.0 * std::sqrt(s);
}

float AttenuationDb(float x, std::int16_t n) { return lab::stagesAttenuationDb(x, n); }

// Draws a new receiver. With next() in [0, 1) the ranges are: preselector Q 10 to 19 with 1 to 3
// circuits, 2 to 9 IF sections, AGC factor 10 to 109, IF 450 to 469 kHz in whole kHz, noise 1 to
// 10 µV, nominal distortion 3 to 5 %.
std::string ReceiverBench::RandomizeCircuit(lab::RandomSource& rnd)
{
    rnd.reseed();
    PreselectorQ = std::int16_t(Int(rnd.next() * 10 + 10));
    rnd.reseed();
    PreselectorCircuits = std::int16_t(Int(rnd.next() * 3 + 1));
    rnd.reseed();
    IfCircuitQ = 50;
    rnd.reseed();
    IfFilterSections = std::int16_t(Int(rnd.next() * 8 + 2));
    rnd.reseed();
    AgcFactor = std::int16_t(Int(rnd.next() * 100 + 10));
    rnd.reseed();
    IfFrequency = std::int32_t(1000 * Int(rnd.next() * 20 + 450));
    rnd.reseed();
    NoiseVoltage = float(1e-6 * Int(rnd.next() * 10 + 1));
    // Ties in with K0 in UpdateBench: at low tuning frequencies an input of 33.3 times the noise,
    // amplified by K0, comes to about 1 V. Noise of 3 µV gives 99.9 µV.
    ExpectedSensitivity = float(33.3 * double(NoiseVoltage));
    rnd.reseed();
    NominalKg = float(rnd.next() * 2 + 3);
    return NominalPowerCaption();
}

std::string ReceiverBench::NominalPowerCaption() const
{
    return "Рном, мВт (Кгном=" + lab::vbFormat(NominalKg, "0.0") + "%)";
}

// Band 1 with its own ranges instead of the kBands row: lower limit 145 to 151, upper limit 280 to
// 289. The returned value, 195 to 204, therefore lies between them.
float ReceiverBench::DrawFirstBand(lab::RandomSource& rnd)
{
    rnd.reseed();
    BandFmin[1] = std::int16_t(Int(rnd.next() * 7 + 145));
    rnd.reseed();
    BandFmax[1] = std::int16_t(Int(rnd.next() * 10 + 280));
    return float(Int(rnd.next() * 10 + 195));
}

BandChoice ReceiverBench::DrawBand(int Index, lab::RandomSource& rnd)
{
    BandChoice c;
    // Bands count from 1 and the table from 0. Any other index returns a default BandChoice, draws
    // nothing and leaves the stored limits as they were.
    if (Index < 1 || Index > 7)
        return c;
    const BandDraw& b = kBands[size_t(Index - 1)];
    rnd.reseed();
    BandFmin[size_t(Index)] = std::int16_t(Int(rnd.next() * b.m + b.l));
    rnd.reseed();
    BandFmax[size_t(Index)] = std::int16_t(Int(rnd.next() * b.u + b.t));
    c.Fmin = BandFmin[size_t(Index)];
    c.Fmax = BandFmax[size_t(Index)];
    c.KnobStart = float(Int(rnd.next() * b.h + b.o));
    c.SliderStart = std::int32_t(Int(rnd.next() * b.h + b.o));
    return c;
}

float ReceiverBench::PreselectorDb(double f, double f0) const
{
    return AttenuationDb(float(PreselectorQ * (f / f0 - f0 / f)), PreselectorCircuits);
}

float ReceiverBench::IfFilterDb(double fp) const
{
    const double IF = IfFrequency;
    return AttenuationDb(float(IfCircuitQ * (fp / IF - IF / fp)), IfFilterSections);
}

// First-order high pass with its corner where wt = 1, near 49.7 Hz: the response there is 0.707,
// at 400 Hz about 0.992, and at 0 Hz it is 0.
double FidelityHighPass(double F)
{
    const double wt = kTwoPiWritten * 0.0032 * F;
    return wt / std::sqrt(wt * wt + 1.0);
}

// Quadratic coefficient of the LF stage's curve. It comes to about 2.4e-5, so the cubic term
// decides nearly all of the stage's distortion.
double LfStageA2()
{
    const double g = 0.002 / kThermal;
    return (g / (2 * kThermal)) / std::pow(1 + 500 * g, 3);
}

// Chosen so that the first harmonic L*X - 3/4*c*X^3 peaks exactly at clip. With L = 10 and clip =
// 4.5 the coefficient is about 9.75 and the peak lies at X = 0.675.
double LfStageCubic()
{
    const double L = 10, clip = kE / 2;
    return 16 * L * L * L / (81 * clip * clip);
}

// Second and third harmonic in percent for a peak drive X, joined as root of the sum of squares.
// LfStageDriveFor is its inverse, so a change to one needs the same change in the other.
double LfStageDistortion(double X)
{
    const double L = 10;
    const double K2n = 100 * X * 0.5 * LfStageA2() / L;
    const double K3n = 100 * X * X * 0.25 * LfStageCubic() / L;
    return std::sqrt(K2n * K2n + K3n * K3n);
}

// Solves (k/100)^2 = A*X^2 + B*X^4 for X^2 and takes the positive root. For k = 3, A is negligible
// and B is about 0.0595, so X^2 = 0.03 / 0.244 = 0.123 and X = 0.351.
double LfStageDriveFor(double k)
{
    const double L = 10;
    const double A = std::pow(LfStageA2() / (2 * L), 2);
    const double B = std::pow(LfStageCubic() / (4 * L), 2);
    return std::sqrt((-A + std::sqrt(A * A + 4 * B * (k / 100) * (k / 100))) / (2 * B));
}

// Response at the upper sidetone f0 + F: the losses of preselector and IF filter add in dB, and 20
// dB of loss makes a voltage factor of 0.1. The LF high pass multiplies that.
float ReceiverBench::FidelityResponse(float F, float f0) const
{
    const double fs = double(f0) + double(F);
    const double S = double(PreselectorDb(fs, f0)) + double(IfFilterDb(std::fabs(fs - LocalOscillator(f0))));
    return float(FidelityHighPass(F) * std::pow(10.0, -S / 20.0));
}

// Recalculates all results in signal order, since the steps build on the fields set before them.
// With the power off it returns false and leaves the former results standing. TuningFrequency and
// NoiseVoltage must not be 0, as both end up in divisors.
bool ReceiverBench::UpdateBench()
{
    if (!powerOn())
        return false;
    const double f0 = TuningFrequency;
    const double a = AgcFactor;
    const double Ush = NoiseVoltage;
    const double Ug = GeneratorLevel;
    const double fLO = LocalOscillator(f0);
    const double IF = IfFrequency;

    // 1. Gain without AGC.
    const double K0 = float(1.0 / (33.333 * Ush * std::sqrt((f0 / 1e7) * (f0 / 1e7) + 1.0)));
    // 2. AGC regulation.
    AgcRegulation = float(20.0 * std::log10((100 * a * 0.1 + 1) / (100 * a * 0.001 + 1)));
    // 3. Adjacent channels at ±10 kHz.
    auto through = [&](double f) {
        // Total loss in dB at an aerial frequency f: the preselector sees f itself, the IF filter
        // the difference from the local oscillator.
        return double(PreselectorDb(f, f0)) + double(IfFilterDb(std::fabs(f - fLO)));
    };
    const double upper = through(f0 + 10000);
    const double lower = through(f0 - 10000);
    // The side with less attenuation counts: 32 dB above and 28 dB below give 28 dB.
    AdjacentSelectivity = float(std::min(upper, lower));
    // 4. Image channel.
    ImageSelectivity = float(through(f0 + 2 * IF));
    // 5. IF channel: the preselector alone (the IF filter passes it at its centre).
    IfChannelSelectivity =
        float(double(PreselectorDb(IF, f0)) + double(AttenuationDb(float(IfCircuitQ * (IF / IF - IF / IF)), IfFilterSections)));
    // 6. The generator signal, converted and direct.
    const double fg = GeneratorFrequency;
    const double Spr = PreselectorDb(fg, f0);
    const double Sdir = IfFilterDb(fg);
    const double Spch = IfFilterDb(std::fabs(fg - fLO));
    // The preselector loss applies to both paths. The direct signal at fg and the converted one at
    // |fg - fLO| are added in power, hence the division by 10 under the root and by 20 outside it.
    // With 60 dB on the direct path and 0 dB on the converted one, the direct part hardly shows.
    EffectiveInput =
        float(Ug * std::pow(10.0, -Spr / 20) * std::sqrt(std::pow(10.0, -Sdir / 10) + std::pow(10.0, -Spch / 10)));
    // 7. AGC above 0.7 V at the detector.
    const double U = EffectiveInput;
    // The correction is 0 at exactly 0.7 V, so the gain has no step there. Above it the expression
    // equals (K0 + 70a) / (100aU + 1), which stays positive. For K0 = 10000, a = 50 and U = 1 mV
    // that is 13500 / 6 = 2250, so the detector gets 2.25 V instead of 10 V.
    if (K0 * U > 0.7)
        AgcGain = float(K0 - 100 * a * (K0 * U - 0.7) / (100 * a * U + 1));
    else
        AgcGain = float(K0);
    // 8. AGC indicator.
    AgcIndicator = float(8 * (K0 - double(AgcGain)) / (double(AgcGain) + K0));
    // 9. Detected LF.
    LfOut = float(double(ModulationDepth) * U * double(AgcGain) * double(FidelityResponse(ModulationFrequency, TuningFrequency)));
    // 10. Signal and amplified noise in power.
    const double noise = double(AgcGain) * Ush;
    // An intermediate value, the voltage ahead of the volume control. CalcOutputStage takes it as
    // input and overwrites it with the output voltage.
    OutputVoltage = float(std::sqrt(double(LfOut) * double(LfOut) + noise * noise));
    // 11. Output stage.
    CalcOutputStage();
    return true;
}

// Reads OutputVoltage as the detected signal and replaces it with the stage's output, so it must
// run once after each fresh value from UpdateBench; a second run would amplify the output again.
void ReceiverBench::CalcOutputStage()
{
    const double K = AgcGain;
    const double U = EffectiveInput;
    const double m = ModulationDepth;
    const double Ush = NoiseVoltage;

    // 1. RF path y = K·x − c·x³, first harmonic peaking at E.
    const double c = 16 * K * K * K / (81 * kE * kE);
    // Both harmonics grow with the square of the signal, and K3 is K2 * m / 6. For K * U = 2.25 V
    // and m = 0.3, K2 is about 0.83 % and K3 about 0.04 %.
    const double K2 = 100 * m * U * U * 2 * c * 9 / (8 * K);
    const double K3 = 100 * m * m * U * U * 2 * c * 3 / (16 * K);
    const double Kvch2 = K2 * K2 + K3 * K3;
    // 2. Detector input.
    double Ud;
    // The first harmonic rises until its slope K - 9/4*c*U^2 reaches 0, at K * U = 13.5 V. Beyond
    // that the cubic would fall again, so a constant takes over.
    if (K - 9.0 / 4.0 * c * U * U > 0)
        Ud = K * U - 3.0 / 4.0 * c * U * U * U;
    else
        Ud = kE / kSqrt2;
    // 3. Detector distortion with noise.
    double Kd;
    // Small inputs take the other branch, which also keeps a zero Ud out of the divisions. Above
    // the threshold the first term shrinks as the input grows: m = 0.3 and Ud = 0.26 V give 0.75
    // %, to which the noise share is added.
    if (Ud > kThermal)
        Kd = 25 * m * (kThermal / Ud) + 100 * Ush * K / Ud;
    else
        Kd = 25 * m;
    // 4.–5. LF stage.
    LfGain = 10;
    // LfStageCubic, LfStageDistortion and LfStageDriveFor carry the gain 10 as their own literal,
    // so LfGain can't be changed here alone.
    const double L = LfGain;
    const double a2 = LfStageA2();
    ClipLevel = float(kE / 2);
    const double clip = ClipLevel;
    const double cc = LfStageCubic();
    // 6.–7.
    const double X = double(VolumeSetting) * double(OutputVoltage) * kSqrt2;
    // The formulas of LfStageDistortion, kept as squares for the sum in step 10. X is a peak
    // value. In step 8 the curve reaches clip at X = 0.675, so the output goes over to the
    // constant 4.5 / √2 = 3.18 V without a jump.
    const double K2n = 100 * X * 0.5 * a2 / L;
    const double K3n = 100 * X * X * 0.25 * cc / L;
    const double Knch2 = K2n * K2n + K3n * K3n;
    // 8. Output voltage.
    if (L - 9.0 / 4.0 * cc * X * X > 0)
        OutputVoltage = float((L * X - 3.0 / 4.0 * cc * X * X * X) / kSqrt2);
    else
        OutputVoltage = float(clip / kSqrt2);
    // 9. Volume.
    if (double(OutputVoltage) < clip / kSqrt2)
        SoundVolume = float(((double(OutputVoltage) * 1000) / clip) / kSqrt2);
    else
        SoundVolume = 1000;
    // 10. Distortion.
    if (VolumeSetting == 0)
        OutputDistortion = 0;
    else
        OutputDistortion = std::sqrt(Kvch2 + Kd * Kd + Knch2);
    // Beyond 45 % the sum of harmonics is replaced by the fixed square-wave value, so however far
    // the stage is overdriven the figure stops at about 45.7.
    if (OutputDistortion > 45)
        OutputDistortion = squareWaveDistortion();
    // 11. Powers.
    auto power = [&](double k) {
        // Finds the drive that makes k percent in the LF stage and converts its output voltage to
        // milliwatts. The callers pass at most 10, which means a drive of about 0.64, so the
        // clipped range above 0.675 isn't reached. For k = 3 the result is about 637 mW.
        const double x = LfStageDriveFor(k);
        const double Uo = (x * L - 3 * x * x * x * cc / 4) / kSqrt2;
        return 1000 * Uo * Uo / 8;
    };
    const double before = Kvch2 + Kd * Kd;
    // Distortion adds in squares, so this is what the LF stage may still contribute before the
    // total reaches NominalKg. With NominalKg = 4 and 7 already used, 16 - 7 = 9 leaves 3 %. If
    // nothing is left, the full NominalKg is used and no negative number gets to the root.
    const double nk = double(NominalKg) * double(NominalKg) - before;
    NominalPower = float(power(nk > 0 ? std::sqrt(nk) : double(NominalKg)));
    // The same budget for a total distortion of 10 %, whose square is 100.
    const double mk = 100 - before;
    MaximumPower = float(power(mk > 0 ? std::sqrt(mk) : 10.0));
}

std::optional<ToneCall> ReceiverBench::StartTone() const
{
    if (!powerOn())
        return std::nullopt;
    if (LfOut > 0 && NoiseVoltage > 0 && AgcGain > 0 && SoundVolume > 0 && OutputDistortion > 0)
        return ToneCall{ModulationFrequency, Int(double(LfOut) / (double(AgcGain) * double(NoiseVoltage))),
                        SoundVolume, OutputDistortion};
    // The volume knob at 0: the speaker goes silent instead of keeping the
    // last tone.
    if (VolumeSetting == 0) {
        // Stays 0 when gain or noise is 0, which would otherwise divide by zero.
        double snr = 0;
        if (AgcGain > 0 && NoiseVoltage > 0)
            snr = Int(double(LfOut) / (double(AgcGain) * double(NoiseVoltage)));
        return ToneCall{ModulationFrequency, snr, 0, 0};
    }
    return std::nullopt;
}

std::string ReceiverBench::MillivoltText() const { return lab::vbFormat(double(OutputVoltage) * 1000, "0.000"); }

std::string ReceiverBench::DistortionText() const { return lab::vbFormat(OutputDistortion, "0.0"); }

// Runs from 6900 at min down to 2800 at max, so the pointer moves left as the value rises. An
// empty range has no slope and stays at 6900.
float ReceiverBench::TuningPointerX(int value, int min, int max)
{
    if (max == min)
        return 6900;
    return float(6900 - 4100.0 / double(max - min) * double(value - min));
}

// AgcIndicator lies between 0 and 8, so the pointer covers 1770 to 2090. A gain cut from 10000 to
// 2250 gives 5.06 and x = 1972.
float ReceiverBench::AgcPointerX() const { return float(1770 + 400 * double(AgcIndicator) / 10); }

// Wavelength in metres from kHz: 150 kHz gives 2000 m. Zero gives an empty text in place of a
// division by zero.
std::string ReceiverBench::WavelengthText(int kHz)
{
    if (kHz == 0)
        return "";
    return lab::vbFormat(300000.0 / kHz, "0.0");
}

// The modulated carrier, largest at t = 0 with (m + 1) * A, the value DrawHighScope uses as the
// top of its axis. hfTraceY evaluates the same expression from stored cosines, so both must change
// together.
float ReceiverBench::FuncY(float t, float f) const
{
    return float((double(ModulationDepth) * std::cos(kTwoPiWritten * double(ModulationFrequency) * double(t)) + 1) *
                 double(GeneratorAmplitude) * std::cos(kTwoPiWritten * double(f) * double(t)));
}

// LfOut is an effective value, hence the factor √2 for the peak. Noise, volume and LF gain are
// left to LowScopeTrace.
float ReceiverBench::FuncYY(float t) const
{
    return float(double(LfOut) * kSqrt2 * std::cos(kTwoPiWritten * double(ModulationFrequency) * double(t)));
}

// Takes two draws per call, first the frequency step, then the amplitude. The frequency is 461 to
// 470 kHz; the amplitude is a whole number of microvolts, 1 to 6 for a noise voltage of 3 µV.
float ReceiverBench::NoiseSample(float t, lab::RandomSource& rnd) const
{
    const double k = Int(rnd.next() * 10 + 1);
    const double A = 1e-6 * Int(2e6 * double(NoiseVoltage) * rnd.next() + 1);
    return float(double(AgcGain) * A * std::cos(double(t) * (460000 + 1000 * k) * kTwoPiWritten));
}

// Needs Plot.TimeAxisEnd to be set already. For a scale minimum of 150 kHz, a time axis between
// about 0.67 and 6.67 ms draws the carrier at ten times its frequency. A minimum of 0 makes both
// limits infinite, and the frequency stays as it is.
float ReceiverBench::HfTraceCarrier(int carrierScaleMin) const
{
    const float Fmin = float(carrierScaleMin) * 1000.0f;
    const float xmax = Plot.TimeAxisEnd;
    if (100.0f / Fmin < xmax && xmax < 1000.0f / Fmin)
        return 10 * GeneratorFrequency;
    return GeneratorFrequency;
}

namespace {

// The HF trace's screen y of FuncY for steps [begin, end): ToPixelY of the
// single-precision product of the kept cosines, two steps at a time with
// the same operations up to the division.  That is a product with the
// reciprocal, a few units of 2^-40 off on this screen; where p is then
// clear of a half by far more, and in [0, 32767], adding and taking away
// 2^52 rounds it to the whole number cint gives for the exact quotient.  A
// pair that is not (a peak, a near half), or a scale with its special
// cases, goes through ToPixelY itself, so its rounding and overflow stay.
void hfTraceY(const lab::PlotScale& plot, double m, double A, const float* xs, const double* cosF, const double* cosC,
              std::pair<float, float>* out, std::size_t begin, std::size_t end)
{
    // The reference path: the product is narrowed to float before ToPixelY, just as FuncY returns
    // it.
    auto one = [&](std::size_t i) {
        out[i] = {xs[i], float(plot.ToPixelY(float((m * cosF[i] + 1) * A * cosC[i])))};
    };
    std::size_t i = begin;
#if defined(__SSE2__)
    // The vector code stores two pairs as four floats in a row, which needs pairs without padding.
    static_assert(sizeof(std::pair<float, float>) == 2 * sizeof(float));
    if (!plot.ClampToPlot && !plot.ZeroOnNonPositiveAxis && plot.ValueAxisTop != plot.ValueAxisBottom) {
        const std::int16_t h = lab::cint(static_cast<double>(plot.PixelBottom) - plot.PixelTop);
        const __m128d mm = _mm_set1_pd(m), aa = _mm_set1_pd(A), unit = _mm_set1_pd(1);
        const __m128d bottom = _mm_set1_pd(double(plot.PixelBottom)), vb = _mm_set1_pd(plot.ValueAxisBottom);
        const __m128d height = _mm_set1_pd(double(h)),
                      reciprocal = _mm_set1_pd(1.0 / (plot.ValueAxisTop - plot.ValueAxisBottom));
        const __m128d two52 = _mm_set1_pd(4503599627370496.0);
        // Far more than the product's error: 1e-6 of a twip.
        const __m128d lowest = _mm_set1_pd(1e-6), highest = _mm_set1_pd(32766.0),
                      clear = _mm_set1_pd(0.5 - 1e-6), magnitude = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
        for (; i + 2 <= end; i += 2) {
            const __m128d f = _mm_loadu_pd(cosF + i), c = _mm_loadu_pd(cosC + i);
            const __m128d product = _mm_mul_pd(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(mm, f), unit), aa), c);
            // Narrowed to float and widened again to repeat the rounding of FuncY's result.
            const __m128d y = _mm_cvtps_pd(_mm_cvtpd_ps(product));
            const __m128d p = _mm_sub_pd(bottom, _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(y, vb), height), reciprocal));
            const __m128d r = _mm_sub_pd(_mm_add_pd(p, two52), two52);
            const __m128d off = _mm_and_pd(_mm_sub_pd(p, r), magnitude);
            const __m128d sure =
                _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(p, lowest), _mm_cmple_pd(p, highest)), _mm_cmple_pd(off, clear));
            // Both lanes must pass. Comparisons with NaN are false, so such a pair takes the
            // scalar path as well.
            if (_mm_movemask_pd(sure) != 3) {
                one(i);
                one(i + 1);
                continue;
            }
            const __m128 v = _mm_cvtpd_ps(r);
            // Loads two neighbouring x values as one 8-byte unit; the unpack then weaves them with
            // the y values into x0, y0, x1, y1.
            const __m128 x = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(xs + i)));
            _mm_storeu_ps(reinterpret_cast<float*>(out + i), _mm_unpacklo_ps(x, v));
        }
    }
#endif
    // Takes the odd last step, or the whole range when the vector loop did not run.
    for (; i < end; ++i)
        one(i);
}

}  // namespace

// Returns nothing while the oscilloscope is off. Otherwise it sets up Plot completely first,
// because the grid, HfTraceCarrier and formHfTraceSteps all read it.
std::optional<lab::Drawing> ReceiverBench::DrawHighScope(int carrierScaleMin, TracePoints which)
{
    if (HfScopePower == "Off")
        return std::nullopt;
    lab::Drawing d;
    Plot.PixelLeft = 0;
    Plot.PixelRight = kHfScreenWidth;
    Plot.PixelTop = 0;
    Plot.PixelBottom = kHfScreenHeight - 100;
    const float ymax = (ModulationDepth + 1) * GeneratorAmplitude;
    Plot.ValueAxisTop = ymax;
    Plot.ValueAxisBottom = -ymax;
    Plot.TimeAxisStart = 0;
    Plot.TimeAxisEnd = float(double(HfTimeBase) * 1e-6);
    lab::bench::appendGrid(d, screenArea(Plot), kHfScreenGrid);
    const float x0 = Plot.ToPixelX(0.0f);
    // At t = 0 the carrier's cosine is 1 at any frequency, so this start also fits a trace drawn
    // with the tenfold carrier.
    const float y0 = Plot.ToPixelY(FuncY(0, GeneratorFrequency));
    lab::append(d, lab::DrawPoint{x0, y0, lab::kForeColor, 1});
    const float carrier = HfTraceCarrier(carrierScaleMin);
    // Refers to an entry of hfSteps_, which a later call may refill, so it is used up within this
    // drawing.
    const HfTraceSteps& s = formHfTraceSteps(carrier);
    lab::DrawPolyline trace{{}, 9, 1};
    const std::size_t n = s.t.size();
    // Sized before the parts start: each one writes its own range behind the start point, so the
    // vector must not grow meanwhile.
    trace.points.resize(n + 1);
    trace.points[0] = {x0, y0};
    // FuncY(t, carrier) with its cosines kept, the steps in parts; each part
    // then keeps the first point of each of its runs of one point repeated.
    const bool leaveOut = which == TracePoints::RepeatsLeftOut;
    const double m = double(ModulationDepth), A = double(GeneratorAmplitude);
    const lab::PlotScale& plot = Plot;
    const float* xs = s.x.data();
    const double* cosF = s.cosModulation.data();
    const double* cosC = s.cosCarrier.data();
    auto* points = trace.points.data();
    std::array<std::size_t, kHfTraceParts> ends{};
    lab::runParts(kHfTraceParts, [&](std::size_t k) {
        // The part's own copy of the scale: nothing the loop stores can
        // change it, so it stays in registers.
        const lab::PlotScale local = plot;
        const auto r = lab::partRange(n, kHfTraceParts, k);
        hfTraceY(local, m, A, xs, cosF, cosC, points + 1, r.begin, r.end);
        if (leaveOut)
            ends[k] = std::size_t(std::unique(points + 1 + r.begin, points + 1 + r.end) - points);
    }, 8);
    if (leaveOut) {
        // The parts moved down behind one another, a part's first point left
        // out where it repeats the last one kept: std::unique over the whole
        // trace.  A trace of one point repeated is left whole.
        std::size_t kept = 1;
        for (std::size_t k = 0; k < kHfTraceParts; ++k) {
            std::size_t from = 1 + lab::partRange(n, kHfTraceParts, k).begin;
            // The first test covers a part without points, whose first element must not be read as
            // its own.
            if (from < ends[k] && points[from] == points[kept - 1])
                ++from;
            // The target lies before the source, so a forward copy may overlap. Nothing is copied
            // while the parts still join without a gap.
            if (from != kept)
                std::copy(points + from, points + ends[k], points + kept);
            kept += ends[k] - from;
        }
        if (kept >= 2)
            trace.points.resize(kept);
    }
    lab::append(d, std::move(trace));
    return d;
}

// Returns time steps, screen x values and cosines for the current time base, and recalculates just
// what changed. A new modulation frequency, for example, leaves the times and carrier cosines as
// they are.
const ReceiverBench::HfTraceSteps& ReceiverBench::formHfTraceSteps(float carrier)
{
    const float xmax = Plot.TimeAxisEnd;
    // The set kept for this time base, else the one used longest ago.
    HfTraceSteps* found = nullptr;
    for (HfTraceSteps& k : hfSteps_)
        if (k.times && k.timeAxisEnd == xmax) {
            found = &k;
            break;
        }
    if (!found) {
        found = &hfSteps_[0];
        for (HfTraceSteps& k : hfSteps_)
            if (k.lastUse < found->lastUse)
                found = &k;
    }
    HfTraceSteps& s = *found;
    s.lastUse = ++hfUses_;
    const bool times = !s.times || s.timeAxisEnd != xmax;
    if (times) {
        // Lowered before the vectors change and raised again after the parts have run, so an
        // exception in between can't leave half-filled data marked as ready.
        s.times = s.modulationCosines = s.carrierCosines = false;
        s.t.clear();
        const float step = xmax / 53000.0f;
        // The time base must be above 0 or t would not advance. The sum is kept in single
        // precision, so rounding may shift the number of steps; that is why n comes from the
        // vector's size.
        for (float t = 0; t <= xmax; t += step)
            s.t.push_back(t);
        s.x.resize(s.t.size());
    }
    const std::size_t n = s.t.size();
    const bool modulation = !s.modulationCosines || s.modulation != ModulationFrequency;
    const bool carrierCosines = !s.carrierCosines || s.carrier != carrier;
    if (modulation) {
        s.modulationCosines = false;
        s.cosModulation.resize(n);
    }
    if (carrierCosines) {
        s.carrierCosines = false;
        s.cosCarrier.resize(n);
    }
    if (!times && !modulation && !carrierCosines)
        return s;
    // The screen x of each step and the cosines that changed, in parts.
    const double F = double(ModulationFrequency), fc = double(carrier);
    const lab::PlotScale& plot = Plot;
    lab::runParts(kHfTraceParts, [&](std::size_t k) {
        const auto r = lab::partRange(n, kHfTraceParts, k);
        for (std::size_t i = r.begin; i < r.end; ++i) {
            // The x values are kept by time base alone. This holds as long as DrawHighScope sets
            // the same pixel range and time start on each call.
            if (times)
                s.x[i] = float(plot.ToPixelX(s.t[i]));
            if (modulation)
                s.cosModulation[i] = std::cos(kTwoPiWritten * F * double(s.t[i]));
            if (carrierCosines)
                s.cosCarrier[i] = std::cos(kTwoPiWritten * fc * double(s.t[i]));
        }
    }, 8);
    if (times) {
        s.timeAxisEnd = xmax;
        s.times = true;
    }
    if (modulation) {
        s.modulation = ModulationFrequency;
        s.modulationCosines = true;
    }
    if (carrierCosines) {
        s.carrier = carrier;
        s.carrierCosines = true;
    }
    return s;
}

// Prepares Plot for LowScopeTrace, which takes the pixel range and the time axis from it. With the
// oscilloscope off the pixel range is still set, but the drawing stays empty. A time base of 5 ms
// becomes an axis end of 0.005 s.
lab::Drawing ReceiverBench::LowScopeGrid()
{
    lab::Drawing d;
    Plot.PixelLeft = 0;
    Plot.PixelRight = kLfScreenWidth;
    Plot.PixelTop = 200;
    Plot.PixelBottom = kLfScreenHeight - 300;
    if (LfScopePower == "Off")
        return d;
    Plot.TimeAxisStart = 0;
    Plot.TimeAxisEnd = float(double(LfTimeBase) * 1e-3);
    lab::bench::appendGrid(d, screenArea(Plot), kLfScreenGrid);
    return d;
}

void ReceiverBench::LowScopeTrace(lab::Drawing& d, lab::RandomSource& rnd)
{
    if (LfScopePower == "Off")
        return;
    const float centre = kLfScreenHeight / 2.0f;
    // Without power or volume there is no signal to scale, so a flat line across the middle stands
    // in for the trace.
    if (!powerOn() || VolumeSetting == 0) {
        lab::append(d, lab::DrawLine{float(Plot.PixelLeft), centre, float(Plot.PixelRight), centre, 9, 1});
        return;
    }
    const float xmax = Plot.TimeAxisEnd;
    const float step = xmax / 500.0f;
    // Each call draws new noise, so two calls with the same t give different values.
    auto sample = [&](float t) {
        return float(double(VolumeSetting) * (double(NoiseSample(t, rnd)) + double(FuncYY(t))) * double(LfGain));
    };
    // Scale pass.
    float ymax = 0, ymin = 0;
    for (float t = 0; t <= xmax; t += step) {
        const float v = sample(t);
        if (v > ymax)
            ymax = std::min(v, ClipLevel);
        if (v < ymin)
            ymin = std::max(v, -ClipLevel);
        if (v >= 0)
            ymin = -ymax;
    }
    Plot.ValueAxisTop = ymax;
    Plot.ValueAxisBottom = ymin;
    // The pen's start carries neither the gain nor the noise.
    lab::DrawPolyline trace{{}, 9, 1};
    trace.points.reserve(504);
    trace.points.emplace_back(float(Plot.ToPixelX(0.0f)), float(Plot.ToPixelY(double(VolumeSetting) * FuncYY(0))));
    for (float t = 0; t <= xmax; t += step) {
        // This second pass has other noise than the scale pass, so its peaks may differ. The clamp
        // holds them to ±ClipLevel, the bound used for the axis as well.
        const float v = std::clamp(sample(t), -ClipLevel, ClipLevel);
        trace.points.emplace_back(float(Plot.ToPixelX(t)), float(Plot.ToPixelY(v)));
    }
    lab::append(d, std::move(trace));
}

// --- wiring ------------------------------------------------------------------

Wiring::Wiring()
{
    // The first character of a mark is the plug's end number and stays for good; the characters
    // behind it name what the plug is in. Cables count from 1 to 4 and ends from 1 to 2.
    for (int i = 1; i <= 4; ++i) {
        plugs[size_t(i)][1].mark = "1000";
        plugs[size_t(i)][2].mark = "2000";
    }
}

namespace {

// Removes one occurrence, so if both ends of a cable are in the same place the other end's entry
// remains.
void eraseFirst(std::string& s, const std::string& what)
{
    const auto p = s.find(what);
    if (p != std::string::npos)
        s.erase(p, what.size());
}

// Gives an empty string beyond the end, where substr alone could throw for short marks.
std::string mid(const std::string& s, size_t from, size_t n)
{
    return from < s.size() ? s.substr(from, n) : std::string();
}

}  // namespace

// Takes a plug out and returns where it was: the instrument number, 10 for the receiver, 0 for the
// table. With cable mark 1In and plug mark 2In, the cable mark becomes 1 and the plug mark 200.
// One character is compared for instruments, so their numbers must stay below 10.
int Wiring::PickUp(int cable, int end)
{
    PlugState& p = plugs[size_t(cable)][size_t(end)];
    int target = 0;
    if (p.place == PlugPlace::Instrument)
        target = p.instrument;
    else if (p.place == PlugPlace::ReceiverIn || p.place == PlugPlace::ReceiverOut)
        target = 10;
    std::string& cm = cableMark[size_t(cable)];
    if (mid(p.mark, 1, 2) == "In")
        eraseFirst(cm, "In");
    else if (mid(p.mark, 1, 3) == "Out")
        eraseFirst(cm, "Out");
    else if (mid(p.mark, 1, 1) == std::to_string(target))
        eraseFirst(cm, std::to_string(target));
    for (size_t k = 1; k < p.mark.size(); ++k)
        p.mark[k] = '0';
    p.place = PlugPlace::Table;
    p.instrument = 0;
    CollectWiring();
    return target;
}

// Appends to the cable's mark without removing an older entry, so a plug that is already connected
// has to go through PickUp first.
void Wiring::PlugIntoInstrument(int cable, int end, int instrument)
{
    PlugState& p = plugs[size_t(cable)][size_t(end)];
    p.place = PlugPlace::Instrument;
    p.instrument = instrument;
    cableMark[size_t(cable)] += std::to_string(instrument);
    p.mark = p.mark.substr(0, 1) + std::to_string(instrument);
    CollectWiring();
}

void Wiring::PlugIntoReceiver(int cable, int end, bool input)
{
    PlugState& p = plugs[size_t(cable)][size_t(end)];
    p.place = input ? PlugPlace::ReceiverIn : PlugPlace::ReceiverOut;
    p.instrument = 0;
    const char* side = input ? "In" : "Out";
    cableMark[size_t(cable)] += side;
    p.mark = p.mark.substr(0, 1) + side;
    CollectWiring();
}

// Changes the place alone. The marks need no update here because PickUp has already cleared them.
void Wiring::LayOnTable(int cable, int end)
{
    PlugState& p = plugs[size_t(cable)][size_t(end)];
    p.place = PlugPlace::Table;
    p.instrument = 0;
}

// Rebuilds both strings from the cable marks and skips a cable whose ends share one place: 11
// fails the first comparison and InIn the second. An empty mark fails too, while 1In passes. The
// LF cables compare three characters because Out is longer than In.
void Wiring::CollectWiring()
{
    HfWiring.clear();
    LfWiring.clear();
    for (int i = 1; i <= 2; ++i) {
        const std::string& t = cableMark[size_t(i)];
        if (mid(t, 0, 1) != mid(t, 1, 1) && mid(t, 0, 2) != mid(t, 2, 2))
            HfWiring += t;
    }
    for (int i = 3; i <= 4; ++i) {
        const std::string& t = cableMark[size_t(i)];
        if (mid(t, 0, 1) != mid(t, 1, 1) && mid(t, 0, 3) != mid(t, 3, 3))
            LfWiring += t;
    }
}

namespace {

// Adds one point for each a, each b and each occurrence of side, whatever their order. The HF
// string 1In2In scores 4, and 1In alone scores 2.
int score(const std::string& w, char a, char b, const std::string& side)
{
    int s = 0;
    for (char c : w)
        s += (c == a) + (c == b);
    for (size_t p = w.find(side); p != std::string::npos; p = w.find(side, p + 1))
        ++s;
    return s;
}

}  // namespace

int Wiring::HfScore() const { return score(HfWiring, '1', '2', "In"); }
// Counts as HfScore does, but for instruments 3 and 4 and the receiver's output: 3Out4Out scores
// 4.
int Wiring::LfScore() const { return score(LfWiring, '3', '4', "Out"); }

}  // namespace receivertests
