/*
 * Computes the best circuit elements for the given band and measures the tracking error of the
 * real and the ideal circuits. CalcOptimum settles the signal circuit first, then the capacitor
 * settings that follow from it, then the oscillator elements of the chosen scheme.
 * CalcTrackingErrors relies on those fields, and FormatResults on both. A quotient that does not
 * exist becomes NaN, passes through later formulas and is caught by OptimumValid or shown as a
 * dash.
 */
#include "trainers/tracking/model/Tracking.h"

#include "platform/core/VbRuntime.h"
#include "trainers/tracking/model/Sweep.h"

#include <cmath>
#include <limits>

namespace tracking {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// a / b, or NaN where the quotient does not exist.
double quot(double a, double b)
{
    // An infinite divisor is refused too, since it would otherwise yield a plausible 0 and hide
    // the failure.
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return kNaN;
    const double r = a / b;
    return std::isfinite(r) ? r : kNaN;
}

double sq(double x) { return x * x; }

bool positive(double v) { return std::isfinite(v) && v > 0; }

std::string formatted(double v, const char* pattern, char sep)
{
    return positive(v) ? lab::vbFormat(v, pattern, sep) : kNoValue;
}

}  // namespace

double ResonantFrequency(double L, double C)
{
    const double lc = L * C;
    if (!positive(lc))
        return kNaN;
    return 1.0 / (TwoPi * std::sqrt(lc));
}

double LoCapacitance(double Cs, double Cp, double Ck, bool withTrimmer, double Cd)
{
    // Cs = 300 pF in series with Ck = 100 pF gives 75 pF; a Cp of 10 pF raises it to 85 pF.
    const double c = quot(Cs * Ck, Cs + Ck) + Cp;
    return withTrimmer ? c + Cd : c;
}

double RealSignalFrequency(const TrackingState& s, double Ck)
{
    return ResonantFrequency(s.Lc, s.Cd + Ck);
}

double RealLoCapacitance(const TrackingState& s, double Ck)
{
    return LoCapacitance(s.Cser, s.Cpar, Ck, s.TrackingPoints == 1, s.Cd);
}

double RealLoFrequency(const TrackingState& s, double Ck)
{
    return ResonantFrequency(s.Lg, RealLoCapacitance(s, Ck));
}

OptimumOutcome CalcOptimum(TrackingState& s)
{
    OptimumOutcome out;
    s.CdPlusCkMax = static_cast<float>(s.Cd + s.CkMax);
    s.CdPlusCkMin = static_cast<float>(s.Cd + s.CkMin);

    s.Fmid = static_cast<float>((s.GivenFmin + s.GivenFmax) / 2);
    const float wmin = static_cast<float>(TwoPi * s.GivenFmin);
    const float wmid = static_cast<float>(TwoPi * s.Fmid);
    const float F1 = static_cast<float>(s.Fif + s.GivenFmin);
    const float F3 = static_cast<float>(s.Fif + s.GivenFmax);
    const float F2 = static_cast<float>(s.Fmid + s.Fif);
    // The inner cast rounds to single precision, while the double type lets the squares and
    // products below run in double.
    const double w1 = static_cast<float>(TwoPi * F1);
    const double w2 = static_cast<float>(TwoPi * F2);
    const double w3 = static_cast<float>(TwoPi * F3);
    const double w1s = sq(w1), w2s = sq(w2), w3s = sq(w3);

    const double kd = quot(s.GivenFmax, s.GivenFmin);
    const double kd2 = sq(kd);
    // Solves (Cd + CkMax) / (Cd + CkMin) = kd2. With 500 and 10 pF and limits of 500 and 1500 kHz,
    // kd2 is 9 and CdOpt is (500 - 90) / 8 = 51.25 pF.
    s.CdOpt = static_cast<float>(quot(s.CkMax - kd2 * s.CkMin, kd2 - 1));
    const bool negative = s.CdOpt < 0;
    // Reports only the change to negative, so repeated recalculations do not raise the notice
    // again. A NaN compares false and rearms it.
    out.cdTurnedNegative = negative && !s.CdOptWasNegative;
    s.CdOptWasNegative = negative;

    s.LcOpt = static_cast<float>(quot(1, sq(double(wmin)) * (s.CdOpt + s.CkMax)));
    // Ck that tunes the optimal circuit to GivenFmax. In the example above it is 551.25 / 9 -
    // 51.25 = 10 pF, which is CkMin again up to rounding.
    s.CkAtFmax = static_cast<float>(sq(quot(s.GivenFmin, s.GivenFmax)) * (s.CdOpt + s.CkMax) - s.CdOpt);
    // At the middle frequency of 1000 kHz the same example gives 551.25 / 4 - 51.25, about 86.6
    // pF.
    s.CkMid = static_cast<float>(quot(1, sq(double(wmid)) * s.LcOpt) - s.CdOpt);

    switch (s.TrackingPoints) {
    case 1:
        s.Cser = NoSeriesCapacitor;
        s.Cpar = 0;
        s.CserOpt = NoSeriesCapacitor;
        s.CparOpt = 0;
        // Exact tracking at mid band only. The state's own Cd is used, not CdOpt, and the
        // theoretical sweep adds that same Cd.
        s.LgOpt = static_cast<float>(quot(1, w2s * (double(s.CkMid) + s.Cd)));
        break;
    case 2:
        if (s.SeriesElement) {
            s.Cpar = 0;
            s.CparOpt = 0;
            // Makes the oscillator resonate at w1 with CkMax and at w3 with CkMin. For 500 and 10
            // pF and w3s = 4 * w1s this is 15000 / 460, about 32.6 pF.
            s.CserOpt = static_cast<float>(
                quot((w3s - w1s) * s.CkMax * s.CkMin, w1s * s.CkMax - w3s * s.CkMin));
            s.LgOpt = static_cast<float>(quot(s.CserOpt + s.CkMax, w1s * s.CserOpt * s.CkMax));
        } else {
            s.Cser = NoSeriesCapacitor;
            s.CserOpt = NoSeriesCapacitor;
            // The same two conditions with a parallel capacitor: the numbers above give (500 - 40)
            // / 3, about 153.3 pF.
            s.CparOpt = static_cast<float>(quot(w1s * s.CkMax - w3s * s.CkMin, w3s - w1s));
            s.LgOpt = static_cast<float>(quot(1, w1s * (s.CparOpt + s.CkMax)));
        }
        break;
    case 3: {
        // C1, C2 and C3 pair with w1, w2 and w3, so capacitance falls as frequency rises. Dividing
        // differences of the three resonance equations removes Lg and Cpar and leaves CserOpt
        // alone.
        const double C1 = s.CkMax, C2 = s.CkMid, C3 = s.CkAtFmax;
        const double A = w3s * C1 * (C3 - C2) * (w2s - w1s);
        const double B = w1s * C3 * (C1 - C2) * (w2s - w3s);
        const double C = w3s * (C3 - C2) * (w2s - w1s);
        const double D = w1s * (C1 - C2) * (w2s - w3s);
        // With Fпч = 0 the two circuits coincide and D - C vanishes up to
        // rounding: no optimum then.
        const bool vanishing = std::fabs(D - C) <= 1e-6 * std::max(std::fabs(D), std::fabs(C));
        s.CserOpt = static_cast<float>(vanishing ? kNaN : quot(A - B, D - C));
        // Reads back the rounded stored value, so Lg and Cpar fit the CserOpt that is kept. A NaN
        // here spreads to both.
        const double cs = s.CserOpt;
        s.LgOpt = static_cast<float>(
            quot((1 - quot(w1s, w2s)) * (cs + C1) * (cs + C2), w1s * sq(cs) * (C1 - C2)));
        // Cpar is what the total capacitance needed at w2 leaves after the series pair, so it must
        // come after LgOpt.
        s.CparOpt = static_cast<float>(quot(1, w2s * s.LgOpt) - quot(cs * C2, cs + C2));
        break;
    }
    default:
        break;
    }
    return out;
}

bool OptimumValid(const TrackingState& s)
{
    const bool cparOk = std::isfinite(s.CparOpt) && s.CparOpt >= 0;
    return positive(s.CdOpt) && positive(s.LcOpt) && positive(s.LgOpt) && positive(s.CserOpt) &&
           cparOk && std::isfinite(s.CkAtFmax);
}

void CalcTrackingErrors(TrackingState& s)
{
    const double step = (s.CkMax - s.CkMin) / 200;

    s.RealMaxError = 0;
    SweepCapacitor(s.CkMin, s.CkMax, step, s.CkSweep, [&](double ck) {
        s.Fsig = RealSignalFrequency(s, ck);
        s.Clo = RealLoCapacitance(s, ck);
        const double flo = ResonantFrequency(s.Lg, s.Clo);
        const float err = static_cast<float>(std::fabs(flo - s.Fsig - s.Fif));
        // A NaN error compares false, which is how points without a resonance drop out.
        if (err > s.RealMaxError)
            s.RealMaxError = err;
    });

    s.TheoMaxError = 0;
    s.TheoErrorValid = OptimumValid(s);
    if (!s.TheoErrorValid)
        return;
    const bool onePoint = s.TrackingPoints == 1;
    // With one point CalcOptimum has already set Cser and Cpar to their unused values, so they
    // equal the optimal ones.
    const double cs = onePoint ? s.Cser : s.CserOpt;
    const double cp = onePoint ? s.Cpar : s.CparOpt;
    // Starts at the optimal circuit's own setting for GivenFmax instead of CkMin, but keeps the
    // step of the real range. Fsig, Clo and CkSweep are overwritten by this second pass.
    SweepCapacitor(static_cast<double>(s.CkAtFmax), s.CkMax, step, s.CkSweep, [&](double ck) {
        s.Fsig = ResonantFrequency(s.LcOpt, s.CdOpt + ck);
        s.Clo = LoCapacitance(cs, cp, ck, onePoint, s.Cd);
        const double flo = ResonantFrequency(s.LgOpt, s.Clo);
        const float err = static_cast<float>(std::fabs(flo - s.Fsig - s.Fif));
        if (err > s.TheoMaxError)
            s.TheoMaxError = err;
    });
}

bool RevealOptimum(const TrackingState& s)
{
    if (!s.TheoErrorValid)
        return true;
    const float threeTimes = 3.0f * s.TheoMaxError;
    // A theoretical error of 200 Hz hides the values from a real error of 600 Hz upward; at 99 Hz
    // they are shown whatever the real error.
    return !(threeTimes <= s.RealMaxError && s.TheoMaxError >= 100);
}

ResultLabels FormatResults(const TrackingState& s)
{
    const char sep = s.DecimalSeparator;
    ResultLabels r;
    r.Label22 = s.TheoErrorValid ? lab::vbFormat(s.TheoMaxError / 1000.0, "0.00", sep) : kNoValue;
    r.Label2 = lab::vbFormat(s.RealMaxError / 1000.0, "0.00", sep);
    r.reveal = RevealOptimum(s);
    // When the values are withheld, the remaining texts stay empty and label17None stays false.
    if (!r.reveal)
        return r;
    r.Label29 = formatted(s.LgOpt * 1e6, "0.000", sep);
    r.Label32 = s.CserOpt == NoSeriesCapacitor ? kNone : formatted(s.CserOpt * 1e12, "0.00", sep);
    // CalcOptimum assigns exactly 0 in the schemes without a parallel capacitor, so the equality
    // test is reliable there.
    r.Label31 = s.CparOpt == 0 ? kNone : formatted(s.CparOpt * 1e12, "0.00", sep);
    r.Label36 = formatted(s.LcOpt * 1e6, "0.000", sep);
    r.Label37 = formatted(s.CdOpt * 1e12, "0.00", sep);
    r.label17None = s.CparOpt == 0;
    return r;
}

}  // namespace tracking
