/*
 * Checks the harmonic analysis of twelve equally spaced ordinates, which yields a mean, cosine and
 * sine coefficients up to the sixth harmonic, and a distortion factor. Results are compared with
 * direct double-precision sums, with signals built from known harmonics, and with a reference
 * table read from the test data folder. The bounds scale with the size of the ordinates, since the
 * analysis rounds to single precision. Separate cases pin down the exact zeros and the distortion
 * when the fundamental cosine vanishes.
 */
#include "shell/core/HarmonicAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using lab::analyseTwelveOrdinates;

constexpr double kPi = 3.14159265358979323846;

// The direct sums over k, in double precision.
void directDft(const std::array<float, 12>& y, double a[7], double b[7], double& mean)
{
    mean = 0;
    for (int k = 0; k < 12; ++k)
        mean += y[k] / 12.0;
    for (int n = 1; n <= 6; ++n) {
        a[n] = b[n] = 0;
        for (int k = 0; k < 12; ++k) {
            a[n] += y[k] * std::cos(kPi * n * k / 6) / 6;
            b[n] += y[k] * std::sin(kPi * n * k / 6) / 6;
        }
    }
    // For ordinates alternating between 1 and -1 the loop gives 12 / 6 = 2, and halving restores
    // the true amplitude 1.
    a[6] /= 2;  // the alternating sum has 1/12
    // The sine of a multiple of pi is 0, but the rounded kPi leaves a small residue in the sum.
    b[6] = 0;
}

TEST(HarmonicAnalysis, RandomOrdinatesAgreeWithTheDirectSumsToSinglePrecision)
{
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(-5, 5);
    for (int trial = 0; trial < 200; ++trial) {
        std::array<float, 12> y;
        double scale = 0;
        for (float& v : y) {
            v = u(gen);
            scale = std::max(scale, static_cast<double>(std::fabs(v)));
        }
        double a[7], b[7], mean;
        directDft(y, a, b, mean);
        const auto c = analyseTwelveOrdinates(y);
        // 6e-8 is about 2^-24, the relative error of one rounding to single. With a largest
        // ordinate of 5 the bound is 2.4e-6.
        const double tol = 8 * scale * 6e-8;  // a few single-precision roundings of the sums
        EXPECT_NEAR(c.mean, mean, tol);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_NEAR(c.a[n], a[n], tol) << "a" << n;
            EXPECT_NEAR(c.b[n], b[n], tol) << "b" << n;
        }
    }
}

TEST(HarmonicAnalysis, CosinesWithKnownHarmonics)
{
    struct Case {
        double dc, a1, b1, a2, b3, a6;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 0},        {0.5, 2, 0, 0, 0, 0},   {1, 1, 0.5, 0, 0, 0},
        {0, 1, 0, 0.1, 0, 0},      {-3, 0.7, 0, 0, 0.05, 0}, {2, 1, 0, 0.02, 0.03, 0.01},
    };
    for (const Case& k : cases) {
        std::array<float, 12> y;
        for (int i = 0; i < 12; ++i) {
            const double t = kPi * i / 6;
            y[i] = static_cast<float>(k.dc + k.a1 * std::cos(t) + k.b1 * std::sin(t) + k.a2 * std::cos(2 * t) +
                                      k.b3 * std::sin(3 * t) + k.a6 * std::cos(6 * t));
        }
        const auto c = analyseTwelveOrdinates(y);
        // The constant part counts because it enlarges the ordinates and so their rounding errors:
        // dc = -3 gives 6e-6.
        const double tol = 1e-6 * (std::fabs(k.dc) + 3);
        EXPECT_NEAR(c.mean, k.dc, tol);
        EXPECT_NEAR(c.a[1], k.a1, tol);
        EXPECT_NEAR(c.b[1], k.b1, tol);
        EXPECT_NEAR(c.a[2], k.a2, tol);
        EXPECT_NEAR(c.b[3], k.b3, tol);
        EXPECT_NEAR(c.a[6], k.a6, tol);
        // No case contains a fourth cosine or a fifth sine harmonic, so a value here would be
        // leakage from the others.
        EXPECT_NEAR(c.a[4], 0, tol);
        EXPECT_NEAR(c.b[5], 0, tol);
        // Root of the summed squares of the higher harmonics over the amplitude of the
        // fundamental; the constant part has no share. The last case gives sqrt(0.0004 + 0.0009 +
        // 0.0001) / 1, about 0.0374.
        const double kg = std::sqrt(k.a2 * k.a2 + k.b3 * k.b3 + k.a6 * k.a6) / std::hypot(k.a1, k.b1);
        EXPECT_NEAR(c.distortion, kg, 1e-5) << "dc " << k.dc << " a1 " << k.a1;
    }
}

TEST(HarmonicAnalysis, NoFundamentalCosineGivesZeroDistortion)
{
    // A constant, a pure second harmonic, and a sine fundamental (a1 = 0,
    // b1 ≠ 0): the factor is 0 whenever |a1| is 0, not a division by zero.
    std::array<float, 12> flat, second, sine;
    for (int i = 0; i < 12; ++i) {
        flat[i] = 0.25f;
        second[i] = static_cast<float>(std::cos(kPi * i / 3));
        // The zeros are written out because sin(kPi) comes out near 1.2e-16, which survives the
        // cast to single and could keep a1 from being exactly 0.
        sine[i] = i == 0 || i == 6 ? 0.0f : static_cast<float>(std::sin(kPi * i / 6));
    }
    for (const auto& y : {flat, second, sine}) {
        const auto c = analyseTwelveOrdinates(y);
        // For the second harmonic a1 may be a rounding residue instead of 0. The factor is then
        // unspecified here but must still be finite.
        if (c.a[1] == 0) {
            EXPECT_EQ(c.distortion, 0);
        }
        EXPECT_TRUE(std::isfinite(c.distortion));
    }
    EXPECT_EQ(analyseTwelveOrdinates(flat).a[1], 0);
    EXPECT_EQ(analyseTwelveOrdinates(flat).distortion, 0);
    EXPECT_EQ(analyseTwelveOrdinates(sine).a[1], 0);
    EXPECT_EQ(analyseTwelveOrdinates(sine).distortion, 0);
}

TEST(HarmonicAnalysis, SinglePrecisionValuesAreSingles)
{
    std::array<float, 12> y;
    for (int i = 0; i < 12; ++i)
        y[i] = 0.1f * static_cast<float>(i * i) - 1.3f;
    const auto c = analyseTwelveOrdinates(y);
    // Narrowing and widening again leaves a value unchanged only if it already was a single, so
    // this notices coefficients kept in higher precision.
    for (double v : {c.a[3], c.b[3], c.a[6]})
        EXPECT_EQ(v, static_cast<double>(static_cast<float>(v)));
    EXPECT_EQ(c.b[6], 0);
}

// The exact reference of harmonic/make_table.py.
TEST(HarmonicAnalysis, AgreesWithTheExactReferenceTable)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/harmonic/table.txt");
    ASSERT_TRUE(in) << "harmonic/table.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::array<float, 12> y;
        double scale = 0;
        for (float& v : y) {
            double d;
            s >> d;
            v = static_cast<float>(d);
            // The reference belongs to the decimal ordinate as written. If narrowing changed it,
            // the analysis would be given a different input from the table's.
            ASSERT_EQ(static_cast<double>(v), d);
            scale = std::max(scale, std::fabs(d));
        }
        std::string bar;
        s >> bar;
        ASSERT_EQ(bar, "|");
        // The columns after the bar are the mean, a1 to a6, b1 to b5 and the distortion; b6 is not
        // in the table, hence the shorter array.
        double mean, a[7], b[6], kg;
        s >> mean;
        for (int n = 1; n <= 6; ++n)
            s >> a[n];
        for (int n = 1; n <= 5; ++n)
            s >> b[n];
        s >> kg;
        // A failed read leaves the stream in its failed state, so one test here covers the
        // reference columns before it.
        ASSERT_TRUE(s) << line;
        const auto c = analyseTwelveOrdinates(y);
        const double tol = 8 * scale * 6e-8;
        EXPECT_NEAR(c.mean, mean, tol);
        for (int n = 1; n <= 6; ++n)
            EXPECT_NEAR(c.a[n], a[n], tol) << "row " << rows << " a" << n;
        for (int n = 1; n <= 5; ++n)
            EXPECT_NEAR(c.b[n], b[n], tol) << "row " << rows << " b" << n;
        // Kг is a ratio of small differences where the ordinates are large.
        EXPECT_NEAR(c.distortion, kg, 1e-5 * (scale + 1) * (kg + 1)) << "row " << rows;
        ++rows;
    }
    // Without the count, an empty or truncated table would pass with few or no comparisons.
    EXPECT_EQ(rows, 8);
}

}  // namespace
