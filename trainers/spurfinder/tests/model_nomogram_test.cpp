/*
 * Checks the equation list, the nomogram drawing, the zone boundaries and the number formats
 * against values worked out by hand, and the boundaries also against a numeric search for roots.
 * The drawing tests fill a SpurState through nomogramState and pass it to BuildNomogram, which
 * replaces the state's CombinationList and returns the drawing and the text. The zone functions
 * take type and limits directly and need no state. The picture is 11475 by 6975 units throughout,
 * with value 0 at the bottom edge and 2 at the top, and the expected coordinates follow from that.
 */
#include "trainers/spurfinder/model/Formats.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace spurfinder;

TEST(SpurNomogram, TypeOneWithBothLimitsOneListsTenEquationsSortedByA)
{
    std::vector<std::string> list = combinationEquations(1, 1, 1);
    SortCombinationList(list);
    const std::vector<std::string> expected = {
        "1+1a; a=0.",    "1+0a; a=0.",    "1-0a; a=0.",    "0+1a; a=0.500", "1a-0; a=0.500",
        "0a-0; a=1.000", "1-1a; a=1.000", "0+0a; a=1.000", "1a-1; a=1.000", "0-0a; a=1.000",
    };
    EXPECT_EQ(list, expected);
    std::string text = "Уравнения комбинаций:\r\n";
    for (const auto& e : expected) text += e + ";\r\n";
    EXPECT_EQ(equationListText(list), text);
}

TEST(SpurNomogram, EntryTextsOfSingleCombinations)
{
    // An entry follows from setting the combination equal to the IF line, 1 - a for types 1 and 2,
    // 1 + a for types 3 and 4. Type 1, A, n = 9, m = 0: 9a = 1 - a gives 0.100. Type 4, A, n = 2,
    // m = 3: 2 - 3a = 1 + a gives 0.250. A crossing at 0 is written "0.", without thousandths.
    const struct {
        int type;
        Family family;
        int n, m;
        const char* entry;  // "" = no crossing in [0, 1]
    } cases[] = {
        {1, Family::A, 1, 0, "1a-0; a=0.500"},
        {1, Family::B, 3, 2, "2-3a; a=0.500"},
        {1, Family::A, 9, 0, "9a-0; a=0.100"},
        {1, Family::C, 9, 1, "1+9a; a=0."},
        {1, Family::B, 1, 0, ""},               // parallel to the IF line
        {1, Family::B, 1, 1, "1-1a; a=1.000"},  // on the IF line
        {2, Family::A, 3, 2, ""},               // (3-1)/(2-1) = 2: outside
        {2, Family::B, 1, 2, "2a-1; a=0.667"},
        {2, Family::C, 2, 0, ""},
        {3, Family::A, 1, 5, ""},
        {3, Family::B, 2, 2, "2-2a; a=0.333"},
        {3, Family::C, 0, 1, "1+0a; a=0."},     // -0 is a crossing at 0
        {4, Family::A, 2, 3, "2-3a; a=0.250"},
        {4, Family::B, 5, 1, ""},
        {4, Family::C, 1, 1, "1+1a; a=1.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.family) << " n=" << c.n << " m=" << c.m);
        const auto a = crossingValue(c.type, c.family, c.n, c.m);
        const std::string want = c.entry;
        if (want.empty()) {
            EXPECT_FALSE(a.has_value());
        } else {
            // Must stop the test on failure, since the next line dereferences the optional.
            ASSERT_TRUE(a.has_value());
            EXPECT_EQ(combinationEntry(equationText(c.type, c.family, c.n, c.m), *a), want);
        }
    }
}

TEST(SpurNomogram, NoCrossingGivesNoEquation)
{
    // With type 3, n = 1, m = 0, for example, 1a-0 is parallel to 1 + a and 0-1a meets it at a =
    // -0.5, outside [0, 1].
    for (auto [type, n, m] : {std::tuple{3, 0, 0}, {3, 1, 0}, {4, 0, 0}, {4, 0, 1}})
        EXPECT_TRUE(combinationEquations(type, n, m).empty()) << type << " " << n << " " << m;
    // One harmonic more is enough: 2a = 1 + a gives a = 1, which still counts as inside.
    EXPECT_FALSE(combinationEquations(3, 2, 0).empty());
}

SpurState nomogramState(int type, int n, int m, float aMin = 0, float aMax = 1)
{
    SpurState s;
    s.ConversionType = static_cast<std::int16_t>(type);
    s.SignalHarmonicCount = static_cast<std::int16_t>(n);
    s.LoHarmonicCount = static_cast<std::int16_t>(m);
    s.AMin = aMin;
    s.AMax = aMax;
    return s;
}

TEST(SpurNomogram, EveryRunReplacesTheListEvenWhenNothingCrosses)
{
    SpurState s = nomogramState(1, 1, 1);
    NomogramPicture first = BuildNomogram(s, 11475, 6975, 9.75);
    EXPECT_EQ(s.CombinationList.size(), 10u);
    // The same state is used again on purpose. Type 3 with n = 1 and m = 0 has no crossing, so
    // entries of the first run would show up if the list were appended to or left alone.
    s.ConversionType = 3;
    s.LoHarmonicCount = 0;
    NomogramPicture second = BuildNomogram(s, 11475, 6975, 9.75);
    EXPECT_TRUE(s.CombinationList.empty());
    EXPECT_EQ(second.text2, "Уравнения комбинаций:\r\n");
}

// Texts and grid lines of a drawing, in order.
std::vector<std::string> texts(const Drawing& d)
{
    // Takes the DrawText items alone and keeps their order, so a caller can compare the labels
    // without the lines drawn between them.
    std::vector<std::string> t;
    for (const auto& item : d)
        if (const auto* x = std::get_if<DrawText>(&item)) t.push_back(x->text);
    return t;
}

TEST(SpurNomogram, GridLabelsFollowTheARange)
{
    SpurState s = nomogramState(1, 1, 1, 0.2f, 0.3f);
    const NomogramPicture pic = BuildNomogram(s, 11475, 6975, 9.75);
    // Eleven labels for a in steps of a tenth of the range, here 0.01, then eleven for the values
    // from 2 down to 0 in steps of 0.2. Trailing zeros are dropped, the point after a whole number
    // stays, and each label begins with a space.
    const std::vector<std::string> want = {" 0.2",  " 0.21", " 0.22", " 0.23", " 0.24", " 0.25", " 0.26", " 0.27",
                                           " 0.28", " 0.29", " 0.3",  " 2.",   " 1.8",  " 1.6",  " 1.4",  " 1.2",
                                           " 1.",   " 0.8",  " 0.6",  " 0.4",  " 0.2",  " 0."};
    EXPECT_EQ(texts(pic.drawing), want);
    EXPECT_EQ(s.CombinationList.size(), 10u);  // every crossing in [0, 1], not only 0.2..0.3
    // Every line point lies within the a range.
    for (const auto& item : pic.drawing)
        if (const auto* l = std::get_if<DrawPolyline>(&item))
            for (auto [x, y] : l->points) {
                EXPECT_GE(x, 0);
                // Half a unit beyond the right edge is allowed for single precision rounding.
                EXPECT_LE(x, 11475.5f);
            }
}

TEST(SpurNomogram, LineLeavingTheBandContinuesAlongTheEdge)
{
    SpurState s = nomogramState(1, 4, 0);  // 4a - 0 leaves the band at a = 0.5
    const NomogramPicture pic = BuildNomogram(s, 11475, 6975, 9.75);
    // Family A, n = 4, m = 0: starts at the bottom edge (value 0), rises to
    // 2 at a = 0.5, then goes on as single points at the family's edge
    // value 0, left to right.
    std::size_t rise = pic.drawing.size();
    // Finds the first line that starts at value 0 and has about 500 points. At a thousandth of the
    // range per step, 4a needs 500 steps to reach 2 at a = 0.5, which is x = 5737.5.
    for (std::size_t i = 0; i < pic.drawing.size(); ++i) {
        const auto* l = std::get_if<DrawPolyline>(&pic.drawing[i]);
        if (l && l->points.size() > 400 && l->points.size() < 600 && l->points.front() == std::pair{0.0f, 6975.0f}) {
            rise = i;
            // One step is 11.475 units in x and, for 4a, about 14 units in y, so the limits 25 and
            // 30 allow the line to end about two steps short of the edge.
            EXPECT_NEAR(l->points.back().first, 5737.5f, 25);
            EXPECT_GT(l->points.back().second, 0);
            EXPECT_LT(l->points.back().second, 30);
            break;
        }
    }
    ASSERT_LT(rise, pic.drawing.size());
    int dots = 0;
    float lastX = 0;
    for (std::size_t i = rise + 1; i < pic.drawing.size(); ++i) {
        const auto* l = std::get_if<DrawPolyline>(&pic.drawing[i]);
        // The run ends at the first item that is not a single point on the bottom edge further
        // right than the last. A smaller x would mean that another line has begun.
        if (!l || l->points.size() != 1 || l->points[0].second != 6975.0f || l->points[0].first <= lastX) break;
        lastX = l->points[0].first;
        ++dots;
    }
    EXPECT_NEAR(dots, 501, 3);
    EXPECT_NEAR(lastX, 11475, 12);
}

TEST(SpurNomogram, ARangeFinerThanTheResolutionOfAStillEnds)
{
    // After the diagram raised the a max limit, a range of 0.0001 near 3
    // has a step below the spacing of single values there.
    SpurState s = nomogramState(1, 1, 1, 3.0f - 0.0001f, 3.0f);
    const NomogramPicture pic = BuildNomogram(s, 11475, 6975, 9.75);
    std::size_t points = 0;
    for (const auto& item : pic.drawing)
        if (const auto* l = std::get_if<DrawPolyline>(&item)) points += l->points.size();
    EXPECT_GT(points, 12u);
    // 12 lines, from three families with n and m of 0 or 1, each with about a thousand points at
    // most: the step count has to end a line even when a stands still.
    EXPECT_LT(points, 12u * 1002);
    EXPECT_EQ(s.CombinationList.size(), 10u);
}

TEST(SpurNomogram, IntermediateFrequencyLinePerType)
{
    for (int type : {1, 2, 3, 4}) {
        SpurState s = nomogramState(type, 0, 0);
        const NomogramPicture pic = BuildNomogram(s, 11475, 6975, 9.75);
        // The IF line is expected as the last item, so anything drawn after it breaks this test.
        const auto* l = std::get_if<DrawLine>(&pic.drawing.back());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->color, kDarkYellow);
        EXPECT_EQ(l->width, 4);
        EXPECT_FLOAT_EQ(l->y1, 6975 / 2.0f);  // 1 at a = 0
        // At a = 1 the IF line has the value 0 for the difference types, the bottom edge, and 2
        // for the others, the top edge.
        EXPECT_FLOAT_EQ(l->y2, differenceConversion(type) ? 6975.0f : 0.0f);
    }
}

TEST(SpurZones, BoundariesAndTheirList)
{
    // 0 is a boundary even when nothing crosses. Type 2 with limits 2 gets 1/3 from 2a - 0 = 1 - a
    // and 2/3 from 2a - 1 = 1 - a. The thirds are computed in double and rounded once to float,
    // because the vectors are compared exactly. A null text means that just the values are
    // checked.
    const struct {
        int type, n, m;
        std::vector<float> boundaries;
        const char* text;
    } cases[] = {
        {1, 1, 1, {0, 0.5f, 1}, "Границы зон:\r\na0 =0.000;\r\na1 =0.500;\r\na2 =1.000;\r\n"},
        {1, 0, 0, {0, 1}, "Границы зон:\r\na0 =0.000;\r\na1 =1.000;\r\n"},
        {2, 2, 2, {0, float(1.0 / 3), 0.5f, float(2.0 / 3), 1},
         "Границы зон:\r\na0 =0.000;\r\na1 =0.333;\r\na2 =0.500;\r\na3 =0.667;\r\na4 =1.000;\r\n"},
        {4, 3, 3, {0, 0.25f, float(1.0 / 3), 0.5f, float(2.0 / 3), 1}, nullptr},
        {3, 0, 1, {0}, "Границы зон:\r\na0 =0.000;\r\n"},
        {3, 1, 0, {0}, "Границы зон:\r\na0 =0.000;\r\n"},  // no crossing at all
        {4, 0, 1, {0}, "Границы зон:\r\na0 =0.000;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.n << " " << c.m);
        const ZoneBoundaryList z = BuildZoneBoundaries(c.type, c.n, c.m, '.');
        EXPECT_EQ(z.boundaries, c.boundaries);
        // last is the index of the last boundary and so also the number of zones; it is 0 when 0
        // stands alone.
        EXPECT_EQ(z.last, short(c.boundaries.size() - 1));
        if (c.text) {
            EXPECT_EQ(z.text2, c.text);
        }
    }
}

TEST(SpurZones, AddZoneBoundaryKeepsTheSentinelAndSkipsKnownValues)
{
    // The vector is one longer than the count, and a new value goes into that last slot, with -1
    // behind it as the new end. Here 0.5 and -0.0 are stored; the second 0.5 is known, 1.5 is left
    // out, and 0.0 counts as known because it compares equal to -0.0.
    std::vector<float> zb{0};
    std::int16_t count = 0;
    AddZoneBoundary(zb, 0.5f, count);
    AddZoneBoundary(zb, 0.5f, count);
    AddZoneBoundary(zb, 1.5f, count);
    AddZoneBoundary(zb, -0.0f, count);
    AddZoneBoundary(zb, 0.0f, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(zb, (std::vector<float>{0.5f, -0.0f, -1}));
}

TEST(SpurZones, FitOfTheWorkingZone)
{
    // The figures are ten-thousandths of a. The middle is taken from the rounded ends: 5000 and
    // 6667 give 5833.5, hence 5834, where the exact ends would give 5833. Likewise 3333 and 5000
    // give 4166.5, which goes to the even 4166.
    const struct {
        float lower, upper;
        ZoneFit fit;
    } cases[] = {
        {0, 0.5f, {0, 5000, 2500, 0, 5000, 2500}},
        {0.5f, float(2.0 / 3), {5000, 6667, 5834, 0, 1667, 834}},  // halves to even
        {float(1.0 / 3), 0.5f, {3333, 5000, 4166, 0, 1667, 834}},
    };
    for (const auto& c : cases) {
        const ZoneFit z = fitZone(c.lower, c.upper);
        EXPECT_EQ(z.h4Min, c.fit.h4Min);
        EXPECT_EQ(z.h4Max, c.fit.h4Max);
        EXPECT_EQ(z.h4Value, c.fit.h4Value);
        EXPECT_EQ(z.h3Min, c.fit.h3Min);
        EXPECT_EQ(z.h3Max, c.fit.h3Max);
        EXPECT_EQ(z.h3Value, c.fit.h3Value);
    }
}

// The IF line of the type minus one family line, as a function of a.
std::function<double(double)> difference(int type, Family f, int n, int m)
{
    const double sign = differenceConversion(type) ? -1 : 1;
    return [=](double a) {
        double v = 0;
        const bool sigA = signalTimesA(type);
        if (f == Family::A) v = sigA ? n * a - m : n - m * a;
        if (f == Family::B) v = sigA ? m - n * a : m * a - n;
        if (f == Family::C) v = sigA ? m + n * a : n + m * a;
        return v - (1 + sign * a);
    };
}

// Roots in [0, 1] by a scan for sign changes and bisection; a line lying on
// the IF line counts as the crossing 1.
std::vector<double> scannedRoots(const std::function<double(double)>& g)
{
    std::vector<double> roots;
    // g is a straight line, so zeros at separate points mean it is zero throughout. Without this
    // early return every grid point would be reported as a root.
    if (std::abs(g(0)) < 1e-12 && std::abs(g(0.37)) < 1e-12 && std::abs(g(1)) < 1e-12) return {1.0};
    const int steps = 1000;
    for (int k = 0; k <= steps; ++k) {
        const double a0 = double(k) / steps;
        // A root exactly on the grid, such as 0 or 0.5, need not show as a change of sign, so it
        // is looked for separately.
        if (std::abs(g(a0)) < 1e-12) roots.push_back(a0);
        if (k == steps) break;
        const double a1 = double(k + 1) / steps;
        if (g(a0) * g(a1) < 0) {
            double lo = a0, hi = a1;
            // Sixty halvings of an interval of 0.001 go down to the resolution of double.
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (g(lo) * g(mid) <= 0 ? hi : lo) = mid;
            }
            roots.push_back((lo + hi) / 2);
        }
    }
    return roots;
}

TEST(SpurZones, BoundariesAreTheCrossingsFoundByAnIndependentScan)
{
    for (int type = 1; type <= 4; ++type)
        for (int n : {0, 1, 2, 3, 5, 9})
            for (int m : {0, 1, 2, 4, 9}) {
                // Starts with 0 because the boundary list has it whether or not a line crosses
                // there.
                std::vector<double> expected{0};
                for (Family f : kFamilies)
                    for (int i = 0; i <= n; ++i)
                        for (int j = 0; j <= m; ++j)
                            for (double r : scannedRoots(difference(type, f, i, j))) expected.push_back(r);
                std::sort(expected.begin(), expected.end());
                // unique merges neighbours only, hence the sort before it. Crossings are fractions
                // with denominators up to 10, so different ones lie at least 1/90 apart and 1e-7
                // joins nothing but repeats of the same root.
                expected.erase(std::unique(expected.begin(), expected.end(),
                                           [](double x, double y) { return std::abs(x - y) < 1e-7; }),
                               expected.end());
                const ZoneBoundaryList z = BuildZoneBoundaries(type, n, m, '.');
                SCOPED_TRACE(testing::Message() << "type " << type << " n " << n << " m " << m);
                // The sizes must agree before the loop, which reads z.boundaries by the indexes of
                // expected.
                ASSERT_EQ(z.boundaries.size(), expected.size());
                for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(z.boundaries[k], expected[k], 1e-6);
            }
}

TEST(SpurFormats, PatternsWithOptionalDecimals)
{
    // At most four decimals, rounded, with the separator kept even after a whole number. A tiny
    // negative value becomes "0." without a minus sign. The NoZero form drops the zero before the
    // separator, so 0.25 becomes ".25".
    EXPECT_EQ(formatUpTo4(2, '.'), "2.");
    EXPECT_EQ(formatUpTo4(0.25, ','), "0,25");
    EXPECT_EQ(formatUpTo4(0, '.'), "0.");
    EXPECT_EQ(formatUpTo4(1.23456, '.'), "1.2346");
    EXPECT_EQ(formatUpTo4(-1.5e-7, '.'), "0.");
    EXPECT_EQ(formatUpTo4NoZero(0.25, '.'), ".25");
    EXPECT_EQ(formatUpTo4NoZero(2, '.'), "2.");
    EXPECT_EQ(formatUpTo4NoZero(1234.5, '.'), "1234.5");
}

}  // namespace
