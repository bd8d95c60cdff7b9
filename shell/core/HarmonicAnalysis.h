#pragma once
// The 12-ordinate harmonic analysis: the mean value and the cosine and sine
// coefficients of harmonics 1 to 6 from twelve equally spaced ordinates
// y0 … y11 of one period, and the distortion factor formed from them.
//
//   an = (1/6) Σ yk cos(πnk/6), bn = (1/6) Σ yk sin(πnk/6)   (n = 1 … 5)
//   a6 = (1/12) Σ (−1)^k yk, b6 = 0, mean = (1/12) Σ yk
//
// written out with s = √3/2 and h = 1/2.  Every sum of ordinates is formed in
// single precision, and so are the mean, a3, b3 and a6; the other
// coefficients and the distortion factor in double precision.
#include <array>

namespace lab {

struct HarmonicCoefficients {
    float mean = 0;
    std::array<double, 7> a{};  // a[1] … a[6]; a[0] unused (see mean)
    std::array<double, 7> b{};  // b[1] … b[5]; b[0] and b[6] are 0
    // √(a2² + b2² + … + a5² + b5² + a6²) / √(a1² + b1²); 0 when |a1| = 0.
    // A caller that needs a zero for an unmodulated signal tests that itself.
    double distortion = 0;
};

HarmonicCoefficients analyseTwelveOrdinates(const std::array<float, 12>& y);

}  // namespace lab
