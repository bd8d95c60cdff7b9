#pragma once
// The worked example: a 150..300 kHz band on Cк 25..250 pF with Fпч 465 kHz,
// and real circuits near its optimum.
#include "trainers/tracking/model/TrackingState.h"

namespace tracking {

inline TrackingState exampleCircuit(int points = 1, bool series = true)
{
    TrackingState s;
    s.GivenFmin = 150e3;
    s.GivenFmax = 300e3;
    s.CkMin = 25e-12;
    s.CkMax = 250e-12;
    s.Fif = 465e3;
    s.Cd = 50e-12f;
    s.Lc = 3.75e-3f;
    s.Lg = 400e-6f;
    s.Cser = 200e-12f;
    s.Cpar = 130e-12f;
    s.TrackingPoints = static_cast<std::int16_t>(points);
    s.SeriesElement = series;
    return s;
}

}  // namespace tracking
