#pragma once
// State shared by both windows of the combination-frequency calculator: the
// harmonic limits, the conversion type, the nomogram's equations, the zone
// boundaries, the working zone and the frequency readout.  Frequencies are
// normalised to the higher of Fc and Fг (kHz only in the denormalised
// readout).  Every number starts at 0 and every list empty; Form2's load
// sets the rest.
#include "platform/core/PlotScale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spurfinder {

// One window's plot rectangle (twips of its picture) and scale.  Form2 keeps
// its own in SpurState; the affected-frequency window keeps another, so a
// drawing or a scroll bar in one window never moves the other's scale.
struct PlotScale {
    std::int16_t PlotLeft = 0;
    std::int16_t PlotRight = 0;
    std::int16_t PlotTop = 0;
    std::int16_t PlotBottom = 0;
    float ScaleXMin = 0;
    float ScaleXMax = 0;
    float ScaleYMin = 0;
    float ScaleYMax = 0;

    // The same plot as the suite's shared scale.
    lab::PlotScale shared() const { return lab::plotScaleFrom(*this); }
};

// Form2's plot variables (PlotLeft..ScaleYMax of the picture being drawn)
// are the inherited members, under their own names.
struct SpurState : PlotScale {
    // --- inputs of the main window ---
    std::int16_t SignalHarmonicCount = 0;  // n limit, 0..9 (Text1)
    std::int16_t LoHarmonicCount = 0;      // m limit, 0..9 (Text3)
    std::int16_t ConversionType = 0;       // 1..4 (Option1)
    float AMin = 0;                        // a axis of the nomogram
    float AMax = 0;

    // --- nomogram and zones ---
    std::vector<std::string> CombinationList;  // "1a-0; a=0.500", sorted by a
    std::vector<float> ZoneBoundaries;         // ascending, distinct, in [0, 1]
    std::int16_t LastZoneBoundary = 0;         // index of the last boundary

    // --- working zone ---
    std::int16_t WorkingZone = 0;     // Text6
    float WorkingFrequency = 0;       // a средн (HScroll4, Text4)
    float FrequencyDeviation = 0;     // Δ (HScroll3, Text5)
    float DiagramFrequencyMax = 0;    // right end the spectral diagram needs

    // --- measurement readout (normalised, or kHz when denormalised) ---
    float SignalFrequency = 0;
    float LoFrequency = 0;
    float IntermediateFrequency = 0;

    // --- affected-frequency window (Form1) ---
    std::vector<float> AffectedFrequencies;   // end marker -1 after the last
    std::vector<std::string> AffectedLabels;  // same bounds
    std::int16_t RepeatCount = 0;
    std::int16_t ShownCount = 0;
    std::int32_t LargestAffected = 0;
    float LoFrequencyNorm = 0;                // Fг.н
    PlotScale AffectedPlot;                   // Form1's own plot and scale

    // Decimal separator of the format patterns (the user's regional one).
    char DecimalSeparator = '.';

    // Form2's plot variables as one value (for ToPixelX/ToPixelY).
    const PlotScale& mainPlot() const { return *this; }
};

// The mappings of this program: value to twips of the picture being drawn
// (y grows downwards, larger values higher), unrounded, in single precision.
inline float ToPixelX(const PlotScale& p, float v) { return p.shared().UnroundedX(v); }
inline float ToPixelY(const PlotScale& p, float v) { return p.shared().UnroundedY(v); }

}  // namespace spurfinder
