#pragma once
// The picture of the tracking calculator as a list of drawing operations in
// twips of Picture8: the tuning graph (oscillator, signal and signal + Fпч
// frequencies against Cк, with band-limit markers) or the tracking-error
// graph, the knob's tuning marker, the cursor readout and the caption lines
// of a saved picture.  The form only replays the list on its canvas.
#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "trainers/tracking/model/TrackingState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tracking {

// Palette colours used by the picture.
inline constexpr int kBlack = 0;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

enum class WarningChange { Keep, Hide, Show };

// Scroll bar positions the picture reads.
struct VerticalScales {
    int vscroll1Max = 0, vscroll1Value = 0;  // top of the tuning graph, kHz down from max
    int vscroll2Max = 0, vscroll2Value = 0;  // top of the error graph, 100 Hz down from max
    int vscroll3Max = 0, vscroll3Value = 0;  // bottom of the tuning graph

    bool operator==(const VerticalScales&) const = default;
};

// A curve begins with a dot; a line wider than a pixel that starts where the
// last polyline of its colour and width ends goes on in it, so the curves'
// hundreds of short wide segments are drawn in one pass each.
struct TrackingPicture {
    lab::Drawing items;
    WarningChange warning = WarningChange::Keep;  // Label26 and Timer1
    bool errorGraph = false;  // VScroll2 shown (else VScroll1)
};

// The plot variables as the shared scale, clamped to the plot area.
lab::PlotScale PlotScaleOf(const TrackingState& s);
// Plot mappings, clamped to the plot area; 0 on an empty scale.
std::int16_t CapacitanceToX(const TrackingState& s, double C);
std::int16_t FrequencyToY(const TrackingState& s, double f);

// The picture step: sets the plot area from the picture's size in twips,
// the X scale (auto), the Y scale (scroll bars) and builds the drawing.
TrackingPicture BuildPicture(TrackingState& s, int pictureWidth, int pictureHeight,
                             const VerticalScales& scales);

// The knob's tuning marker at a capacitance given in tenths of a pF.
struct KnobMarker {
    std::string Label18;  // knob readout, pF
    double fSignal = 0;   // Hz
    double fLo = 0;
    lab::Drawing items;  // drawn after the recalculation
};
KnobMarker BuildKnobMarker(const TrackingState& s, double knobPosition);

// The cursor readout at (x, y) twips of the picture.
struct CursorReadout {
    bool visible = false;
    std::string text;
};
CursorReadout BuildCursorReadout(const TrackingState& s, double x, double y);
// Where the readout label of the given size stands for the cursor at (x, y):
// beside the cursor, towards the middle of the plot.
struct ReadoutPlace {
    double left, top;
};
ReadoutPlace PlaceCursorReadout(const TrackingState& s, double x, double y, double width,
                                double height);

// Caption lines of a saved picture, at x = PlotLeft + 750 and y = 150, 350,
// 550 and 750 twips.
using lab::CaptionLine;
std::vector<CaptionLine> PictureCaptions(const TrackingState& s, const std::string& surname,
                                         const std::string& group);

}  // namespace tracking
