#pragma once
// The two frequency scans of the band-pass trainer over any response
// K(f in kHz): the resonance scan from 200 to 800 kHz and the band-edge
// sweep from 10 to 5000 kHz.  No Qt.
#include <span>

#include "shell/core/RecordLayout.h"

namespace bandpassamps {

// Maxima and minima of K on 200 … 800 kHz in steps of 0.5 kHz (1201 steps,
// after a first evaluation at 200 kHz to compare with).  A rising or flat
// step overwrites the open peak slot, a falling step the open trough slot;
// the first fall after a peak closes the peak slot, the first rise after a
// fall closes the trough slot.  At most four of each are recorded; a fifth
// and later ones are scanned but not stored.  All slots are cleared first.
template <class Curve>
void ScanResonances(Curve&& K, lab::VbArray<float, 4>& ResonanceGain, lab::VbArray<float, 4>& ResonanceFrequency,
                    lab::VbArray<float, 4>& TroughGain, lab::VbArray<float, 4>& TroughFrequency)
{
    constexpr int kSlots = 4;
    ResonanceGain = {};
    ResonanceFrequency = {};
    TroughGain = {};
    TroughFrequency = {};
    int i = 1, j = 1;
    // Frequencies of the open slots (0 in a fresh slot), kept also once the
    // slots have run out.
    float peakF = 0, troughF = 0;
    // A step into the open slot of one kind (peaks or troughs); the first
    // such step after a step of the other kind closes the other's slot.
    const auto take = [](float k, float f, int slot, lab::VbArray<float, 4>& Gain, lab::VbArray<float, 4>& Freq,
                         float& openF, int& otherSlot, float& otherF) {
        openF = f;
        if (slot <= kSlots) {
            Gain[slot] = k;
            Freq[slot] = f;
        }
        if (openF - otherF == 0.5f) {
            ++otherSlot;
            otherF = 0;
        }
    };
    float prev = K(200.0f);
    for (int step = 0; step <= 1200; ++step) {
        const float F = 200000.0f + 500.0f * float(step);  // Hz, exact
        const float f = F / 1000.0f;
        const float k = K(f);
        if (k >= prev)
            take(k, f, i, ResonanceGain, ResonanceFrequency, peakF, j, troughF);
        else
            take(k, f, j, TroughGain, TroughFrequency, troughF, i, peakF);
        prev = k;
    }
}

// The band-edge sweep: 10 kHz, then + 0.1 kHz in single precision while the
// sum does not exceed 5000 kHz (49 875 points).
inline constexpr float kSweepStart = 10.0f;
inline constexpr float kSweepStep = 0.1f;
inline constexpr float kSweepEnd = 5000.0f;

// One band-edge cell.  Lower side: at every point with f ≤ Limit and
// K ≤ Threshold the cell takes f; upper side: f > Limit and K ≥ Threshold.
// K is a single, the threshold a double, compared in double.  Voltage, when
// set, takes 1000 × level × K at the same point.
struct BandEdgeRule {
    bool UpperSide = false;
    double Threshold = 0;
    float Limit = 0;
    float* Frequency = nullptr;
    float* Voltage = nullptr;
};

// Runs the sweep once and applies every rule at every point; returns the
// number of points.
template <class Curve>
int SweepBandEdgesOf(Curve&& K, float level, std::span<const BandEdgeRule> rules)
{
    const double lv = level;
    int points = 0;
    for (float f = kSweepStart; f <= kSweepEnd; f = f + kSweepStep) {
        ++points;
        const float kf = K(f);
        const double k = kf;
        for (const BandEdgeRule& r : rules) {
            const bool hit = r.UpperSide ? (f > r.Limit && k >= r.Threshold) : (f <= r.Limit && k <= r.Threshold);
            if (!hit)
                continue;
            *r.Frequency = f;
            if (r.Voltage)
                *r.Voltage = static_cast<float>(1000 * lv * k);
        }
    }
    return points;
}

}  // namespace bandpassamps
