#pragma once
// Bessel functions of the first kind of integer order for the FM line
// spectrum: J0 and J1 by their rational (x < 8) and asymptotic (x ≥ 8)
// approximations, Jn by Miller's downward recurrence for x ≤ n and by the
// upward recurrence for x > n.  The argument is single precision (a
// modulation index, never negative); all sums are carried in double.
#include <cstdint>

namespace anglemodunits {

double BesselJ0(float x);
double BesselJ1(float x);
// Jn(x) for n ≥ 0; orders 0 and 1 go to the two above.
double BesselJ(std::int16_t n, float x);

}  // namespace anglemodunits
