#pragma once
// The pictures of this program as drawing operations in twips of their
// picture boxes: the palette colours they use and their common grid.
#include "platform/core/Drawing.h"

#include <string>

namespace spurfinder {

using lab::DrawItem;
using lab::Drawing;
using lab::DrawLine;
using lab::DrawPolyline;
using lab::DrawText;

inline constexpr int kBlack = 0;
inline constexpr int kDarkYellow = 6;
inline constexpr int kLightRed = 12;

struct PlotScale;

// The grid of every picture of this program: eleven black vertical lines
// from PlotLeft to PlotRight labelled " " & Format(v, "0.####") from
// ScaleXMin upwards at labelOffset twips above PlotBottom, and eleven
// horizontal lines labelled 2, 1.8, ... 0 at x = 50, labels in light red.
void appendGrid(Drawing& d, const PlotScale& p, float labelOffset, double fontSize, char decimalSeparator);

// The 14-point label of a line, 350 twips above its plot point (x, height):
// 500 twips further left when it falls exactly on PlotRight, left out left
// of the picture's edge (and on it, unless atEdge).
void appendLineLabel(Drawing& d, const PlotScale& p, float x, float height, const std::string& text, int color,
                     bool atEdge = false);

}  // namespace spurfinder
