// The frequency sweeps behind the expected values, over any curve K(f in kHz).
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace frontend {

// Points handed to a block curve at a time.
inline constexpr std::size_t kSweepBlock = 256;

// A curve that also evaluates blocks: Fill(f, k, n) writes K(f[i]) for the
// points it can, in order, and returns how many; the sweep evaluates the
// next point alone (where an arithmetic fault is raised) and goes on.
template <class Curve>
concept BlockCurve = requires(const Curve& c, const float* f, float* k, std::size_t n) {
    { c.Fill(f, k, n) } -> std::convertible_to<std::size_t>;
};

// visit(f, K(f)) for every point of the grid, in order.
template <class Curve, class Visit>
void ForEachPoint(Curve&& K, std::span<const float> grid, Visit&& visit)
{
    if constexpr (BlockCurve<std::remove_cvref_t<Curve>>) {
        float k[kSweepBlock];
        std::size_t i = 0;
        while (i < grid.size()) {
            const std::size_t n = grid.size() - i < kSweepBlock ? grid.size() - i : kSweepBlock;
            const std::size_t done = K.Fill(grid.data() + i, k, n);
            for (std::size_t j = 0; j < done; ++j)
                visit(grid[i + j], k[j]);
            i += done;
            if (done < n) {
                visit(grid[i], K(grid[i]));
                ++i;
            }
        }
    } else {
        for (float f : grid)
            visit(f, K(f));
    }
}

// 100 … 10 000 kHz in steps of 0.5 kHz, formed as 100 + 0.5 × step.
inline std::span<const float> MaximaGrid()
{
    static const std::vector<float> g = [] {
        std::vector<float> out;
        for (int step = 0; step <= 19800; ++step)
            out.push_back(100.0f + 0.5f * float(step));
        return out;
    }();
    return g;
}

// 100 … 5000 kHz in whole kHz, formed by adding 1 at a time.
inline std::span<const float> BandEdgeGrid()
{
    static const std::vector<float> g = [] {
        std::vector<float> out;
        for (float f = 100; f <= 5000; f += 1)
            out.push_back(f);
        return out;
    }();
    return g;
}

// 100 … 10 000 kHz in steps of 0.5 kHz (19 801 points).  Slot 1: top of the
// first rising run; slot 2: top of the last rising run after the first fall.
// A flat top records its lowest point.  Both slots are cleared first, so a
// maximum that does not exist reads 0 in frequency and in gain.
template <class Curve>
void SearchMaxima(Curve&& K, std::array<float, 3>& gain, std::array<float, 3>& freqKHz)
{
    gain = {};
    freqKHz = {};
    int slot = 1;
    float previous = 0;
    ForEachPoint(K, MaximaGrid(), [&](float f, auto kf) {
        const float k = kf;
        if (k > previous) {
            gain[slot] = k;
            freqKHz[slot] = f;
        } else if (k < previous) {
            slot = 2;
        }
        previous = k;
    });
}

// Level factors of the resonance-curve columns 1..7 (0.707 for "0,7").
inline constexpr std::array<double, 8> kCurveLevels = {0, 1, 0.9, 0.8, 0.707, 0.5, 0.3, 0.1};

// Whole kHz from 100 to 5000 around the maximum (fo kHz, Ko).  Fmin(k): the
// last point at or below fo where K ≤ level × Ko; Fmax(k): the last point
// above fo where K ≥ level × Ko; index 1 holds, in both, the last point at or
// below fo where K ≤ Ko.  A member whose condition holds nowhere keeps its
// value.  Edges: any array indexed 1..7.
template <class Curve, class Edges>
void SweepBandEdges(Curve&& K, float fo, float Ko, Edges& Fmin, Edges& Fmax)
{
    ForEachPoint(K, BandEdgeGrid(), [&](float f, auto kf) {
        const double k = kf;
        if (f <= fo) {
            for (int i = 7; i >= 2; --i)
                if (k <= kCurveLevels[i] * Ko)
                    Fmin[i] = f;
            if (k <= Ko) {
                Fmin[1] = f;
                Fmax[1] = f;
            }
        } else {
            for (int i = 7; i >= 2; --i)
                if (k >= kCurveLevels[i] * Ko)
                    Fmax[i] = f;
        }
    });
}

}  // namespace frontend
