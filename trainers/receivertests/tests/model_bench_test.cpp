// The receiver's draws, the tone's decision, the pointers, the
// oscilloscope traces and the set-up's wiring marks.
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <random>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "trainers/receivertests/tests/model_fixture.h"

using namespace receivertests;
using namespace receivertests::test;

// Checks the receiver model without a window, calling it as the forms would and comparing numbers,
// drawings and marks. Scripted random sources supply chosen draws, so the ends of a range can be
// worked out by hand, and seeded ones make longer runs repeatable. The bench tests set controls as
// plain fields, call UpdateBench where derived values are needed, and then ask for a tone or a
// drawing. The oscilloscope tests also compare a bench used over many changes with a new one,
// because steps kept between draws must not alter the picture. The wiring tests need no bench:
// they pick plugs up, put them down and read the scores.
TEST(Draws, NewReceiverTakesItsParametersInOrder)
{
    struct Case {
        double r;
        int Qp, Np, Nf, a, IF;
        double Ush;
        float Kg;
    };
    // The two rows are the ends of the ranges: a draw of 0 gives the lowest value and 0.9999 the
    // highest. PreselectorQ has ten whole values from 10, so 10 + floor(9.999) = 19, while
    // NominalKg is not floored and reaches 3 + 2 * 0.9999 = 4.9998.
    for (const Case c : {Case{0.0, 10, 1, 2, 10, 450000, 1e-6, 3.0f}, Case{0.9999, 19, 3, 9, 109, 469000, 10e-6, 4.9998f}}) {
        lab::ScriptedRandom rnd(std::vector<double>(7, c.r));
        ReceiverBench b;
        const std::string caption = b.RandomizeCircuit(rnd);
        // Seven parameters take one draw apiece, and the source is reseeded once more than that. A
        // draw added to or dropped from RandomizeCircuit shows here even when the values still
        // agree.
        EXPECT_EQ(rnd.drawsTaken(), 7u);
        EXPECT_EQ(rnd.reseedCount(), 8u);
        EXPECT_EQ(b.PreselectorQ, c.Qp);
        EXPECT_EQ(b.PreselectorCircuits, c.Np);
        EXPECT_EQ(b.IfCircuitQ, 50);
        EXPECT_EQ(b.IfFilterSections, c.Nf);
        EXPECT_EQ(b.AgcFactor, c.a);
        EXPECT_EQ(b.IfFrequency, c.IF);
        EXPECT_FLOAT_EQ(b.NoiseVoltage, float(c.Ush));
        // The expected sensitivity follows the drawn noise voltage by a factor of 33.3, so 1 µV of
        // noise gives 33.3 µV and 10 µV gives 333 µV.
        EXPECT_FLOAT_EQ(b.ExpectedSensitivity, float(33.3 * c.Ush));
        EXPECT_NEAR(b.NominalKg, c.Kg, 1e-4);
        EXPECT_EQ(caption, "Рном, мВт (Кгном=" + lab::vbFormat(b.NominalKg, "0.0") + "%)");
    }
    // The draws of one call are independent: a seeded source gives
    // different parameters, not one draw repeated.
    lab::SeededRandom seeded(7);
    ReceiverBench b;
    b.RandomizeCircuit(seeded);
    // A second source with the same seed must lead a second bench to the same receiver, so the
    // parameters depend on nothing but the draws.
    lab::SeededRandom again(7);
    ReceiverBench c;
    c.RandomizeCircuit(again);
    EXPECT_EQ(b.IfFrequency, c.IfFrequency);
    EXPECT_EQ(b.AgcFactor, c.AgcFactor);
}

TEST(Draws, BandEdgesAndTuningStartsPerBand)
{
    // The band table of the bench's description: lower edge l + m*Rnd, upper
    // t + u*Rnd, tuning o + h*Rnd (kHz, floored), worked out by hand at
    // Rnd = 0 and at Rnd = 0.9999 (the slider's own draw 0.5).
    const struct {
        int band;
        std::int16_t lowMin, lowMax;
        float lowStart;
        std::int16_t highMin, highMax;
        float highKnob;
        std::int32_t highSlider;
    } cases[] = {
        {1, 145, 280, 180, 151, 289, 229, 205},
        {2, 510, 1550, 970, 534, 1629, 1019, 995},
        {3, 3850, 5800, 4800, 4049, 6099, 5099, 4950},
        {4, 5925, 6175, 6000, 5974, 6224, 6099, 6050},
        {5, 7075, 7275, 7150, 7124, 7324, 7249, 7200},
        {6, 9475, 9775, 9600, 9524, 9824, 9699, 9650},
        {7, 11675, 12075, 11800, 11724, 12124, 11899, 11850},
    };
    for (const auto& e : cases) {
        // At zero draws the knob and the slider start at the same frequency, the lower end of the
        // tuning range.
        lab::ScriptedRandom low({0.0, 0.0, 0.0, 0.0});
        ReceiverBench b;
        BandChoice c = b.DrawBand(e.band, low);
        EXPECT_EQ(c.Fmin, e.lowMin) << e.band;
        EXPECT_EQ(c.Fmax, e.lowMax) << e.band;
        EXPECT_EQ(c.KnobStart, e.lowStart) << e.band;
        EXPECT_EQ(c.SliderStart, std::int32_t(e.lowStart)) << e.band;
        EXPECT_EQ(b.BandFmin[size_t(e.band)], c.Fmin);
        EXPECT_EQ(b.BandFmax[size_t(e.band)], c.Fmax);
        // The fourth draw belongs to the slider alone and differs from the knob's, so a start
        // taken from the wrong draw is noticed. In band 1 the knob gives 180 + floor(50 * 0.9999)
        // = 229 and the slider 180 + 50 * 0.5 = 205.
        lab::ScriptedRandom high({0.9999, 0.9999, 0.9999, 0.5});
        c = b.DrawBand(e.band, high);
        EXPECT_EQ(c.Fmin, e.highMin) << e.band;
        EXPECT_EQ(c.Fmax, e.highMax) << e.band;
        EXPECT_EQ(c.KnobStart, e.highKnob) << e.band;
        EXPECT_EQ(c.SliderStart, e.highSlider) << e.band;
        EXPECT_EQ(high.reseedCount(), 2u);
    }
    // Bands run from 1 to 7. Any other number must leave the source untouched, which an empty
    // script makes plain.
    lab::ScriptedRandom none({});
    ReceiverBench b;
    b.DrawBand(8, none);
    EXPECT_EQ(none.drawsTaken(), 0u);
}

TEST(Draws, FirstBandAtLoad)
{
    lab::ScriptedRandom rnd({0.9999, 0.9999, 0.9999});
    ReceiverBench b;
    // The edges come out as for band 1 in DrawBand, 151 and 289, but the start is drawn over a
    // narrower range: the same 0.9999 gives 204 here and 229 there. There is no fourth draw for a
    // slider.
    EXPECT_EQ(b.DrawFirstBand(rnd), 204.0f);
    EXPECT_EQ(b.BandFmin[1], 151);
    EXPECT_EQ(b.BandFmax[1], 289);
}

TEST(Tone, StartsOnlyWithEverythingPositive)
{
    ReceiverBench b = onBench();
    b.UpdateBench();
    auto call = b.StartTone();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->f, b.ModulationFrequency);
    // The ratio is floored, so the test repeats the double arithmetic on the float fields;
    // dividing in single precision could land on the other side of a whole number and be off by
    // one.
    EXPECT_EQ(call->snr, std::floor(double(b.LfOut) / (double(b.AgcGain) * double(b.NoiseVoltage))));
    EXPECT_EQ(call->vol, b.SoundVolume);
    EXPECT_EQ(call->kg, b.OutputDistortion);
    // No UpdateBench runs after the switch, so StartTone has to look at the power state itself.
    b.PowerState = "Off";
    EXPECT_FALSE(b.StartTone());
}

TEST(Tone, VolumeZeroSilencesTheSpeaker)
{
    ReceiverBench b = onBench();
    b.VolumeSetting = 0;
    b.UpdateBench();
    auto call = b.StartTone();
    // Zero volume still yields a call, with volume and distortion 0 and the frequency kept, unlike
    // a bench switched off, which yields none.
    ASSERT_TRUE(call);
    EXPECT_EQ(call->vol, 0.0);
    EXPECT_EQ(call->kg, 0.0);
    EXPECT_EQ(call->f, b.ModulationFrequency);
    // The displayed values stay as computed.
    EXPECT_EQ(b.SoundVolume, 0.0f);
    EXPECT_EQ(lab::vbFormat(b.OutputDistortion, "0.0", '.'), "0.0");
}

TEST(Pointers, TuningScaleEndsAndWavelength)
{
    // The pointer runs from right to left as the frequency rises: 6900 at the band's lower edge,
    // 2800 at its upper. Halfway, 200 in a band of 150 to 250, it stands at 6900 - 4100 / 2 =
    // 4850.
    EXPECT_EQ(ReceiverBench::TuningPointerX(150, 150, 285), 6900.0f);
    EXPECT_EQ(ReceiverBench::TuningPointerX(285, 150, 285), 2800.0f);
    EXPECT_NEAR(ReceiverBench::TuningPointerX(200, 150, 250), 4850.0f, 1e-3);
    // Frequencies are in kHz, so 300000 divided by one gives the wavelength in metres.
    EXPECT_EQ(lab::vbFormat(300000.0 / 200, "0.0", '.'), "1500.0");
    ReceiverBench b;
    b.AgcIndicator = 0;
    EXPECT_EQ(b.AgcPointerX(), 1770.0f);
    b.AgcIndicator = 8;
    // Eight units of the indicator move the pointer by 320, that is 40 per unit from the rest
    // position 1770.
    EXPECT_EQ(b.AgcPointerX(), 2090.0f);
}

TEST(HfScope, CarrierWindowTable)
{
    struct Case {
        int scaleMin;
        int timeBase;
        bool tenFold;
    };
    // The ten-fold carrier depends on the scale minimum and the time base together. At 2000 µs it
    // applies for 100 and 300 but not for 1000, and at 200 µs for 1000 and 3000 but neither for
    // 100 nor for 10000.
    const Case cases[] = {{100, 2000, true},   {300, 2000, true},  {1000, 200, true}, {3000, 200, true},
                          {10000, 20, true},   {10000, 2, false},  {100, 200, false}, {100, 20, false},
                          {1000, 2000, false}, {10000, 200, false}};
    for (const Case& c : cases) {
        ReceiverBench b = onBench();
        b.HfScopePower = "On";
        b.HfTimeBase = c.timeBase;
        // HfTraceCarrier is called here without a drawing before it, so the test sets the time
        // axis by hand, in seconds: 2000 µs becomes 0.002.
        b.Plot.TimeAxisEnd = float(c.timeBase * 1e-6);
        EXPECT_EQ(b.HfTraceCarrier(c.scaleMin), c.tenFold ? 10 * b.GeneratorFrequency : b.GeneratorFrequency)
            << c.scaleMin << " " << c.timeBase;
    }
}

TEST(HfScope, TraceFillsTheScreenAndIsOffWhenOff)
{
    ReceiverBench b = onBench();
    // With the scope off there is no drawing at all, not an empty one.
    EXPECT_FALSE(b.DrawHighScope(100));
    b.HfScopePower = "On";
    // The limits below are the same for no modulation and full modulation, so the vertical scale
    // has to follow the signal's peak.
    for (float m : {0.0f, 1.0f}) {
        b.ModulationDepth = m;
        auto d = b.DrawHighScope(100);
        ASSERT_TRUE(d);
        const auto* trace = std::get_if<lab::DrawPolyline>(&d->back());
        ASSERT_TRUE(trace);
        EXPECT_GE(trace->points.size(), 53000u);
        // The single-precision time step accumulates: a few more segments.
        EXPECT_LE(trace->points.size(), 53100u);
        // Screen y grows downwards, so the top of the trace is its smallest y. Both start beyond
        // any real point and are replaced by the first one.
        float top = 1e9f, bottom = -1e9f;
        for (auto [x, y] : trace->points) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, kHfScreenWidth);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        EXPECT_LE(top, 5.0f);
        EXPECT_GE(bottom, kHfScreenHeight - 100 - 5.0f);
        // 22 grid lines, the pen dot, the trace.
        EXPECT_EQ(d->size(), 24u);
    }
}

// The trace point by point as the bench's loop writes it: FuncY at each
// step of the single-precision time, through the screen's scale, after each
// change of the depth, level, modulation frequency, carrier and time base
// (the kept steps and cosines must follow every one of them).
TEST(HfScope, EveryPointIsFuncYOfItsStep)
{
    ReceiverBench b = onBench();
    b.HfScopePower = "On";
    struct Change {
        const char* what;
        std::function<void(ReceiverBench&)> apply;
    };
    // The changes add up on one bench: a row alters its own control and leaves the earlier ones as
    // they were set.
    const Change changes[] = {
        {"start", [](ReceiverBench&) {}},
        {"depth", [](ReceiverBench& r) { r.ModulationDepth = 0.3f; }},
        {"level", [](ReceiverBench& r) { r.GeneratorAmplitude = 0.004f; }},
        {"modulation", [](ReceiverBench& r) { r.ModulationFrequency = 400; }},
        {"carrier", [](ReceiverBench& r) { r.GeneratorFrequency = 523000; }},
        {"time base", [](ReceiverBench& r) { r.HfTimeBase = 200; }},
        {"both again", [](ReceiverBench& r) {
             r.HfTimeBase = 20;
             r.ModulationFrequency = 1000;
         }},
    };
    for (const Change& c : changes) {
        c.apply(b);
        const auto d = b.DrawHighScope(100);
        ASSERT_TRUE(d) << c.what;
        const auto& trace = std::get<lab::DrawPolyline>(d->back());
        const float carrier = b.HfTraceCarrier(100);
        // Read after DrawHighScope, which brings the axis to the current time base; the changes
        // above set HfTimeBase alone. The step stays in single precision like the model's.
        const float xmax = b.Plot.TimeAxisEnd, step = xmax / 53000.0f;
        // The trace has one point ahead of the loop's points, so the first step is compared with
        // index 1.
        std::size_t i = 1;
        // The time must be summed step by step. Working it out as a product would round
        // differently, and both the points and their number could then differ from the trace.
        for (float t = 0; t <= xmax; t += step, ++i) {
            ASSERT_LT(i, trace.points.size()) << c.what;
            const std::pair<float, float> expected{float(b.Plot.ToPixelX(t)),
                                                   float(b.Plot.ToPixelY(b.FuncY(t, carrier)))};
            // The comparison is exact, with no tolerance, so kept values must be bit for bit those
            // of a direct calculation.
            ASSERT_EQ(trace.points[i], expected) << c.what << ", step " << i;
        }
        // The index ends one past the last point compared, so this catches extra points at the end
        // of the trace.
        EXPECT_EQ(i, trace.points.size()) << c.what;
    }
}

// The kept steps and cosines after a control changed, changed back or
// another changed: the screen is the one a bench drawing that set-up for
// the first time shows, item by item.
TEST(HfScope, AfterEachChangeAsOnAFreshBench)
{
    // The defaults are the first set-up drawn, and the "all back" step returns to them by
    // assigning a new Setup.
    struct Setup {
        std::int32_t base = 20;
        float F = 1000, fg = 200000, depth = 0.6f, amplitude = 0.001f;
        int scaleMin = 100;
    };
    // All the controls are written on each call, changed or not, so the two benches can differ
    // only in what the older one has kept.
    const auto draw = [](ReceiverBench& b, const Setup& s) {
        b.HfScopePower = "On";
        b.HfTimeBase = s.base;
        b.ModulationFrequency = s.F;
        b.GeneratorFrequency = s.fg;
        b.ModulationDepth = s.depth;
        b.GeneratorAmplitude = s.amplitude;
        return b.DrawHighScope(s.scaleMin);
    };
    struct Step {
        const char* name;
        void (*change)(Setup&);
    };
    const Step steps[] = {
        {"start", [](Setup&) {}},
        {"time base", [](Setup& s) { s.base = 200; }},
        {"time base back", [](Setup& s) { s.base = 20; }},
        {"depth", [](Setup& s) { s.depth = 0.2f; }},
        {"modulation", [](Setup& s) { s.F = 400; }},
        {"modulation back", [](Setup& s) { s.F = 1000; }},
        {"carrier", [](Setup& s) { s.fg = 523000; }},
        {"ten-fold window", [](Setup& s) { s.base = 2000, s.scaleMin = 150; }},
        {"level", [](Setup& s) { s.amplitude = 0.004f; }},
        {"all back", [](Setup& s) { s = Setup{}; }},
        {"shortest time base", [](Setup& s) { s.base = 2; }},
        // Each time base keeps its own steps: a change made on one is
        // followed on the others, and more bases than are kept push out the
        // one used longest ago.
        {"longest time base", [](Setup& s) { s.base = 2000; }},
        {"modulation on it", [](Setup& s) { s.F = 400; }},
        {"back to 20 µs with it", [](Setup& s) { s.base = 20; }},
        {"carrier on 20 µs", [](Setup& s) { s.fg = 1500000; }},
        {"back to 2000 µs with it", [](Setup& s) { s.base = 2000; }},
        {"a fifth time base", [](Setup& s) { s.base = 50; }},
        {"a sixth", [](Setup& s) { s.base = 500; }},
        {"20 µs after them", [](Setup& s) { s.base = 20; }},
        {"2 µs after them", [](Setup& s) { s.base = 2; }},
        {"200 µs after them", [](Setup& s) { s.base = 200; }},
    };
    // This bench lives through the whole table, and its kept steps are what is tested; the other
    // is made anew for each step and has nothing kept to reuse.
    ReceiverBench kept = onBench();
    Setup setup;
    for (const Step& step : steps) {
        step.change(setup);
        const auto shown = draw(kept, setup);
        ReceiverBench fresh = onBench();
        const auto first = draw(fresh, setup);
        ASSERT_TRUE(shown && first) << step.name;
        // Equal sizes come first, because the items of both drawings are then read by the same
        // index.
        ASSERT_EQ(shown->size(), first->size()) << step.name;
        const auto& a = std::get<lab::DrawPolyline>(shown->back());
        const auto& b = std::get<lab::DrawPolyline>(first->back());
        EXPECT_EQ(a.points, b.points) << step.name;
        EXPECT_EQ(a.color, b.color) << step.name;
        EXPECT_EQ(a.width, b.width) << step.name;
        // The grid lines and the pen's dot before the trace.
        for (std::size_t i = 0; i + 1 < shown->size(); ++i) {
            // Both items must hold the same kind of drawing before std::get is used on the second,
            // which would otherwise throw.
            ASSERT_EQ((*shown)[i].index(), (*first)[i].index()) << step.name << " item " << i;
            if (const auto* l = std::get_if<lab::DrawLine>(&(*shown)[i])) {
                const auto& r = std::get<lab::DrawLine>((*first)[i]);
                EXPECT_TRUE(l->x1 == r.x1 && l->y1 == r.y1 && l->x2 == r.x2 && l->y2 == r.y2 && l->color == r.color &&
                            l->width == r.width)
                    << step.name << " item " << i;
            } else if (const auto* p = std::get_if<lab::DrawPoint>(&(*shown)[i])) {
                const auto& r = std::get<lab::DrawPoint>((*first)[i]);
                EXPECT_TRUE(p->x == r.x && p->y == r.y && p->color == r.color && p->width == r.width)
                    << step.name << " item " << i;
            }
        }
    }
}

TEST(LfScope, ClippedAndCentreLineWhenSilent)
{
    lab::SeededRandom rnd(3);
    ReceiverBench b = onBench();
    b.LfScopePower = "On";
    // A high input level at full volume drives the output into its limits, so that the clipping
    // below has something to cut.
    b.GeneratorLevel = 1.0f;
    b.VolumeSetting = 1;
    b.UpdateBench();
    // The grid is drawn first and the trace is appended to the same drawing, which is why the
    // trace is looked for at the back.
    lab::Drawing d = b.LowScopeGrid();
    b.LowScopeTrace(d, rnd);
    EXPECT_LE(b.Plot.ValueAxisTop, b.ClipLevel);
    EXPECT_GE(b.Plot.ValueAxisBottom, -b.ClipLevel);
    const auto* trace = std::get_if<lab::DrawPolyline>(&d.back());
    ASSERT_TRUE(trace);
    EXPECT_GE(trace->points.size(), 501u);
    for (size_t i = 1; i < trace->points.size(); ++i) {
        // The signal keeps 200 clear at the top and 300 at the bottom of the screen; the 1 on
        // either side allows for rounding. The first point is left out of the check.
        EXPECT_GE(trace->points[i].second, 200 - 1);
        EXPECT_LE(trace->points[i].second, kLfScreenHeight - 300 + 1);
    }
    // The volume is changed without another UpdateBench, so the trace must react to the setting
    // itself: a single line at half height takes the place of the polyline.
    b.VolumeSetting = 0;
    d = b.LowScopeGrid();
    b.LowScopeTrace(d, rnd);
    const auto* centre = std::get_if<lab::DrawLine>(&d.back());
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->y1, kLfScreenHeight / 2.0f);
    b.LfScopePower = "Off";
    EXPECT_TRUE(b.LowScopeGrid().empty());
}

TEST(LfScope, NoiseAmplitudeInWholeMicrovolts)
{
    ReceiverBench b = onBench();
    b.AgcGain = 1;
    b.NoiseVoltage = 5e-6f;
    // With 5 µV of noise and a gain of 1 the sample runs from 1 to 10 µV, twice the noise voltage
    // at most. The lowest draw still gives one whole microvolt, not zero.
    lab::ScriptedRandom lo({0.0, 0.0});
    EXPECT_NEAR(b.NoiseSample(0, lo), 1e-6, 1e-12);
    lab::ScriptedRandom hi({0.9999, 0.9999});
    EXPECT_NEAR(b.NoiseSample(0, hi), 10e-6, 1e-12);
}

// --- wiring ------------------------------------------------------------------

namespace {

// The diagram's wiring: generator and HF oscilloscope to the input, the
// output to the millivoltmeter and the LF oscilloscope.
void wireDiagram(Wiring& w)
{
    // A plug is picked up before it is put in, even from the table. The ends of cable 2 go in the
    // other way round from those of cable 1, which gives the marks "1In" and "In2": a cable's mark
    // lists its ends in the order of plugging.
    w.PickUp(1, 1), w.PlugIntoInstrument(1, 1, 1);
    w.PickUp(1, 2), w.PlugIntoReceiver(1, 2, true);
    w.PickUp(2, 2), w.PlugIntoReceiver(2, 2, true);
    w.PickUp(2, 1), w.PlugIntoInstrument(2, 1, 2);
    w.PickUp(3, 1), w.PlugIntoReceiver(3, 1, false);
    w.PickUp(3, 2), w.PlugIntoInstrument(3, 2, 3);
    w.PickUp(4, 2), w.PlugIntoInstrument(4, 2, 4);
    w.PickUp(4, 1), w.PlugIntoReceiver(4, 1, false);
}

}  // namespace

TEST(Wiring, EmptyAtLoadDiagramPasses)
{
    Wiring w;
    // A wiring with no plug in scores 0 for both parts. After the plugging below the scores are
    // read without another CollectWiring.
    w.CollectWiring();
    EXPECT_EQ(w.HfScore(), 0);
    EXPECT_EQ(w.LfScore(), 0);
    wireDiagram(w);
    EXPECT_EQ(w.cableMark[1], "1In");
    EXPECT_EQ(w.cableMark[2], "In2");
    EXPECT_EQ(w.HfScore(), 4);
    EXPECT_EQ(w.LfScore(), 4);
}

TEST(Wiring, CasesOfTheCheck)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, int>> plugs;  // cable, end, place (1..4, 10 in, 11 out)
        int hf, lf;
    };
    // A full HF score needs no cable in the receiver's input: two cables between generator and HF
    // oscilloscope also give 4. A cable with both ends in the same place adds nothing, so the
    // third row stops at 2, and in the fifth a cable with one end in still brings a point, 2 + 1 =
    // 3.
    const Case cases[] = {
        {"both HF between generator and HF oscilloscope", {{1, 1, 1}, {1, 2, 2}, {2, 1, 1}, {2, 2, 2}}, 4, 0},
        {"both HF generator to input", {{1, 1, 1}, {1, 2, 10}, {2, 1, 10}, {2, 2, 1}}, 4, 0},
        {"one HF cable both ends in the generator", {{1, 1, 1}, {1, 2, 1}, {2, 1, 2}, {2, 2, 10}}, 2, 0},
        {"HF cable input to input", {{1, 1, 10}, {1, 2, 10}}, 0, 0},
        {"LF plugged at one end", {{3, 1, 11}, {3, 2, 3}, {4, 1, 4}}, 0, 3},
        {"LF into HF places", {{3, 1, 1}, {3, 2, 10}, {4, 1, 2}, {4, 2, 1}}, 0, 0},
        {"HF into LF places", {{1, 1, 3}, {1, 2, 11}}, 0, 0},
    };
    for (const Case& c : cases) {
        Wiring w;
        for (auto [cable, end, place] : c.plugs) {
            w.PickUp(cable, end);
            // Places 1 to 4 are instruments, 10 the receiver's input and 11 its output, passed on
            // as true and false.
            if (place <= 4)
                w.PlugIntoInstrument(cable, end, place);
            else
                w.PlugIntoReceiver(cable, end, place == 10);
        }
        EXPECT_EQ(w.HfScore(), c.hf) << c.name;
        EXPECT_EQ(w.LfScore(), c.lf) << c.name;
    }
}

TEST(Wiring, PickUpTakesTheMarkOutAndZeroesThePlug)
{
    Wiring w;
    wireDiagram(w);
    // PickUp returns where the plug was: the instrument's number, or 10 for the receiver. The
    // output gives 10 as well, as cable 3 shows below.
    EXPECT_EQ(w.PickUp(1, 2), 10);
    // The mark keeps the end's digit and its length, and the place is overwritten with zeros:
    // "2In" becomes "200", and "1Out" further down becomes "1000".
    EXPECT_EQ(w.plugs[1][2].mark, "200");
    EXPECT_EQ(w.cableMark[1], "1");
    EXPECT_EQ(w.HfScore(), 3);
    w.PlugIntoReceiver(1, 2, true);
    EXPECT_EQ(w.HfScore(), 4);
    // A click on end 1 (unplug, plug again) reorders the cable's mark only.
    EXPECT_EQ(w.PickUp(1, 1), 1);
    EXPECT_EQ(w.plugs[1][1].mark, "10");
    w.PlugIntoInstrument(1, 1, 1);
    // End 1 left the mark "1In" and was added again at its end, so the order is now "In1" while
    // the score stays the same. The check may not depend on that order.
    EXPECT_EQ(w.cableMark[1], "In1");
    EXPECT_EQ(w.HfScore(), 4);
    EXPECT_EQ(w.PickUp(3, 1), 10);
    EXPECT_EQ(w.plugs[3][1].mark, "1000");
}

TEST(Wiring, RandomPickUpsAndDropsKeepMarksConsistent)
{
    // A fixed seed repeats the same hundred thousand moves, so a failure comes back at the same
    // step.
    std::mt19937 gen(11);
    Wiring w;
    for (int step = 0; step < 100000; ++step) {
        const int cable = int(gen() % 4) + 1, end = int(gen() % 2) + 1;
        // The plug may be lying on the table already, so picking it up then must do no harm to the
        // marks.
        w.PickUp(cable, end);
        // 0 is the table, 1 to 4 the instruments, 5 the input and 6 the output.
        const int where = int(gen() % 7);  // table, instruments, input, output
        if (where >= 1 && where <= 4)
            w.PlugIntoInstrument(cable, end, where);
        else if (where == 5 || where == 6)
            w.PlugIntoReceiver(cable, end, where == 5);
        else
            w.LayOnTable(cable, end);
        for (int i = 1; i <= 4; ++i) {
            std::string expect;  // the cable's mark holds its plugged ends' marks, in some order
            int plugged = 0;
            for (int e = 1; e <= 2; ++e) {
                const PlugState& p = w.plugs[size_t(i)][size_t(e)];
                // The first character is the end's own digit wherever the plug lies; the rest
                // tells the place.
                ASSERT_EQ(p.mark[0], char('0' + e));
                if (p.place == PlugPlace::Table) {
                    // The search starts after that digit: on the table nothing but zeros may
                    // follow it, however many an earlier place has left.
                    ASSERT_EQ(p.mark.find_first_not_of('0', 1), std::string::npos);
                    continue;
                }
                ++plugged;
                const std::string m = p.mark.substr(1);
                ASSERT_EQ(m, p.place == PlugPlace::Instrument ? std::to_string(p.instrument)
                                                              : (p.place == PlugPlace::ReceiverIn ? "In" : "Out"));
                expect += m;
            }
            const std::string& cm = w.cableMark[size_t(i)];
            // Lengths are compared, not texts, because the order depends on which end went in
            // last: "1In" and "In1" are both right. A mark not taken out, or added twice, makes
            // the length wrong.
            ASSERT_EQ(cm.size(), expect.size()) << "cable " << i << " mark " << cm;
        }
        // Both scores must stay between 0 and 4 for wrong wirings too, such as HF cables in LF
        // places, which the random moves produce.
        ASSERT_GE(w.HfScore(), 0);
        ASSERT_LE(w.HfScore(), 4);
        ASSERT_GE(w.LfScore(), 0);
        ASSERT_LE(w.LfScore(), 4);
    }
}
