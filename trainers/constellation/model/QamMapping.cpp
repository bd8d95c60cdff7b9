/*
 * Turns a number of data bits into symbols and their integer I/Q levels, with free functions that
 * keep no state between calls. Bits come from random draws or are read back from a stream text;
 * symbolText cuts k digits out of them and symbolLevels turns those digits into one constellation
 * point. Two functions give the energy used for normalising, one by formula for the full
 * constellation and one by summing the levels it is handed.
 */
#include "trainers/constellation/model/QamMapping.h"

#include <algorithm>
#include <cmath>

#include "platform/core/VbRuntime.h"

namespace constellation {

double ComplexAbs(ComplexSingle z) {
    const double a = std::fabs(static_cast<double>(z.Re));
    const double b = std::fabs(static_cast<double>(z.Im));
    const double hi = std::max(a, b);
    const double lo = std::min(a, b);
    // Also keeps z = 0 away from the division 0 / 0 below.
    if (lo == 0) {
        return hi;
    }
    const double r = lo / hi;
    return hi * std::sqrt(r * r + 1);
}

ComplexSingle ComplexDivReal(ComplexSingle z, double d) {
    return {static_cast<float>(z.Re / d), static_cast<float>(z.Im / d)};
}

int pointCount(int k) { return 1 << k; }

int symbolCount(int L, int k) { return k > 0 && L > 0 ? L / k : 0; }

// Never less than symbolCount: 7 bits at k = 4 give 1.75, so 2 slots for 1 mapped symbol, while 10
// bits give 2.5, so 2 slots for 2 symbols.
int symbolSlots(int L, int k) {
    if (k <= 0 || L <= 0) {
        return 0;
    }
    return static_cast<int>(lab::roundHalfEven(static_cast<double>(L) / k));
}

std::vector<std::int16_t> randomBits(int L, lab::RandomSource& random) {
    std::vector<std::int16_t> bits(static_cast<std::size_t>(std::max(L, 0)));
    for (auto& b : bits) {
        b = static_cast<std::int16_t>(std::floor(2.0 * random.next()));
    }
    return bits;
}

std::string streamText(const std::vector<std::int16_t>& bits) {
    std::string text;
    text.reserve(bits.size() * 2);
    for (const auto b : bits) {
        text += b != 0 ? " 1" : " 0";
    }
    return text;
}

std::string orderedStreamText(int k) {
    const int M = pointCount(k);
    std::string text;
    text.reserve(static_cast<std::size_t>(2 * k * M));
    for (int v = 0; v < M; ++v) {
        for (int b = k - 1; b >= 0; --b) {
            text += (v & (1 << b)) != 0 ? " 1" : " 0";
        }
    }
    return text;
}

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::int16_t> bitsFromStream(std::string_view text, int L) {
    const std::string_view trimmed = trimBlanks(text);
    std::vector<std::int16_t> bits(static_cast<std::size_t>(std::max(L, 0)));
    for (std::size_t m = 0; m < bits.size(); ++m) {
        const std::size_t at = 2 * m;
        // Trimming drops the blank before the first digit, so bit m sits at zero-based index 2m. A
        // text that ends early, or another character there, gives 0.
        bits[m] = at < trimmed.size() && trimmed[at] == '1' ? 1 : 0;
    }
    return bits;
}

std::string symbolText(const std::vector<std::int16_t>& bits, std::size_t first, int k) {
    std::string digits;
    for (int j = 0; j < k && first + j < bits.size(); ++j) {
        digits += bits[first + j] != 0 ? '1' : '0';
    }
    return digits;
}

ComplexSingle symbolLevels(std::string_view digits) {
    const int k = static_cast<int>(digits.size());
    auto bit = [&](int j) { return digits[static_cast<std::size_t>(j - 1)] == '1' ? 1.0 : 0.0; };
    if (k == 0) {
        return {};
    }
    const double s1 = bit(1) == 0 ? 1.0 : -1.0;
    if (k == 1) {
        return {static_cast<float>(s1), 0.0f};
    }
    const double s2 = bit(2) == 0 ? 1.0 : -1.0;
    double i = 1, q = 1;
    // Weights halve from pair to pair and end at 2, so magnitudes stay odd. For "1011" the only
    // weight is 2: i = q = 3, and the signs make it (-3, 3).
    for (int j = 3; j <= k - 1; j += 2) {
        const double weight = std::pow(2.0, (k - j + 1) / 2.0);
        i += bit(j) * weight;
        q += bit(j + 1) * weight;
    }
    return {static_cast<float>(s1 * i), static_cast<float>(s2 * q)};
}

std::int32_t fullMeanEnergy(int k) {
    if (k <= 1) {
        return 1;
    }
    // Exact for even k, where 2^k - 1 is a multiple of 3: k = 4 gives 2 * 15 / 3 = 10.
    return 2 * (pointCount(k) - 1) / 3;
}

std::int32_t meanEnergyOf(const std::vector<ComplexSingle>& levels, int count, int k) {
    std::int32_t sum = 0;
    const int n = std::min<int>(count, static_cast<int>(levels.size()));
    for (int i = 0; i < n; ++i) {
        const double a = ComplexAbs(levels[static_cast<std::size_t>(i)]);
        sum = lab::clng(a * a + sum);
    }
    // Divides by 2^k and not by the count, so this is a mean only when each point occurs once: at
    // k = 4 the sum 160 gives 10.
    return lab::clng(static_cast<double>(sum) / pointCount(k));
}

}  // namespace constellation
