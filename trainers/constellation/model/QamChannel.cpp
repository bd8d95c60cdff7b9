#include "trainers/constellation/model/QamChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ChunkedRun.h"
#include "platform/core/Numbers.h"
#include "platform/core/VbRuntime.h"

namespace constellation {

double Pi() { return lab::kPi; }

namespace {

// The two draws of one noise pair.
struct Uniforms {
    float u1, u2;
};

Uniforms drawUniforms(lab::RandomSource& random) {
    float u1 = static_cast<float>(random.next());
    // Zero is tested after narrowing to float, since its logarithm would make the radius infinite.
    while (u1 == 0.0f) {
        u1 = static_cast<float>(random.next());
    }
    const float u2 = static_cast<float>(random.next());
    return {u1, u2};
}

NoisePair noiseOf(float sigma, Uniforms u) {
    const double s2 = static_cast<double>(sigma) * sigma;
    const double radius = std::sqrt(-2.0 * s2 * std::log(static_cast<double>(u.u1)));
    const double angle = 2.0 * Pi() * u.u2;
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

}  // namespace

NoisePair boxMuller(float sigma, lab::RandomSource& random) { return noiseOf(sigma, drawUniforms(random)); }

namespace {

// One axis: outer levels have a neighbour on one side only.
bool axisWrong(float level, float outer, float noise, float h) {
    if (level == -outer) {
        return noise > h;
    }
    if (level == outer) {
        return noise < -h;
    }
    return std::fabs(noise) > h;
}

}  // namespace

bool decidedWrong(int k, ComplexSingle level, ComplexSingle normalised, NoisePair noise, float h) {
    if (k == 1) {
        const float received = normalised.Re + noise.I;
        return level.Re < 0 ? received >= 0.0f : received <= 0.0f;
    }
    // Outermost level on an axis: 16 points give 3. The exact float comparisons in axisWrong()
    // rely on levels being whole numbers.
    const float outer = static_cast<float>(std::sqrt(static_cast<double>(pointCount(k))) - 1.0);
    return axisWrong(level.Re, outer, noise.I, h) || axisWrong(level.Im, outer, noise.Q, h);
}

int addNoiseAndDecide(int k, const std::vector<ComplexSingle>& levels,
                      const std::vector<ComplexSingle>& normalised, int count, std::int32_t meanEnergy,
                      float sigma, lab::RandomSource& random, std::vector<float>& noiseI,
                      std::vector<float>& noiseQ, std::vector<char>& wrong) {
    const auto n = static_cast<std::size_t>(count);
    // The noise vectors only grow, so entries past count keep older values, while wrong is cut to
    // exactly count.
    noiseI.resize(std::max(noiseI.size(), n));
    noiseQ.resize(std::max(noiseQ.size(), n));
    wrong.assign(n, 0);
    const float h = static_cast<float>(1.0 / std::sqrt(static_cast<double>(meanEnergy)));
    // The draws in their order; the rest of each symbol depends on its own
    // pair alone, so parts of the symbols are done side by side.
    std::vector<Uniforms> drawn(n);
    for (std::size_t i = 0; i < n; ++i) drawn[i] = drawUniforms(random);
    const std::size_t parts = n >= 512 ? 4 : 1;
    // One counter per part, so no two parts write the same one; the size must cover the largest
    // value of parts.
    int partErrors[4] = {};
    lab::runParts(parts, [&](std::size_t part) {
        const lab::PartRange range = lab::partRange(n, parts, part);
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const NoisePair noise = noiseOf(sigma, drawn[i]);
            noiseI[i] = noise.I;
            noiseQ[i] = noise.Q;
            if (decidedWrong(k, levels[i], normalised[i], noise, h)) {
                wrong[i] = 1;
                ++partErrors[part];
            }
        }
    });
    return partErrors[0] + partErrors[1] + partErrors[2] + partErrors[3];
}

// Polynomial approximation of the Gaussian tail for x of zero or more; at 0 the coefficients sum
// to 1.2533, giving 0.5.
double Qerror(float x) {
    static constexpr double b[5] = {0.31938153, -0.356563782, 1.781477937, -1.821255978, 1.330274429};
    constexpr double p = 0.2316419;
    double sum = 0;
    for (int i = 1; i <= 5; ++i) {
        sum += b[i - 1] / std::pow(1.0 + static_cast<double>(x) * p, i);
    }
    const double xd = x;
    return sum / std::sqrt(2.0 * Pi()) * std::exp(-xd * xd / 2.0);
}

ErrorRates theoreticalRates(int k, float EsNo, float EbNo) {
    const int M = pointCount(k);
    ErrorRates r;
    if (k == 1) {
        r.x1 = static_cast<float>(std::sqrt(2.0 * EsNo));
    } else {
        r.x1 = static_cast<float>(std::sqrt(3.0 * EsNo / static_cast<float>(M - 1)));
    }
    r.x2 = static_cast<float>(std::sqrt(3.0 * k * EbNo / static_cast<float>(M - 1)));
    const double edge = 1.0 - 1.0 / std::sqrt(static_cast<double>(M));
    if (k == 1) {
        r.SER = Qerror(r.x1);
    } else {
        const double axis = 1.0 - 2.0 * edge * Qerror(r.x1);
        // A symbol is right only when both axes are. With 16 points and EsNo 10 (a plain ratio,
        // not decibels), x1 is 1.414, axis about 0.882 and SER about 0.222.
        r.SER = 1.0 - axis * axis;
    }
    const double bitAxis = 1.0 - (2.0 / k) * edge * Qerror(r.x2);
    r.BER = 1.0 - bitAxis * bitAxis;
    if (k == 1) {
        // One bit per symbol makes both rates the same, so this replaces the value just computed.
        r.BER = r.SER;
    }
    return r;
}

std::string rateText(double rate, char decimalSeparator) {
    if (rate > std::pow(10.0, -6.0)) {
        return lab::vbFormat(rate, "0.000000", decimalSeparator);
    }
    return "<0,000001";
}

}  // namespace constellation
