#pragma once
// The ten receiver bands: the random given band of each, and the ranges and
// steps of the element sliders by band and tracking mode.
#include "platform/core/RandomSource.h"
#include "trainers/tracking/model/TrackingState.h"

#include <array>
#include <optional>
#include <string>

namespace tracking {

inline constexpr int kBandCount = 10;
// Captions of the band buttons Option4(1..10).
inline const std::array<std::string, kBandCount> kBandNames = {
    "ДВ", "СВ", "СВ1", "СВ2", "КВ", "КВ1", "КВ2", "КВ3", "КВ4", "КВ5"};

// Given band limits: lower = 1000 * floor(r1 * a + b), upper = 1000 *
// floor(r2 * c + d) Hz (a..d in kHz); Lc slider step in H.
struct BandConstants {
    int a, b, c, d;
    double lcStep;
};
const BandConstants& Band(int band);  // band 1..10, clamped

// Reseeds, draws r1 then r2 and sets GivenFmin and GivenFmax of CurrentBand.
void DrawGivenBand(TrackingState& s, lab::RandomSource& random);

// Range of an element slider and the value of one step, in SI units and in
// the display unit of its label (µH or pF).
struct SliderRange {
    int min = 0;
    int max = 0;
    double step = 0;         // H or F per position
    double displayStep = 0;  // µH or pF per position
};

inline constexpr int kLcSliderMin = 100;
inline constexpr int kLcSliderMax = 10000;
SliderRange LcRange(int band);

// The tracking mode as the option buttons show it.
struct TrackingMode {
    int points = 1;       // Option2 index
    bool series = true;   // Option3(1) "Посл" selected
    bool seriesTwoPoint() const { return points == 2 && series; }
    bool parallelTwoPoint() const { return points == 2 && !series; }
    bool usesSeries() const { return seriesTwoPoint() || points == 3; }
    bool usesParallel() const { return parallelTwoPoint() || points == 3; }
};

SliderRange LgRange(int band, TrackingMode mode);
// Cпосл and Cпар ranges while the mode uses the capacitor; nullopt while the
// slider is disabled (it keeps its range).
std::optional<SliderRange> CserRange(int band, TrackingMode mode);
std::optional<SliderRange> CparRange(int band, TrackingMode mode);

// Which capacitor labels read "Нет" after the ranges were applied.
struct UnusedLabels {
    bool seriesNone = false;    // Label16
    bool parallelNone = false;  // Label17
};
UnusedLabels UnusedCapacitorLabels(TrackingMode mode);

// A number as a label caption shows it: the general number form without
// the blank before a value that is not negative (250, 10.01, .5).
std::string PlainNumber(double v);
// A slider's value label: position * displayStep in plain number form.
std::string SliderValueText(int position, double displayStep);

}  // namespace tracking
