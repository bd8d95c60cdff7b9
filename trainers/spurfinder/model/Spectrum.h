#pragma once
// The spectral diagram of the working zone: the band swept by the
// intermediate frequency, the oscillator line, the band swept by the signal
// and every combination component that bounds the zone, over the range it
// sweeps while the signal crosses the working band ā ± Δ.
#include "trainers/spurfinder/model/Drawing.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <optional>
#include <string>

namespace spurfinder {

// Signed coefficients of an entry: u multiplies the reference frequency
// (normalised to 1), v the lower one (normalised to a): 1-2a -> (1, -2),
// 2a-1 -> (-1, 2).
struct Coefficients {
    double u = 0;
    double v = 0;
};
Coefficients entryCoefficients(const std::string& entry);

// Whether an entry's crossing lies within 0.001 of the boundary.
bool boundsAt(const std::string& entry, float boundary);

// The highest frequency the diagram needs (stored in DiagramFrequencyMax);
// type 1 first takes Δ afresh from text5Value.  Returns the new maximum of
// the a max scroll bar, or nothing when it would pass 32767.  The caller
// keeps 1 <= WorkingZone <= the last boundary index.
std::optional<int> FindNearestCombination(SpurState& s, float text5Value);

// The diagram for a picture of the given size (twips): sets Form2's plot
// scale (ScaleXMin..ScaleXMax = AMin..AMax, a 250-twip margin on the right).
Drawing BuildSpectralDiagram(SpurState& s, int pictureWidth, int pictureHeight);

// Labels after "Fпч =", "Fc =", "Fг =" (Label23, Label21, Label25).
struct FrequencyLabels {
    std::string intermediate, signal, lo;
};
// The readout of the zone's mean point after the diagram: kHz with "0.00"
// from Fc = text7Value when denormalised, else normalised with "0.0000".
// For types 1 and 3 an ā of 0 or less keeps the previous Fг.
FrequencyLabels ZoneMeanReadout(SpurState& s, bool denormalised, float text7Value);

}  // namespace spurfinder
