#pragma once
// The affected signal frequencies of a frequency converter, normalised to
// the intermediate frequency: for n = 1 … SignalHarmonicCount and
// m = 0 … LoHarmonicCount the sum value (m·Fг.н + 1)/n and the difference
// value |1 − m·Fг.н|/n, in single precision.  "Расчёт" recomputes them,
// labels and counts them and builds the picture as drawing operations in
// twips, which the window replays on its picture box; the readout of the
// line under the pointer and the zoom arithmetic are here too.
#include "trainers/spurfinder/model/Drawing.h"
#include "trainers/spurfinder/model/Readout.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spurfinder {

// Picture6 of the window, twips.
inline constexpr int kAffectedPictureWidth = 13845;
inline constexpr int kAffectedPictureHeight = 7425;

// What "Расчёт" reads from the window and the main window.
struct AffectedInputs {
    int pictureWidth = kAffectedPictureWidth;
    int pictureHeight = kAffectedPictureHeight;
    int HScroll1 = 0;  // window start × 100
    int HScroll2 = 2;  // window end × 100
    int HScroll3 = 0;  // Fг.н × 100
    std::int16_t SignalHarmonicCount = 1;
    std::int16_t LoHarmonicCount = 1;
    std::string Text7 = "1";    // Fпч, kHz when denormalised
    bool denormalised = false;  // Option2(2) "Денормировать:"
};

// Texts "Расчёт" leaves in the window's labels.
struct AffectedLabelsText {
    std::string Label3, Label8, Label6;     // "= 0.000" window start, Fг.н, window end
    std::string Label16, Label17, Label20;  // count, shown, repeats
    std::string Label18;                    // "Частота Fг = …"
};

struct AffectedCalculation {
    Drawing items;  // drawn on the cleared picture
    AffectedLabelsText labels;
};

// "Расчёт": recomputes, counts and draws everything into s.
AffectedCalculation Command1_Click(SpurState& s, const AffectedInputs& in);

// One affected frequency: repeat check, storage at index (then index + 1),
// its line (within the plot only) and its label; the shown count when the
// value lies in [ScaleXMin, ScaleXMax].
void AddAffectedFrequency(SpurState& s, float value, std::int16_t& index, bool isDifference, int n, int m,
                          Drawing& items);

// The formula label of a sum or difference value of (n, m) at Fг.н.
std::string AffectedLabel(bool isDifference, int n, int m, float LoFrequencyNorm);

// Line height of the combination (n, m): 1.75 / (lg(10^(n-1) + n - 1 + m) + 1).
double AffectedLineHeight(int n, int m);

// "= " & Format(v, "0.000")
std::string ScaleLabel(float v, char decimalSeparator);
// Label18 as the readout mode switch writes it (no blank after "=", the
// Text7 of before the switch): "Частота Fг =" & Str(Val(Text7) × HScroll3 / 100)
// & " кГц" when denormalised, else "Частота Fг =" & Str(HScroll3 / 100).
std::string ModeSwitchLabel18(int hscroll3, const std::string& Text7, bool denormalised);

// The window value under x twips from the picture's left edge:
// ScaleXMin + (ScaleXMax - ScaleXMin) * x / PlotRight.
float WindowValueAt(const PlotScale& p, float x);
// A "Расчёт" has given the window its plot; before it the picture has no
// scale and the mouse does nothing over it.
bool HasAffectedScale(const SpurState& s);
// Number of stored frequencies (the upper bound of the arrays).
int AffectedCount(const SpurState& s);
// Both arrays back to one element (value 0, empty label), as the load leaves them.
void ResetAffectedArrays(SpurState& s);

// --- the window's scroll bars ----------------------------------------------

// The two bars keep the window's start at least one hundredth below its end.
// HScroll1 moved: first HScroll2's new minimum, then the window start (read
// against the end as it stands after that minimum took effect).
int WindowEndMinimum(int hscroll1Value, int hscroll2Max);
float WindowStartValue(int hscroll1Value, float ScaleXMax);
// HScroll2 moved: first HScroll1's new maximum, then the window end.
int WindowStartMaximum(int hscroll2Value);
float WindowEndValue(int hscroll2Value, float ScaleXMin);

// Hundredths on a scroll bar: Fг.н and the window ends.
float FromHundredths(int value);

// A window value as a scroll bar position: value × 100 rounded (halves to
// even), clamped into [min, max] so that no zoom leaves the bar's range.
int ZoomBarValue(double value, int min, int max);

// --- readout of the line under the pointer ---------------------------------

struct AffectedReadout {
    bool visible = false;
    std::string caption;
};
// Label14 for the pointer at x twips (Check1 ticked); previousCaption is what
// it showed before (kept when nothing is stored).
AffectedReadout ReadoutAt(const SpurState& s, float x, bool normalised, const std::string& Text7,
                          const std::string& previousCaption);

struct ReadoutPlace {
    float left, top;
};
// Where Label14 of the given size (twips) stands for the pointer at (x, y).
ReadoutPlace PlaceReadout(const PlotScale& plot, float x, float y, float labelWidth, float labelHeight,
                          int pictureWidth = kAffectedPictureWidth);

// --- caption lines of a saved picture ---------------------------------------

// The four lines at x = PlotLeft + 750, y = 50, 250, 450, 650, printed in
// font size 10 in the colour the redraw left (light red).
std::vector<CaptionLine> AffectedCaptions(const SpurState& s, const AffectedInputs& in,
                                          const std::string& surname, const std::string& group,
                                          const std::string& label16Caption);

}  // namespace spurfinder
