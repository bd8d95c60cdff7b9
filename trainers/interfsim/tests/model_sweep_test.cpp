// One recalculation computes each sweep frequency's values once and skips
// the nonlinear channels that cannot lower the effective selectivity; its
// curves and scale must be, bit for bit, those of evaluating every channel
// in full at every frequency.
#include "trainers/interfsim/model/Selectivity.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <variant>

namespace interfsim {
namespace {

// Every channel in full, power and logarithm each time.
struct PlainModel {
    const SelectivityBench& b;

    static double lin(double a) { return std::pow(10.0, a / 20.0); }
    static double db(double r) { return 20.0 * std::log10(r); }
    double loPlus() const { return double(b.LocalOscFreq) + kLoOffset; }

    double linear(Single f, double g) const
    {
        const double a1 = b.A1(f), a2 = b.A2(g);
        const double ubl = b.blockingThreshold();
        if (b.SensitivityVolts * lin(a2) < ubl) return a1 + a2;
        return db(lin(a1) * ubl / b.SensitivityVolts);
    }
    double single(Single f) const
    {
        const double a1 = b.A1(f);
        const double gMinus = std::fabs(f - loPlus());
        if (b.ConversionType != Conversion::Up) return a1 + b.A2(gMinus);
        const Single plus = b.A2(std::fabs(f + loPlus())), minus = b.A2(gMinus);
        return a1 + (plus < minus ? plus : minus);
    }
    double effective(Single f) const
    {
        double e = linear(f, b.effectiveIf(f));
        const double a1 = b.A1(f);
        const double unl = b.nonlinearThreshold();
        const double blocked = db(lin(a1) * unl / b.SensitivityVolts);
        auto channel = [&](double g) {
            const double a2 = b.A2(g);
            return b.SensitivityVolts * lin(a2) < unl ? a1 + a2 : blocked;
        };
        auto converted = [&](double p) {
            if (b.ConversionType == Conversion::Up && Single(double(b.PreselectorF0) + b.LocalOscFreq) > Single(p))
                return p + loPlus();
            return std::fabs(p - loPlus());
        };
        const double F2 = b.InterfererF2, fi = b.ImageFreq, ff = f;
        const double p9 = F2 > fi ? f - std::fabs(fi - F2) : f + std::fabs(fi - F2);
        const bool takesPart = (b.ConversionType == Conversion::DownUpper && p9 > loPlus()) ||
                               (b.ConversionType == Conversion::DownLower && p9 < loPlus()) ||
                               (b.ConversionType == Conversion::Up && p9 > b.IntermediateFreq);
        std::vector<double> values;
        if (takesPart) values.push_back(channel(p9 - loPlus()));
        for (double p : {ff + 2.0 * F2, 2.0 * ff + F2, ff + F2, std::fabs(ff - F2), std::fabs(2.0 * ff - F2),
                         std::fabs(ff - 2.0 * F2), 2.0 * ff, 3.0 * ff})
            values.push_back(channel(converted(p)));
        for (double v : values)
            if (v < e) e = v;
        return e;
    }
};

// The same bits (a plot of no number stays one).
::testing::AssertionResult same(float a, float b)
{
    if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}
::testing::AssertionResult same(double a, double b)
{
    if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

struct Case {
    Conversion conversion;
    int n1, n2;
    double f0, fif, q1, q2, ur, kbl, fmin, fmax;
};

TEST(Sweep, CurvesBitForBitThoseOfEveryChannelInFull)
{
    std::vector<Case> cases;
    for (Conversion c : {Conversion::DownUpper, Conversion::DownLower, Conversion::Up})
        for (int n1 : {0, 1, 3})
            for (int n2 : {0, 1, 2, 10})
                for (double ur : {0.5, 50.0, 5000.0}) {
                    cases.push_back({c, n1, n2, 250, 465, 5, 20, ur, 0.1, 100, 1100});
                    cases.push_back({c, n1, n2, 930, 110, 30, 80, ur, 1.0, 10, 4000});
                    cases.push_back({c, n1, n2, 150, 2000, 2, 5, ur, 0.01, 100, 3000});
                }
    int points = 0;
    for (const Case& k : cases) {
        SelectivityBench b;
        b.PreselectorStages = k.n1;
        b.FilterStages = k.n2;
        Panel p;
        p.conversion = k.conversion;
        p.f0 = k.f0;
        p.fif = k.fif;
        p.q1 = k.q1;
        p.q2 = k.q2;
        p.urMicrovolts = k.ur;
        p.kbl = k.kbl;
        p.fmin = k.fmin;
        p.fmax = k.fmax;
        p.training = true;
        const PlotResult r = b.recalculate(p);
        const std::string what = "type " + std::to_string(int(k.conversion)) + " N1 " + std::to_string(k.n1) +
                                 " N2 " + std::to_string(k.n2) + " f0 " + std::to_string(k.f0) + " Ur " +
                                 std::to_string(k.ur);
        ASSERT_TRUE(b.TrainingView != 0 || !b.PlanValid) << what;

        const PlainModel plain{b};
        const auto fs = b.sweep();
        Single lo = 0, hi = 0;
        auto widen = [&](Single v) {
            if (v > hi) hi = v;
            if (!(v >= lo)) lo = v;
        };
        for (Single f : fs) widen(b.A2(f));
        for (Single f : fs) widen(b.A1(f));
        for (Single f : fs) widen(Single(plain.linear(f, b.scaleIf(f))));
        EXPECT_TRUE(same(b.PlotDbMin, lo)) << what;
        EXPECT_TRUE(same(b.PlotDbMax, hi)) << what;

        std::vector<const lab::DrawPolyline*> curves;
        for (const auto& item : r.drawing)
            if (const auto* l = std::get_if<lab::DrawPolyline>(&item)) curves.push_back(l);
        ASSERT_EQ(curves.size(), b.TrainingView != 0 ? 4u : 3u) << what;
        for (std::size_t i = 0; i < fs.size(); ++i) {
            const Single f = fs[i];
            const Single expected[4] = {b.A1(f), b.A2(f), Single(plain.single(f)), Single(plain.effective(f))};
            for (std::size_t c = 0; c < curves.size(); ++c) {
                ASSERT_EQ(curves[c]->points.size(), fs.size() + 1) << what;
                EXPECT_TRUE(same(curves[c]->points[i + 1].first, b.FunXV(f))) << what;
                EXPECT_TRUE(same(curves[c]->points[i + 1].second, b.FunYV(expected[c])))
                    << what << " curve " << c << " at " << f;
            }
            EXPECT_TRUE(same(b.effective(f), plain.effective(f))) << what << " at " << f;
            EXPECT_TRUE(same(b.singleSignal(f), plain.single(f))) << what << " at " << f;
            EXPECT_TRUE(same(b.linearChannel(f, b.scaleIf(f)), plain.linear(f, b.scaleIf(f)))) << what << " at " << f;
            ++points;
        }
    }
    EXPECT_GT(points, 100000);
}

}  // namespace
}  // namespace interfsim
