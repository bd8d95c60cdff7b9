/*
 * Checks the tracking model without a window: CalcOptimum fills in a state from exampleCircuit,
 * CalcTrackingErrors adds the errors, and RevealOptimum and FormatResults read what those two left
 * in it. The order matters, because the later calls work on fields written by the earlier ones.
 * Some tests write the error fields by hand to reach a single rule directly. The Bands tests cover
 * the inputs around the model: the random draw of the given band and the slider ranges that turn
 * whole positions into henries and farads.
 */
#include "platform/core/RandomSource.h"
#include "trainers/tracking/model/Bands.h"
#include "trainers/tracking/model/CalcTracking.h"
#include "trainers/tracking/model/Tracking.h"
#include "trainers/tracking/tests/ExampleCircuit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tracking;

TrackingState example(int points, bool series = true) { return exampleCircuit(points, series); }

// Oscillator of the optimal circuit minus signal minus Fпч at Cк.
double optimalMistune(const TrackingState& s, double ck)
{
    const bool one = s.TrackingPoints == 1;
    // Computed from the resonance formula alone, independently of CalcTrackingErrors. For the
    // two-point series optimum at Cк 250 pF, 16.19 pF in series leaves 15.2 pF, which with 4.405
    // mH resonates at 615 kHz, and 615 - 150 - 465 = 0.
    const double fs = 1 / (2 * M_PI * std::sqrt(double(s.LcOpt) * (double(s.CdOpt) + ck)));
    const double cs = one ? s.Cser : s.CserOpt, cp = one ? s.Cpar : s.CparOpt;
    // An absent series capacitor needs no branch of its own: NoSeriesCapacitor is so much larger
    // than ck that the quotient comes out as practically ck.
    double clo = cs * ck / (cs + ck) + cp;
    if (one)
        clo += s.Cd;
    const double flo = 1 / (2 * M_PI * std::sqrt(double(s.LgOpt) * clo));
    return flo - fs - s.Fif;
}

TEST(TrackingModel, WorkedExampleSignalCircuit)
{
    TrackingState s = example(3);
    CalcOptimum(s);
    // From 150 to 300 kHz the frequency doubles, so the total capacitance must fall to a quarter:
    // 250 + Cd = 4 * (25 + Cd) gives 50 pF. At 225 kHz the total is 300 / 1.5^2 = 133.33 pF, which
    // leaves 83.33 pF for CkMid.
    EXPECT_NEAR(s.CdOpt, 50e-12, 1e-16);
    EXPECT_NEAR(s.LcOpt, 3.753e-3, 0.001e-3);
    EXPECT_NEAR(s.CkMid, 83.33e-12, 0.01e-12);
    EXPECT_NEAR(s.CkAtFmax, 25e-12, 0.001e-12);
    EXPECT_NEAR(s.Fmid, 225e3, 1e-3);
}

TEST(TrackingModel, WorkedExampleOscillatorPerScheme)
{
    const struct {
        int points;
        bool series;
        double CserOpt, CparOpt, LgOpt;  // F, F, H; 0 tolerance field = not checked
        double serTol, parTol, lgTol;
    } cases[] = {
        {3, true, 187.5e-12, 133.4e-12, 278.4e-6, 0.1e-12, 0.1e-12, 0.1e-6},
        {2, true, 16.19e-12, 0, 4.405e-3, 0.01e-12, 0, 0.001e-3},
        {2, false, 100, 386.1e-12, 105.3e-6, 0, 0.1e-12, 0.1e-6},
    };
    for (const auto& c : cases) {
        TrackingState s = example(c.points, c.series);
        CalcOptimum(s);
        SCOPED_TRACE(testing::Message() << c.points << (c.series ? " series" : " parallel"));
        // A zero tolerance switches to an exact comparison with the value that means "no
        // capacitor", so the 100 in the parallel row is never compared itself.
        if (c.serTol > 0)
            EXPECT_NEAR(s.CserOpt, c.CserOpt, c.serTol);
        else
            EXPECT_EQ(s.CserOpt, NoSeriesCapacitor);
        if (c.parTol > 0)
            EXPECT_NEAR(s.CparOpt, c.CparOpt, c.parTol);
        else
            EXPECT_EQ(s.CparOpt, 0.0f);
        EXPECT_NEAR(s.LgOpt, c.LgOpt, c.lgTol);
    }
    TrackingState one = example(1);
    CalcOptimum(one);
    // At the middle point 83.33 + 50 = 133.33 pF, and with 399.0 uH that resonates at 690 kHz,
    // which is 225 + 465. The circuit's own Cser and Cpar must hold the "no capacitor" values in
    // this scheme.
    EXPECT_NEAR(one.LgOpt, 399.0e-6, 0.1e-6);
    EXPECT_EQ(one.Cser, NoSeriesCapacitor);
    EXPECT_EQ(one.Cpar, 0.0f);
}

TEST(TrackingModel, OptimumTracksExactlyAtItsPoints)
{
    TrackingState s = example(3);
    CalcOptimum(s);
    // These are the capacitor settings for 150, 225 and 300 kHz, with the mistuning in Hz. The
    // casts give the braced list a single element type.
    for (double ck : {250e-12, double(s.CkMid), double(s.CkAtFmax)})
        EXPECT_NEAR(optimalMistune(s, ck), 0.0, 0.1) << ck;
    // Between the points it does not: the theoretical error is about 0.82 kHz.
    CalcTrackingErrors(s);
    EXPECT_TRUE(s.TheoErrorValid);
    EXPECT_NEAR(s.TheoMaxError, 820, 10);

    // Two-point schemes are exact only at the ends of the band, so the middle setting is left out
    // here.
    TrackingState two = example(2, true);
    CalcOptimum(two);
    EXPECT_NEAR(optimalMistune(two, 250e-12), 0.0, 1.0);
    EXPECT_NEAR(optimalMistune(two, 25e-12), 0.0, 1.0);
    TrackingState par = example(2, false);
    CalcOptimum(par);
    EXPECT_NEAR(optimalMistune(par, 250e-12), 0.0, 1.0);
    EXPECT_NEAR(optimalMistune(par, 25e-12), 0.0, 1.0);
}

TEST(TrackingModel, RealCircuitsSetToTheOptimumTrackLikeIt)
{
    TrackingState s = example(3);
    CalcOptimum(s);
    // With the optimum copied into the real circuit, the real and the theoretical error describe
    // the same circuit and must agree within 2 percent, about 16 Hz of 820. The copy has to come
    // after CalcOptimum and before CalcTrackingErrors.
    s.Lc = s.LcOpt;
    s.Cd = s.CdOpt;
    s.Lg = s.LgOpt;
    s.Cser = s.CserOpt;
    s.Cpar = s.CparOpt;
    CalcTrackingErrors(s);
    EXPECT_NEAR(s.RealMaxError, s.TheoMaxError, 0.02 * s.TheoMaxError);
    EXPECT_TRUE(RevealOptimum(s));
    // The real circuit of the example is far off: the optimum stays hidden.
    TrackingState off = example(3);
    CalcOptimum(off);
    CalcTrackingErrors(off);
    EXPECT_GT(off.RealMaxError, 3 * off.TheoMaxError);
    EXPECT_FALSE(RevealOptimum(off));
}

TEST(TrackingModel, RevealRule)
{
    const struct {
        float theo, real;
        bool reveal;
    } cases[] = {
        {99, 1e6, true},    // below 100 Hz: always shown
        {100, 300, false},  // exactly three times: hidden
        {100, 299.99f, true},
        {1000, 2999, true},
        {1000, 3000, false},
        {0, 0, true},
    };
    for (const auto& c : cases) {
        TrackingState s;
        // Set by hand, together with both errors, so the outcome depends on the reveal rule alone
        // and not on a computed circuit.
        s.TheoErrorValid = true;
        s.TheoMaxError = c.theo;
        s.RealMaxError = c.real;
        EXPECT_EQ(RevealOptimum(s), c.reveal) << c.theo << " / " << c.real;
    }
}

TEST(TrackingModel, NegativeTrimmerIsReportedOnceAndGuarded)
{
    // Cк 49..50 pF cannot cover an octave: CdOpt < 0.
    TrackingState s = example(3);
    // The same quarter rule now gives 50 + Cd = 4 * (49 + Cd), so Cd = -146 / 3, about -48.7 pF.
    s.CkMin = 49e-12;
    s.CkMax = 50e-12;
    EXPECT_TRUE(CalcOptimum(s).cdTurnedNegative);
    EXPECT_LT(s.CdOpt, 0);
    // The flag reports the change to negative, not the negative value itself, so it depends on
    // what the previous call left in the same state. A fresh state for each call would lose this.
    EXPECT_FALSE(CalcOptimum(s).cdTurnedNegative);  // still negative: no second message
    CalcTrackingErrors(s);
    EXPECT_FALSE(s.TheoErrorValid);
    EXPECT_TRUE(std::isfinite(s.RealMaxError));
    // An invalid optimum is still revealed, but its labels hold kNoValue in place of numbers.
    const ResultLabels l = FormatResults(s);
    EXPECT_EQ(l.Label22, kNoValue);
    EXPECT_EQ(l.Label37, kNoValue);
    EXPECT_TRUE(l.reveal);

    // A positive optimum in between (50 pF again) rearms the report, so the next negative one
    // counts as new.
    s.CkMin = 25e-12;
    s.CkMax = 250e-12;
    EXPECT_FALSE(CalcOptimum(s).cdTurnedNegative);
    s.CkMin = 49e-12;
    s.CkMax = 50e-12;
    EXPECT_TRUE(CalcOptimum(s).cdTurnedNegative);  // turned negative again
}

TEST(TrackingModel, ZeroIntermediateFrequencyGivesNoThreePointOptimum)
{
    TrackingState s = example(3);
    s.Fif = 0;
    CalcOptimum(s);
    // With Fif at 0 the oscillator would have to equal the signal frequency at all three points.
    // Only an infinitely large series capacitor allows that, so no finite solution exists.
    EXPECT_FALSE(OptimumValid(s));
    CalcTrackingErrors(s);
    EXPECT_FALSE(s.TheoErrorValid);
    EXPECT_EQ(FormatResults(s).Label22, kNoValue);
}

TEST(TrackingModel, ResultLabelsPerScheme)
{
    const struct {
        int points;
        bool series;
        bool serNone, parNone;
    } cases[] = {{1, true, true, true}, {2, true, false, true}, {2, false, true, false},
                 {3, true, false, false}};
    for (const auto& c : cases) {
        TrackingState s = example(c.points, c.series);
        s.DecimalSeparator = ',';
        CalcOptimum(s);
        // Written after CalcOptimum and without CalcTrackingErrors, so that every scheme passes
        // the reveal rule with the same 50 Hz error.
        s.TheoErrorValid = true;
        s.TheoMaxError = 50;  // below 100 Hz: shown
        const ResultLabels l = FormatResults(s);
        ASSERT_TRUE(l.reveal);
        EXPECT_EQ(l.Label32 == kNone, c.serNone) << c.points;
        EXPECT_EQ(l.Label31 == kNone, c.parNone) << c.points;
        EXPECT_EQ(l.label17None, c.parNone);
        EXPECT_EQ(l.Label37, "50,00");
        // The error is kept in Hz and shown in kHz: 50 Hz becomes 0,05 with the separator chosen
        // above.
        EXPECT_EQ(l.Label22, "0,05");
    }
    TrackingState s = example(3);
    CalcOptimum(s);
    s.TheoErrorValid = true;
    s.TheoMaxError = 50;
    const ResultLabels l = FormatResults(s);
    EXPECT_EQ(l.Label36, "3752.636");  // 1 / ((2 pi 150 kHz)^2 * 300 pF), by hand
    EXPECT_EQ(l.Label32.substr(0, 4), "187.");
}

TEST(Bands, DrawsStayInsideEachBand)
{
    // Smallest and largest draws, and an extreme that rounds up to 1 in single precision.
    const double draws[] = {0.0, 0.5, 0.99999, 0.99999999};
    for (int band = 1; band <= kBandCount; ++band) {
        const BandConstants& b = Band(band);
        for (double r : draws) {
            TrackingState s;
            s.CurrentBand = static_cast<std::int16_t>(band);
            // One scripted number for each end of the band. The draw is floored to whole kHz, so
            // the highest result is b + a - 1 and not b + a, even for a draw that has become 1.
            lab::ScriptedRandom rnd{r, r};
            DrawGivenBand(s, rnd);
            EXPECT_EQ(rnd.reseedCount(), 1u);
            EXPECT_GE(s.GivenFmin, 1000.0 * b.b) << band;
            EXPECT_LE(s.GivenFmin, 1000.0 * (b.b + b.a - 1)) << band << " r " << r;
            EXPECT_GE(s.GivenFmax, 1000.0 * b.d);
            EXPECT_LE(s.GivenFmax, 1000.0 * (b.d + b.c - 1)) << band << " r " << r;
            EXPECT_EQ(std::fmod(s.GivenFmin, 1000.0), 0.0);
        }
    }
    TrackingState dv;
    lab::ScriptedRandom top{0.99999999, 0.99999999};
    DrawGivenBand(dv, top);
    EXPECT_EQ(dv.GivenFmin, 151e3);
    EXPECT_EQ(dv.GivenFmax, 291e3);
}

TEST(Bands, DrawnBandsCoverTheirWholeRange)
{
    lab::SeededRandom rnd(42);
    TrackingState s;
    s.CurrentBand = 10;
    double narrowest = 1e9, widest = 0;
    for (int i = 0; i < 30000; ++i) {
        DrawGivenBand(s, rnd);
        // The extremes need both ends to hit their limits in the same draw. The two widths differ
        // by 98 kHz, so a + c is 100 and there are at most 2500 pairs, or at least 12 draws for
        // each pair on average.
        narrowest = std::min(narrowest, s.GivenFmax - s.GivenFmin);
        widest = std::max(widest, s.GivenFmax - s.GivenFmin);
    }
    EXPECT_EQ(widest, 449e3);
    EXPECT_EQ(narrowest, 351e3);
}

TEST(Bands, OscillatorSliderRangesByBandAndMode)
{
    const TrackingMode one{1, true}, series{2, true}, parallel{2, false}, three{3, true};
    // The limits are whole slider positions. displayStep turns a position into the number shown,
    // in microhenries here and picofarads below, and step turns it into SI units. Band 1 with one
    // point runs from 100 * 0.1 = 10 uH to 5000 * 0.1 = 500 uH.
    const struct {
        int band;
        TrackingMode mode;
        int min, max;
        double displayStep;
    } lg[] = {
        {1, one, 100, 5000, 0.1},      {1, series, 100, 5000, 1},   {3, parallel, 100, 5000, 0.1},
        {4, series, 100, 5000, 1},     {4, three, 1000, 10000, 0.01}, {5, series, 3000, 30000, 0.001},
        {5, one, 3000, 30000, 0.001},  {6, series, 3000, 30000, 0.01}, {6, one, 1000, 10000, 0.001},
        {8, series, 1000, 10000, 0.01}, {9, parallel, 1000, 10000, 0.001},
        {10, series, 500, 10000, 0.001},
    };
    for (const auto& c : lg) {
        const SliderRange r = LgRange(c.band, c.mode);
        EXPECT_EQ(r.min, c.min) << c.band;
        EXPECT_EQ(r.max, c.max) << c.band;
        EXPECT_DOUBLE_EQ(r.displayStep, c.displayStep) << c.band;
        EXPECT_DOUBLE_EQ(r.step, c.displayStep * 1e-6) << c.band;
    }
    const struct {
        int band;
        TrackingMode mode;
        bool enabled;
        int min, max;
        double displayStep;
    } cser[] = {
        {1, one, false, 0, 0, 0},        {2, parallel, false, 0, 0, 0}, {1, series, true, 10, 30000, 0.1},
        {3, three, true, 100, 10000, 1}, {4, series, true, 300, 30000, 0.01},
        {4, three, true, 200, 20000, 1}, {5, series, true, 100, 10000, 1}, {5, three, true, 300, 30000, 1},
        {7, series, true, 100, 5000, 0.1}, {10, three, true, 1000, 7000, 1},
    };
    for (const auto& c : cser) {
        const auto r = CserRange(c.band, c.mode);
        // ASSERT leaves the test on a mismatch, so the code below the check reads r only when a
        // range exists. The zeros in the disabled rows are never compared.
        ASSERT_EQ(r.has_value(), c.enabled) << c.band;
        if (!r)
            continue;
        EXPECT_EQ(r->min, c.min) << c.band;
        EXPECT_EQ(r->max, c.max) << c.band;
        EXPECT_DOUBLE_EQ(r->displayStep, c.displayStep) << c.band;
        EXPECT_DOUBLE_EQ(r->step, c.displayStep * 1e-12) << c.band;
    }
    // The parallel capacitor has a range in the parallel two-point and the three-point scheme, and
    // none in the other two.
    EXPECT_FALSE(CparRange(1, one).has_value());
    EXPECT_FALSE(CparRange(1, series).has_value());
    EXPECT_EQ(CparRange(1, parallel)->min, 10);
    EXPECT_EQ(CparRange(1, parallel)->max, 10000);
    EXPECT_DOUBLE_EQ(CparRange(1, parallel)->displayStep, 0.1);
    EXPECT_EQ(CparRange(1, three)->min, 100);
    EXPECT_EQ(CparRange(2, parallel)->max, 30000);
    EXPECT_DOUBLE_EQ(CparRange(2, parallel)->displayStep, 0.01);
}

TEST(Bands, LabelsAndUnusedCapacitors)
{
    EXPECT_EQ(SliderValueText(1000, LcRange(1).displayStep), "1000");
    EXPECT_EQ(SliderValueText(1000, LcRange(2).displayStep), "100");
    EXPECT_EQ(SliderValueText(1000, LcRange(4).displayStep), "10");
    EXPECT_EQ(SliderValueText(1001, LcRange(4).displayStep), "10.01");
    EXPECT_EQ(SliderValueText(500, LgRange(1, {1, true}).displayStep), "50");
    // Slider texts drop the zero before the point and any trailing zeros, unlike the result
    // labels, which show 0,05.
    EXPECT_EQ(SliderValueText(5, 0.1), ".5");
    EXPECT_EQ(PlainNumber(250), "250");

    // True means the capacitor is marked as absent. With one point both are absent whatever the
    // series flag says; with two points the flag picks the one that stays.
    const struct {
        TrackingMode mode;
        bool ser, par;
    } cases[] = {{{1, true}, true, true}, {{1, false}, true, true}, {{2, true}, false, true},
                 {{2, false}, true, false}, {{3, true}, false, false}};
    for (const auto& c : cases) {
        const UnusedLabels u = UnusedCapacitorLabels(c.mode);
        EXPECT_EQ(u.seriesNone, c.ser);
        EXPECT_EQ(u.parallelNone, c.par);
    }
}

}  // namespace
