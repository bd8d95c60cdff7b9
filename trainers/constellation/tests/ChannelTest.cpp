/*
 * Checks the noise channel model against independent references: the tail probability against
 * erfc, the theoretical error rates against fixed texts, and simulated symbol errors against the
 * theory. ratiosAt drives a QamProgram to turn a slider value into the two signal-to-noise ratios
 * that theoreticalRates takes. Scripted draws pin down what boxMuller consumes; boxMuller and
 * decidedWrong then serve as the reference for addNoiseAndDecide. The seeds are fixed, so the
 * statistical tests see the same draws on each run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/constellation/model/QamChannel.h"
#include "trainers/constellation/model/QamProgram.h"

namespace {

using namespace constellation;

// Gaussian tail probability in double precision, the reference for Qerror: exactQ(0) is 0.5 and
// exactQ(1) is about 0.158655.
double exactQ(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

TEST(Qerror, AgreesWithErfcToThePolynomialsAccuracy) {
    // The grid runs from 0 to 8 in steps of 0.01. The bound is absolute, so at large x, where the
    // tail itself is far below 7.5e-8, it only shows that the result stays close to zero.
    for (int i = 0; i <= 800; ++i) {
        const float x = static_cast<float>(i * 0.01);
        ASSERT_NEAR(Qerror(x), exactQ(x), 7.5e-8) << x;
    }
    EXPECT_NEAR(Qerror(0.0f), 0.4999999995, 1e-10);
    EXPECT_NEAR(Qerror(1.0f), 0.1586553, 1e-7);
    EXPECT_EQ(Pi(), 3.14159265358979);
}

// Es/No and Eb/No as the slider sets them.
std::pair<float, float> ratiosAt(int v, int k) {
    lab::SeededRandom unused(1);
    QamProgram program(unused, '.');
    program.Form_Load();
    // The size is set before the slider moves, since the ratio per bit depends on the bits per
    // symbol; the ratios are read after both handlers have run.
    program.Combo1_Click(std::to_string(k));
    program.HScroll1_Change(v);
    return {program.EsNo, program.EbNo};
}

// With the slider at 0 the noise sigma is 1, so x1 equals half the distance between neighbouring
// points: 1 for one bit, 1/sqrt(2) for two, and 1/sqrt(10) = 0.316228 for four.
TEST(TheoreticalRates, ValuesAtTheSliderEnds) {
    // An x1 of zero marks a row whose argument is not compared.
    struct Case {
        int k, v;
        const char* ser;
        const char* ber;
        float x1;
    };
    const Case cases[] = {
        {1, 0, "0.158655", "0.158655", 1.0f},
        {2, 0, "0.422020", "0.225380", 0.707107f},
        {4, 0, "0.809793", "0.262064", 0.316228f},
        {2, 130, "0.001585", "0.000793", 0.0f},
        {10, 600, "<0,000001", "<0,000001", 0.0f},
    };
    for (const auto& c : cases) {
        const auto [es, eb] = ratiosAt(c.v, c.k);
        const ErrorRates r = theoreticalRates(c.k, es, eb);
        EXPECT_EQ(rateText(r.SER, '.'), c.ser) << "k=" << c.k << " v=" << c.v;
        EXPECT_EQ(rateText(r.BER, '.'), c.ber) << "k=" << c.k << " v=" << c.v;
        if (c.x1 != 0.0f) {
            EXPECT_NEAR(r.x1, c.x1, 1e-6) << c.k;
        }
    }
}

TEST(TheoreticalRates, OneBitSymbolsShowTheSymbolRateAsBitRate) {
    for (const int v : {0, 50, 100, 130}) {
        const auto [es, eb] = ratiosAt(v, 1);
        const ErrorRates r = theoreticalRates(1, es, eb);
        EXPECT_EQ(r.BER, r.SER) << v;
    }
}

// The limit itself belongs to the fixed text: 1e-6 gives "<0,000001", while a rate just above it
// is printed as a number. The fixed text has a comma whatever the separator is.
TEST(RateText, SixDecimalsAboveOneInAMillionOtherwiseTheFixedText) {
    struct Case {
        double rate;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {0.1586553, '.', "0.158655"}, {0.1586553, ',', "0,158655"}, {0.0000015, ',', "0,000002"},
        {1.0000001e-6, '.', "0.000001"}, {1e-6, '.', "<0,000001"},   {0.0, '.', "<0,000001"},
        {3e-9, ',', "<0,000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rateText(c.rate, c.separator), c.text) << c.rate;
    }
}

TEST(Decision, NoiseBeyondHalfTheDistanceTowardsANeighbourIsWrong) {
    // Sixteen points have a mean energy of 10, so levels 2 apart lie 2/sqrt(10) apart after
    // scaling, and h is half of that.
    const float h = static_cast<float>(1.0 / std::sqrt(10.0));
    // The point is passed as zero, so for four bits the expected answers follow from level, noise
    // and h alone.
    const ComplexSingle none{};
    struct Case {
        int k;
        ComplexSingle level;
        NoisePair noise;
        bool wrong;
    };
    // The next float above h, the smallest noise that must already count as an error; it catches a
    // comparison that is off only at equality.
    const float above = std::nextafter(h, 1.0f);
    const Case cases[] = {
        {4, {-3, -3}, {h, h}, false},          // exactly h is still right
        {4, {-3, -3}, {above, 0}, true},       // towards the neighbour
        {4, {-3, -3}, {-5, -5}, false},        // outwards from a corner
        {4, {-3, -3}, {0, above}, true},
        {4, {3, 3}, {-above, 0}, true},
        {4, {3, 3}, {5, 5}, false},
        {4, {3, -3}, {0.9f, -0.9f}, false},
        {4, {3, -3}, {0, above}, true},
        {4, {1, 1}, {-above, 0}, true},        // inner level: both sides
        {4, {1, 1}, {above, 0}, true},
        {4, {1, 1}, {-h, h}, false},
        {4, {-3, 1}, {above, 0}, true},
        {4, {-3, 1}, {-100, 0}, false},
        {4, {-3, 1}, {0, -above}, true},
        {4, {1, -3}, {0, -2}, false},
        {4, {1, -3}, {0, above}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decidedWrong(c.k, c.level, none, c.noise, h), c.wrong)
            << c.level.Re << "," << c.level.Im << " noise " << c.noise.I << "," << c.noise.Q;
    }
}

// The received value is point plus noise: -1 + 1 and 1 - 1 both give 0, which counts as wrong for
// either sign. The large Q noise of 50 must have no influence.
TEST(Decision, OneBitSymbolsDecideOnTheSignOfIAndZeroIsWrong) {
    struct Case {
        float level, noise;
        bool wrong;
    };
    const Case cases[] = {{-1, 1, true}, {1, -1, true}, {-1, 0.5f, false}, {1, -0.5f, false},
                          {1, -1.5f, true}, {-1, 2, true}, {1, 9, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(decidedWrong(1, {c.level, 0}, {c.level, 0}, {c.noise, 50.0f}, 1.0f), c.wrong)
            << c.level << " " << c.noise;
    }
}

TEST(BoxMuller, ZeroFirstDrawIsDrawnAgainAndThePairUsesBothDraws) {
    // Both leading zeros are dropped, because the logarithm of zero is infinite. That leaves 0.25
    // for the radius and 0.125 for the angle, so four draws are taken in all.
    lab::ScriptedRandom random{0.0, 0.0, 0.25, 0.125};
    const NoisePair n = boxMuller(2.0f, random);
    EXPECT_EQ(random.drawsTaken(), 4u);
    const double r = std::sqrt(-2.0 * 4.0 * std::log(0.25));
    EXPECT_NEAR(n.I, r * std::cos(2 * M_PI * 0.125), 1e-5);
    EXPECT_NEAR(n.Q, r * std::sin(2 * M_PI * 0.125), 1e-5);
}

TEST(BoxMuller, ComponentsAreIndependentGaussiansOfTheGivenSigma) {
    lab::SeededRandom random(17);
    const int n = 200000;
    const float sigma = 0.7f;
    double si = 0, sq = 0, sii = 0, sqq = 0, siq = 0;
    int beyond = 0;
    for (int i = 0; i < n; ++i) {
        const NoisePair p = boxMuller(sigma, random);
        si += p.I;
        sq += p.Q;
        sii += p.I * p.I;
        sqq += p.Q * p.Q;
        siq += p.I * p.Q;
        beyond += std::fabs(p.I) > 2 * sigma;
    }
    // The standard error of each mean is 0.7/sqrt(200000), about 0.0016, so 0.01 leaves room for
    // roughly six of them.
    EXPECT_NEAR(si / n, 0, 0.01);
    EXPECT_NEAR(sq / n, 0, 0.01);
    EXPECT_NEAR(std::sqrt(sii / n), sigma, 0.01);
    EXPECT_NEAR(std::sqrt(sqq / n), sigma, 0.01);
    EXPECT_NEAR(siq / n, 0, 0.01);
    // Checks the shape and not just the variance: a Gaussian has about 4.55 percent of its values
    // beyond two sigma on both sides together.
    EXPECT_NEAR(double(beyond) / n, 2 * exactQ(2.0), 0.003);
}

// The noise of each symbol is the next pair of draws (a zero first draw
// drawn again) as boxMuller takes it, and its decision decidedWrong's:
// bit for bit, for a few symbols and for thousands.
TEST(AddNoise, EachSymbolTakesTheNextPairOfDrawsInTurn) {
    const struct {
        int k, n;
    } cases[] = {{2, 40}, {4, 700}, {10, 3000}};
    for (const auto& c : cases) {
        lab::SeededRandom source(31 + c.k);
        const auto bits = randomBits(c.n * c.k, source);
        const std::int32_t energy = fullMeanEnergy(c.k);
        std::vector<ComplexSingle> levels(c.n), points(c.n);
        std::vector<double> script;
        for (int i = 0; i < c.n; ++i) {
            levels[i] = symbolLevels(symbolText(bits, static_cast<std::size_t>(i) * c.k, c.k));
            points[i] = ComplexDivReal(levels[i], std::sqrt(double(energy)));
            // Puts a zero before the pairs of symbols 5, 42, 79 and so on, so the redraw happens
            // in the middle of a run. With 40 symbols only symbol 5 gets one, which makes the
            // script 81 draws long.
            if (i % 37 == 5) script.push_back(0.0);
            script.push_back(source.next());
            script.push_back(source.next());
        }
        const float sigma = 0.8f;
        // Two generators replay the same script: one feeds the function under test, the other the
        // symbol by symbol reference.
        lab::ScriptedRandom random(script), inTurn(script);
        std::vector<float> nI, nQ;
        std::vector<char> wrong;
        const int errors = addNoiseAndDecide(c.k, levels, points, c.n, energy, sigma, random, nI, nQ, wrong);
        // All draws must be used and none beyond them, so drawing noise in larger batches may not
        // read ahead.
        EXPECT_EQ(random.drawsTaken(), script.size()) << c.n;
        ASSERT_EQ(wrong.size(), static_cast<std::size_t>(c.n));
        const float h = static_cast<float>(1.0 / std::sqrt(static_cast<double>(energy)));
        int expected = 0;
        for (int i = 0; i < c.n; ++i) {
            const NoisePair pair = boxMuller(sigma, inTurn);
            ASSERT_EQ(nI[i], pair.I) << c.n << " symbol " << i;
            ASSERT_EQ(nQ[i], pair.Q) << c.n << " symbol " << i;
            const bool w = decidedWrong(c.k, levels[i], points[i], pair, h);
            ASSERT_EQ(wrong[i] != 0, w) << c.n << " symbol " << i;
            expected += w;
        }
        EXPECT_EQ(errors, expected) << c.n;
        EXPECT_GT(expected, 0) << c.n << ": a case with wrong symbols";
    }
}

struct SerCase {
    int k;
    int v;
};

class MeasuredSer : public ::testing::TestWithParam<SerCase> {};

TEST_P(MeasuredSer, AgreesWithTheoryWithinTheStatisticalSpread) {
    const auto [k, v] = GetParam();
    // The seed depends on the case, so the cases do not share one noise sequence; two bits at
    // slider 50 use 1070.
    lab::SeededRandom random(1000 + 10 * k + v);
    const int n = 40000;
    const auto bits = randomBits(n * k, random);
    std::vector<ComplexSingle> levels(n), points(n);
    const std::int32_t energy = fullMeanEnergy(k);
    for (int i = 0; i < n; ++i) {
        levels[i] = symbolLevels(symbolText(bits, static_cast<std::size_t>(i) * k, k));
        points[i] = ComplexDivReal(levels[i], std::sqrt(double(energy)));
    }
    const auto [es, eb] = ratiosAt(v, k);
    // The slider counts tenths of a decibel, and 20 dB is a factor of ten in amplitude: v = 200
    // gives sigma 0.1, v = 20 gives 0.794.
    const float sigma = static_cast<float>(1.0 / std::pow(10.0, v / 200.0));
    std::vector<float> nI, nQ;
    std::vector<char> wrong;
    const int errors = addNoiseAndDecide(k, levels, points, n, energy, sigma, random, nI, nQ, wrong);
    const double p = theoreticalRates(k, es, eb).SER;
    // Above 0.004, 40000 symbols give more than 160 expected errors, enough for the comparison to
    // mean something.
    ASSERT_GT(p, 0.004) << "a case that shows something";
    // Standard deviation of a binomial fraction. For one bit at slider 20, p is about 0.104 and
    // the spread about 0.0015, so the measured rate may be off by about 0.006.
    const double spread = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(double(errors) / n, p, 4 * spread + 1e-6) << "k=" << k << " v=" << v;
}

// Larger constellations have closer points, so their slider values are higher to keep p in a
// measurable range. A new case must also keep p above 0.004.
INSTANTIATE_TEST_SUITE_P(SquareConstellations, MeasuredSer,
                         ::testing::Values(SerCase{1, 20}, SerCase{1, 50}, SerCase{1, 80}, SerCase{2, 50},
                                           SerCase{2, 90}, SerCase{2, 120}, SerCase{4, 130}, SerCase{4, 160},
                                           SerCase{4, 190}, SerCase{6, 190}, SerCase{6, 220}, SerCase{6, 250},
                                           SerCase{8, 250}, SerCase{8, 280}, SerCase{8, 310}));

}  // namespace
