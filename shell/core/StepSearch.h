#pragma once
// The step search with reversal that the trainers' operating points and gains
// are solved with.  It finds where a residual d(x), increasing in x, changes
// its sign:
//
//   x := x0, h := h0; s := sign of the residual at the start (taken once);
//   while x − h < limit (tested before every step, with the current h):
//       x := x + h; r := d(x)          (the residual may update the caller's state)
//       if s·r/h < 0:                  (passed zero in the walking direction)
//           h := −h/4
//           if |h| < tol (absolute) or |h| < tol·x (relative): stop
//
// The result is the x of the last evaluation, i.e. what that evaluation
// computed; nothing is evaluated again after the stop.  A walk that never
// reverses (s = 0, no root below the limit, a residual that is not a number)
// ends at the first x with x − h ≥ limit and says so.
//
// Header only, so a model's operations are compiled with that model's own
// floating-point settings and its results stay what they were.
#include <cmath>
#include <cstdint>

namespace lab {

enum class StepStop : std::uint8_t {
    Absolute,  // |h| < tolerance
    Relative,  // |h| < tolerance · x (x as it stands after the step)
};

enum class StepSearchEnd : std::uint8_t {
    Converged,  // stopped right after a reversal
    Limit,      // x − h reached the limit
    Bound,      // ran out of evaluations (cannot happen to a finite residual
                // of the usual searches; guards a residual that never settles)
    LowerBound, // the next x would not have stayed above lowerBound
};

// The settings of one search.  The defaults are those of the diode solves.
struct StepSearchSettings {
    double start = 0;
    double firstStep = 0.1;
    double limit = 2;
    double tolerance = 1e-12;
    StepStop stop = StepStop::Absolute;
    // Evaluations after the start one.  A search from 0 with h0 = 0.1 to a
    // limit of 10 takes about a hundred steps out and five per reversal; the
    // bound lies orders of magnitude beyond any search that converges or walks
    // to its limit with a finite residual.
    std::int64_t maxEvaluations = 10'000'000;
    // A walk that may run downwards without end (a step turned negative
    // while nothing below stops it) ends before a step that would take x to
    // or below this value; the default never ends a walk.
    double lowerBound = -HUGE_VAL;
};

template <class T>
struct StepSearchResult {
    T x = 0;           // the x of the last evaluation
    T step = 0;        // h as it stood at the end (after the last reversal)
    double startSign = 0;
    StepSearchEnd end = StepSearchEnd::Limit;
    std::int64_t evaluations = 0;  // evaluations after the start one
    int reversals = 0;
    bool converged() const { return end == StepSearchEnd::Converged; }
};

namespace detail {
inline double signOf(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}
}  // namespace detail

// The search with the start residual already known (some models take the
// start sign from a simpler expression than their step residual).  T is the
// number type x and h are held in: double, or float for a model that keeps
// them in single precision (then the steps and x − h are formed in single
// precision, and the stop compares |h| and tolerance·x, each held in single).
template <class T, class Residual>
StepSearchResult<T> stepSearchFrom(const StepSearchSettings& p, double startResidual, Residual&& residual)
{
    StepSearchResult<T> out;
    const double s = detail::signOf(startResidual);
    out.startSign = s;
    T x = static_cast<T>(p.start);
    T h = static_cast<T>(p.firstStep);
    const T limit = static_cast<T>(p.limit);
    const T tol = static_cast<T>(p.tolerance);
    out.x = x;
    out.step = h;
    while (static_cast<T>(x - h) < limit) {
        if (out.evaluations >= p.maxEvaluations) {
            out.end = StepSearchEnd::Bound;
            return out;
        }
        if (static_cast<T>(x + h) <= static_cast<T>(p.lowerBound)) {
            out.end = StepSearchEnd::LowerBound;
            return out;
        }
        x = static_cast<T>(x + h);
        const double r = residual(x);
        ++out.evaluations;
        out.x = x;
        if (s * r / static_cast<double>(h) < 0) {
            h = static_cast<T>(-h / 4);
            ++out.reversals;
            out.step = h;
            const T a = static_cast<T>(std::fabs(h));
            // The relative bound is formed in double and then held in T.
            const bool stop = p.stop == StepStop::Absolute
                                  ? a < tol
                                  : a < static_cast<T>(p.tolerance * static_cast<double>(x));
            if (stop) {
                out.end = StepSearchEnd::Converged;
                return out;
            }
        }
        out.step = h;
    }
    out.end = StepSearchEnd::Limit;
    return out;
}

// The usual form: the start residual is the residual at the start value.
template <class T, class Residual>
StepSearchResult<T> stepSearch(const StepSearchSettings& p, Residual&& residual)
{
    const double r0 = residual(static_cast<T>(p.start));
    return stepSearchFrom<T>(p, r0, residual);
}

}  // namespace lab
