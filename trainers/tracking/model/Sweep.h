#pragma once
// The capacitor sweep of the curves and of the error evaluation: from `from`
// in steps of `step` (added to the running value) while not beyond `to`.
// A step that is not positive visits `from` once, so a degenerate range
// never loops forever.
#include <cmath>

namespace tracking {

template <typename Visit>
void SweepCapacitor(double from, double to, double step, double& running, Visit visit)
{
    if (!std::isfinite(from) || !std::isfinite(to))
        return;
    if (!(step > 0) || !std::isfinite(step)) {
        running = from;
        if (from <= to)
            visit(running);
        return;
    }
    for (running = from; running <= to; running += step)
        visit(running);
}

}  // namespace tracking
