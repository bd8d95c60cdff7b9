#include "trainers/spurfinder/model/Affected.h"
#include "trainers/spurfinder/tests/DrawingItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace {

using namespace spurfinder;

struct Calc {
    SpurState s;
    AffectedCalculation r;
};

// "Расчёт" with the window HScroll1/100 … HScroll2/100, Fг.н = HScroll3/100.
Calc calculate(int n, int m, int h1, int h2, int h3, std::string text7 = "1", bool denormalised = false)
{
    Calc c;
    AffectedInputs in;
    in.SignalHarmonicCount = std::int16_t(n);
    in.LoHarmonicCount = std::int16_t(m);
    in.HScroll1 = h1;
    in.HScroll2 = h2;
    in.HScroll3 = h3;
    in.Text7 = std::move(text7);
    in.denormalised = denormalised;
    c.r = Command1_Click(c.s, in);
    return c;
}

std::vector<float> stored(const SpurState& s)
{
    return {s.AffectedFrequencies.begin(), s.AffectedFrequencies.end() - 1};
}
std::vector<std::string> labels(const SpurState& s)
{
    return {s.AffectedLabels.begin(), s.AffectedLabels.end() - 1};
}

const DrawText* findText(const Drawing& d, const std::string& text)
{
    for (const DrawItem& i : d)
        if (const auto* t = std::get_if<DrawText>(&i); t && t->text == text)
            return t;
    return nullptr;
}

// The examples the window's documents give, value by value in storage order.
TEST(AffectedModel, ExamplesStoreValuesAndLabelsInOrder)
{
    const struct {
        int n, m, h3;
        std::vector<float> values;
        std::vector<std::string> labels;
        int repeats;
        int largest;
    } cases[] = {
        {1, 1, 35, {1, 1, 1.35f, 0.65f}, {"Fпч/1", "Fпч/1", "(Fпч+1Fг)/1", "(Fпч-1Fг)/1"}, 1, 1},
        {1, 2, 70, {1, 1, 1.7f, 0.3f, 2.4f, 0.4f},
         {"Fпч/1", "Fпч/1", "(Fпч+1Fг)/1", "(Fпч-1Fг)/1", "(Fпч+2Fг)/1", "(2Fг-Fпч)/1"}, 1, 2},
        // m·Fг.н = 1 exactly: a difference value 0, labelled as mFг − Fпч.
        {2, 2, 50, {1, 1, 1.5f, 0.5f, 2, 0, 0.5f, 0.5f, 0.75f, 0.25f, 1, 0},
         {"Fпч/1", "Fпч/1", "(Fпч+1Fг)/1", "(Fпч-1Fг)/1", "(Fпч+2Fг)/1", "(2Fг-Fпч)/1", "Fпч/2", "Fпч/2",
          "(Fпч+1Fг)/2", "(Fпч-1Fг)/2", "(Fпч+2Fг)/2", "(2Fг-Fпч)/2"},
         5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.m << " " << c.h3);
        const Calc k = calculate(c.n, c.m, 0, 100, c.h3);
        ASSERT_EQ(stored(k.s).size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_FLOAT_EQ(stored(k.s)[i], c.values[i]) << i;
        EXPECT_EQ(labels(k.s), c.labels);
        EXPECT_EQ(k.s.AffectedFrequencies.back(), -1.0f);
        EXPECT_EQ(k.s.AffectedLabels.back(), "");
        EXPECT_EQ(k.s.RepeatCount, c.repeats);
        EXPECT_EQ(k.s.LargestAffected, c.largest);
    }
}

// The roots f ≥ 0 of |n·f + s·m·Fг.н| = 1 for s = ±1, found by scanning the
// signal axis for sign changes and bisecting: an independent way to the
// affected frequencies of one (n, m).
std::set<double> scannedRoots(int n, int m, double fg)
{
    std::set<double> roots;
    for (const int sign : {1, -1}) {
        const auto g = [&](double f) { return std::fabs(n * f + sign * m * fg) - 1; };
        // n·f ≤ 1 + m·Fг.н bounds every root.
        const double bound = (1 + m * fg) / n + 0.5;
        const double step = bound / 20000;
        for (double a = -step / 2; a < bound; a += step) {
            double lo = a, hi = a + step;
            if (g(lo) * g(hi) > 0 && !(g(hi) == 0))
                continue;
            for (int k = 0; k < 60; ++k) {
                const double mid = (lo + hi) / 2;
                (g(lo) * g(mid) <= 0 ? hi : lo) = mid;
            }
            const double f = std::max(0.0, (lo + hi) / 2);
            if (std::none_of(roots.begin(), roots.end(), [f](double r) { return std::fabs(r - f) < 1e-6; }))
                roots.insert(f);
        }
    }
    // A tangent root at f = 0 (m·Fг.н = 1) does not change sign.
    if (std::fabs(m * fg - 1) < 1e-9)
        roots.insert(0.0);
    return roots;
}

TEST(AffectedModel, ValuesAreTheRootsOfEveryCombination)
{
    for (const auto& [n, m, h3] : std::vector<std::tuple<int, int, int>>{
             {3, 4, 35}, {9, 9, 17}, {4, 3, 250}, {2, 5, 0}, {5, 2, 50}, {9, 9, 10000}}) {
        SCOPED_TRACE(testing::Message() << n << " " << m << " " << h3);
        const Calc k = calculate(n, m, 0, 10000, h3);
        const std::vector<float> v = stored(k.s);
        ASSERT_EQ(int(v.size()), 2 * n * (m + 1));
        const double fg = h3 / 100.0;
        std::size_t i = 0;
        for (int nn = 1; nn <= n; ++nn)
            for (int mm = 0; mm <= m; ++mm) {
                const std::set<double> roots = scannedRoots(nn, mm, fg);
                const std::set<double> pair{v[i], v[i + 1]};
                ASSERT_EQ(pair.size(), roots.size()) << nn << "," << mm;
                for (auto a = pair.begin(), b = roots.begin(); a != pair.end(); ++a, ++b)
                    EXPECT_NEAR(*a, *b, 1e-6 * std::max(1.0, *b)) << nn << "," << mm;
                i += 2;
            }
        // Counts judged on the stored values themselves.
        int repeats = 0, shown = 0;
        double largest = 0;
        for (std::size_t a = 0; a < v.size(); ++a) {
            repeats += std::find(v.begin(), v.begin() + long(a), v[a]) != v.begin() + long(a);
            shown += v[a] >= k.s.AffectedPlot.ScaleXMin && v[a] <= k.s.AffectedPlot.ScaleXMax;
            largest = std::max(largest, double(v[a]));
        }
        EXPECT_EQ(k.s.RepeatCount, repeats);
        EXPECT_EQ(k.s.ShownCount, shown);
        EXPECT_NEAR(k.s.LargestAffected, largest, 0.5);
        EXPECT_EQ(k.r.labels.Label16, " " + std::to_string(v.size()));
    }
}

// Counts from exact fractions.  With Fг.н a multiple of 1/4 every single
// product m·Fг.н and sum with 1 is exact and only the division by n rounds,
// once and correctly, so two values are equal singles exactly when their
// fractions are equal, and a value meets a window end h/100 exactly when its
// fraction does (distinct fractions here lie at least 1/3600 apart).
TEST(AffectedModel, CountsAgreeWithExactFractionsForQuarterLoFrequencies)
{
    struct Fraction {
        long long num, den;  // den > 0
        bool operator==(const Fraction& o) const { return num * o.den == o.num * den; }
    };
    const struct {
        int h1, h2;
    } windows[] = {{0, 100}, {25, 75}, {35, 70}, {50, 51}, {100, 200}, {0, 10000}};
    for (const int n : {0, 1, 2, 3, 5, 9})
        for (const int m : {0, 1, 2, 4, 9})
            for (const int h3 : {0, 25, 50, 75, 100, 125, 150, 175, 250, 375, 800, 10000})
                for (const auto& w : windows) {
                    SCOPED_TRACE(testing::Message() << "n " << n << " m " << m << " Fг×100 " << h3 << " window "
                                                    << w.h1 << ".." << w.h2);
                    std::vector<Fraction> exact;
                    for (int nn = 1; nn <= n; ++nn)
                        for (int mm = 0; mm <= m; ++mm) {
                            exact.push_back({100 + mm * h3, 100LL * nn});
                            exact.push_back({std::llabs(100 - mm * h3), 100LL * nn});
                        }
                    int repeats = 0, shown = 0;
                    Fraction largest{0, 1};
                    for (std::size_t i = 0; i < exact.size(); ++i) {
                        const Fraction& f = exact[i];
                        repeats += std::find(exact.begin(), exact.begin() + long(i), f) != exact.begin() + long(i);
                        shown += w.h1 * f.den <= 100 * f.num && 100 * f.num <= w.h2 * f.den;
                        if (f.num * largest.den > largest.num * f.den)
                            largest = f;
                    }
                    // The largest value rounded to a whole number, halves to even.
                    long long whole = largest.num / largest.den;
                    const long long twiceRest = 2 * (largest.num % largest.den);
                    if (twiceRest > largest.den || (twiceRest == largest.den && whole % 2 == 1))
                        ++whole;

                    const Calc k = calculate(n, m, w.h1, w.h2, h3);
                    EXPECT_EQ(AffectedCount(k.s), int(exact.size()));
                    EXPECT_EQ(k.s.RepeatCount, repeats);
                    EXPECT_EQ(k.s.ShownCount, shown);
                    EXPECT_EQ(k.s.LargestAffected, whole);
                    EXPECT_EQ(linesOf(k.r.items, kDarkYellow).size(), std::size_t(shown));
                }
}

// Repeats are equal single-precision values, not equal fractions.  With
// Fг.н = 0.4 (single 0.40000001): 1 − 0.4 and 4·0.4 − 1 both round to
// 0.60000002 and repeat, in double they differ (0.6 and 0.6000000000000001);
// 1 − 2·0.4 = 0.19999999 and 3·0.4 − 1 = 0.20000005 do not repeat though both
// are 1/5.  So n = 1, m = 4 gives 2 repeats (with 1 = Fпч/1), exact
// fractions 3 and double precision 1; m = 3 gives 1.
TEST(AffectedModel, RepeatsAreEqualSingles)
{
    EXPECT_EQ(calculate(1, 4, 0, 100, 40).s.RepeatCount, 2);
    EXPECT_EQ(calculate(1, 3, 0, 100, 40).s.RepeatCount, 1);
}

TEST(AffectedModel, ZeroLoFrequencyRepeatsEveryPairAtOneOverN)
{
    for (const auto& [n, m] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {3, 2}, {9, 9}}) {
        SCOPED_TRACE(testing::Message() << n << " " << m);
        const Calc k = calculate(n, m, 0, 100, 0);
        EXPECT_EQ(k.s.AffectedFrequencies.size(), std::size_t(2 * n * (m + 1) + 1));
        EXPECT_EQ(k.s.RepeatCount, n * (2 * m + 1));
        std::map<float, int> distinct;
        for (float f : stored(k.s))
            ++distinct[f];
        EXPECT_EQ(int(distinct.size()), n);
    }
}

TEST(AffectedModel, NoSignalHarmonicsStoresNothingButDrawsMarkersAndGrid)
{
    const Calc k = calculate(0, 3, 0, 200, 50);
    EXPECT_EQ(k.s.AffectedFrequencies, std::vector<float>{0.0f});
    EXPECT_EQ(k.r.labels.Label16, " 0");
    EXPECT_EQ(k.r.labels.Label17, "Отображено 0");
    EXPECT_EQ(k.r.labels.Label20, "Повторяющихся комбинаций  0");
    EXPECT_EQ(k.s.LargestAffected, 0);
    EXPECT_TRUE(linesOf(k.r.items, kDarkYellow).empty());
    EXPECT_EQ(linesOf(k.r.items, kLightRed).size(), 2u);  // Fпч.н and Fг.н
    EXPECT_EQ(linesOf(k.r.items, kBlack).size(), 22u);
}

TEST(AffectedModel, LabelsOfTheWindow)
{
    const Calc k = calculate(1, 1, 0, 100, 35);
    const AffectedLabelsText& l = k.r.labels;
    EXPECT_EQ(l.Label3, "= 0.000");
    EXPECT_EQ(l.Label8, "= 0.350");
    EXPECT_EQ(l.Label6, "= 1.000");
    EXPECT_EQ(l.Label16, " 4");
    EXPECT_EQ(l.Label17, "Отображено 3");  // 1, 1 and 0.65; 1.35 lies outside
    EXPECT_EQ(l.Label20, "Повторяющихся комбинаций  1");
    EXPECT_EQ(l.Label18, "Частота Fг =  .35");
    const Calc d = calculate(1, 1, 0, 100, 35, "465", true);
    EXPECT_EQ(d.r.labels.Label18, "Частота Fг =  162.75 кГц");
    // The mode switch writes no blank after "=".
    EXPECT_EQ(ModeSwitchLabel18(35, "1", false), "Частота Fг = .35");
    EXPECT_EQ(ModeSwitchLabel18(35, "465", true), "Частота Fг = 162.75 кГц");
    EXPECT_EQ(ModeSwitchLabel18(0, "465", false), "Частота Fг = 0");
}

// Lines stand where the mappings put them, as high as their order allows,
// and only inside the window, whose ends count as inside.
TEST(AffectedModel, LinesOfTheShownFrequencies)
{
    const Calc k = calculate(2, 1, 50, 100, 35);  // window 0.5 … 1
    const std::vector<DrawLine> lines = linesOf(k.r.items, kDarkYellow);
    // 1, 1, 0.65 of n = 1 and 0.5, 0.5, 0.675 of n = 2; 1.35, 0.325 lie outside.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(k.s.ShownCount, 6);
    const float right = 13595;
    const struct {
        float value;
        double height;
    } expected[] = {{1, 1.75}, {1, 1.75}, {0.65f, 1.75 / (std::log10(2.0) + 1)},
                    {0.5f, 1.75 / (std::log10(11.0) + 1)}, {0.5f, 1.75 / (std::log10(11.0) + 1)},
                    {0.675f, 1.75 / (std::log10(12.0) + 1)}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].x1, (expected[i].value - 0.5) / 0.5 * right, 0.01);
        EXPECT_EQ(lines[i].x1, lines[i].x2);
        EXPECT_FLOAT_EQ(lines[i].y1, 7425);
        EXPECT_NEAR(lines[i].y2, 7425 - expected[i].height / 2 * 7425, 0.01);
        EXPECT_EQ(lines[i].width, 4);
    }
    EXPECT_NEAR(AffectedLineHeight(1, 1), 1.345, 0.001);
    EXPECT_NEAR(AffectedLineHeight(2, 0), 0.857, 0.001);
}

// The Fпч.н and Fг.н markers at the window's edges.
TEST(AffectedModel, MarkersAndTheirLabelsAtTheEdges)
{
    const struct {
        int h1, h2, h3;
        bool ifLine, ifLabel;
        float ifLabelX;
        bool loLine, loLabel;
    } cases[] = {
        {100, 200, 100, true, false, 0, true, true},        // both at x = 0: only Fг.н printed
        {0, 100, 50, true, true, 13595 - 500, true, true},  // Fпч.н on the right end
        {0, 50, 20, false, false, 0, true, true},           // Fпч.н outside
        {0, 2, 50, false, false, 0, false, false},          // both outside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h1 << " " << c.h2 << " " << c.h3);
        const Calc k = calculate(1, 0, c.h1, c.h2, c.h3);
        const std::vector<DrawLine> red = linesOf(k.r.items, kLightRed);
        EXPECT_EQ(int(red.size()), int(c.ifLine) + int(c.loLine));
        const DrawText* fif = findText(k.r.items, "Fпч.н");
        const DrawText* flo = findText(k.r.items, "Fг.н");
        ASSERT_EQ(fif != nullptr, c.ifLabel);
        ASSERT_EQ(flo != nullptr, c.loLabel);
        if (fif) {
            EXPECT_FLOAT_EQ(fif->x, c.ifLabelX);
            EXPECT_NEAR(fif->y, 7425 - 1.85 / 2 * 7425 - 350, 0.01);
            EXPECT_EQ(fif->color, kLightRed);
            EXPECT_EQ(fif->fontSize, 14);
        }
        for (const DrawLine& l : red) {
            EXPECT_FLOAT_EQ(l.y1, 7425);
            EXPECT_NEAR(l.y2, 7425 - 1.85 / 2 * 7425, 0.01);
        }
    }
}

TEST(AffectedModel, GridLabelsFollowTheWindow)
{
    for (const char sep : {'.', ','}) {
        Calc c;
        c.s.DecimalSeparator = sep;
        AffectedInputs in;
        in.HScroll1 = 50;
        in.HScroll2 = 150;
        c.r = Command1_Click(c.s, in);
        std::vector<std::string> bottom, left;
        for (const DrawText& t : textsOf(c.r.items)) {
            EXPECT_EQ(t.color, kLightRed);
            if (t.fontSize != 10)
                continue;
            (t.x == 50 ? left : bottom).push_back(t.text);
        }
        const auto s = [sep](std::string t) {
            std::replace(t.begin(), t.end(), '.', sep);
            return t;
        };
        EXPECT_EQ(bottom, (std::vector<std::string>{s(" 0.5"), s(" 0.6"), s(" 0.7"), s(" 0.8"), s(" 0.9"), s(" 1."),
                                                    s(" 1.1"), s(" 1.2"), s(" 1.3"), s(" 1.4"), s(" 1.5")}));
        EXPECT_EQ(left, (std::vector<std::string>{s(" 2."), s(" 1.8"), s(" 1.6"), s(" 1.4"), s(" 1.2"), s(" 1."),
                                                  s(" 0.8"), s(" 0.6"), s(" 0.4"), s(" 0.2"), s(" 0.")}));
    }
}

// The readout in both modes: which line is found and what it says.
TEST(AffectedModel, ReadoutOfTheLineUnderThePointer)
{
    const auto xOf = [](const SpurState& s, float f) { return ToPixelX(s.AffectedPlot, f); };
    Calc k = calculate(2, 1, 0, 100, 35);  // 1, 1, 1.35, .65, .5, .5, .675, .325
    const struct {
        float f;  // pointer over this value
        bool normalised;
        std::string text7;
        bool visible;
        std::string caption;
    } cases[] = {
        {1, true, "1", true, "Fпч/1; Fпч/1; "},
        {0.5f, true, "1", true, "Fпч/2; Fпч/2; "},
        {0.65f, true, "1", true, "(Fпч-1Fг)/1; "},
        {0.8f, true, "1", false, ""},
        {0.65f, false, "465", true, "302.2500 кГц"},
        {0.675f, false, "", true, "0.0000 кГц"},  // an empty Fпч reads 0
        {0.35f, false, "465", true, "162.7500 кГц"},  // the Fг.н marker
        {0.8f, false, "465", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << (c.normalised ? " norm" : " kHz"));
        const AffectedReadout r = ReadoutAt(k.s, xOf(k.s, c.f), c.normalised, c.text7, "before");
        EXPECT_EQ(r.visible, c.visible);
        EXPECT_EQ(r.caption, c.caption);
    }
    // With nothing stored the denormalised caption is left as it was.
    SpurState empty = k.s;
    ResetAffectedArrays(empty);
    EXPECT_EQ(ReadoutAt(empty, 6000, false, "1", "before").caption, "before");
    EXPECT_FALSE(ReadoutAt(empty, 6000, false, "1", "before").visible);
}

// The tolerance is relative to f and narrows to the right.
TEST(AffectedModel, ReadoutToleranceNarrowsToTheRight)
{
    const Calc k = calculate(1, 1, 0, 100, 35);  // .65 and 1 are the only values below 1.35
    for (const float f : {0.65f, 1.0f}) {
        const double x0 = ToPixelX(k.s.AffectedPlot, f);
        const double tol = 13595 / (0.1 * 13595 + x0) * 0.005 * f;
        for (const auto& [factor, inside] : std::vector<std::pair<double, bool>>{{0.8, true}, {1.2, false}}) {
            const double x = (f - factor * tol) * 13595;  // left of the line
            SCOPED_TRACE(testing::Message() << f << " " << factor);
            EXPECT_EQ(ReadoutAt(k.s, float(x), true, "1", "").visible, inside);
        }
    }
}

TEST(AffectedModel, ReadoutOfAZeroFrequencyNearTheLeftEdge)
{
    const Calc k = calculate(1, 2, 0, 100, 50);  // stores 0 as (2Fг-Fпч)/1
    EXPECT_EQ(ReadoutAt(k.s, 40, true, "1", "").caption, "(2Fг-Fпч)/1; ");
    EXPECT_FALSE(ReadoutAt(k.s, 60, true, "1", "").visible);
}

TEST(AffectedModel, ReadoutStandsBesideThePointerInsideThePlot)
{
    PlotScale p;
    p.PlotRight = 13595;
    p.PlotBottom = 7425;
    const struct {
        float x, y;
        float left, top;
    } cases[] = {
        {1000, 2000, 1250, 2000},   // left half: to the right of the pointer
        {6922, 100, 7172, 100},     // the middle still counts as the left half
        {9000, 2000, 9000 - 1200 - 50, 2000},
        {1200, 7300, 1450, 7425 - 300},  // near the bottom: raised above it
    };
    for (const auto& c : cases) {
        const ReadoutPlace at = PlaceReadout(p, c.x, c.y, 1200, 300);
        EXPECT_FLOAT_EQ(at.left, c.left) << c.x;
        EXPECT_FLOAT_EQ(at.top, c.top) << c.y;
    }
    // A wide label right of the middle would leave the plot: it stops at its left edge.
    EXPECT_FLOAT_EQ(PlaceReadout(p, 7000, 0, 9000, 300).left, 0);
}

TEST(AffectedModel, ZoomValuesRoundInSinglePrecisionAndStayOnTheBar)
{
    const struct {
        double value;
        int min, max;
        int bar;
    } cases[] = {
        {0.35, 0, 9000, 35},
        {0.345, 0, 9000, 34},   // 34.5 in single precision: halves to even
        {0.355, 0, 9000, 36},   // 35.5
        {0.35, 36, 10000, 36},  // a short drag whose ends round alike
        {101.8, 2, 10000, 10000},  // released beyond the plot's right edge
        {-0.2, 0, 9000, 0},        // left of the picture
        {901, 1, 10000, 10000},    // a largest frequency above 100
        {0, 1, 10000, 1},          // or equal to 0
        {std::nan(""), 1, 10000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomBarValue(c.value, c.min, c.max), c.bar) << c.value;
}

TEST(AffectedModel, ScrollBarsKeepTheWindowOpen)
{
    EXPECT_EQ(WindowEndMinimum(0, 10000), 1);
    EXPECT_EQ(WindowEndMinimum(35, 10000), 36);
    EXPECT_EQ(WindowEndMinimum(9999, 10000), 9999);
    EXPECT_EQ(WindowStartMaximum(80), 79);
    EXPECT_EQ(WindowStartMaximum(1), 1);
    EXPECT_EQ(WindowStartMaximum(0), 1);
    EXPECT_FLOAT_EQ(WindowStartValue(35, 1.0f), 0.35f);
    EXPECT_FLOAT_EQ(WindowStartValue(100, 1.0f), 0.999f);
    EXPECT_FLOAT_EQ(WindowEndValue(80, 0.35f), 0.8f);
    EXPECT_FLOAT_EQ(WindowEndValue(35, 0.35f), 0.351f);
}

TEST(AffectedModel, CaptionLinesOfASavedPicture)
{
    const Calc k = calculate(1, 1, 0, 2, 35);
    AffectedInputs in;
    in.HScroll3 = 35;
    std::vector<CaptionLine> lines = AffectedCaptions(k.s, in, " Петров ", "РТ-11", k.r.labels.Label16);
    ASSERT_EQ(lines.size(), 4u);
    const float ys[] = {50, 250, 450, 650};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(lines[i].x, 750);
        EXPECT_FLOAT_EQ(lines[i].y, ys[i]);
    }
    EXPECT_EQ(lines[0].text, "Расчет комбинационных составляющих и пораженных частот");
    EXPECT_EQ(lines[1].text, " Петров ; Группа № РТ-11");
    EXPECT_EQ(lines[2].text, "Гармоник гетеродина:  1; гармоник сигнала:  1; Fпч = 1; Fг =  .35");
    EXPECT_EQ(lines[3].text, "число пораженных частот  4; отображено:  0; повторяющихся комбинаций:  1");
    in.denormalised = true;
    in.Text7 = "465";
    lines = AffectedCaptions(k.s, in, "Петров", "РТ-11", k.r.labels.Label16);
    EXPECT_EQ(lines[2].text, "Гармоник гетеродина:  1; гармоник сигнала:  1; Fпч = 465 кГц; Fг =  162.75 кГц;");
}

}  // namespace
