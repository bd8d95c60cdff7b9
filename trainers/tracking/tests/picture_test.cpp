/*
 * Checks the graphs as data: the tests fill a TrackingState, let BuildPicture turn it into a list
 * of drawing items, and examine lines and texts by colour and position, without a window.
 * BuildPicture also writes the plot edges and axis scales back into the state, and the mappings,
 * the knob marker and the cursor readout work from those fields. So a test that uses them either
 * sets the fields by hand or calls BuildPicture first, and calls it again after a change of graph
 * mode. Expected frequencies come from the resonance formula here, not from the model.
 */
#include "trainers/tracking/model/CalcTracking.h"
#include "trainers/tracking/model/TrackingPicture.h"
#include "trainers/tracking/tests/ExampleCircuit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tracking;

// The plot edges 8495 and 4955 in the tests are what BuildPicture makes of this size (8595 - 100
// and 5055 - 100), so they must change together with it.
constexpr int kWidth = 8595, kHeight = 5055;  // Picture8 in twips

// The example circuits with one exact point, X scale 0..500 pF.
TrackingState base()
{
    TrackingState s = exampleCircuit(1);
    // With a huge series capacitor and no parallel one, the oscillator circuit is in effect Lg
    // with Cк + Cд. The expected values fres(s.Lg, Cк + s.Cd) below rest on that.
    s.Cser = NoSeriesCapacitor;
    s.Cpar = 0;
    // This range counts while AutoScaleX is 0; with it set, BuildPicture replaces the range by
    // 25..250 pF, the ends of the capacitor's sweep.
    s.ScaleXMin = 0;
    s.ScaleXMax = 500e-12f;
    return s;
}

// VScroll1 at 100 of 1200 (top 1100 kHz), VScroll2 at 100 of 110 (±1 kHz),
// VScroll3 at its maximum (bottom 0 Hz).
VerticalScales scales() { return {1200, 100, 110, 100, 15000, 15000}; }

std::vector<lab::DrawText> texts(const TrackingPicture& p)
{
    // Drawing order is kept, which lets a test take the first and last label as the two ends of an
    // axis.
    std::vector<lab::DrawText> t;
    for (const auto& i : p.items)
        if (const auto* x = std::get_if<lab::DrawText>(&i))
            t.push_back(*x);
    return t;
}

// One straight piece of the picture: a line, a segment of a polyline, or a
// dot (a polyline of one point).
struct Segment {
    double x1, y1, x2, y2;
    int color;
    int width;
    bool dot;
};

std::vector<Segment> segments(const lab::Drawing& items)
{
    // A polyline of n points gives n - 1 segments with its colour and width. Drawing order is
    // kept, so neighbours in the result can be checked for gaps. Texts and other kinds of items
    // are left out.
    std::vector<Segment> l;
    for (const auto& i : items) {
        if (const auto* x = std::get_if<lab::DrawLine>(&i)) {
            l.push_back({x->x1, x->y1, x->x2, x->y2, x->color, x->width, false});
        } else if (const auto* p = std::get_if<lab::DrawPolyline>(&i)) {
            const auto& pts = p->points;
            // The loop below starts at the second point and yields nothing for a single one, so a
            // dot gets its own entry with equal ends. An empty polyline adds nothing.
            if (pts.size() == 1)
                l.push_back({pts[0].first, pts[0].second, pts[0].first, pts[0].second, p->color, p->width, true});
            for (std::size_t k = 1; k < pts.size(); ++k)
                l.push_back({pts[k - 1].first, pts[k - 1].second, pts[k].first, pts[k].second, p->color, p->width,
                             false});
        }
    }
    return l;
}

std::vector<Segment> lines(const lab::Drawing& items, int color)
{
    std::vector<Segment> l;
    for (const Segment& x : segments(items))
        if (x.color == color)
            l.push_back(x);
    return l;
}

// Resonance in Hz from henries and farads. For Lg = 400 µH with 25 + 50 pF the root is 1.732e-7,
// which gives about 918.9 kHz.
double fres(double L, double C) { return 1 / (2 * M_PI * std::sqrt(L * C)); }

TEST(TrackingPicture, MappingsClampAndRoundHalvesToEven)
{
    TrackingState s;
    s.PlotLeft = 25;
    s.PlotRight = 8495;
    s.PlotTop = 25;
    s.PlotBottom = 4955;
    s.ScaleXMin = 25e-12f;
    s.ScaleXMax = 250e-12f;
    s.ScaleYMin = 0;
    s.ScaleYMax = 1e6;
    const struct {
        double c;
        int x;
    } xs[] = {{25e-12, 25}, {250e-12, 8495}, {1e-9, 8495}, {1e-12, 25}, {-5e-12, 25}, {std::nan(""), 25}};
    for (const auto& c : xs)
        EXPECT_EQ(CapacitanceToX(s, c.c), c.x) << c.c;
    // 137.5 pF is the middle of 25..250 pF, hence (25 + 8495) / 2 = 4260. One twip of slack covers
    // the scale ends being rounded to float.
    EXPECT_NEAR(CapacitanceToX(s, 137.5e-12), 4260, 1);
    // y grows downwards, so 0 Hz maps to 4955 and 1 MHz to 25; 500 kHz falls half way, 25 + 4930 /
    // 2 = 2490. Values off the scale stop at the nearer edge, and NaN goes to the low end, as it
    // does for x.
    const struct {
        double f;
        int y;
    } ys[] = {{0, 4955}, {1e6, 25}, {5e5, 2490}, {-1, 4955}, {2e6, 25}, {std::nan(""), 4955}};
    for (const auto& c : ys)
        EXPECT_EQ(FrequencyToY(s, c.f), c.y) << c.f;

    // Exact halves: (1 - 0) * (R - 0) / (2 - 0).
    s.PlotLeft = 0;
    s.ScaleXMin = 0;
    s.ScaleXMax = 2;
    // The quotients are 1.5, 2.5, 3.5 and 4.5. Rounding halves up would give 3 and 5 for the
    // second and fourth, where halves to even give 2 and 4.
    for (auto [right, x] : {std::pair{3, 2}, {5, 2}, {7, 4}, {9, 4}}) {
        s.PlotRight = static_cast<std::int16_t>(right);
        EXPECT_EQ(CapacitanceToX(s, 1.0), x) << right;
    }
    // An empty scale leaves nothing to divide by, and both mappings then return 0. For y that lies
    // outside the plot, whose top is 25, so it is a fixed result and not a clamped edge.
    s.ScaleXMax = s.ScaleXMin;
    s.ScaleYMax = s.ScaleYMin;
    EXPECT_EQ(CapacitanceToX(s, 1.0), 0);
    EXPECT_EQ(FrequencyToY(s, 123.0), 0);
}

TEST(TrackingPicture, PlotAreaAndAutomaticXScale)
{
    TrackingState s = base();
    s.AutoScaleX = 1;
    const TrackingPicture p = BuildPicture(s, kWidth, kHeight, scales());
    EXPECT_EQ(s.PlotLeft, 25);
    EXPECT_EQ(s.PlotTop, 25);
    EXPECT_EQ(s.PlotRight, 8495);
    EXPECT_EQ(s.PlotBottom, 4955);
    // The float literals matter: the double 25e-12 differs from its float rounding and would not
    // compare equal.
    EXPECT_EQ(s.ScaleXMin, 25e-12f);
    EXPECT_EQ(s.ScaleXMax, 250e-12f);
    EXPECT_EQ(s.ScaleYMax, 1100e3);
    EXPECT_EQ(s.ScaleYMin, 0);
    EXPECT_FALSE(p.errorGraph);
    // First and last vertical grid lines carry the ends of the range.
    std::vector<std::string> bottom;
    // The capacitance labels share one row 150 twips above the bottom edge, at y = 4805; the tests
    // tell them from the frequency labels by that height.
    for (const auto& t : texts(p))
        if (t.y == 4955 - 150)
            bottom.push_back(t.text);
    // Ten divisions of 22.5 pF have eleven edges, each with a label.
    ASSERT_EQ(bottom.size(), 11u);
    EXPECT_EQ(bottom.front(), "25.0 ");
    EXPECT_EQ(bottom.back(), "250.0 ");
}

TEST(TrackingPicture, ErrorGraphGrid)
{
    TrackingState s = base();
    s.AutoScaleX = 1;
    s.ErrorGraphMode = 1;
    const TrackingPicture p = BuildPicture(s, kWidth, kHeight, scales());
    EXPECT_TRUE(p.errorGraph);
    EXPECT_EQ(p.warning, WarningChange::Hide);
    // The scale is in Hz and the labels in kHz: 2000 Hz over ten divisions gives the 0.20 kHz step
    // expected below.
    EXPECT_EQ(s.ScaleYMax, 1000);
    EXPECT_EQ(s.ScaleYMin, -1000);
    std::vector<std::string> xLabels, yLabels;
    for (const auto& t : texts(p))
        (t.y == 4955 - 150 ? xLabels : yLabels).push_back(t.text);
    const std::vector<std::string> wantX = {"25.0 ",  "47.5 ",  "70.0 ",  "92.5 ",  "115.0 ", "137.5 ",
                                            "160.0 ", "182.5 ", "205.0 ", "227.5 ", "250.0 "};
    EXPECT_EQ(xLabels, wantX);
    // Every value above the bottom of the scale: 1.00 down to -0.80 kHz.
    const std::vector<std::string> wantY = {"1.00 ",  "0.80 ",  "0.60 ",  "0.40 ",  "0.20 ",
                                            "0.00 ",  "-0.20 ", "-0.40 ", "-0.60 ", "-0.80 "};
    EXPECT_EQ(yLabels, wantY);
    // Ten horizontal lines: the bottom edge gets none; eleven vertical ones.
    int horizontal = 0, vertical = 0;
    // The grid is picked out by its black colour, and a line whose ends share one y counts as
    // horizontal.
    for (const auto& l : lines(p.items, kBlack))
        (l.y1 == l.y2 ? horizontal : vertical)++;
    EXPECT_EQ(horizontal, 10);
    EXPECT_EQ(vertical, 11);
    EXPECT_TRUE(lines(p.items, kLightGreen).empty());  // no band markers here
}

TEST(TrackingPicture, TuningGraphSkipsTheZeroLabelAndDrawsThreeCurves)
{
    TrackingState s = base();
    const TrackingPicture p = BuildPicture(s, kWidth, kHeight, scales());
    std::size_t yLabels = 0;
    for (const auto& t : texts(p)) {
        if (t.y == 4955 - 150)
            continue;  // the capacitance labels
        ++yLabels;
        EXPECT_NE(t.text, "0.0 ") << "at y " << t.y;  // bottom label at 0 Hz not printed
    }
    // Ten divisions of 110 kHz have eleven edges, and the one at 0 Hz stays without a label.
    EXPECT_EQ(yLabels, 10u);
    // Red is the wanted oscillator frequency, the signal resonance plus Fif; blue holds the actual
    // oscillator curve and the signal curve. Where red meets the oscillator curve, the tracking
    // error is zero.
    const auto blue = lines(p.items, kLightBlue);
    const auto red = lines(p.items, kLightRed);
    ASSERT_FALSE(blue.empty());
    ASSERT_FALSE(red.empty());
    // Each curve begins with a dot at Cк.мин and runs on without gaps.
    EXPECT_TRUE(blue.front().dot);
    EXPECT_EQ(blue.front().x1, CapacitanceToX(s, s.CkMin));
    // The oscillator curve must be the first blue one drawn. At 25 pF it stands at about 918.9
    // kHz, which on the 0..1100 kHz scale is y of about 837, well clear of the clamped edges.
    EXPECT_EQ(blue.front().y1, FrequencyToY(s, fres(s.Lg, s.CkMin + s.Cd)));
    EXPECT_TRUE(red.front().dot);
    EXPECT_EQ(red.front().y1, FrequencyToY(s, fres(s.Lc, s.CkMin + s.Cd) + s.Fif));
    // Entry 0 is the dot and entry 1 the first segment, so the first pair of joined segments is 1
    // and 2.
    for (std::size_t i = 2; i < red.size(); ++i) {
        EXPECT_EQ(red[i].x1, red[i - 1].x2);
        EXPECT_EQ(red[i].y1, red[i - 1].y2);
        EXPECT_EQ(red[i].width, 4);
    }
    // The last point may fall a little short of Cк.макс. With about 200 steps over 225 pF, one
    // step is near 1.1 pF or 19 twips, so 50 twips allow for a step or two.
    EXPECT_GE(red.back().x2, CapacitanceToX(s, s.CkMax) - 50);
    EXPECT_GE(red.size(), 200u);
    EXPECT_LE(red.size(), 202u);
    // Both blue curves are swept over the same points as the red one, each with its own dot, so
    // the counts match exactly.
    EXPECT_EQ(blue.size(), 2 * red.size());  // oscillator and signal curves
}

// Given band limits placed where the real signal circuit tunes to chosen Cк values.
TrackingState withGivenLimitsAt(double ckUpper, double ckLower, int autoScale)
{
    // The frequencies are worked out from known capacitances, so a test knows which Cк
    // BuildPicture has to find again. The upper frequency belongs to the smaller capacitance: 30
    // pF gives about 290.6 kHz, 240 pF about 152.6 kHz.
    TrackingState s = base();
    s.AutoScaleX = static_cast<std::int16_t>(autoScale);
    s.GivenFmax = fres(s.Lc, ckUpper + s.Cd);
    s.GivenFmin = fres(s.Lc, ckLower + s.Cd);
    return s;
}

TEST(TrackingPicture, GivenLimitMarkersAndTheWarning)
{
    const struct {
        const char* what;
        double upper, lower;  // pF
        int autoScale;
        // Each limit has two lines when it is on the X scale. On the automatic scale of 25..250
        // pF, an upper limit left of it loses both lines (2 remain), while a lower limit right of
        // it keeps a horizontal one across the whole plot (3 remain). The fixed scale of 0..500 pF
        // shows all four even outside the capacitor's range.
        std::size_t greenLines;
        // The warning depends on the distance from the capacitor's range and not on the scale: 0.3
        // pF outside is tolerated, 1 pF is not.
        WarningChange warning;
    } cases[] = {
        {"both inside", 30, 240, 0, 4, WarningChange::Hide},
        {"both inside, auto", 30, 240, 1, 4, WarningChange::Hide},
        {"upper below Cк.мин by 0.3 pF", 24.7, 240, 0, 4, WarningChange::Hide},
        {"upper below Cк.мин by 0.3 pF, auto", 24.7, 240, 1, 2, WarningChange::Hide},
        {"upper 5 pF below", 20, 240, 0, 4, WarningChange::Show},
        {"upper 5 pF below, auto", 20, 240, 1, 2, WarningChange::Show},
        {"lower 0.3 pF above Cк.макс", 30, 250.3, 0, 4, WarningChange::Hide},
        {"lower 1 pF above, auto: full-width line", 30, 251, 1, 3, WarningChange::Show},
        {"lower 1 pF above", 30, 251, 0, 4, WarningChange::Show},
    };
    for (const auto& c : cases) {
        TrackingState s = withGivenLimitsAt(c.upper * 1e-12, c.lower * 1e-12, c.autoScale);
        const TrackingPicture p = BuildPicture(s, kWidth, kHeight, scales());
        const auto green = lines(p.items, kLightGreen);
        EXPECT_EQ(green.size(), c.greenLines) << c.what;
        EXPECT_EQ(p.warning, c.warning) << c.what;
        // BuildPicture stores the capacitance it found for GivenFmax in the state; the tolerance
        // of 1e-16 F is 0.0001 pF.
        EXPECT_NEAR(s.CkAtGivenFmax, c.upper * 1e-12, 1e-16) << c.what;
        for (const auto& l : green)
            EXPECT_EQ(l.width, 2);
        // The full-width line for the lower limit is expected as the last green item.
        if (c.greenLines == 3) {
            const Segment& across = green.back();
            EXPECT_EQ(across.x1, s.PlotLeft);
            EXPECT_EQ(across.x2, s.PlotRight);
            EXPECT_EQ(across.y1, FrequencyToY(s, s.GivenFmin));
        }
    }
}

TEST(TrackingPicture, CalculatedLimitMarkersKeepTheWarning)
{
    // These given limits lie 5 pF and 1 pF outside the capacitor's range. If the picture used them
    // in this mode, the warning would be Show and lines would be missing.
    TrackingState s = withGivenLimitsAt(20e-12, 251e-12, 1);
    s.LimitsMode = "Real";
    CalcOptimum(s);
    const TrackingPicture p = BuildPicture(s, kWidth, kHeight, scales());
    // Keep differs from Hide: the picture asks for no change, so a warning already on the screen
    // stays.
    EXPECT_EQ(p.warning, WarningChange::Keep);
    const auto green = lines(p.items, kLightGreen);
    ASSERT_EQ(green.size(), 4u);
    // The vertical markers stand at Cк.мин and Cк.макс, from the bottom edge.
    EXPECT_EQ(green[0].x1, CapacitanceToX(s, s.CkMin));
    // The automatic scale ends at Cк.мин and Cк.макс, so these markers stand right on the plot
    // edges, x 25 and 8495, and must still be drawn there.
    EXPECT_EQ(green[0].y1, s.PlotBottom);
    EXPECT_EQ(green[0].y2, FrequencyToY(s, fres(s.Lc, s.CkMin + s.Cd)));
    EXPECT_EQ(green[1].x1, CapacitanceToX(s, s.CkMax));
    EXPECT_EQ(green[1].y2, FrequencyToY(s, fres(s.Lc, s.CkMax + s.Cd)));
}

TEST(TrackingPicture, KnobMarkerOnBothGraphs)
{
    for (int errorGraph : {0, 1}) {
        for (double knob : {400.0, 2400.0}) {  // 40 pF (left half) and 240 pF (right half)
            TrackingState s = base();
            s.ErrorGraphMode = static_cast<std::int16_t>(errorGraph);
            // The returned picture is not needed; the call is made for the plot edges and scales
            // it leaves in the state, which the marker is placed by.
            BuildPicture(s, kWidth, kHeight, scales());
            const KnobMarker m = BuildKnobMarker(s, knob);
            // The knob counts tenths of a picofarad: 400 / 10 = 40 pF, which is also what Label18
            // shows.
            const double C = knob / 10 * 1e-12;
            const double fs = fres(s.Lc, s.Cd + C), flo = fres(s.Lg, C + s.Cd);
            EXPECT_NEAR(m.fSignal, fs, 1e-6 * fs);
            EXPECT_NEAR(m.fLo, flo, 1e-6 * flo);
            EXPECT_EQ(m.Label18, knob == 400 ? "40" : "240");
            const auto yellow = lines(m.items, kYellow);
            EXPECT_EQ(yellow.size(), errorGraph ? 2u : 3u);
            const double x = CapacitanceToX(s, C);
            std::vector<lab::DrawText> t;
            for (const auto& i : m.items)
                if (const auto* p = std::get_if<lab::DrawText>(&i))
                    t.push_back(*p);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(t[0].x, x < s.PlotRight / 2.0 ? x : x - 2100);
            char want[64];
            // The error graph's text gives the deviation from Fif, the tuning graph's the whole
            // difference between oscillator and signal, both in kHz.
            if (errorGraph)
                std::snprintf(want, sizeof want, "  dF = %.2f кГц", (flo - fs - s.Fif) / 1000);
            else
                std::snprintf(want, sizeof want, "  Fпч = %.2f кГц", (flo - fs) / 1000);
            EXPECT_EQ(t[0].text, want);
        }
    }
}

TEST(TrackingPicture, CursorReadoutInsideThePlotOnly)
{
    TrackingState s = base();
    s.MeasureMode = 1;
    BuildPicture(s, kWidth, kHeight, scales());  // X 0..500 pF, Y 0..1100 kHz
    const struct {
        double x, y;
        bool visible;
    } cases[] = {
        {25, 2000, false},   {26, 2000, true},   {8495, 2000, true}, {8496, 2000, false},
        {4000, 25, false},   {4000, 26, true},   {4000, 4955, true}, {4000, 4956, false},
    };
    // The left and top edges (25) do not belong to the plot, the right and bottom ones (8495 and
    // 4955) do.
    for (const auto& c : cases)
        EXPECT_EQ(BuildCursorReadout(s, c.x, c.y).visible, c.visible) << c.x << ", " << c.y;
    // Half way across and up: 250 pF and 550 kHz.
    EXPECT_EQ(BuildCursorReadout(s, 4260, 2490).text, "F = 550.0 кГц; C = 250 пФ");
    EXPECT_EQ(BuildCursorReadout(s, 4260, 4955).text, "F = 0.0 кГц; C = 250 пФ");
    s.MeasureMode = 0;
    EXPECT_FALSE(BuildCursorReadout(s, 4260, 2490).visible);

    s.MeasureMode = 1;
    s.ErrorGraphMode = 1;
    // Needed again after the mode change: it replaces the 0..1100 kHz scale by -1000..1000 Hz, so
    // that y = 2490 reads as 0.00 kHz and no longer as 550.
    BuildPicture(s, kWidth, kHeight, scales());  // ±1 kHz
    char want[96];
    // Fc is the signal resonance at the capacitance under the cursor, here with 250 + 50 pF; it
    // does not depend on the cursor's height.
    std::snprintf(want, sizeof want, "dF = 0.00 кГц; Fc =%.1f кГц; C = 250 пФ",
                  fres(s.Lc, s.Cd + 250e-12) / 1000);
    EXPECT_EQ(BuildCursorReadout(s, 4260, 2490).text, want);

    const struct {
        double x, y, left, top;
    } places[] = {
        {100, 100, 150, 400},        // left half, upper half: right of and below the cursor
        {10, 3000, 60, 2700},        // never left of the plot; lower half: above
        {6000, 100, 6000 - 1000 + 50, 400},  // right half: to the left of the cursor
    };
    for (const auto& p : places) {
        // For a readout of 1000 by 300, the left half gives x + 50 and the right half x - 1000 +
        // 50, so 6000 becomes 5050. In the upper half 300 is added to y, in the lower half it is
        // taken off.
        const ReadoutPlace r = PlaceCursorReadout(s, p.x, p.y, 1000, 300);
        EXPECT_EQ(r.left, p.left) << p.x;
        EXPECT_EQ(r.top, p.top) << p.y;
    }
}

TEST(TrackingPicture, CaptionLinesOfASavedPicture)
{
    TrackingState s = base();
    s.CurrentBand = 3;
    s.Cser = NoSeriesCapacitor;
    s.Cpar = 0;
    // In Hz; the caption shows kHz with one decimal, so 12345 becomes 12,3.
    s.RealMaxError = 12345;
    s.DecimalSeparator = ',';
    const auto lines = PictureCaptions(s, "Иванов ", "РТ-21");
    ASSERT_EQ(lines.size(), 4u);
    const double ys[] = {150, 350, 550, 750};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].x, 775);
        EXPECT_EQ(lines[i].y, ys[i]);
    }
    EXPECT_EQ(lines[0].text, "Сопряжение настроек контуров гетеродина и сигнала");
    EXPECT_EQ(lines[1].text, "Иванов ; Группа № РТ-21");
    EXPECT_EQ(lines[2].text, "Диапазон: №3; Lc = 3750,0 мкГн; Cmax = 250,0 пФ; Cmin = 25,0 пФ; Cд = 50,0 пФ;");
    // The value for "no series capacitor" gets no special wording: 1e14 pF is printed like any
    // other capacitance.
    EXPECT_EQ(lines[3].text,
              "Lг = 400,0 мкГн; Cпосл = 100000000000000,0 пФ; Cпар = 0,0 пФ; ошибка: dF = 12,3 кГц.");
}

TEST(TrackingPicture, DegenerateCapacitorRangeStillEnds)
{
    TrackingState s = base();
    // A sweep that only adds its step until it passes Cк.макс would never end with a step of zero.
    s.CkMin = s.CkMax = 100e-12;  // zero sweep step
    s.AutoScaleX = 1;             // and an empty X scale
    const CalcResult r = CalcTracking(s, kWidth, kHeight, scales());
    // An ordinary tuning graph has some 600 curve pieces, so fewer than 200 items shows that the
    // sweep stopped early. The error must also stay finite with no range to search.
    EXPECT_LT(segments(r.picture.items).size() + texts(r.picture).size(), 200u);
    EXPECT_TRUE(std::isfinite(s.RealMaxError));
}

}  // namespace
