// The nomogram's equations, the zone boundaries and the spectral diagram's
// components checked against an independent derivation: each combination
// n·Fc ± m·Fг is taken as its physical form (signal and oscillator
// frequencies, no entry text parsed), its crossing with the IF line solved
// in exact integer fractions.
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Spectrum.h"
#include "trainers/spurfinder/model/Zones.h"
#include "trainers/spurfinder/tests/DrawingItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace spurfinder;

// A = n·Fc − m·Fг, B = m·Fг − n·Fc, C = n·Fc + m·Fг.
struct Combination {
    int family;  // 0 A, 1 B, 2 C
    int n, m;
    int signSignal() const { return family == 1 ? -1 : 1; }
    int signLo() const { return family == 0 ? -1 : 1; }
};

// The normalised signal and oscillator frequencies at a: the higher one is
// 1, the lower one a (types 1, 3: the oscillator is higher).
bool oscillatorHigher(int type) { return type == 1 || type == 3; }

// An exact fraction p / q, q > 0.
struct Fraction {
    long p, q;
    bool operator==(const Fraction& o) const { return p * o.q == o.p * q; }
    double value() const { return double(p) / double(q); }
};

// value(a) − IF(a) = c0 + c1·a with integer coefficients.
std::optional<Fraction> crossing(int type, const Combination& c)
{
    const int ss = c.signSignal() * c.n, sl = c.signLo() * c.m;
    // combination = ss·Fc + sl·Fг; the lower of the two is a, the other 1
    long c0 = oscillatorHigher(type) ? sl : ss;
    long c1 = oscillatorHigher(type) ? ss : sl;
    const bool difference = type == 1 || type == 2;  // IF = 1 − a, else 1 + a
    c0 -= 1;
    c1 -= difference ? -1 : 1;
    if (c1 == 0) {
        if (c0 == 0) return Fraction{1, 1};  // the line lies on the IF line
        return std::nullopt;
    }
    Fraction f{-c0, c1};
    if (f.q < 0) f = {-f.p, -f.q};
    if (f.p < 0 || f.p > f.q) return std::nullopt;
    return f;
}

std::string equation(int type, const Combination& c)
{
    const std::string n = std::to_string(c.n), m = std::to_string(c.m);
    const bool signalA = oscillatorHigher(type);  // a multiplies the signal
    switch (c.family) {
    case 0: return signalA ? n + "a-" + m : n + "-" + m + "a";
    case 1: return signalA ? m + "-" + n + "a" : m + "a-" + n;
    default: return signalA ? m + "+" + n + "a" : n + "+" + m + "a";
    }
}

// "0." and the thousandths rounded (no halves occur with these
// denominators), "1.000" for 1.
std::string entry(int type, const Combination& c, const Fraction& a)
{
    std::string value = "1.000";
    if (a.p < a.q) {
        const long thousandths = (2000 * a.p + a.q) / (2 * a.q);
        EXPECT_TRUE(thousandths == 0 || thousandths >= 100) << equation(type, c);
        value = thousandths == 0 ? "0." : "0." + std::to_string(thousandths);
    }
    return equation(type, c) + "; a=" + value;
}

std::vector<Combination> combinations(int nLimit, int mLimit)
{
    std::vector<Combination> all;
    for (int f = 0; f < 3; ++f)
        for (int n = 0; n <= nLimit; ++n)
            for (int m = 0; m <= mLimit; ++m) all.push_back({f, n, m});
    return all;
}

TEST(SpurCrossings, EquationsOfEveryTypeAndLimitAgreeWithTheExactCrossings)
{
    for (int type = 1; type <= 4; ++type)
        for (int nLimit = 0; nLimit <= 9; ++nLimit)
            for (int mLimit = 0; mLimit <= 9; ++mLimit) {
                SCOPED_TRACE(testing::Message() << "type " << type << " n " << nLimit << " m " << mLimit);
                std::vector<std::string> want;
                std::vector<Fraction> values;
                for (const Combination& c : combinations(nLimit, mLimit))
                    if (const auto a = crossing(type, c)) {
                        want.push_back(entry(type, c, *a));
                        if (std::find(values.begin(), values.end(), *a) == values.end()) values.push_back(*a);
                    }

                std::vector<std::string> got = combinationEquations(type, nLimit, mLimit);
                SortCombinationList(got);
                for (std::size_t k = 1; k < got.size(); ++k)
                    EXPECT_LE(entryCrossing(got[k - 1]), entryCrossing(got[k])) << got[k];
                std::vector<std::string> gotSet = got, wantSet = want;
                std::sort(gotSet.begin(), gotSet.end());
                std::sort(wantSet.begin(), wantSet.end());
                EXPECT_EQ(gotSet, wantSet);

                // the boundaries: the distinct crossings, 0 in front
                std::vector<double> bounds;
                for (const Fraction& f : values) bounds.push_back(f.value());
                if (std::find(values.begin(), values.end(), Fraction{0, 1}) == values.end()) bounds.push_back(0);
                std::sort(bounds.begin(), bounds.end());
                const ZoneBoundaryList z = BuildZoneBoundaries(type, nLimit, mLimit, '.');
                ASSERT_EQ(z.boundaries.size(), bounds.size());
                EXPECT_EQ(z.last, short(bounds.size() - 1));
                for (std::size_t k = 0; k < bounds.size(); ++k) EXPECT_EQ(z.boundaries[k], float(bounds[k])) << k;
            }
}

// The components that the diagram of one zone draws, as (f1, f2) pairs
// with the signal at the lower and the upper edge of the working band.
struct Bar {
    double f1, f2;
};

double at(const Combination& c, double signal, double lo)
{
    return c.signSignal() * c.n * signal + c.signLo() * c.m * lo;
}

// To 1e-4, so that pairs equal but for float noise sort alike.
double rounded(double v) { return std::round(v * 1e4) / 1e4; }

TEST(SpurCrossings, ZoneDiagramsDrawExactlyTheCombinationsOnTheirBoundaries)
{
    const int W = 11475, H = 6975;
    for (int type = 1; type <= 4; ++type)
        for (auto [nLimit, mLimit] : {std::pair{3, 3}, {2, 4}, {5, 1}}) {
            const ZoneBoundaryList z = BuildZoneBoundaries(type, nLimit, mLimit, '.');
            std::vector<std::string> list = combinationEquations(type, nLimit, mLimit);
            SortCombinationList(list);
            for (int zone = 1; zone <= z.last; ++zone) {
                SCOPED_TRACE(testing::Message() << "type " << type << " n " << nLimit << " m " << mLimit << " zone "
                                                << zone);
                SpurState s;
                s.ConversionType = static_cast<std::int16_t>(type);
                s.ZoneBoundaries = z.boundaries;
                s.LastZoneBoundary = z.last;
                s.CombinationList = list;
                s.WorkingZone = static_cast<std::int16_t>(zone);
                const double lower = z.boundaries[zone - 1], upper = z.boundaries[zone];
                s.WorkingFrequency = float((lower + upper) / 2);
                s.FrequencyDeviation = float((upper - lower) / 2);
                s.AMin = 0;
                s.AMax = 1;
                s.ScaleXMin = 0;
                const double a = s.WorkingFrequency, d = s.FrequencyDeviation;

                // independent: every combination whose crossing is a boundary
                std::vector<Bar> want;
                double highest = type == 1 ? 1.0 : type == 2 ? 1.0 + d : 0.0;
                for (const Combination& c : combinations(nLimit, mLimit)) {
                    const auto x = crossing(type, c);
                    if (!x) continue;
                    for (double b : {upper, lower}) {
                        if (float(x->value()) != float(b)) continue;
                        const bool osc = oscillatorHigher(type);
                        const double f1 = osc ? at(c, a - d, 1) : at(c, 1 - d, a);
                        const double f2 = osc ? at(c, a + d, 1) : at(c, 1 + d, a);
                        want.push_back({f1, f2});
                        highest = std::max({highest, f1, f2});
                    }
                }
                const double ifEdge = (type == 1 || type == 2) ? 1 - a + d : 1 + a + d;
                highest = std::max(highest, ifEdge);

                SpurState probe = s;
                const std::optional<int> max = FindNearestCombination(probe, s.FrequencyDeviation);
                EXPECT_NEAR(probe.DiagramFrequencyMax, highest, 1e-5);
                if (highest * 10000 < 32766) {
                    ASSERT_TRUE(max.has_value());
                    EXPECT_NEAR(*max, highest * 10000, 0.51);
                } else if (highest * 10000 > 32768) {
                    EXPECT_FALSE(max.has_value());
                }

                const Drawing dr = BuildSpectralDiagram(s, W, H);
                const std::vector<DrawLine> yellow = linesOf(dr, kDarkYellow);
                ASSERT_EQ(yellow.size(), 3 * want.size());
                const double scale = (W - 250) / 1.0;
                std::vector<std::pair<double, double>> got, exp;
                for (std::size_t k = 0; k < want.size(); ++k) {
                    const DrawLine& top = yellow[3 * k + 1];
                    got.push_back({rounded(top.x1 / scale), rounded(top.x2 / scale)});
                    exp.push_back({rounded(want[k].f1), rounded(want[k].f2)});
                    // the k-th bar stands 0.085 lower than the one before
                    EXPECT_NEAR(top.y1, H - (1.9 - 0.085 * double(k)) * H / 2, 0.05);
                }
                std::sort(got.begin(), got.end());
                std::sort(exp.begin(), exp.end());
                for (std::size_t k = 0; k < exp.size(); ++k) {
                    EXPECT_NEAR(got[k].first, exp[k].first, 1e-4) << k;
                    EXPECT_NEAR(got[k].second, exp[k].second, 1e-4) << k;
                }
            }
        }
}

}  // namespace
