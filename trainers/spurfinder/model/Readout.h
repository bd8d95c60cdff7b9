#pragma once
// The frame "Измерение": the frequencies of the working point (normalised,
// or in kHz from the typed Fc), and the cursor readout over the diagram.
#include "trainers/spurfinder/model/Spectrum.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <optional>
#include <string>

namespace spurfinder {

// Normalised values at a = WorkingFrequency, all three stored; labels in
// "0.0000" without a unit.
FrequencyLabels NormalisedReadout(SpurState& s);
// Denormalised values from Fc (kHz): Fc and Fпч stored, Fг only shown; for
// types 1 and 3 an a of 0 gives Fг = 0 (and Fпч = 0).  Labels in the
// pattern ("0.00" or "0.000") followed by " кГц".
FrequencyLabels DenormalisedReadout(SpurState& s, float fc, const char* pattern);

// The text under the cursor at X twips of the spectral diagram, or nothing
// (readout hidden): the normalised frequency, or kHz from Fc.
std::optional<std::string> CursorReadoutText(const SpurState& s, double X, bool denormalised, float fc);

// Where the readout label of the given size stands for the cursor at
// (X, Y) on a picture pictureWidth twips wide.
struct LabelPlace {
    double left, top;
};
LabelPlace PlaceCursorReadout(const SpurState& s, double X, double Y, double pictureWidth,
                              double labelWidth, double labelHeight);

// Caption lines of a saved picture at x = PlotLeft + 750 and y = 50, 250,
// 450 (and 650 for the spectral diagram).
using lab::CaptionLine;
std::vector<CaptionLine> NomogramCaptions(const SpurState& s, const std::string& surname, const std::string& group);
std::vector<CaptionLine> SpectralCaptions(const SpurState& s, const std::string& surname, const std::string& group,
                                          bool denormalised);

}  // namespace spurfinder
