// The frequency sweeps behind the expected values, over any curve K(f in kHz).
#pragma once

#include <array>

namespace frontend {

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
    for (int step = 0; step <= 19800; ++step) {
        const float f = 100.0f + 0.5f * float(step);
        const float k = K(f);
        if (k > previous) {
            gain[slot] = k;
            freqKHz[slot] = f;
        } else if (k < previous) {
            slot = 2;
        }
        previous = k;
    }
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
    for (float f = 100; f <= 5000; f += 1) {
        const double k = K(f);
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
    }
}

}  // namespace frontend
