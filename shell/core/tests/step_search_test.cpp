#include "shell/core/StepSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using lab::StepSearchEnd;
using lab::StepSearchSettings;
using lab::StepStop;

// The diode operating point: R·Is·(exp(x/φ) − 1) − Um + x − Ub.
struct Diode {
    double R, Um, Ub;
    double operator()(double x) const { return R * 2e-13 * (std::exp(x / 0.026) - 1) - Um + x - Ub; }
    // The root of the logarithmic form x − φ·ln(1 + (A − x)/(R·Is)) = 0,
    // A = Um + Ub: bracketed by bisection on [−1, A], polished by Newton.
    double root() const
    {
        const double A = Um + Ub, RIs = R * 2e-13;
        auto g = [&](double x) { return x - 0.026 * std::log1p((A - x) / RIs); };
        double lo = -1, hi = A;
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (g(m) < 0 ? lo : hi) = m;
        }
        double x = (lo + hi) / 2;
        for (int i = 0; i < 5; ++i)
            x -= g(x) / (1 + 0.026 / (RIs + A - x));
        return x;
    }
};

TEST(StepSearch, DiodeRootsInTheReferenceForm)
{
    const Diode cases[] = {{1e3, 1, 0}, {1e4, 0.5, 0}, {1e5, 3, 0}, {1e3, 0.05, 0.3}, {4500, 0.2, 0.6}, {9300, 1.2, 0}};
    for (const Diode& d : cases) {
        StepSearchSettings p;  // 0, 0.1, 2, 1e-12, absolute
        std::vector<double> seen;
        const auto r = lab::stepSearch<double>(p, [&](double x) {
            seen.push_back(x);
            return d(x);
        });
        ASSERT_TRUE(r.converged()) << d.R << " " << d.Um;
        EXPECT_NEAR(r.x, d.root(), 1e-11) << d.R << " " << d.Um;
        // From 0.1 the step falls below 1e-12 at the 19th reversal.
        EXPECT_EQ(r.reversals, 19);
        EXPECT_LT(std::fabs(r.step), 1e-12);
        EXPECT_GE(std::fabs(r.step) * 4, 1e-12);
        // The start evaluation, then one per step; the result is the last one.
        ASSERT_EQ(static_cast<std::int64_t>(seen.size()), r.evaluations + 1);
        EXPECT_EQ(seen.front(), 0);
        EXPECT_EQ(seen.back(), r.x);
        EXPECT_LT(r.evaluations, 400);
    }
}

TEST(StepSearch, WalksThatNeverReverseEndAtTheLimit)
{
    struct Case {
        double start, step, limit, residualValue;
    };
    // A residual without a sign change, and one that is 0 at the start (s = 0)
    // and so never reverses whatever follows.
    const Case cases[] = {{0, 0.1, 10, 1.0}, {0, 0.1, 2, -3.0}, {0, 0.25, 1, 2.0}, {1, 0.3, 4, 5.0}};
    for (const Case& k : cases) {
        StepSearchSettings p{k.start, k.step, k.limit, 1e-12, StepStop::Absolute};
        const auto r = lab::stepSearch<double>(p, [&](double) { return k.residualValue; });
        EXPECT_EQ(r.end, StepSearchEnd::Limit);
        EXPECT_EQ(r.reversals, 0);
        EXPECT_EQ(r.evaluations, std::llround((r.x - k.start) / k.step));
        // The first x for which x − h reaches the limit: near the limit plus
        // a step (two where the summed steps fall just short of the limit).
        EXPECT_GE(r.x - k.step, k.limit);
        EXPECT_LT(r.x - 2 * k.step, k.limit);
    }
    StepSearchSettings p{0, 0.1, 10, 1e-12, StepStop::Absolute};
    int calls = 0;
    const auto zero = lab::stepSearch<double>(p, [&](double x) {
        ++calls;
        return calls == 1 ? 0.0 : x - 5;
    });
    EXPECT_EQ(zero.startSign, 0);
    EXPECT_EQ(zero.end, StepSearchEnd::Limit);
    EXPECT_GE(zero.x - 0.1, 10);
    EXPECT_LT(zero.x - 0.2, 10);
}

TEST(StepSearch, StartSignGivenByTheCaller)
{
    // The caller's start residual decides the direction of the crossing: with a
    // negative start sign a residual that stays positive never reverses.
    StepSearchSettings p{0, 0.1, 10, 1e-12, StepStop::Absolute};
    const auto up = lab::stepSearchFrom<double>(p, -1.0, [](double x) { return x - 3.3; });
    EXPECT_TRUE(up.converged());
    EXPECT_NEAR(up.x, 3.3, 1e-12);
    // The same residual with a positive start sign: it reverses at the first
    // step and then walks down for ever, away from the root (the bound ends it).
    p.maxEvaluations = 1000;
    const auto wrong = lab::stepSearchFrom<double>(p, 1.0, [](double x) { return x - 3.3; });
    EXPECT_EQ(wrong.reversals, 1);
    EXPECT_EQ(wrong.end, StepSearchEnd::Bound);
    // A start residual of 0 never reverses.
    const auto flat = lab::stepSearchFrom<double>(p, 0.0, [](double x) { return x - 3.3; });
    EXPECT_EQ(flat.end, StepSearchEnd::Limit);
}

TEST(StepSearch, DecreasingResidualAndNegativeTarget)
{
    StepSearchSettings p{0, 0.1, 10, 1e-12, StepStop::Absolute};
    const auto r = lab::stepSearch<double>(p, [](double x) { return 1.7 - x; });
    EXPECT_TRUE(r.converged());
    EXPECT_NEAR(r.x, 1.7, 1e-12);
    // A negative root from a negative start.
    StepSearchSettings q{-5, 0.5, 10, 1e-9, StepStop::Absolute};
    const auto s = lab::stepSearch<double>(q, [](double x) { return x + 2.2; });
    EXPECT_TRUE(s.converged());
    EXPECT_NEAR(s.x, -2.2, 1e-9);
}

TEST(StepSearch, StopIsTestedOnlyRightAfterAReversal)
{
    // A first step already below the tolerance: no stop before the crossing,
    // then one reversal ends it, past the root.
    StepSearchSettings p{0, 1e-4, 1, 1e-3, StepStop::Absolute};
    const auto r = lab::stepSearch<double>(p, [](double x) { return x - 0.01; });
    EXPECT_TRUE(r.converged());
    EXPECT_EQ(r.reversals, 1);
    EXPECT_GE(r.x, 0.01 - 1e-15);
    EXPECT_NEAR(r.x, 0.01, 1.1e-4);
    EXPECT_GE(r.evaluations, 100);
}

TEST(StepSearch, RelativeStop)
{
    // An emitter-current loop: (E − I·Rb/101)/(Rb/Ra + 1) − I·Re − φ·ln((Is + I)/Is).
    struct Case {
        double E, Re;
    };
    for (const Case& k : {Case{9, 500}, Case{12, 1000}, Case{14, 200}}) {
        auto F = [&](double I) {
            return (k.E - I * 56000 / 101) / (56000.0 / 15000 + 1) - I * k.Re - 0.026 * std::log((1e-6 + I) / 1e-6);
        };
        StepSearchSettings p{0, 0.001, 1, 1e-5, StepStop::Relative};
        const auto r = lab::stepSearch<double>(p, F);
        ASSERT_TRUE(r.converged());
        EXPECT_LT(std::fabs(r.step), 1e-5 * r.x);
        EXPECT_GE(4 * std::fabs(r.step), 1e-5 * r.x - 1e-18);
        // The bracket is at most four final steps wide.
        double lo = 1e-9, hi = 1;
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (F(m) > 0 ? lo : hi) = m;
        }
        EXPECT_NEAR(r.x, lo, 4 * std::fabs(r.step) + 1e-15);
    }
}

TEST(StepSearch, SinglePrecisionKeepsXAndStepAsSingles)
{
    StepSearchSettings p{0, 0.001, 1, 1e-5, StepStop::Relative};
    std::vector<float> seen;
    const auto r = lab::stepSearch<float>(p, [&](float I) {
        seen.push_back(I);
        return 0.5 - 300.0 * I - 0.026 * std::log(1 + I / 1e-6);
    });
    ASSERT_TRUE(r.converged());
    static_assert(std::is_same_v<decltype(r.x), float>);
    // Every x the residual saw is a sum of singles formed in single precision.
    float x = 0, h = 0.001f;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        x = x + h;
        ASSERT_EQ(seen[i], x) << i;
        const double v = 0.5 - 300.0 * x - 0.026 * std::log(1 + x / 1e-6);
        if (v / h < 0)
            h = -h / 4;
    }
    EXPECT_LT(static_cast<float>(std::fabs(r.step)), static_cast<float>(1e-5 * static_cast<double>(r.x)));
    // The double search lands within the single one's last bracket.
    const auto d = lab::stepSearch<double>(p, [](double I) { return 0.5 - 300.0 * I - 0.026 * std::log(1 + I / 1e-6); });
    EXPECT_NEAR(r.x, d.x, 8 * std::fabs(static_cast<double>(r.step)));
}

TEST(StepSearch, ResidualThatNeverSettlesEndsAtTheBound)
{
    // A crossing, then no number at all: the step is negative, so the limit
    // cannot end the walk; the bound does.
    StepSearchSettings p{0, 0.1, 10, 1e-12, StepStop::Absolute};
    p.maxEvaluations = 5000;
    int calls = 0;
    const auto n = lab::stepSearch<double>(p, [&](double x) {
        return ++calls <= 4 ? x - 0.25 : std::numeric_limits<double>::quiet_NaN();
    });
    EXPECT_EQ(n.reversals, 1);
    EXPECT_EQ(n.end, StepSearchEnd::Bound);
    EXPECT_EQ(n.evaluations, 5000);
}

}  // namespace

namespace {

// The table of stepsearch/make_table.py: the same searches written out
// independently in Python (single precision emulated by rounding every sum),
// compared exactly.
TEST(StepSearch, AgreesExactlyWithTheIndependentTable)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/stepsearch/table.txt");
    ASSERT_TRUE(in);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string kind, bar;
        s >> kind;
        std::vector<double> params;
        for (std::string w; s >> w && w != "|";)
            params.push_back(std::stod(w));
        double x0, h0, X, eps, xWant;
        int relative, single;
        std::int64_t n;
        int rev;
        std::string end;
        s >> x0 >> h0 >> X >> eps >> relative >> single >> bar >> xWant >> n >> rev >> end;
        ASSERT_TRUE(s) << line;
        std::function<double(double)> d;
        if (kind == "emitter") {
            const double E = params.at(0), Re = params.at(1);
            d = [=](double I) {
                return (E - I * 56000 / 101) / (56000.0 / 15000 + 1) - I * Re - 0.026 * std::log((1e-6 + I) / 1e-6);
            };
        } else {
            const double R = params.at(0), Um = params.at(1), Ub = params.at(2);
            d = [=](double x) { return R * 2e-13 * (std::exp(x / 0.026) - 1) - Um + x - Ub; };
        }
        StepSearchSettings p{x0, h0, X, eps, relative ? StepStop::Relative : StepStop::Absolute};
        double x;
        std::int64_t evals;
        int reversals;
        bool converged;
        if (single) {
            const auto r = lab::stepSearch<float>(p, [&](float v) { return d(v); });
            x = r.x, evals = r.evaluations, reversals = r.reversals, converged = r.converged();
        } else {
            const auto r = lab::stepSearch<double>(p, d);
            x = r.x, evals = r.evaluations, reversals = r.reversals, converged = r.converged();
        }
        EXPECT_EQ(x, xWant) << line;
        EXPECT_EQ(evals, n) << line;
        EXPECT_EQ(reversals, rev) << line;
        EXPECT_EQ(converged, end == "converged") << line;
        ++rows;
    }
    EXPECT_EQ(rows, 8);
}

}  // namespace

namespace {

TEST(StepSearch, LowerBoundEndsAWalkThatRunsDownwards)
{
    // The wrong start sign walks down for ever; a lower bound of 0 ends it
    // before x would reach 0, with x still above it.
    StepSearchSettings p{0.5, 0.1, 10, 1e-12, StepStop::Absolute};
    p.lowerBound = 0;
    const auto r = lab::stepSearchFrom<float>(p, 1.0, [](float x) { return x - 3.3; });
    EXPECT_EQ(r.end, StepSearchEnd::LowerBound);
    EXPECT_GT(r.x, 0.0f);
    EXPECT_LT(r.evaluations, 100);
    // The default bound changes nothing: the same walk runs into the bound on
    // evaluations.
    StepSearchSettings q{0.5, 0.1, 10, 1e-12, StepStop::Absolute};
    q.maxEvaluations = 1000;
    EXPECT_EQ(lab::stepSearchFrom<float>(q, 1.0, [](float x) { return x - 3.3; }).end, StepSearchEnd::Bound);
}

}  // namespace
