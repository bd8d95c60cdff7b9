// The Bessel functions against libstdc++'s std::cyl_bessel_j and against
// their own identities: the three-term recurrence and J0 + 2ΣJ2k = 1.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/anglemodunits/model/Bessel.h"

namespace {

using anglemodunits::BesselJ;
using anglemodunits::BesselJ0;
using anglemodunits::BesselJ1;

TEST(Bessel, MatchesTheLibraryOverOrdersAndArguments)
{
    // The step of 1/8 is exact in binary, so x reaches 20 without drift, and the orders meet
    // arguments both below and above themselves.
    for (int n = 0; n <= 10; ++n)
        for (float x = 0; x <= 20.0f; x += 0.125f) {
            const double ref = std::cyl_bessel_j(double(n), double(x));
            EXPECT_NEAR(BesselJ(std::int16_t(n), x), ref, 1e-6) << "n " << n << " x " << x;
        }
}

TEST(Bessel, LargeOrderRenormalisesWithoutOverflow)
{
    const double ref = std::cyl_bessel_j(1000.0, 1000.0);
    const double j = BesselJ(1000, 1000.0f);
    // The bound is relative: about 4.5e-7 for a value near 0.0447.
    EXPECT_NEAR(j, ref, 1e-5 * std::fabs(ref));
    EXPECT_NEAR(j, 0.04473, 5e-5);
}

TEST(Bessel, NamedValuesAndBranches)
{
    struct Case {
        int n;
        float x;
        double value, tol;
    };
    // At x = 0 the tolerance is 0, so 1 and 0 must come out exactly. The pairs at 7.99 and 8.0
    // check the values on both sides of 8.
    const Case cases[] = {
        {0, 0.0f, 1.0, 0},         {1, 0.0f, 0.0, 0},          {5, 0.0f, 0.0, 0},
        {2, 2.0f, 0.352834, 1e-6}, {2, 2.5f, 0.446059, 1e-6},  {3, 1.0f, 0.0195634, 1e-7},
        {4, 2.0f, 0.0339957, 1e-7}, {5, 3.0f, 0.0430284, 1e-7}, {0, 7.99f, 0.173990, 1e-6},
        {0, 8.0f, 0.171651, 1e-6}, {1, 7.99f, 0.233201, 1e-6}, {1, 8.0f, 0.234636, 1e-6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BesselJ(std::int16_t(c.n), c.x), c.value, c.tol) << c.n << " " << c.x;
    EXPECT_EQ(BesselJ0(0.0f), 1.0);  // exactly
    // 2.4048 lies about 2.6e-5 below the first zero of J0, where the slope is about -0.52, so the
    // true value is still about 1.3e-5.
    EXPECT_NEAR(BesselJ0(2.4048f), 0, 2e-5);
}

TEST(Bessel, RecurrenceAndNormalisationHold)
{
    // x starts above 0 because the recurrence divides by it.
    for (float x = 0.5f; x <= 40.0f; x += 0.75f) {
        for (int n = 1; n <= 30; ++n) {
            const double lhs = BesselJ(std::int16_t(n - 1), x) + BesselJ(std::int16_t(n + 1), x);
            const double rhs = 2.0 * n / x * BesselJ(std::int16_t(n), x);
            EXPECT_NEAR(lhs, rhs, 1e-6) << n << " " << x;
        }
        double sum = BesselJ0(x);
        // J2k fades quickly once 2k exceeds x, so the tail cut off here is far below 1e-6; at x =
        // 0.5 the sum runs to J60.
        for (int k = 1; 2 * k <= 2 * int(x) + 60; ++k)
            sum += 2 * BesselJ(std::int16_t(2 * k), x);
        EXPECT_NEAR(sum, 1.0, 1e-6) << x;
    }
}

}  // namespace
