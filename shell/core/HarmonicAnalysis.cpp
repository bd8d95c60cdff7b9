/*
 * Splits one period of twelve samples into its mean and first six harmonics, then forms a
 * distortion factor from them. Two differences and four folded sums feed both the first and the
 * fifth harmonic, while harmonics 2, 3, 4 and 6 take sums of their own. The distortion comes last
 * because it reads the finished coefficients.
 */
#include "shell/core/HarmonicAnalysis.h"

#include <cmath>

namespace lab {

HarmonicCoefficients analyseTwelveOrdinates(const std::array<float, 12>& y)
{
    const double s = std::sqrt(3.0) / 2;
    const double h = 0.5;
    HarmonicCoefficients c;

    // Sums of ordinates, each in single precision, left to right.
    const float d06 = y[0] - y[6];
    const float d39 = y[3] - y[9];
    const float c1 = y[1] + y[11] - y[5] - y[7];
    const float c2 = y[2] + y[10] - y[4] - y[8];
    const float s1 = y[2] + y[4] - y[8] - y[10];
    const float s2 = y[1] + y[5] - y[7] - y[11];

    float total = 0;
    for (float v : y)
        total += v;
    c.mean = total / 12;

    c.a[1] = (d06 + s * c1 + h * c2) / 6;
    c.b[1] = (d39 + s * s1 + h * s2) / 6;
    const float e2 = y[0] + y[6] - y[3] - y[9];
    const float f2 = y[1] + y[5] + y[7] + y[11] - y[2] - y[4] - y[8] - y[10];
    c.a[2] = (e2 + h * f2) / 6;
    const float g2 = y[1] + y[2] + y[7] + y[8] - y[4] - y[5] - y[10] - y[11];
    c.b[2] = s * g2 / 6;
    const float a3 = (y[0] - y[2] + y[4] - y[6] + y[8] - y[10]) / 6;
    const float b3 = (y[1] - y[3] + y[5] - y[7] + y[9] - y[11]) / 6;
    c.a[3] = a3;
    c.b[3] = b3;
    const float e4 = y[0] + y[3] + y[6] + y[9];
    const float f4 = y[1] + y[2] + y[4] + y[5] + y[7] + y[8] + y[10] + y[11];
    c.a[4] = (e4 - h * f4) / 6;
    const float g4 = y[1] - y[2] + y[4] - y[5] + y[7] - y[8] + y[10] - y[11];
    c.b[4] = s * g4 / 6;
    // Harmonic 5 reuses the sums of harmonic 1. Only the terms with s change sign: cos 30° = 0.866
    // becomes cos 150° = -0.866 for y[1], while cos 60° = cos 300° = 0.5 for y[2].
    c.a[5] = (d06 - s * c1 + h * c2) / 6;
    c.b[5] = (d39 - s * s1 + h * s2) / 6;
    const float a6 = (y[0] - y[1] + y[2] - y[3] + y[4] - y[5] + y[6] - y[7] + y[8] - y[9] + y[10] - y[11]) / 12;
    c.a[6] = a6;

    // A NaN in a[1] fails this test as well, so distortion then keeps its initial 0.
    if (std::fabs(c.a[1]) > 0) {
        // Left to right, as the sum is written.
        double higher = c.a[2] * c.a[2];
        higher += c.b[2] * c.b[2];
        for (int n = 3; n <= 5; ++n) {
            higher += c.a[n] * c.a[n];
            higher += c.b[n] * c.b[n];
        }
        higher += c.a[6] * c.a[6];
        c.distortion = std::sqrt(higher) / std::sqrt(c.a[1] * c.a[1] + c.b[1] * c.b[1]);
    }
    return c;
}

}  // namespace lab
