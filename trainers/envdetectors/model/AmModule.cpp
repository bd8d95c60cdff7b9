#include "trainers/envdetectors/model/AmModule.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/BitKey.h"
#include "platform/core/ChunkedRun.h"
#include "platform/core/Kept.h"
#include "platform/core/Numbers.h"
#include "platform/core/VbRuntime.h"
#include "platform/core/VectorState.h"
#include "shell/core/HarmonicAnalysis.h"
#include "shell/core/StepSearch.h"
#include "shell/core/benchkit/BenchRules.h"

namespace envdetectors {

namespace {

constexpr double Is = kSaturationCurrent;
constexpr double kPi = lab::kPi;
constexpr double kTwoPi = lab::kTwoPi;

// The searches on the detector-input voltage and on the diode voltage.
constexpr lab::StepSearchSettings kInputSearch{0, 0.1, 10, 1e-12, lab::StepStop::Absolute};
constexpr lab::StepSearchSettings kDiodeSearch{0, 0.1, 2, 1e-12, lab::StepStop::Absolute};

// A spin-wait's pause.
inline void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

double sqrt2()
{
    return std::sqrt(2.0);
}

// The plain numeric form of a formatted reading, cut to 8 characters.
std::string plainNumber(double v, const char* pattern)
{
    return lab::vbStr(lab::vbVal(lab::vbFormat(v, pattern, '.'))).substr(0, 8);
}

}  // namespace

// --- input circuit -------------------------------------------------------------

double AM_Module::inputGainStrong(double omega, double g) const
{
    const double p = InputTap;
    const double L = InputInductance, C = InputCapacitance;
    const double rho = std::sqrt(L / C);
    const double Rres = rho * 20;
    const double Rg = SourceResistance;
    const double G = p * p / Rg + 1 / Rres + g;
    const double B = omega * C - 1 / (omega * L);
    const double Y = std::sqrt(G * G + B * B);
    return (1 / Rg) * p / Y;
}

double AM_Module::inputGainWeak(double omega, double g) const
{
    const double E = SupplyVoltage;
    const double Ie =
        (E * IfBiasLower / (static_cast<double>(IfBiasUpper) + IfBiasLower) - 0.045 * E) / IfEmitterResistance;
    const double S = Ie / ThermalVoltage;
    const double Csum = static_cast<double>(IfCapacitance) + 10e-12;
    const double L = IfInductance;
    const double Rres = std::sqrt(L / Csum) * 20;
    const double k = CouplingFactor;
    const double G = 1e-4 + 1 / Rres + k * k * g;
    const double B = omega * Csum - 1 / (omega * L);
    return k * S / std::sqrt(G * G + B * B);
}

double AM_Module::InputNetworkGain(double omega, double g) const
{
    if (DetectorType == StrongSignalDiode)
        return inputGainStrong(omega, g);
    if (DetectorType == WeakSignalDiode)
        return inputGainWeak(omega, g);
    return DetectorType == CollectorDetector ? 1 : 0;
}

// --- the diode ----------------------------------------------------------------------

double AM_Module::ripple() const
{
    return std::exp(-2 / (4 * static_cast<double>(GeneratorFrequency) * LoadResistance * LoadCapacitance));
}

namespace {

// The diode's residual of SolveInstant's search and the load voltage it
// leaves, formed by the same operations.
struct DiodeResidual {
    double R, phi, Ub, Um;
    double at(double x) const
    {
        const double ex = std::exp(x / phi);
        return R * Is * (ex - 1) - Um + x - Ub;
    }
    double load(double x) const
    {
        const double ex = std::exp(x / phi);
        return R * (Is * (ex - 1));
    }
};

// A walk of SolveInstant's search after each reversal (k = 0 the start): x,
// h and the evaluations there, with the largest x found below the root and
// the smallest found above it up to there.
struct WalkRecord {
    struct Level {
        double x, h;
        std::int64_t evaluations;
        double below, above;
    };
    std::array<Level, 32> levels;
    int count = 0;  // levels[0, count) hold

    static constexpr int kLevels = 32;
    // The walk takes its steps by the signs alone, so where every x the
    // recorded walk found below its root lies at or below xl and every x it
    // found above at or above xr, a walk on a residual bracketed by xl < xr
    // takes the same steps up to there: the deepest such level.
    int deepestShared(double xl, double xr)
    {
        if (count == 0) {
            levels[0] = {kDiodeSearch.start, kDiodeSearch.firstStep, 0, -HUGE_VAL, HUGE_VAL};
            count = 1;
        }
        int k = 0;
        while (k + 1 < count && levels[static_cast<std::size_t>(k + 1)].below <= xl &&
               levels[static_cast<std::size_t>(k + 1)].above >= xr)
            ++k;
        return k;
    }
};

// What the last solves leave for the next (the input circuit's search, its
// inputs close to one another): the roots of the last two, and the walk of
// the last one.
struct WarmStart {
    double last = std::numeric_limits<double>::quiet_NaN(), before = std::numeric_limits<double>::quiet_NaN();
    WalkRecord walk;
};

}  // namespace

struct AM_Module::OperatingPointStart {
    WarmStart warm;
};

namespace {

// The search's walk from level k of `rec` on a residual bracketed by xl < xr
// (r(xl) < 0 < r(xr)), recording its levels after k in `rec`: every step
// outside the bracket takes its sign from there, one inside evaluates the
// residual.  xOut: the x where the search stops.  False where the search
// would end on its evaluation bound.
bool walkFrom(const DiodeResidual& d, WalkRecord& rec, int k, double xl, double xr, double& xOut)
{
    const lab::StepSearchSettings& p = kDiodeSearch;
    const double s = -1;
    const WalkRecord::Level& from = rec.levels[static_cast<std::size_t>(k)];
    double xs = from.x, h = from.h, below = from.below, above = from.above;
    std::int64_t evaluations = from.evaluations;
    rec.count = k + 1;
    bool recording = true;  // off after a sign that tells neither side
    // Whole levels at once while each ends within five steps with every step
    // outside the bracket: the steps formed in a row, the one that passes the
    // root found by counting those that do not (no branch a step), the far
    // limit and the evaluation bound well away.
    while (rec.count < WalkRecord::kLevels) {
        const double c1 = xs + h, c2 = c1 + h, c3 = c2 + h, c4 = c3 + h, c5 = c4 + h;
        if (!(std::max(xs, c5) + std::fabs(h) < 0.5 * p.limit) || evaluations + 5 >= p.maxEvaluations)
            break;
        int j = 0;
        if (h > 0) {
            // Below the root up to step j − 1; c[0] leaves `below` as it is.
            const double c[6] = {-HUGE_VAL, c1, c2, c3, c4, c5};
            j = 1 + (c1 <= xl) + (c2 <= xl) + (c3 <= xl) + (c4 <= xl);
            if (!(c[j] >= xr))
                break;
            below = std::max(below, c[j - 1]);
            above = std::min(above, c[j]);
            xs = c[j];
        } else {
            const double c[6] = {HUGE_VAL, c1, c2, c3, c4, c5};
            j = 1 + (c1 >= xr) + (c2 >= xr) + (c3 >= xr) + (c4 >= xr);
            if (!(c[j] <= xl))
                break;
            above = std::min(above, c[j - 1]);
            below = std::max(below, c[j]);
            xs = c[j];
        }
        evaluations += j;
        h = -h / 4;
        if (std::fabs(h) < p.tolerance) {
            xOut = xs;
            return true;
        }
        rec.levels[static_cast<std::size_t>(rec.count++)] = {xs, h, evaluations, below, above};
    }
    while (xs - h < p.limit) {
        if (evaluations >= p.maxEvaluations)
            return false;
        xs = xs + h;
        ++evaluations;
        bool reverse;
        if (xs <= xl) {
            reverse = h < 0;  // r < 0
            below = std::max(below, xs);
        } else if (xs >= xr) {
            reverse = h > 0;  // r > 0
            above = std::min(above, xs);
        } else {
            const double r = d.at(xs);
            reverse = s * r / h < 0;
            if (r < 0)
                below = std::max(below, xs);
            else if (r > 0)
                above = std::min(above, xs);
            else
                recording = false;
        }
        if (reverse) {
            h = -h / 4;
            if (std::fabs(h) < p.tolerance)
                break;
            if (recording && rec.count < WalkRecord::kLevels)
                rec.levels[static_cast<std::size_t>(rec.count++)] = {xs, h, evaluations, below, above};
            else
                recording = false;
        }
    }
    xOut = xs;
    return true;
}

// Newton's method on the residual from `start`, else (no start) from the
// right of the root, where the residual is convex, at the root without the
// series term.  That bounds the root from above: a step past it from the
// left is taken back to it, so that every start converges.  After a step
// below 1e-8 the error is below dx² / 2φ, well inside a bracket (which is
// checked in any case).  x: the root; e: exp(x / φ) a step before it.
bool newtonRoot(const DiodeResidual& d, double start, double& x, double& e)
{
    const double U = d.Um + d.Ub, RIs = d.R * Is;
    const double above = d.phi * std::log(U / RIs + 1);
    x = std::isfinite(start) && start > 0 ? std::min(start, above) : above;
    for (int i = 0; i < 60; ++i) {
        e = std::exp(x / d.phi);
        const double F = RIs * (e - 1) + x - U;
        const double dx = F / (RIs * e / d.phi + 1);
        if (!std::isfinite(dx))
            return false;
        x = std::min(x - dx, above);
        if (std::fabs(dx) <= 1e-8 * std::max(1.0, std::fabs(x)))
            return true;
    }
    return false;
}

// The bracket xl < xr around Newton's root x: x ∓ ε, ε = 1e-14·max(1, U),
// widened sixteenfold up to three times, the residuals there bounded away
// from zero so that r / h keeps its sign.
bool bracketRoot(const DiodeResidual& d, double x, double& xl, double& xr)
{
    double eps = 1e-14 * std::max(1.0, d.Um + d.Ub);
    for (int tries = 0; tries < 4; ++tries, eps *= 16) {
        xl = x - eps;
        xr = x + eps;
        if (d.at(xl) < -1e-290 && d.at(xr) > 1e-290)
            return true;
    }
    return false;
}

// SolveInstant's result without walking the search on the residual.  The
// residual as computed is non-decreasing in x (each operation rounds
// monotonically, exp included), so two points xl < xr with r(xl) < 0 < r(xr)
// give every sign left of xl and right of xr without an evaluation.  Newton's
// method on the residual finds the root; the bracket around it is checked by
// two evaluations; the search's steps are then taken as they come, with the
// residual evaluated only inside the bracket, and the result evaluated once at
// the x where the search stops.  False when the bracket cannot be shown (the
// caller then runs the search itself).  Rests on exp being monotonic, as
// glibc's is; tests/model_sweep_test.cpp holds every point to SolveInstant.
bool solveBracketed(const DiodeResidual& d, WarmStart& warm, double& xOut)
{
    const double U = d.Um + d.Ub;
    const double RIs = d.R * Is;
    if (!(d.R > 0) || !(d.phi > 0) || !(U > 0) || !std::isfinite(U) || !std::isfinite(RIs))
        return false;
    // The start residual: x = 0 gives −Um − Ub, negative, so the search starts
    // upwards with s = −1.
    if (!(d.at(0) < 0))
        return false;
    // Newton from the line through the last two roots (the inputs move
    // smoothly).
    double x = 0, e = 0;
    if (!newtonRoot(d, std::isfinite(warm.before) ? 2 * warm.last - warm.before : warm.last, x, e))
        return false;
    warm.before = warm.last;
    warm.last = x;
    double xl = 0, xr = 0;
    if (!bracketRoot(d, x, xl, xr))
        return false;
    return walkFrom(d, warm.walk, warm.walk.deepestShared(xl, xr), xl, xr, xOut);
}

// A sweep's solves a batch of consecutive points at a time, each point
// SolveInstant's own result as solveBracketed gives it, laid out so that the
// points of a batch proceed side by side instead of each waiting for the one
// before: their starts are all taken from the last batch's root, their
// residuals evaluated together, and their walks stepped together, two to a
// vector register, from the deepest level of the last walk they all share.
class SweepSolver {
public:
    static constexpr int kBatch = 8;

    SweepSolver(double R, double phi, double Ub)
        : R_(R), phi_(phi), Ub_(Ub), RIs_(R * Is), RIsPhi_(R * Is / phi),
          usable_(R > 0 && phi > 0 && std::isfinite(R * Is))
    {
    }
    // How many points the next call takes: one until a root is known.
    int batch(std::size_t left) const
    {
        return warm_ ? static_cast<int>(std::min<std::size_t>(kBatch, left)) : 1;
    }
    // The roots of Um[0, n) (n ≤ kBatch) into x; solved[g] false where no
    // bracket could be shown or the search would end on its bound (the
    // caller runs the search there).
    void solve(const double* Um, int n, double* x, bool* solved)
    {
        Bracket b[kBatch];
        bool ok[kBatch];
        brackets(Um, n, b, ok);
        int last = -1;
        for (int g = 0; g < n; ++g)
            if (ok[g])
                last = g;
        for (int g = 0; g < n; ++g)
            solved[g] = false;
        if (last < 0)
            return;
        warm_ = true;
        lastU_ = Um[last] + Ub_;
        lastX_ = b[last].x;
        lastE_ = b[last].e;
        walks(Um, n, b, ok, last, x, solved);
    }

private:
    // r(xl) < 0 < r(xr), the root's estimate x and exp(x / φ) near it.
    struct Bracket {
        double xl, xr, x, e;
    };

    DiodeResidual residual(double Um) const { return {R_, phi_, Ub_, Um}; }

    // Newton's method from `start` and the bracket solveBracketed checks
    // around its root.
    bool newton(double Um, double start, Bracket& b) const
    {
        const DiodeResidual d = residual(Um);
        return newtonRoot(d, start, b.x, b.e) && bracketRoot(d, b.x, b.xl, b.xr);
    }

    // The brackets of a batch.  Each start comes from the last root by the
    // root's series in the envelope to second order (x′ = 1/F′, x″ = −F″/F′³),
    // half a bracket low so that it lies below the root: its residual, one
    // Newton step and one residual above the root then bracket it.  Where
    // that does not hold, Newton's method from there.
    void brackets(const double* Um, int n, Bracket* b, bool* ok) const
    {
        const double F1 = RIsPhi_ * lastE_ + 1, invF1 = 1 / F1;
        const double curve = -0.5 * RIsPhi_ / phi_ * lastE_ * invF1;
        double x0[kBatch], e0[kBatch], eps[kBatch], start[kBatch];
        bool fast[kBatch];
        for (int g = 0; g < n; ++g) {
            const double U = Um[g] + Ub_;
            // The start residual r(0) = −Um − Ub (exp(0) = 1) is negative.
            ok[g] = usable_ && Um[g] != 0 && U > 0 && std::isfinite(U) && RIs_ * (1.0 - 1) - Um[g] + 0.0 - Ub_ < 0;
            fast[g] = ok[g] && warm_;
            eps[g] = 1e-14 * std::max(1.0, U);
            const double dx = (U - lastU_) * invF1;
            x0[g] = lastX_ + dx + curve * dx * dx - 0.5 * eps[g];
            start[g] = std::numeric_limits<double>::quiet_NaN();
        }
        for (int g = 0; g < n; ++g)
            e0[g] = fast[g] ? std::exp(x0[g] / phi_) : 0;
        for (int g = 0; g < n; ++g) {
            if (!fast[g])
                continue;
            const double r0 = RIs_ * (e0[g] - 1) - Um[g] + x0[g] - Ub_;  // residual(Um).at(x0)
            const double step = r0 * invF1;
            start[g] = x0[g] - step;
            fast[g] = r0 < -1e-290 && std::fabs(step) <= 4 * eps[g];
            b[g] = {x0[g], start[g] + eps[g], start[g], e0[g]};
        }
        double rr[kBatch];
        for (int g = 0; g < n; ++g)
            rr[g] = fast[g] ? residual(Um[g]).at(b[g].xr) : 0;
        for (int g = 0; g < n; ++g)
            if (ok[g] && !(fast[g] && rr[g] > 1e-290))
                ok[g] = newton(Um[g], start[g], b[g]);
    }

    // The walks of a batch, side by side from the deepest level of the kept
    // walk that every bracket shares, while each level ends within five
    // steps with every step outside its bracket and the positions stay well
    // below the search's limit: as walkFrom's levels, one lane a point (the
    // lanes past the batch or without a bracket walk as point `last`).  The
    // last lane's levels become the kept walk.  A point that leaves these
    // conditions walks on its own from the shared level.
    void walks(const double* Um, int n, const Bracket* b, const bool* ok, int last, double* x, bool* solved)
    {
        using Pair = double __attribute__((vector_size(16)));
        using Mask = std::int64_t __attribute__((vector_size(16)));
        constexpr int kPairs = kBatch / 2;
        const lab::StepSearchSettings& p = kDiodeSearch;
        Pair xl[kPairs], xr[kPairs];
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int g = 0; g < kBatch; ++g) {
            const Bracket& own = b[g < n && ok[g] ? g : last];
            xl[g / 2][g % 2] = own.xl;
            xr[g / 2][g % 2] = own.xr;
            lo = std::min(lo, own.xl);
            hi = std::max(hi, own.xr);
        }
        const int k = rec_.deepestShared(lo, hi);
        const WalkRecord::Level from = rec_.levels[static_cast<std::size_t>(k)];
        rec_.count = k + 1;
        Pair xs[kPairs];
        Mask off[kPairs];
        for (int q = 0; q < kPairs; ++q) {
            xs[q] = Pair{from.x, from.x};
            off[q] = Mask{0, 0};
        }
        double h = from.h, below = from.below, above = from.above;
        std::int64_t evaluations = from.evaluations;
        const double top = 0.5 * p.limit;
        bool stepped = evaluations + 5 * WalkRecord::kLevels < p.maxEvaluations && from.x + std::fabs(h) < top;
        bool recording = stepped;
        while (stepped) {
            if (rec_.count >= WalkRecord::kLevels) {
                stepped = false;
                break;
            }
            const double ah = std::fabs(h);
            int j = 1;  // the last lane's steps at this level
            if (h > 0) {
                // Every lane's crossing lies below its xr plus a step.
                if (!((hi + ah) + ah < top)) {
                    stepped = false;
                    break;
                }
                for (int q = 0; q < kPairs; ++q) {
                    const Pair c1 = xs[q] + h, c2 = c1 + h, c3 = c2 + h, c4 = c3 + h, c5 = c4 + h;
                    const Mask m1 = c1 <= xl[q], m2 = c2 <= xl[q], m3 = c3 <= xl[q], m4 = c4 <= xl[q];
                    const Pair cj = m4 ? c5 : (m3 ? c4 : (m2 ? c3 : (m1 ? c2 : c1)));
                    off[q] |= ~(cj >= xr[q]);
                    if (q == kPairs - 1) {
                        j = 1 + (m1[1] != 0) + (m2[1] != 0) + (m3[1] != 0) + (m4[1] != 0);
                        const double c[6] = {-HUGE_VAL, c1[1], c2[1], c3[1], c4[1], c5[1]};
                        below = std::max(below, c[j - 1]);
                        above = std::min(above, c[j]);
                    }
                    xs[q] = cj;
                }
            } else {
                for (int q = 0; q < kPairs; ++q) {
                    const Pair c1 = xs[q] + h, c2 = c1 + h, c3 = c2 + h, c4 = c3 + h, c5 = c4 + h;
                    const Mask m1 = c1 >= xr[q], m2 = c2 >= xr[q], m3 = c3 >= xr[q], m4 = c4 >= xr[q];
                    const Pair cj = m4 ? c5 : (m3 ? c4 : (m2 ? c3 : (m1 ? c2 : c1)));
                    off[q] |= ~(cj <= xl[q]);
                    if (q == kPairs - 1) {
                        j = 1 + (m1[1] != 0) + (m2[1] != 0) + (m3[1] != 0) + (m4[1] != 0);
                        const double c[6] = {HUGE_VAL, c1[1], c2[1], c3[1], c4[1], c5[1]};
                        above = std::min(above, c[j - 1]);
                        below = std::max(below, c[j]);
                    }
                    xs[q] = cj;
                }
            }
            evaluations += j;
            h = -h / 4;
            if (std::fabs(h) < p.tolerance)
                break;
            if (recording && off[kPairs - 1][1] == 0)
                rec_.levels[static_cast<std::size_t>(rec_.count++)] = {xs[kPairs - 1][1], h, evaluations, below,
                                                                       above};
            else
                recording = false;
        }
        for (int g = 0; g < n; ++g) {
            if (!ok[g])
                continue;
            if (stepped && off[g / 2][g % 2] == 0) {
                x[g] = xs[g / 2][g % 2];
                solved[g] = true;
                continue;
            }
            // On its own from the shared level; the last point's walk is kept.
            const DiodeResidual d = residual(Um[g]);
            if (g == last) {
                solved[g] = walkFrom(d, rec_, k, b[g].xl, b[g].xr, x[g]);
                if (!solved[g])
                    rec_.count = k + 1;
            } else {
                WalkRecord own;
                std::copy_n(rec_.levels.begin(), k + 1, own.levels.begin());
                solved[g] = walkFrom(d, own, k, b[g].xl, b[g].xr, x[g]);
            }
        }
    }

    const double R_, phi_, Ub_, RIs_, RIsPhi_;
    const bool usable_;  // solveBracketed's checks of the constants
    bool warm_ = false;
    double lastU_ = 0, lastX_ = 0, lastE_ = 0;  // the last root, its U and exp(x / φ)
    WalkRecord rec_;
};

}  // namespace

double AM_Module::SolveDiodeOperatingPoint(double Um)
{
    return solveOperatingPoint(Um, nullptr);
}

double AM_Module::solveOperatingPoint(double Um, OperatingPointStart* start)
{
    const double R = LoadResistance;
    const double phi = ThermalVoltage;
    const double Ub = BiasVoltage;
    auto eval = [&](double x) {
        const double ex = std::exp(x / phi);
        DiodeVoltage = x;
        DiodeCurrent = Is * (ex - 1);
        DetectorDcVoltage = R * DiodeCurrent;
        return R * Is * (ex - 1) - Um + x - Ub;
    };
    const double r0 = eval(0);
    if (Um == 0 && Ub == 0) {
        DetectorDcVoltage = 0;
        return 0;
    }
    // The search's own last evaluation, found without walking the search on
    // the residual where the root can be bracketed.
    WarmStart cold;
    double x = 0;
    if (solveBracketed(DiodeResidual{R, phi, Ub, Um}, start ? start->warm : cold, x))
        eval(x);
    else
        lab::stepSearchFrom<double>(kDiodeSearch, r0, eval);
    const double U0 = DiodeVoltage;
    const double w = ripple();
    DetectorDcVoltage = DetectorDcVoltage * (1 + w) / 2;
    const double gd = Is * std::exp(U0 / phi) / phi * (1 + w) / 2;
    double c = Um != 0 ? (DetectorDcVoltage - Ub) / std::fabs(Um) : -1;
    if (!(c > -1))
        c = -0.9999999999;
    if (!(c < 1))
        c = 0.9999999999;
    CutoffAngle = static_cast<Single>(std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0));
    const double theta = CutoffAngle;
    DetectorInputResistance = static_cast<Single>(kPi / (gd * (theta - std::sin(2 * theta) / 2)));
    if (Ub > 0 && Ub - DetectorDcVoltage > Um) {
        const double S1 = Is * std::exp(U0 / phi) / phi;
        const double S2 = Is * std::exp(U0 / phi) / (phi * phi);
        const double dI = Um * Um * S2 / (4 * (1 + R * S1));
        DetectorInputResistance = static_cast<Single>(1 / (S1 + R * dI * S2));
    }
    if (SA8Position == 2 && SA6Position == 4) {
        const double tap = StrongLoadTapPart;
        OutputDcVoltage = static_cast<Single>(
            tap * (tap * DetectorDcVoltage / (static_cast<double>(StrongLoadUpperPart) + tap)) /
            (tap + NextStageResistance));
    } else {
        OutputDcVoltage = static_cast<Single>(R * DetectorDcVoltage / (R + NextStageResistance));
    }
    return c;
}

Single AM_Module::InputCircuitGain(Single f)
{
    const double omega = kTwoPi * f;
    const double Ub = BiasVoltage, Ug = GeneratorLevel;
    if (DetectorType == CollectorDetector)
        return 1;
    if (DetectorType == StrongSignalDiode) {
        InputTap = 0.1f;
        double K = 0;
        const double r0 = (0 - Ub) - inputGainStrong(omega, 0) * Ug;
        OperatingPointStart start;
        lab::stepSearchFrom<double>(kInputSearch, r0, [&](double x) {
            solveOperatingPoint(sqrt2() * x, &start);
            K = inputGainStrong(omega, 1 / static_cast<double>(DetectorInputResistance));
            return (x - Ub) - K * Ug;
        });
        return static_cast<Single>(K);
    }
    if (DetectorType == WeakSignalDiode) {
        auto gain = [&](double g) { return inputGainWeak(omega, g); };
        double K = 0;
        const double r0 = (0 - Ub) - gain(0) * Ug;
        OperatingPointStart start;
        lab::stepSearchFrom<double>(kInputSearch, r0, [&](double x) {
            solveOperatingPoint(x, &start);
            K = gain(1 / static_cast<double>(DetectorInputResistance));
            return (x - Ub) - K * Ug;
        });
        return static_cast<Single>(K);
    }
    return 0;
}

AM_Module::InstantPoint AM_Module::SolveInstant(double Um) const
{
    const double R = LoadResistance;
    const double phi = ThermalVoltage;
    const double Ub = BiasVoltage;
    InstantPoint p;
    auto eval = [&](double x) {
        const double ex = std::exp(x / phi);
        p.DiodeVoltage = x;
        p.DcVoltage = R * (Is * (ex - 1));
        return R * Is * (ex - 1) - Um + x - Ub;
    };
    const double r0 = eval(0);
    if (Um == 0 && Ub == 0) {
        p.DcVoltage = 0;
        return p;
    }
    lab::stepSearchFrom<double>(kDiodeSearch, r0, eval);
    p.DcVoltage = p.DcVoltage * (1 + ripple()) / 2;
    return p;
}

std::vector<AM_Module::InstantPoint> AM_Module::SolveInstantSweep(const std::vector<double>& envelope) const
{
    std::vector<InstantPoint> out;
    solveSweepInto(envelope, out);
    return out;
}

void AM_Module::solveSweepInto(const std::vector<double>& envelope, std::vector<InstantPoint>& out) const
{
    out.resize(envelope.size());
    const double w = ripple();
    solveParts(envelope.size(), kSolveCost,
               [&](std::size_t from, std::size_t to) { solveRange(envelope.data(), out.data(), from, to, w); });
}

void AM_Module::solveRange(const double* envelope, InstantPoint* out, std::size_t from, std::size_t to,
                           double w) const
{
    SweepSolver solver(LoadResistance, ThermalVoltage, BiasVoltage);
    for (std::size_t i = from; i < to;) {
        const int n = solver.batch(to - i);
        double x[SweepSolver::kBatch];
        bool solved[SweepSolver::kBatch];
        solver.solve(envelope + i, n, x, solved);
        for (int g = 0; g < n; ++g, ++i) {
            const double Um = envelope[i];
            if (solved[g]) {
                const DiodeResidual d{LoadResistance, ThermalVoltage, BiasVoltage, Um};
                out[i] = {d.load(x[g]) * (1 + w) / 2, x[g]};
            } else {
                out[i] = SolveInstant(Um);
            }
        }
    }
}

void AM_Module::solveParts(std::size_t n, double nanosPerPoint, const std::function<void(std::size_t, std::size_t)>& solve,
                           const std::function<void(std::size_t, std::size_t)>& follow) const
{
    // A hand-off to the kept threads costs some ten microseconds: a thread
    // is woken for every 40 µs or so of work, four parts a thread, so that a
    // thread the machine holds back leaves its parts to the others.
    const double work = static_cast<double>(n) * nanosPerPoint;
    const std::size_t wanted = static_cast<std::size_t>(std::max(1.0, work / 40000));
    const std::size_t threads = std::min(static_cast<std::size_t>(std::max(SolveThreads, 1)), wanted);
    const std::size_t parts = std::clamp<std::size_t>(4 * threads, 1, std::max<std::size_t>(1, n / 500));
    if (parts <= 1 || threads <= 1) {
        lab::clearUpperHalves();
        solve(0, n);
        if (follow)
            follow(0, n);
        return;
    }
    if (!follow) {
        lab::runParts(
            parts,
            [&](std::size_t k) {
                lab::clearUpperHalves();
                solve(n * k / parts, n * (k + 1) / parts);
            },
            threads);
        return;
    }
    // Part k is free, taken by a thread, or solved; whoever takes it first
    // solves it.  Item 0 of the run is the follower: it goes through the
    // parts in order, solving those still free; while a part is being solved
    // elsewhere it solves free ones from the back, else waits.  So it never
    // waits for a part no thread is on (and on one thread alone it solves
    // and follows every part in turn).
    enum : std::uint8_t { Free, Taken, Solved };
    const std::unique_ptr<std::atomic<std::uint8_t>[]> state(new std::atomic<std::uint8_t>[parts]);
    for (std::size_t k = 0; k < parts; ++k)
        state[k].store(Free, std::memory_order_relaxed);
    auto take = [&](std::size_t k) {
        std::uint8_t free = Free;
        if (!state[k].compare_exchange_strong(free, Taken, std::memory_order_acq_rel))
            return;
        struct Done {
            std::atomic<std::uint8_t>& s;
            ~Done() { s.store(Solved, std::memory_order_release); }
        } done{state[k]};
        solve(n * k / parts, n * (k + 1) / parts);
    };
    lab::runParts(
        parts + 1,
        [&](std::size_t item) {
            lab::clearUpperHalves();
            if (item > 0) {
                take(item - 1);
                return;
            }
            std::size_t back = parts;  // the parts from here on are taken
            for (std::size_t k = 0; k < parts; ++k) {
                take(k);
                while (state[k].load(std::memory_order_acquire) != Solved) {
                    if (back > k + 1 && state[back - 1].load(std::memory_order_relaxed) == Free)
                        take(back - 1);
                    else if (back > k + 1)
                        --back;
                    else
                        spinPause();
                }
                follow(n * k / parts, n * (k + 1) / parts);
            }
        },
        threads);
}

std::vector<std::uint64_t> AM_Module::timeAxisKey(const lab::PlotScale& a)
{
    return lab::bitsOf({a.TimeAxisStart, a.TimeAxisEnd, static_cast<double>(a.PixelLeft),
                        static_cast<double>(a.PixelRight), static_cast<double>(a.ClampToPlot),
                        static_cast<double>(a.ZeroOnNonPositiveAxis)});
}

std::vector<std::uint64_t> AM_Module::axesKey(const lab::PlotScale& a)
{
    return lab::bitsOf({a.TimeAxisStart, a.TimeAxisEnd, a.ValueAxisBottom, a.ValueAxisTop,
                        static_cast<double>(a.PixelLeft), static_cast<double>(a.PixelRight),
                        static_cast<double>(a.PixelBottom), static_cast<double>(a.PixelTop),
                        static_cast<double>(a.ClampToPlot)});
}

namespace {

std::vector<std::uint64_t> joined(std::vector<std::uint64_t> a, const std::vector<std::uint64_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

AM_Module::OutputTrace& AM_Module::OutputCache::find(const std::vector<std::uint64_t>& key)
{
    return lab::keptFirst(traces, kSetUps, [&](const OutputTrace& t) { return t.key == key; });
}

// The cosines of the modulation and the carrier at each step, as AmEnvelope
// and AmSample form them.
double AM_Module::envelopeOf(double cm) const
{
    const double m = ModulationDepth;
    double e = DetectorInputAmplitude * (1 + m * cm);
    if (CouplingFactor == 1.0f && DetectorType == WeakSignalDiode)
        e = e + m * cm * e * e / (1 + e);
    return e;
}

// AmEnvelope(t) and AmSample(t) of steps [from, to) from their cosines:
// envelopeOf's operations, with the set-up's constants taken once.
void AM_Module::signalRange(SweepSamples& s, std::size_t from, std::size_t to) const
{
    const double m = ModulationDepth, Umc = DetectorInputAmplitude;
    const double* __restrict cm = s.cosModulation.data();
    const double* __restrict cc = s.cosCarrier.data();
    double* __restrict envelope = s.envelope.data();
    double* __restrict sample = s.sample.data();
    if (CouplingFactor == 1.0f && DetectorType == WeakSignalDiode) {
        for (std::size_t i = from; i < to; ++i) {
            const double e = Umc * (1 + m * cm[i]);
            envelope[i] = e + m * cm[i] * e * e / (1 + e);
            sample[i] = envelope[i] * cc[i];
        }
    } else {
        for (std::size_t i = from; i < to; ++i) {
            envelope[i] = Umc * (1 + m * cm[i]);
            sample[i] = envelope[i] * cc[i];
        }
    }
}

AM_Module::SweepKeys AM_Module::sweepKeys(SweepKind kind, Single start, Single end, Single dt) const
{
    // Each layer is kept with the bits of every input it is formed from: the
    // times; the cosines of the modulation and of the carrier; the AM signal;
    // the diode's solves or the collector voltage.
    SweepKeys k;
    k.grid = lab::bitsOf({start, end, dt});
    k.mod = joined(k.grid, lab::bitsOf({ModulationFrequency}));
    k.carrier = joined(k.grid, lab::bitsOf({GeneratorFrequency}));
    k.signal = joined(joined(k.mod, k.carrier), lab::bitsOf({static_cast<double>(DetectorType), CouplingFactor,
                                                         DetectorInputAmplitude, ModulationDepth}));
    if (kind == SweepKind::MeterDiode || kind == SweepKind::ScopeDiode)
        k.solved = joined(k.signal, lab::bitsOf({LoadResistance, LoadCapacitance, ThermalVoltage, BiasVoltage}));
    if (kind == SweepKind::MeterCollector || kind == SweepKind::ScopeCollector)
        k.collector = joined(k.signal, lab::bitsOf({static_cast<double>(kind), LoadResistance, ThermalVoltage,
                                                SupplyVoltage, EmitterCurrent, TransistorBiasUpper,
                                                TransistorBiasLower, TransistorEmitterResistance}));
    return k;
}

const AM_Module::SweepSamples& AM_Module::sweepSamples(SweepCache& kept, SweepKind kind, Single start, Single end,
                                                       Single dt, const SweepFollower& follow) const
{
    const bool diode = kind == SweepKind::MeterDiode || kind == SweepKind::ScopeDiode;
    const bool collector = kind == SweepKind::MeterCollector || kind == SweepKind::ScopeCollector;
    SweepKeys keys = sweepKeys(kind, start, end, dt);
    std::vector<std::uint64_t>& grid = keys.grid;
    std::vector<std::uint64_t>& mod = keys.mod;
    std::vector<std::uint64_t>& carrier = keys.carrier;
    std::vector<std::uint64_t>& signal = keys.signal;
    std::vector<std::uint64_t>& solved = keys.solved;
    std::vector<std::uint64_t>& collectorKey = keys.collector;
    // The set-up kept whole, else the least recently used one formed anew,
    // with what depends on the time alone taken from a set-up on this grid.
    std::vector<SweepSamples>& sets = kept.sets;
    auto whole = [&](const SweepSamples& k) {
        return k.gridKey == grid && k.modKey == mod && k.carrierKey == carrier && k.signalKey == signal &&
               (!diode || k.solvedKey == solved) && (!collector || k.collectorKey == collectorKey);
    };
    SweepSamples& s = lab::keptFirst(sets, SweepCache::kSetUps, whole);
    if (s.gridKey != grid) {
        auto same = std::find_if(sets.begin() + 1, sets.end(), [&](const SweepSamples& k) {
            return k.gridKey == grid && k.modKey == mod && k.carrierKey == carrier;
        });
        if (same != sets.end()) {
            const SweepSamples& from = *same;
            s.gridKey = from.gridKey;
            s.modKey = from.modKey;
            s.carrierKey = from.carrierKey;
            s.t = from.t;
            s.cosModulation = from.cosModulation;
            s.cosCarrier = from.cosCarrier;
            s.xKey = from.xKey;
            s.x = from.x;
            for (std::vector<std::uint64_t>* key : {&s.signalKey, &s.solvedKey, &s.collectorKey, &s.inputKey})
                key->clear();
        }
    }
    if (s.gridKey != grid) {
        // A new grid: every layer is formed anew (in the room the vectors
        // have).
        for (std::vector<std::uint64_t>* key : {&s.gridKey, &s.modKey, &s.carrierKey, &s.signalKey, &s.solvedKey,
                                                &s.collectorKey, &s.xKey, &s.inputKey})
            key->clear();
        s.t.clear();
        for (Single t = start; t <= end; t = t + dt)
            s.t.push_back(t);
        s.gridKey = std::move(grid);
    }
    const std::size_t n = s.t.size();
    const bool newMod = s.modKey != mod, newCarrier = s.carrierKey != carrier;
    const bool newSignal = s.signalKey != signal;
    const bool newSolved = diode && s.solvedKey != solved;
    const bool newCollector = collector && s.collectorKey != collectorKey;
    if (!newMod && !newCarrier && !newSignal && !newSolved && !newCollector) {
        if (follow) {
            lab::clearUpperHalves();
            follow(s, 0, n);
        }
        return s;
    }
    // A layer's key is set once it is whole.
    if (newMod)
        s.modKey.clear();
    if (newCarrier)
        s.carrierKey.clear();
    if (newSignal) {
        s.signalKey.clear();
        s.inputKey.clear();
    }
    if (newSolved || newSignal)
        s.solvedKey.clear();
    if (newCollector || newSignal)
        s.collectorKey.clear();
    s.cosModulation.resize(n);
    s.cosCarrier.resize(n);
    s.envelope.resize(n);
    s.sample.resize(n);
    if (newSolved)
        s.solved.resize(n);
    if (newCollector)
        s.collector.resize(n);
    const double w = ripple();
    const double Ube0 = ThermalVoltage * std::log(EmitterCurrent / Is + 1);
    const double m = ModulationDepth, Umc = DetectorInputAmplitude, R = LoadResistance;
    const double phi = ThermalVoltage, E = SupplyVoltage, Ie0 = EmitterCurrent;
    const double Imax =
        (E - E * TransistorBiasLower / (static_cast<double>(TransistorBiasUpper) + TransistorBiasLower)) / R;
    const double cost = (newMod ? kCosCost : 0) + (newCarrier ? kCosCost : 0) + (newSignal ? 4 : 0) +
                        (newSolved ? kSolveCost : 0) + (newCollector ? kCollectorCost : 0);
    solveParts(n, cost, [&](std::size_t from, std::size_t to) {
        if (newMod)
            for (std::size_t i = from; i < to; ++i)
                s.cosModulation[i] = std::cos(kTwoPi * ModulationFrequency * s.t[i]);
        if (newCarrier)
            for (std::size_t i = from; i < to; ++i)
                s.cosCarrier[i] = std::cos(kTwoPi * GeneratorFrequency * s.t[i]);
        if (newSignal)
            signalRange(s, from, to);
        if (newCollector && kind == SweepKind::MeterCollector)
            for (std::size_t i = from; i < to; ++i)
                s.collector[i] = collectorVoltage(s.envelope[i], Ube0);
        if (newCollector && kind == SweepKind::ScopeCollector)
            for (std::size_t i = from; i < to; ++i) {
                const double Ue = (m * s.cosModulation[i] + 1) * Umc;
                double i1 = Is * (std::exp((Ube0 - Umc + Ue) / phi) - 1);
                const double i2 = Is * (std::exp((Ube0 - Umc - Ue) / phi) - 1);
                if (i1 > Imax)
                    i1 = Imax;
                s.collector[i] = (E - Ie0 * R) - R * (i1 + i2 - 2 * Ie0);
            }
        if (newSolved)
            solveRange(s.envelope.data(), s.solved.data(), from, to, w);
    }, follow ? std::function<void(std::size_t, std::size_t)>([&](std::size_t from, std::size_t to) { follow(s, from, to); })
              : std::function<void(std::size_t, std::size_t)>());
    if (newMod)
        s.modKey = std::move(mod);
    if (newCarrier)
        s.carrierKey = std::move(carrier);
    if (newSignal)
        s.signalKey = std::move(signal);
    if (newSolved)
        s.solvedKey = std::move(solved);
    if (newCollector)
        s.collectorKey = std::move(collectorKey);
    return s;
}

double AM_Module::DiodeInstantOutput(double Um)
{
    const InstantPoint p = SolveInstant(Um);
    InstantDiodeVoltage = p.DiodeVoltage;
    InstantDcVoltage = p.DcVoltage;
    // The quotient has no value at Um = 0 (no caller reads it there).
    if (Um == 0)
        return 0;
    return (InstantDcVoltage - BiasVoltage) / Um;
}

Single AM_Module::DetectorDcOutput(double Um)
{
    const double Umc = DetectorInputAmplitude;
    if (DetectorType == StrongSignalDiode) {
        Label66Visible = Umc < 0.5;
        if (Label66Visible)
            Label66Caption = kStrongSignalWarning;
        if (SA2Position == 2) {
            if (SA8Position == 1)
                return static_cast<Single>(SolveDiodeOperatingPoint(Um));
            if (SA6Position == 4)
                return static_cast<Single>(SolveDiodeOperatingPoint(Um) * StrongLoadTapPart / LoadResistance);
            return 0;
        }
        Label39Caption = "0";
        return 0;
    }
    if (DetectorType == WeakSignalDiode) {
        const double Ub = BiasVoltage;
        const float UmcS = static_cast<float>(Umc);
        bool warn = true;
        if (Ub != 0)
            warn = (UmcS > BiasVoltage && Ub < 0.5) || Umc > 0.5;
        Label66Visible = warn;
        if (warn)
            Label66Caption = kWeakSignalWarning;
        return static_cast<Single>(SolveDiodeOperatingPoint(Um));
    }
    if (DetectorType == CollectorDetector) {
        const double E = SupplyVoltage;
        EmitterCurrent = static_cast<Single>(
            (E * TransistorBiasLower / (static_cast<double>(TransistorBiasUpper) + TransistorBiasLower) - 0.045 * E) /
            TransistorEmitterResistance);
        const double S = EmitterCurrent / static_cast<double>(ThermalVoltage);
        const double Req = 1 / (1e-4 + 1 / static_cast<double>(LoadResistance));
        return static_cast<Single>(S * Req / kPi);
    }
    return 0;
}

namespace {

// exp(−t / τ) of a decay at the times it takes after its reset: 0, dt,
// dt + dt, … as the sweep forms them in T, each formed once and kept in the
// bench's factors for this step and τ.  at(k) is the factor k steps after
// the reset.
template <class T>
class DecayTable {
public:
    explicit DecayTable(AM_Module::DecayFactors& kept) : kept_(kept) {}
    double at(std::size_t k)
    {
        const std::vector<double>& f = kept_.factors;
        if (k < f.size()) [[likely]]
            return f[k];
        return grow(k);
    }

private:
    [[gnu::noinline]] double grow(std::size_t k)
    {
        std::vector<double>& f = kept_.factors;
        while (f.size() <= k) {
            const T t = f.empty() ? T(0) : static_cast<T>(static_cast<T>(kept_.last) + kept_.dt);
            kept_.last = t;
            f.push_back(std::exp(-t / kept_.tau));
        }
        return f[k];
    }

    AM_Module::DecayFactors& kept_;
};

// The oscilloscope's load recursion over a diode sweep, a range of steps at
// a time, the state held from one range to the next: the capacitor charged
// to the diode's load voltage or decaying from it (not below the input less
// the diode voltage), the strong-signal floor, the divider's voltage A and
// the output shown.
struct DiodeLoadSteps {
    enum class Shown { Load, Divider, None, WeakLoad };
    DecayTable<Single> load, charge;
    DecayTable<double> discharge;
    double Ub, Fo, Rt, RuRt;
    bool strong;
    Shown shown;
    double* output = nullptr;
    // The state the steps so far leave.
    double up = 0, Cv = 0, S = 0, A = 0, Pd = 0, Pc = 0, Env = 0, U0 = 0, Ui = 0, Out = 0;
    Single Fs = 0;
    std::size_t nd = 0, nD = 0, nC = 0;  // steps since the decays' resets

    // Held in locals over the range (the loop keeps them in registers).
    void run(const double* sample, const double* envelope, const AM_Module::InstantPoint* solved, std::size_t from,
             std::size_t to)
    {
        double up = this->up, Cv = this->Cv, S = this->S, A = this->A, Pd = this->Pd, Pc = this->Pc;
        double Env = this->Env, U0 = this->U0, Ui = this->Ui, Out = this->Out;
        Single Fs = this->Fs;
        std::size_t nd = this->nd, nD = this->nD, nC = this->nC;
        const double Ub = this->Ub, Fo = this->Fo, Rt = this->Rt, RuRt = this->RuRt;
        const bool strong = this->strong;
        const Shown shown = this->shown;
        double* const output = this->output;
        for (std::size_t step = from; step < to; ++step) {
            const double u = sample[step] + Ub;
            Env = envelope[step];
            U0 = solved[step].DiodeVoltage;
            Ui = solved[step].DcVoltage;
            const double Ut = Ui, Ud = U0;
            if (up <= u && u >= Ut && Cv <= Ut) {
                Cv = Ut;
                S = Ut;
                nd = 0;
            } else {
                Cv = S * load.at(nd);
                if (Cv <= u - Ud)
                    Cv = u - Ud;
                ++nd;
            }
            if (strong) {
                Fs = static_cast<Single>(Fo);
                if (static_cast<float>(Cv) < Fo)
                    Cv = Fo;
            }
            // The divider's voltage A is shown only from the tap.
            if (shown == Shown::Divider) {
                const double X = Rt * Cv / RuRt;
                if (A >= X) {
                    nC = 0;
                    ++nD;
                    A = Pd * discharge.at(nD);
                    Pc = A;
                }
                if (A < X) {
                    nD = 0;
                    ++nC;
                    const double K = Rt * Ut / RuRt;
                    A = K + (Pc - K) * charge.at(nC);
                    Pd = A;
                }
            }
            switch (shown) {
            case Shown::Load: Out = Cv; break;
            case Shown::Divider: Out = A; break;
            case Shown::None: Out = 0; break;
            case Shown::WeakLoad: Out = Ub - Cv; break;
            }
            output[step] = Out;
            up = u;
        }
        this->up = up, this->Cv = Cv, this->S = S, this->A = A, this->Pd = Pd, this->Pc = Pc;
        this->Env = Env, this->U0 = U0, this->Ui = Ui, this->Out = Out;
        this->Fs = Fs;
        this->nd = nd, this->nD = nD, this->nC = nC;
    }
};

// The oscilloscope's load recursion over a collector sweep, a range of
// steps at a time, the state held from one range to the next: while the
// input rises and the capacitor is above the collector voltage (held to
// Rэ·Iэ0 … E) it falls towards it, not below Rэ·Iэ0; else it rises towards
// it.
struct CollectorLoadSteps {
    DecayTable<double> fall;
    DecayTable<Single> rise;
    double floorV, E;
    Single supply;
    double* output = nullptr;
    // The state the steps so far leave.
    double Pf = 0, Pr = 0, Cv = 0, Ui = 0, up = 0;
    std::size_t nf = 0, nr = 0;  // steps since the decays' resets

    // Held in locals over the range (the loop keeps them in registers).
    void run(const double* sample, const double* collector, std::size_t from, std::size_t to)
    {
        double Pf = this->Pf, Pr = this->Pr, Cv = this->Cv, Ui = this->Ui, up = this->up;
        std::size_t nf = this->nf, nr = this->nr;
        const double floorV = this->floorV, E = this->E;
        const Single supply = this->supply;
        double* const output = this->output;
        for (std::size_t step = from; step < to; ++step) {
            const double u = sample[step];
            Ui = collector[step];
            double Ut = Ui;
            if (static_cast<float>(floorV) >= static_cast<float>(Ut))
                Ut = floorV;
            if (static_cast<float>(Ut) > supply)
                Ut = E;
            if (up <= u && Cv > Ut) {
                ++nf;
                Cv = Ut + (Pf - Ut) * fall.at(nf);
                Pr = Cv;
                if (static_cast<float>(floorV) >= static_cast<float>(Cv))
                    Cv = floorV;
                nr = 0;
            } else {
                ++nr;
                Cv = Ut + (Pr - Ut) * rise.at(nr);
                Pf = Cv;
                nf = 0;
            }
            output[step] = Cv;
            up = u;
        }
        this->Pf = Pf, this->Pr = Pr, this->Cv = Cv, this->Ui = Ui, this->up = up;
        this->nf = nf, this->nr = nr;
    }
};

}  // namespace

void AM_Module::trimDecays()
{
    // A few set-ups are kept, each table up to one sweep long.
    if (decays_.kept.size() > 12)
        decays_.kept.clear();
}

AM_Module::DecayFactors& AM_Module::decayFactors(Single dt, double tau, bool singleSteps)
{
    for (DecayFactors& d : decays_.kept)
        if (d.dt == dt && d.tau == tau && d.singleSteps == singleSteps)
            return d;
    DecayFactors& d = decays_.kept.emplace_back();
    d.dt = dt;
    d.tau = tau;
    d.singleSteps = singleSteps;
    return d;
}

// --- the AM signal ------------------------------------------------------------------

double AM_Module::AmEnvelope(Single t) const
{
    return envelopeOf(std::cos(kTwoPi * ModulationFrequency * t));
}

double AM_Module::AmSample(Single t) const
{
    return AmEnvelope(t) * std::cos(kTwoPi * GeneratorFrequency * t);
}

// --- random circuit -----------------------------------------------------------------

void AM_Module::RandomizeCircuit(lab::RandomSource& rnd)
{
    auto draw = [&](double span, double low) {
        const float u = static_cast<float>(rnd.next());
        return lab::roundHalfEven(span * u + low);
    };
    InputCapacitance = static_cast<Single>(draw(200, 500) * 1e-12);
    IfCapacitance = static_cast<Single>(draw(200, 500) * 1e-12);
    TransistorLoadCapacitance = static_cast<Single>(draw(10, 15) * 1e-9);
    StrongLoadCapacitance1 = static_cast<Single>(130 * 1e-12);
    StrongLoadCapacitance2 = static_cast<Single>(6800 * 1e-12);
    WeakLoadCapacitance = static_cast<Single>(draw(200, 900) * 1e-12);
    TransistorLoadResistance = static_cast<Single>(draw(500, 2200));
    WeakLoadResistance1 = static_cast<Single>(draw(500, 4300));
    WeakLoadResistance2 = static_cast<Single>(draw(500, 9000));
    StrongLoadResistance2 = 10000;
    StrongLoadResistance1 = 100000;
    NextStageResistanceInit = 100000;
    SupplyVoltage = static_cast<Single>(draw(5, 9));
}

// --- load and switches -------------------------------------------------------------------

void AM_Module::LoadBench(lab::RandomSource& rnd)
{
    ThermalVoltage = 0.026f;
    SourceResistance = 50;
    RandomizeCircuit(rnd);
    LoadResistance = TransistorLoadResistance;
    LoadCapacitance = TransistorLoadCapacitance;
    NextStageResistance = NextStageResistanceInit;
    TransistorBiasUpper = 12000;
    TransistorBiasLower = 2400;
    IfBiasUpper = 100000;
    IfBiasLower = 5100;
    TransistorEmitterResistance = 1000;
    IfEmitterResistance = 150;
    BiasDivisor = 470;
    StrongLoadResistance3 = 1000;
    StrongLoadUpperPart = 8200;
    StrongLoadTapPart = 1800;
    InputTap = 0.13f;
    InputInductance = static_cast<Single>(1e-6 * 170);
    IfInductance = InputInductance;
    CouplingFactor = 1.0f;
    LfAmplifierGain = 50;
    DetectorType = CollectorDetector;
    Label66Visible = false;
    SA1Position = SA2Position = SA3Position = SA4Position = SA5Position = SA6Position = 1;
    SA7Position = 2;
    SA8Position = SA9Position = 1;
    R8KnobMode = -1;
    R8Setting = 0;
    BiasVoltage = 0;
    Axes.ValueAxisBottom = -0.05;
    Axes.ValueAxisTop = 0.05;
    CommandEnabled.fill(false);
    CommandVisible.fill(true);
    // The dial is 3495 × 2175 twips.
    const lab::bench::NeedlePivot pivot = lab::bench::needlePivot(3495, 2175);
    NeedlePivotX = pivot.X;
    NeedlePivotY = pivot.Y;
    FullScale = 3.16f;
    VoltmeterZero = 0;
    NeedleLength = 2100;
    VoltmeterReading = 0;
    // The generator at its design positions: 100 kHz, 100 Hz, 60 %, 10 µV.
    ModulationDepth = 60 / 100.0f;
    ModulationFrequency = 100;
    GeneratorLevel = static_cast<Single>(1e-6 * 10 * 1);
    GeneratorFrequency = 1000.0f * 100;
    DigitalMultiplier = 1;
    Label39Caption = Label38Caption = "0";
    OutputCouplingCapacitance = static_cast<Single>(1e-12 * 1000);
    ScopePower = false;
    ScopeScaleTop = 0.05;
    ScopeTimeBase = 20;
    DrawVoltmeterNeedle();
}

void AM_Module::ApplyDetectorLoad()
{
    switch (SA1Position) {
    case 1:
        DetectorType = CollectorDetector;
        LoadResistance = TransistorLoadResistance;
        LoadCapacitance = TransistorLoadCapacitance;
        break;
    case 2: {
        DetectorType = StrongSignalDiode;
        const Single R[] = {StrongLoadResistance1, StrongLoadResistance2, StrongLoadResistance3,
                            StrongLoadUpperPart + StrongLoadTapPart};
        LoadResistance = R[(SA6Position >= 1 && SA6Position <= 4 ? SA6Position : 1) - 1];
        LoadCapacitance = SA4Position == 2 ? StrongLoadCapacitance2 : StrongLoadCapacitance1;
        break;
    }
    case 3:
        DetectorType = WeakSignalDiode;
        LoadResistance = SA5Position == 2 ? WeakLoadResistance2 : WeakLoadResistance1;
        LoadCapacitance = WeakLoadCapacitance;
        break;
    default:
        break;
    }
    CouplingFactor = SA3Position == 2 ? 0.1f : 1.0f;
}

void AM_Module::ClickSwitch(int k)
{
    switch (k) {
    case 1:
        SA1Position = static_cast<Integer>(SA1Position % 3 + 1);
        ApplyDetectorLoad();
        if (DetectorType == CollectorDetector)
            Label66Visible = false;
        ApplyBias();
        break;
    case 2:
        SA2Position = static_cast<Integer>(3 - SA2Position);
        break;
    case 3:
        SA3Position = static_cast<Integer>(3 - SA3Position);
        CouplingFactor = SA3Position == 2 ? 0.1f : 1.0f;
        break;
    case 4:
        SA4Position = static_cast<Integer>(3 - SA4Position);
        if (DetectorType == StrongSignalDiode)
            LoadCapacitance = SA4Position == 2 ? StrongLoadCapacitance2 : StrongLoadCapacitance1;
        break;
    case 5:
        SA5Position = static_cast<Integer>(3 - SA5Position);
        if (DetectorType == WeakSignalDiode)
            LoadResistance = SA5Position == 2 ? WeakLoadResistance2 : WeakLoadResistance1;
        break;
    case 6:
        SA6Position = static_cast<Integer>(SA6Position % 4 + 1);
        if (DetectorType == StrongSignalDiode)
            ApplyDetectorLoad();
        break;
    case 8:
        SA8Position = static_cast<Integer>(3 - SA8Position);
        break;
    case 9:
        SA9Position = static_cast<Integer>(3 - SA9Position);
        break;
    default:
        return;
    }
    UpdateBench();
}

void AM_Module::PowerOn(lab::RandomSource& rnd)
{
    RandomizeCircuit(rnd);
    // The bench and the expected values use the circuit just drawn.
    ApplyDetectorLoad();
    SA7Position = 1;
    const Single bias = R8Setting / 10 * SupplyVoltage / BiasDivisor;
    Label38Caption = lab::vbFormat(bias, "0.00");
    BiasVoltage = DetectorType == WeakSignalDiode ? static_cast<Single>(lab::vbVal(lab::vbFormat(bias, "0.00", '.'))) : 0;
    UpdateBench();
}

void AM_Module::PowerOff()
{
    SA7Position = 2;
    for (int N = 1; N <= 9; ++N) {
        TableFilled[static_cast<std::size_t>(N)] = 0;
        CommandEnabled[static_cast<std::size_t>(N)] = false;
    }
    UpdateBench();
}

void AM_Module::TurnR8(double knobPosition, int knobMode)
{
    const std::int32_t whole = lab::clng(knobPosition);
    R8Setting = static_cast<Single>(knobMode == 1 ? whole : whole * 10);
    ApplyBias();
    if (SA7Position == 1)
        Label38Caption = lab::vbFormat(R8Setting / 10 * SupplyVoltage / BiasDivisor, "0.00");
    UpdateBench();
}

Integer AM_Module::Position(int k) const
{
    switch (k) {
    case 1: return SA1Position;
    case 2: return SA2Position;
    case 3: return SA3Position;
    case 4: return SA4Position;
    case 5: return SA5Position;
    case 6: return SA6Position;
    case 7: return SA7Position;
    case 8: return SA8Position;
    case 9: return SA9Position;
    default: return 0;
    }
}

AM_Module::KnobRange AM_Module::R8KnobRange() const
{
    if (R8KnobMode == 1)
        return {4700, R8Setting};
    return {470, static_cast<Single>(R8Setting / 10)};
}

AM_Module::KnobRange AM_Module::PressR8(int argument)
{
    if (argument == 0)
        R8KnobMode = static_cast<Integer>(-R8KnobMode);
    return R8KnobRange();
}

void AM_Module::ApplyBias()
{
    if (DetectorType == WeakSignalDiode)
        BiasVoltage = static_cast<Single>(
            lab::vbVal(lab::vbFormat(R8Setting / 10 * SupplyVoltage / BiasDivisor, "0.00", '.')));
    else
        BiasVoltage = 0;
}

// --- bench update -----------------------------------------------------------------------

bool AM_Module::TableRowHolds(int N) const
{
    // SA1 … SA9 per row; 0 allows any position.
    static constexpr Integer rows[10][9] = {
        {},
        {2, 2, 0, 2, 0, 0, 0, 1, 2}, {2, 2, 0, 2, 0, 2, 0, 1, 1}, {2, 2, 0, 0, 0, 2, 0, 1, 1},
        {2, 2, 0, 2, 0, 1, 0, 1, 1}, {2, 2, 0, 2, 0, 0, 0, 0, 1}, {3, 0, 2, 0, 0, 0, 0, 0, 0},
        {3, 0, 2, 0, 1, 0, 0, 0, 1}, {3, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    if (N < 1 || N > 9)
        return false;
    const Integer pos[9] = {SA1Position, SA2Position, SA3Position, SA4Position, SA5Position,
                            SA6Position, SA7Position, SA8Position, SA9Position};
    for (int k = 0; k < 9; ++k)
        if (k != 6 && rows[N][k] != 0 && rows[N][k] != pos[k])
            return false;
    return true;
}

double AM_Module::CollectorVoltage(double e) const
{
    return collectorVoltage(e, ThermalVoltage * std::log(EmitterCurrent / Is + 1));
}

double AM_Module::collectorVoltage(double e, double Ube0) const
{
    const double phi = ThermalVoltage, E = SupplyVoltage, R = LoadResistance;
    const double Ie0 = EmitterCurrent;
    const double Umc = DetectorInputAmplitude;
    const double R1 = TransistorBiasUpper, R2 = TransistorBiasLower;
    const double Imax = (E - R2 * E / (R1 + R2)) / R;
    double Ip = Is * (std::exp((Ube0 - Umc + e) / phi) - 1);
    if (Ip > Imax)
        Ip = Imax;
    const double In = Is * (std::exp((Ube0 - Umc - e) / phi) - 1);
    double Uk = (E - Ie0 * R) - R * (Ip + In - 2 * Ie0);
    const double floor = static_cast<double>(TransistorEmitterResistance) * Ie0;
    if (static_cast<float>(floor) >= static_cast<float>(Uk))
        Uk = floor;
    else if (static_cast<float>(Uk) > SupplyVoltage)
        Uk = E;
    return Uk;
}

void AM_Module::UpdateBench()
{
    lab::clearUpperHalves();
    if (SA7Position != 1) {
        Label38Caption = Label39Caption = Label22Caption = Label30Caption = "0";
        CommandVisible.fill(true);
        CommandEnabled.fill(false);
        VoltmeterReading = 0;
        BiasVoltage = 0;
        DrawVoltmeterNeedle();
        return;
    }
    CommandEnabled.fill(false);
    for (int N = 1; N <= 9; ++N)
        CommandEnabled[N] = TableRowHolds(N) && TableFilled[N] != 1;

    const double m = ModulationDepth;
    const double w = ripple();
    const Single K = InputCircuitGain(GeneratorFrequency);
    DetectorInputAmplitude = GeneratorLevel * static_cast<double>(K) * sqrt2();
    if (DetectorType == StrongSignalDiode)
        Label39Caption = lab::vbFormat(DiodeCurrent * (1 + w) / 2 * 1e6, "0");
    else
        Label39Caption = "0";
    if (DetectorType == WeakSignalDiode && static_cast<float>(DetectorInputAmplitude) > SupplyVoltage)
        DetectorInputAmplitude = SupplyVoltage;
    const double Umc = DetectorInputAmplitude;
    const double Ub = BiasVoltage;

    if (DetectorType == StrongSignalDiode || DetectorType == WeakSignalDiode) {
        DetectorDcOutput((1 + m) * Umc);
        OutputLevelHigh = DetectorDcVoltage / ((1 + w) / 2);
        DetectorDcOutput((1 - m) * Umc);
        OutputLevelLow = DetectorDcVoltage / ((1 + w) / 2);
        if (Ub - (1 - m) * Umc > 0)
            DetectorDcOutput(-(1 - m) * Umc);
        if (Ub - (1 + m) * Umc > 0)
            DetectorDcOutput(-(1 + m) * Umc);
    } else if (DetectorType == CollectorDetector) {
        VoltmeterReading = 0;
        OutputLevelLow = CollectorVoltage((1 + m) * Umc);
        OutputLevelHigh = CollectorVoltage((1 - m) * Umc);
    }

    double V = 0;
    const double R = LoadResistance, C = LoadCapacitance, F = ModulationFrequency;
    if (SA9Position == 1) {
        const Single Req = static_cast<Single>(static_cast<double>(DetectorInputResistance) * R /
                                               (static_cast<double>(DetectorInputResistance) + R));
        const double swing = (OutputLevelHigh - OutputLevelLow) / (2 * sqrt2());
        if (DetectorType == CollectorDetector) {
            const double x = kTwoPi * F * R * C;
            V = swing / std::sqrt(1 + x * x);
        } else {
            const double x = kTwoPi * F * Req * C;
            V = swing / std::sqrt(1 + x * x) * (1 + w) / 2;
        }
        if (DetectorType == WeakSignalDiode) {
            V = LfAmplifierGain * V;
            if (SupplyVoltage / 2.0 < V)
                V = SupplyVoltage / 2.0;
        }
    } else {
        V = Umc / sqrt2();
        if (DetectorType == StrongSignalDiode && SA2Position == 1)
            V = GeneratorLevel / static_cast<double>(InputTap);
        if (DetectorType == CollectorDetector)
            V = 0;
    }
    VoltmeterReading = static_cast<Single>(V);
    if (DistortionMeterShown)
        MeasureHarmonicDistortion();
    Label22Caption =
        lab::bench::digitalDisplayText(static_cast<float>(DigitalMultiplier * VoltmeterReading),
                                       lab::bench::DigitalRule::StrOfFormatted);
    DrawVoltmeterNeedle();
}

void AM_Module::DrawVoltmeterNeedle()
{
    Single reading = VoltmeterReading;
    const auto line = lab::bench::needleLine(reading, FullScale, VoltmeterZero, NeedleLength,
                                             lab::bench::NeedlePivot{NeedlePivotX, NeedlePivotY},
                                             lab::bench::kNeedleSingleDeflection);
    VoltmeterReading = reading;
    NeedleDrawn = {line.X1, line.Y1, line.X2, line.Y2};
}

// --- distortion meter -----------------------------------------------------------------------

void AM_Module::MeasureHarmonicDistortion()
{
    trimDecays();
    Axes.TimeAxisStart = 0;
    Axes.TimeAxisEnd = 1 / ModulationFrequency;
    if (SA9Position == 1 && SA7Position == 1) {
        const double Umc = DetectorInputAmplitude;
        const double m = ModulationDepth;
        const double R = LoadResistance, C = LoadCapacitance, Ub = BiasVoltage;
        CapacitorVoltage = 0;
        double p = 0, p2 = 0;
        int n = 0, k = 0;
        const double c = SolveDiodeOperatingPoint(Umc);
        DetectorDcVoltage = c * Umc;
        const Single dt = (Axes.TimeAxisEnd - Axes.TimeAxisStart) / 15600;
        // Diode timing; collector timing.
        double Uc0 = 0;
        double Uh = OutputLevelLow, Uf = OutputLevelLow;
        std::size_t na = 0, nb = 0, nd = 0;  // steps since the decays' resets
        DecayTable<Single> decay(decayFactors(dt, C * R, true));
        const double Ie0 = EmitterCurrent;
        const double floorC = static_cast<double>(TransistorEmitterResistance) * Ie0;
        // The samples of the whole period first: they depend on the time alone.
        const bool diode = DetectorType == StrongSignalDiode || DetectorType == WeakSignalDiode;
        const bool collector = DetectorType == CollectorDetector;
        const SweepKind kind = diode ? SweepKind::MeterDiode : collector ? SweepKind::MeterCollector : SweepKind::None;
        const SweepSamples& sw = sweepSamples(meterSweep_, kind, Axes.TimeAxisStart, Axes.TimeAxisEnd, dt);
        lab::clearUpperHalves();
        for (std::size_t step = 0; step < sw.t.size(); ++step) {
            double y = 0;
            p2 = p;
            p = sw.sample[step];
            if (diode) {
                EnvelopeSample = sw.envelope[step];
                InstantDiodeVoltage = sw.solved[step].DiodeVoltage;
                InstantDcVoltage = sw.solved[step].DcVoltage;
                const double Ui = InstantDcVoltage, U0i = InstantDiodeVoltage;
                const double L = Ub + EnvelopeSample - U0i;
                if (p2 <= p && p >= L && CapacitorVoltage <= L) {
                    y = Ui;
                    CapacitorVoltage = EnvelopeSample - U0i;
                    Uc0 = CapacitorVoltage;
                    nd = 0;
                } else {
                    CapacitorVoltage = decay.at(nd) * Uc0;
                    if (CapacitorVoltage <= p - U0i)
                        CapacitorVoltage = p - U0i;
                    ++nd;
                    y = Ui > CapacitorVoltage ? Ui : CapacitorVoltage;
                }
                if (DetectorType == StrongSignalDiode) {
                    const double tap = StrongLoadTapPart;
                    if (SA8Position == 1)
                        OutputDcVoltage = static_cast<Single>(R * DetectorDcVoltage / (NextStageResistance + R));
                    else if (SA8Position == 2)
                        OutputDcVoltage = static_cast<Single>(
                            tap * (tap * DetectorDcVoltage / (static_cast<double>(StrongLoadUpperPart) + tap)) /
                            (tap + NextStageResistance));
                    if (y < OutputDcVoltage)
                        y = OutputDcVoltage;
                }
            } else if (collector) {
                const double Uk = sw.collector[step];
                InstantDcVoltage = Uk;
                if (p2 <= p && CapacitorVoltage > Uk) {
                    Uf = Uk + (Uh - Uk) * decay.at(na);
                    ++na;
                    CapacitorVoltage = Uf;
                    if (static_cast<float>(floorC) >= static_cast<float>(CapacitorVoltage))
                        CapacitorVoltage = floorC;
                    nb = 0;
                } else {
                    ++nb;
                    Uh = Uk + (Uf - Uk) * decay.at(nb);
                    CapacitorVoltage = Uh;
                    na = 0;
                }
                OutputSample = CapacitorVoltage;
                y = OutputSample;
            }
            if (n == 1300 * k && k <= 12) {
                HarmonicOrdinates[static_cast<std::size_t>(k)] = static_cast<Single>(y);
                ++k;
            }
            ++n;
            if (n == 15600)
                n = 0;
        }
        std::array<float, 12> ord{};
        for (int i = 0; i < 12; ++i)
            ord[static_cast<std::size_t>(i)] = HarmonicOrdinates[static_cast<std::size_t>(i)];
        const auto h = lab::analyseTwelveOrdinates(ord);
        DistortionFactor = static_cast<Single>(m > 0 ? h.distortion : 0);
        if (DetectorType == WeakSignalDiode) {
            const double x = Ub - (1 + m) * Umc;
            if (x > 0)
                DistortionFactor = static_cast<Single>(DistortionFactor + (m / 4) * x / (x + Umc));
        }
    }
    const bool shows =
        SA9Position == 1 &&
        (DetectorType == CollectorDetector || DetectorType == WeakSignalDiode ||
         (DetectorType == StrongSignalDiode && SA2Position == 2 &&
          (SA8Position == 1 || (SA8Position == 2 && SA6Position == 4))));
    Label30Caption = shows ? plainNumber(static_cast<double>(DistortionFactor * 100.0f), "0.00") : "0.1";
}

// --- oscilloscope ---------------------------------------------------------------------------

namespace {

// The screen's y of a trace's value: a value above the value axis at its
// top, one below it at its bottom, else ToPixelY's.  On an axis neither
// clamped nor zero on nonpositive values, and not empty, ToPixelY's terms of
// the axes are taken once and each value mapped by its own operations.
class ScreenY {
public:
    explicit ScreenY(const lab::PlotScale& a)
        : a_(a), top_(a.ValueAxisTop), bottom_(a.ValueAxisBottom), span_(a.ValueAxisTop - a.ValueAxisBottom),
          base_(a.PixelBottom), height_(a.PixelBottom - a.PixelTop), pixelTop_(a.PixelTop),
          pixelBottom_(a.PixelBottom),
          plain_(!a.ClampToPlot && !a.ZeroOnNonPositiveAxis && top_ != bottom_ && height_ >= -32768 &&
                 height_ <= 32767)
    {
    }
    float operator()(double v) const
    {
        if (v > top_)
            return pixelTop_;
        if (v < bottom_)
            return pixelBottom_;
        if (!plain_)
            return a_.ToPixelY(v);
        return lab::cint(base_ - (v - bottom_) * height_ / span_);
    }

private:
    const lab::PlotScale& a_;
    double top_, bottom_, span_, base_, height_;
    float pixelTop_, pixelBottom_;
    bool plain_;
};

}  // namespace

lab::Drawing AM_Module::DrawOscillogram()
{
    trimDecays();
    lab::Drawing d;
    if (!ScopePower)
        return d;
    lab::PlotScale& a = Axes;
    a.PixelLeft = 0;
    a.PixelRight = lab::cint(ScreenWidth);
    a.PixelTop = 0;
    a.PixelBottom = lab::cint(ScreenHeight - 100);
    a.ValueAxisTop = ScopeScaleTop;
    a.ValueAxisBottom = -ScopeScaleTop;
    a.TimeAxisStart = 0;
    a.TimeAxisEnd = static_cast<Single>(1e-6 * ScopeTimeBase);

    lab::bench::appendGrid(d, {double(a.PixelLeft), double(a.PixelTop), double(a.PixelRight), double(a.PixelBottom)},
                           kScreenGrid);
    if (SA7Position != 1) {
        const float mid = a.PixelBottom / 2.0f;
        lab::append(d, lab::DrawLine{static_cast<float>(a.PixelLeft), mid, static_cast<float>(a.PixelRight), mid, 12, 1});
        return d;
    }

    const Single dt = (a.TimeAxisEnd - a.TimeAxisStart) / 15000;
    // A trace: a colour-0 point at its start, then segments in `colour`.
    lab::DrawPolyline trace{{}, 0, 1};
    auto start = [&](double y, int colour) {
        const float x0 = a.ToPixelX(a.TimeAxisStart), y0 = a.ToPixelY(y);
        lab::append(d, lab::DrawPoint{x0, y0, 0, 1});
        trace = lab::DrawPolyline{{{x0, y0}}, colour, 1};
    };
    // The screen x of a sweep step: ToPixelX of its time, kept with the
    // sweep's samples for the axes they were formed on.
    const std::vector<float>* xs = nullptr;
    auto pixelsX = [&](SweepCache& kept) {
        SweepSamples& s = kept.sets.front();
        std::vector<std::uint64_t> key = timeAxisKey(a);
        if (s.xKey != key) {
            s.xKey.clear();
            s.x.resize(s.t.size());
            solveParts(s.t.size(), kPlotCost, [&](std::size_t from, std::size_t to) {
                for (std::size_t i = from; i < to; ++i)
                    s.x[i] = a.ToPixelX(s.t[i]);
            });
            s.xKey = std::move(key);
        }
        xs = &s.x;
    };
    const ScreenY pixelY(a);
    // The points of steps 0 … n − 1 at value(step), each mapped as on its
    // own, in parts on the threads, after those the trace has.
    auto plotAll = [&](std::size_t n, const auto& value) {
        const std::size_t base = trace.points.size();
        trace.points.resize(base + n);
        solveParts(n, kPlotCost, [&](std::size_t from, std::size_t to) {
            for (std::size_t step = from; step < to; ++step)
                trace.points[base + step] = {(*xs)[step], pixelY(value(step))};
        });
    };
    auto finish = [&] { lab::append(d, std::move(trace)); };

    const bool diode = DetectorType == StrongSignalDiode || DetectorType == WeakSignalDiode;
    if (SA9Position == 1) {
        if (diode) {
            start(0, 9);
            const SweepSamples& sw =
                sweepSamples(scopeSweep_, SweepKind::ScopeInput, a.TimeAxisStart, a.TimeAxisEnd, dt);
            // The input trace depends on the samples and the axes alone: kept
            // with them.
            SweepSamples& kept = scopeSweep_.sets.front();
            std::vector<std::uint64_t> key = axesKey(a);
            if (kept.inputKey != key) {
                kept.inputKey.clear();
                pixelsX(scopeSweep_);
                plotAll(sw.t.size(), [&](std::size_t step) { return sw.sample[step]; });
                kept.input = trace.points;
                kept.inputKey = std::move(key);
            } else {
                trace.points = kept.input;
            }
            finish();
        }
        return d;
    }
    const bool output = SA9Position == 2 && (SA1Position == 3 || SA1Position == 1 || (SA1Position == 2 && SA2Position == 2));
    if (!output)
        return d;

    const double m = ModulationDepth, Umc = DetectorInputAmplitude;
    const double R = LoadResistance, C = LoadCapacitance, Ru = StrongLoadUpperPart, Rt = StrongLoadTapPart;
    const double Rn = NextStageResistance, L = OutputLevelLow, H = OutputLevelHigh, Ub = BiasVoltage;
    const double Cc = OutputCouplingCapacitance;
    // The trace drawn from the kept output samples: only the value axis and
    // the DC input act on the points.  Steps [from, to) of `out` on the
    // screen at the screen x `x`, the level taken off.
    auto mapOutput = [&](OutputTrace& out, const std::vector<float>& x, double level, std::size_t from,
                         std::size_t to) {
        const bool dc = ScopeDcInput == -1;
        const double* output = out.output.data();
        std::pair<float, float>* points = out.points.data();
        for (std::size_t step = from; step < to; ++step)
            points[step] = {x[step], pixelY(dc ? output[step] : output[step] - level)};
    };
    // Kept with the bits of the axes and the level taken off as well: a
    // redraw of the same screen maps no point anew.
    auto pointsKey = [&](const OutputTrace& out) {
        return joined(joined(joined(out.key, axesKey(a)), timeAxisKey(a)),
                      lab::bitsOf({static_cast<double>(ScopeDcInput), TraceDcLevel}));
    };
    auto plotKept = [&](OutputTrace& out) {
        std::vector<std::uint64_t> key = pointsKey(out);
        if (out.pointsKey != key) {
            out.pointsKey.clear();
            pixelsX(scopeSweep_);
            out.points.resize(out.output.size());
            const double level = TraceDcLevel;
            solveParts(out.output.size(), kPlotCost,
                       [&](std::size_t from, std::size_t to) { mapOutput(out, *xs, level, from, to); });
            out.pointsKey = std::move(key);
        }
        trace.points.insert(trace.points.end(), out.points.begin(), out.points.end());
    };
    if (SA1Position == 2 || SA1Position == 3) {
        // A reads the load voltage left from before the operating point below.
        const double A0 = (m + 1) * DetectorDcVoltage * Rt / (Ru + Rt);
        start(0, 12);
        SolveDiodeOperatingPoint(Umc);
        // The load's recursion depends on the samples and the circuit, not on
        // the screen's scale or DC input: kept with the bits of its inputs.
        // (The weak-signal output reads neither the divider's voltage A nor the
        // switches.)
        std::vector<std::uint64_t> key =
            joined(sweepKeys(SweepKind::ScopeDiode, a.TimeAxisStart, a.TimeAxisEnd, dt).solved,
                   lab::bitsOf({m, Umc, R, C, L, H, Ub, static_cast<double>(DetectorType)}));
        if (DetectorType == StrongSignalDiode)
            key = joined(key, lab::bitsOf({A0, DetectorDcVoltage, Ru, Rt, Rn, Cc, static_cast<double>(SA8Position),
                                      static_cast<double>(SA6Position), static_cast<double>(SA4Position)}));
        OutputTrace& out = outputTrace_.find(key);
        // A trace formed anew: the recursion runs behind the sweep's samples
        // as they are formed, from the state the bench leaves.
        std::optional<DiodeLoadSteps> steps;
        double Dc = TraceDcLevel;
        if (out.key != key) {
            out.key.clear();
            const double Vd = DetectorDcVoltage;
            // What the steps share, formed once as each step formed it: the
            // strong-signal floor Fo, the level taken off, which output is shown.
            steps.emplace(DiodeLoadSteps{DecayTable<Single>(decayFactors(dt, C * R, true)),
                                         DecayTable<Single>(decayFactors(dt, Cc * 5000, true)),
                                         DecayTable<double>(decayFactors(dt, Cc * 15000, false)),
                                         Ub,
                                         SA8Position == 1 ? Vd * R / (Rn + R) : Vd * Rt / (Ru + Rt) * Rt / (Rn + Rt),
                                         Rt,
                                         Ru + Rt,
                                         DetectorType == StrongSignalDiode,
                                         DiodeLoadSteps::Shown::WeakLoad});
            steps->A = steps->Pd = steps->Pc = A0;
            steps->Env = EnvelopeSample;
            steps->U0 = InstantDiodeVoltage;
            steps->Ui = InstantDcVoltage;
            steps->Out = OutputSample;
            steps->Fs = OutputDcVoltage;
            if (steps->strong) {
                if (SA8Position == 1) {
                    steps->shown = DiodeLoadSteps::Shown::Load;
                    Dc = (L + H) / 2;
                } else if (SA6Position == 4) {
                    steps->shown = DiodeLoadSteps::Shown::Divider;
                    Dc = SA4Position == 1 ? (H - L) / 2 * Rt / (Ru + Rt) : (L + H) / 2 * Rt / (Ru + Rt);
                } else {
                    steps->shown = DiodeLoadSteps::Shown::None;
                    Dc = 0;
                }
            } else {
                Dc = Ub - (L + H) / 2 + Ub * Ub * Ub * Umc / (Ub * Ub * Ub + 10 * Umc);
            }
        }
        // Where the sweep's screen x are kept for these axes, the points are
        // mapped behind the recursion too.
        bool mapped = false;
        SweepFollower follow;
        if (steps)
            follow = [&](const SweepSamples& s, std::size_t from, std::size_t to) {
                if (from == 0) {
                    out.output.resize(s.t.size());
                    steps->output = out.output.data();
                    mapped = s.xKey == timeAxisKey(a);
                    if (mapped)
                        out.points.resize(s.t.size());
                }
                steps->run(s.sample.data(), s.envelope.data(), s.solved.data(), from, to);
                if (mapped)
                    mapOutput(out, s.x, Dc, from, to);
            };
        sweepSamples(scopeSweep_, SweepKind::ScopeDiode, a.TimeAxisStart, a.TimeAxisEnd, dt, follow);
        if (steps) {
            out.end = {steps->Cv, steps->Out, Dc, steps->Env, steps->U0, steps->Ui, steps->Fs};
            out.key = std::move(key);
            out.pointsKey.clear();
        }
        CapacitorVoltage = out.end.CapacitorVoltage;
        OutputSample = out.end.OutputSample;
        TraceDcLevel = out.end.TraceDcLevel;
        EnvelopeSample = out.end.EnvelopeSample;
        InstantDiodeVoltage = out.end.InstantDiodeVoltage;
        InstantDcVoltage = out.end.InstantDcVoltage;
        if (DetectorType == StrongSignalDiode)
            OutputDcVoltage = out.end.OutputDcVoltage;
        if (mapped)
            out.pointsKey = pointsKey(out);
        plotKept(out);
        finish();
        return d;
    }
    // The collector trace; CapacitorVoltage keeps its value from before.
    TraceDcLevel = ScopeDcInput == -1 ? 0 : (L + H) / 2;
    const double E = SupplyVoltage, Ie0 = EmitterCurrent;
    double s0 = L - TraceDcLevel;
    if (s0 > a.ValueAxisTop)
        s0 = a.ValueAxisTop;
    if (s0 < a.ValueAxisBottom)
        s0 = a.ValueAxisBottom;
    start(s0, 12);
    const double floorV = static_cast<double>(TransistorEmitterResistance) * Ie0;
    auto clamped = [&](double Ut) {
        if (static_cast<float>(floorV) >= static_cast<float>(Ut))
            Ut = floorV;
        if (static_cast<float>(Ut) > SupplyVoltage)
            Ut = E;
        return Ut;
    };
    // The trace is looked up once the sweep's first step is there (the value
    // from before acts only on that step's choice); where it is not kept, the
    // recursion runs behind the sweep's samples as they are formed.  (The
    // collector's samples are formed faster than the recursion and the
    // mapping together run: the points are mapped on the threads after.)
    const std::vector<std::uint64_t> collectorKey =
        sweepKeys(SweepKind::ScopeCollector, a.TimeAxisStart, a.TimeAxisEnd, dt).collector;
    DecayFactors& fall = decayFactors(dt, C * R, false);
    DecayFactors& rise = decayFactors(dt, C * R, true);
    std::vector<std::uint64_t> key;
    OutputTrace* kept = nullptr;
    std::optional<CollectorLoadSteps> steps;
    sweepSamples(scopeSweep_, SweepKind::ScopeCollector, a.TimeAxisStart, a.TimeAxisEnd, dt,
                 [&](const SweepSamples& s, std::size_t from, std::size_t to) {
                     if (from == 0) {
                         const bool firstFalls =
                             !s.t.empty() && 0 <= s.sample[0] && CapacitorVoltage > clamped(s.collector[0]);
                         key = joined(collectorKey,
                                      lab::bitsOf({static_cast<double>(firstFalls), L, C, R, E, Ie0, floorV}));
                         kept = &outputTrace_.find(key);
                         if (kept->key != key) {
                             kept->key.clear();
                             kept->output.resize(s.t.size());
                             steps.emplace(CollectorLoadSteps{DecayTable<double>(fall), DecayTable<Single>(rise),
                                                              floorV, E, SupplyVoltage, kept->output.data()});
                             steps->Pf = steps->Pr = L;
                             steps->Cv = CapacitorVoltage;
                             steps->Ui = InstantDcVoltage;
                         }
                     }
                     if (steps)
                         steps->run(s.sample.data(), s.collector.data(), from, to);
                 });
    OutputTrace& out = *kept;
    if (steps) {
        out.end = {steps->Cv, steps->Cv, 0, EnvelopeSample, InstantDiodeVoltage, steps->Ui, OutputDcVoltage};
        out.key = std::move(key);
    }
    if (!out.output.empty()) {
        CapacitorVoltage = out.end.CapacitorVoltage;
        OutputSample = out.end.OutputSample;
        InstantDcVoltage = out.end.InstantDcVoltage;
    }
    plotKept(out);
    finish();
    return d;
}

}  // namespace envdetectors
