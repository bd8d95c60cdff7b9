/*
 * Computes Bessel functions of the first kind for integer orders. Orders 0 and 1 use a ratio of
 * polynomials below 8 and an asymptotic form from 8 up; BesselJ hands these orders on and reaches
 * higher ones by recurrence. No state is kept between calls.
 */
#include "trainers/anglemodunits/model/Bessel.h"

#include <cmath>

namespace anglemodunits {

double BesselJ0(float x)
{
    // The quotient below would give about 1.0000000028 at zero, so the exact value is returned.
    if (x == 0)
        return 1;
    const double ax = std::fabs(double(x));
    if (ax < 8.0) {
        const double y = float(x * x);
        const double num = 57568490574.0 +
                           y * (-13362590354.0 + y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 + y * (-184.9052456)))));
        const double den = 57568490411.0 +
                           y * (1029532985.0 + y * (9494680.718 + y * (59272.64853 + y * (267.8532712 + y * 1.0))));
        return num / den;
    }
    const double z = 8.0 / ax;
    const double y = z * z;
    // The shift is pi/4, and 0.636619772 is 2/pi. Only the absolute value is used, as J0 is even.
    const double xx = ax - 0.785398164;
    const double p = 1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
    const double q = -0.1562499995e-1 +
                     y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 + y * (-0.934945152e-7))));
    return std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
}

double BesselJ1(float x)
{
    const double ax = std::fabs(double(x));
    if (ax < 8.0) {
        const double y = float(x * x);
        // J1 is odd; the factor x carries the sign here, while the branch for large arguments
        // works on ax and restores it at the end.
        const double num = double(x) * (72362614232.0 +
                                        y * (-7895059235.0 +
                                             y * (242396853.1 + y * (-2972611.439 + y * (15704.48260 + y * (-30.16036606))))));
        const double den = 144725228442.0 +
                           y * (2300535178.0 + y * (18583304.74 + y * (99447.43394 + y * (376.9991397 + y * 1.0))));
        return num / den;
    }
    const double z = 8.0 / ax;
    const double y = z * z;
    const double xx = ax - 2.356194491;
    const double p = 1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * (-0.240337019e-6))));
    const double q =
        0.04687499995 + y * (-0.2002690873e-3 + y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    const double ans = std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
    return x < 0 ? -ans : ans;
}

double BesselJ(std::int16_t n, float x)
{
    constexpr double ACC = 40;
    constexpr double BIGNO = 1e10;
    constexpr double BIGNI = 1e-10;
    if (n == 0)
        return BesselJ0(x);
    if (n == 1)
        return BesselJ1(x);
    // Must precede the division by x; every order above 0 vanishes at zero.
    if (x == 0)
        return 0;
    const double tox = 2.0 / double(x);
    if (x > float(n)) {
        // Upward from J0 and J1: stable while the order is below x.
        double bjm = BesselJ0(x);
        double bj = BesselJ1(x);
        // For n = 3, j = 1 yields J2 and j = 2 yields J3.
        for (int j = 1; j <= n - 1; ++j) {
            const double bjp = j * tox * bj - bjm;
            bjm = bj;
            bj = bjp;
        }
        return bj;
    }
    // Downward from an even order well above n, normalised by
    // J0 + 2 (J2 + J4 + …) = 1.
    const int m = 2 * ((n + int(std::sqrt(ACC * n))) / 2);
    // The start values 1 and 0 are arbitrary: the recurrence fixes the values only up to a common
    // factor, which the final division removes. For n = 5 it starts at m = 18.
    double bjp = 0, ans = 0, sum = 0, bj = 1;
    bool jsum = false;
    for (int j = m; j >= 1; --j) {
        const double bjm = j * tox * bj - bjp;
        bjp = bj;
        bj = bjm;
        // All four running values are scaled alike, so their ratios stay the same while overflow
        // is avoided.
        if (std::fabs(bj) > BIGNO) {
            bj *= BIGNI;
            bjp *= BIGNI;
            ans *= BIGNI;
            sum *= BIGNI;
        }
        // m is even, so the first pass yields an odd order and is left out; then every second
        // value, down to J0, is added.
        if (jsum)
            sum += bj;
        jsum = !jsum;
        // After the shift bj has order j - 1 and bjp order j.
        if (j == n)
            ans = bjp;
    }
    // Doubling counts J0 twice, so bj, which now holds it, is subtracted once.
    sum = 2.0 * sum - bj;
    return ans / sum;
}

}  // namespace anglemodunits
