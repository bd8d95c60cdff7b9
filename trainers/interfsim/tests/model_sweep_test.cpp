// One recalculation computes each sweep frequency's values once and skips
// the nonlinear channels that cannot lower the effective selectivity; its
// curves and scale must be, bit for bit, those of evaluating every channel
// in full at every frequency.  Curves kept from earlier set-ups must be
// those a bench that never saw them computes.
#include "trainers/interfsim/model/Selectivity.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace interfsim {
namespace {

// Every channel in full, power and logarithm each time.
struct PlainModel {
    // Only a reference is held, so the bench must outlive the model, and its inputs are read anew
    // at each call: the bench has to be recalculated before any value is asked for.
    const SelectivityBench& b;

    static double lin(double a) { return std::pow(10.0, a / 20.0); }
    static double db(double r) { return 20.0 * std::log10(r); }
    // The oscillator frequency is widened before the offset is added, so that the sum is rounded
    // as a double. The comparison is of bits, so even such a detail has to match the model.
    double loPlus() const { return double(b.LocalOscFreq) + kLoOffset; }

    double linear(Single f, double g) const
    {
        const double a1 = b.A1(f), a2 = b.A2(g);
        const double ubl = b.blockingThreshold();
        // Below the blocking threshold the two attenuations simply add. From the threshold on, the
        // filter's share is capped at 20·log10(ubl/Ur): a threshold of 100·Ur gives a1 + 40 dB
        // however large a2 is. The two forms meet at the threshold.
        if (b.SensitivityVolts * lin(a2) < ubl) return a1 + a2;
        return db(lin(a1) * ubl / b.SensitivityVolts);
    }
    double single(Single f) const
    {
        const double a1 = b.A1(f);
        const double gMinus = std::fabs(f - loPlus());
        // Only the up-conversion looks at both the sum and the difference with the oscillator, and
        // it keeps the one the filter attenuates less.
        if (b.ConversionType != Conversion::Up) return a1 + b.A2(gMinus);
        const Single plus = b.A2(std::fabs(f + loPlus())), minus = b.A2(gMinus);
        return a1 + (plus < minus ? plus : minus);
    }
    double effective(Single f) const
    {
        // The linear channel is the starting value, taken at effectiveIf(f) and not at scaleIf(f),
        // which the scale and the linear checks use. The nonlinear channels can only lower it.
        double e = linear(f, b.effectiveIf(f));
        const double a1 = b.A1(f);
        const double unl = b.nonlinearThreshold();
        // The blocked value does not depend on the converted frequency, so one value serves all
        // the channels at this f.
        const double blocked = db(lin(a1) * unl / b.SensitivityVolts);
        auto channel = [&](double g) {
            const double a2 = b.A2(g);
            return b.SensitivityVolts * lin(a2) < unl ? a1 + a2 : blocked;
        };
        auto converted = [&](double p) {
            // In the up-conversion f0 + fг is the intermediate frequency. For f0 = 250 and fг =
            // 215 a product at 100 lies below 465 and is added to the oscillator, giving about
            // 315, while one at 600 is subtracted, giving about 385. The comparison is made in
            // single precision, which decides products lying right at the limit.
            if (b.ConversionType == Conversion::Up && Single(double(b.PreselectorF0) + b.LocalOscFreq) > Single(p))
                return p + loPlus();
            return std::fabs(p - loPlus());
        };
        const double F2 = b.InterfererF2, fi = b.ImageFreq, ff = f;
        // Both branches amount to f + fз − F2: with fз = 1180 an F2 of 280 gives f + 900, and an
        // F2 of 1500 gives f − 320.
        const double p9 = F2 > fi ? f - std::fabs(fi - F2) : f + std::fabs(fi - F2);
        // This product counts only on one side of a limit: above the oscillator for the upper
        // conversion, below it for the lower one, and above the intermediate frequency for the
        // up-conversion. Otherwise it is left out of the minimum altogether.
        const bool takesPart = (b.ConversionType == Conversion::DownUpper && p9 > loPlus()) ||
                               (b.ConversionType == Conversion::DownLower && p9 < loPlus()) ||
                               (b.ConversionType == Conversion::Up && p9 > b.IntermediateFreq);
        std::vector<double> values;
        if (takesPart) values.push_back(channel(p9 - loPlus()));
        for (double p : {ff + 2.0 * F2, 2.0 * ff + F2, ff + F2, std::fabs(ff - F2), std::fabs(2.0 * ff - F2),
                         std::fabs(ff - 2.0 * F2), 2.0 * ff, 3.0 * ff})
            values.push_back(channel(converted(p)));
        // A value that is not a number fails this test and is passed over, which std::min would
        // not ensure for every order of its arguments.
        for (double v : values)
            if (v < e) e = v;
        return e;
    }
};

// The same bits (a plot of no number stays one).
::testing::AssertionResult same(float a, float b)
{
    // Comparing bits also tells 0 from −0, which == would treat as equal. With one overload for
    // float and one for double, a call that mixes the two is ambiguous and does not compile, so no
    // value is widened unnoticed.
    if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}
::testing::AssertionResult same(double a, double b)
{
    if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

// Cases are filled by position in the braces below, so a change in the order of these members
// would silently shift the numbers.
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
                    // The three plans are not valid for every conversion: 250 with 465 fails in
                    // the lower one and 930 with 110 in the up-conversion. That way drawings of
                    // three curves are covered as well as those of four. The three Ur values span
                    // four decades to reach both sides of the blocking thresholds.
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
        // Training was asked for, so an invalid plan is the only accepted reason for its view to
        // be off.
        ASSERT_TRUE(b.TrainingView != 0 || !b.PlanValid) << what;

        const PlainModel plain{b};
        const auto fs = b.sweep();
        Single lo = 0, hi = 0;
        // The scale starts from 0 at both ends, so it always holds 0 dB. The lower test is written
        // as a negation so that a value that is not a number is taken as the minimum; the next
        // value then replaces it, as no comparison with it holds.
        auto widen = [&](Single v) {
            if (v > hi) hi = v;
            if (!(v >= lo)) lo = v;
        };
        // Because of that replacement the result can depend on the order of the values, so the
        // curves are gone through one after another: filter, preselector, linear channel.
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
            // The order is that in which the polylines are drawn. The fourth value is compared
            // only when the effective curve is present, as the loop runs over the curves found.
            const Single expected[4] = {b.A1(f), b.A2(f), Single(plain.single(f)), Single(plain.effective(f))};
            for (std::size_t c = 0; c < curves.size(); ++c) {
                // Each polyline has one point more than the sweep, at its front, so the value for
                // frequency i is found at i + 1.
                ASSERT_EQ(curves[c]->points.size(), fs.size() + 1) << what;
                EXPECT_TRUE(same(curves[c]->points[i + 1].first, b.FunXV(f))) << what;
                EXPECT_TRUE(same(curves[c]->points[i + 1].second, b.FunYV(expected[c])))
                    << what << " curve " << c << " at " << f;
            }
            // The single-frequency functions are checked too, in double precision, where a
            // difference that narrowing or the plot scale would hide still shows.
            EXPECT_TRUE(same(b.effective(f), plain.effective(f))) << what << " at " << f;
            EXPECT_TRUE(same(b.singleSignal(f), plain.single(f))) << what << " at " << f;
            EXPECT_TRUE(same(b.linearChannel(f, b.scaleIf(f)), plain.linear(f, b.scaleIf(f)))) << what << " at " << f;
            ++points;
        }
    }
    // There are 324 cases of at least 500 frequencies each, so about 162,000 points are expected;
    // far fewer would mean that cases were lost.
    EXPECT_GT(points, 100000);
}

// The same item to the bit.
bool sameItem(const lab::DrawItem& a, const lab::DrawItem& b)
{
    const auto f = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    // The kinds must agree before anything else, because std::get on the second item throws if it
    // holds another kind.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<lab::DrawLine>(&a)) {
        const auto& y = std::get<lab::DrawLine>(b);
        return f(x->x1) == f(y.x1) && f(x->y1) == f(y.y1) && f(x->x2) == f(y.x2) && f(x->y2) == f(y.y2) &&
               x->color == y.color && x->width == y.width;
    }
    if (const auto* x = std::get_if<lab::DrawPolyline>(&a)) {
        const auto& y = std::get<lab::DrawPolyline>(b);
        // The lengths are compared before the points, since the loop indexes both lists by the
        // first one's size.
        if (x->color != y.color || x->width != y.width || x->points.size() != y.points.size()) return false;
        for (std::size_t i = 0; i < x->points.size(); ++i)
            if (f(x->points[i].first) != f(y.points[i].first) || f(x->points[i].second) != f(y.points[i].second))
                return false;
        return true;
    }
    if (const auto* x = std::get_if<lab::DrawText>(&a)) {
        const auto& y = std::get<lab::DrawText>(b);
        return f(x->x) == f(y.x) && f(x->y) == f(y.y) && x->text == y.text && x->color == y.color &&
               std::bit_cast<std::uint64_t>(x->fontSize) == std::bit_cast<std::uint64_t>(y.fontSize);
    }
    if (const auto* x = std::get_if<lab::DrawPoint>(&a)) {
        const auto& y = std::get<lab::DrawPoint>(b);
        return f(x->x) == f(y.x) && f(x->y) == f(y.y) && x->color == y.color && x->width == y.width;
    }
    // Only DrawLineTo is left at this point. A further kind of item would make std::get throw
    // here, so it needs a branch of its own above.
    const auto& x = std::get<lab::DrawLineTo>(a);
    const auto& y = std::get<lab::DrawLineTo>(b);
    return f(x.x) == f(y.x) && f(x.y) == f(y.y) && x.color == y.color && x.width == y.width;
}

TEST(Sweep, KeptCurvesAreThoseOfABenchThatNeverSawThem)
{
    // Changes pile up: each step alters the same panel or bench as the steps before it, so its
    // position matters. "band back" and "N2 back" return to earlier values, where a curve kept
    // from then might be used again.
    struct Step {
        const char* what;
        std::function<void(Panel&, SelectivityBench&)> change;
    };
    using B = SelectivityBench;
    // Each input the curves may read changed in turn, some changed back.
    const std::vector<Step> steps = {
        {"start", [](Panel&, B&) {}},
        {"F1", [](Panel& p, B&) { p.f1 = 333; }},
        {"Fc", [](Panel& p, B&) { p.fc = 620; }},
        {"product boxes", [](Panel& p, B&) { p.checks.fill(true); }},
        {"F2 outside training", [](Panel& p, B&) { p.f2 = 300; }},
        {"training", [](Panel& p, B&) { p.training = true; }},
        {"F2 in training", [](Panel& p, B&) { p.f2 = 290; }},
        {"conversion below", [](Panel& p, B&) { p.conversion = Conversion::DownLower; p.f0 = 900; }},
        {"conversion up", [](Panel& p, B&) { p.conversion = Conversion::Up; p.f0 = 250; }},
        // f0 = fпч: below and up give the same oscillator and image frequency.
        {"f0 at the IF, below", [](Panel& p, B&) { p.conversion = Conversion::DownLower; p.f0 = 465; }},
        {"f0 at the IF, up", [](Panel& p, B&) { p.conversion = Conversion::Up; }},
        {"conversion above", [](Panel& p, B&) { p.conversion = Conversion::DownUpper; p.f0 = 250; }},
        {"f0", [](Panel& p, B&) { p.f0 = 260; }},
        {"fif", [](Panel& p, B&) { p.fif = 470; }},
        {"q1", [](Panel& p, B&) { p.q1 = 7; }},
        {"q2", [](Panel& p, B&) { p.q2 = 30; }},
        {"Ur", [](Panel& p, B&) { p.urMicrovolts = 500; }},
        {"Kbl", [](Panel& p, B&) { p.kbl = 0.3; }},
        {"Fmin", [](Panel& p, B&) { p.fmin = 150; }},
        {"Fmax", [](Panel& p, B&) { p.fmax = 2000; }},
        {"N1", [](Panel&, B& b) { b.PreselectorStages = 3; }},
        {"N2", [](Panel&, B& b) { b.FilterStages = 4; }},
        {"empty band", [](Panel& p, B&) { p.fmin = 2500; }},
        {"band back", [](Panel& p, B&) { p.fmin = 150; }},
        {"N2 back", [](Panel&, B& b) { b.FilterStages = 10; }},
        {"training off", [](Panel& p, B&) { p.training = false; }},
        {"training on", [](Panel& p, B&) { p.training = true; }},
    };
    SelectivityBench kept;
    Panel panel;
    for (const Step& s : steps) {
        s.change(panel, kept);
        // A fresh bench with the fore colour the start dots are drawn in.
        SelectivityBench fresh;
        // These three live on the bench and not on the panel, so the new bench has to be given
        // them. The colour must be copied before either recalculation, because plotting changes
        // it: the first start dot of a new bench is black, later ones light red.
        fresh.PreselectorStages = kept.PreselectorStages;
        fresh.FilterStages = kept.FilterStages;
        fresh.ForeColor = kept.ForeColor;
        const PlotResult r = kept.recalculate(panel);
        const PlotResult want = fresh.recalculate(panel);
        ASSERT_EQ(r.emptyBand, want.emptyBand) << s.what;
        EXPECT_EQ(r.curveItems, want.curveItems) << s.what;
        // The curves: a start dot and a polyline each, a lone dot in place
        // of the effective selectivity outside the training view.
        EXPECT_EQ(r.curveItems, r.emptyBand ? 0u : (kept.TrainingView != 0 ? 8u : 7u)) << s.what;
        ASSERT_EQ(r.drawing.size(), want.drawing.size()) << s.what;
        for (std::size_t i = 0; i < r.drawing.size(); ++i)
            EXPECT_TRUE(sameItem(r.drawing[i], want.drawing[i])) << s.what << " item " << i;
        EXPECT_EQ(kept.ForeColor, fresh.ForeColor) << s.what;
        // With an empty band the kept bench still has the scale of its last plot, while the new
        // one has never plotted, so their scales need not agree.
        if (r.emptyBand) continue;  // the scale stays as the last plot left it
        EXPECT_TRUE(same(kept.PlotDbMin, fresh.PlotDbMin)) << s.what;
        EXPECT_TRUE(same(kept.PlotDbMax, fresh.PlotDbMax)) << s.what;
    }
}

}  // namespace
}  // namespace interfsim
