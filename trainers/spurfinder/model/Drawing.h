#pragma once
// A picture of this program as a list of drawing operations in twips of the
// picture box (y grows downwards), so the model can be checked without
// pixels and the form only replays it.  Colours are numbers of the
// 16-colour palette, widths in pixels.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace spurfinder {

inline constexpr int kBlack = 0;
inline constexpr int kDarkYellow = 6;
inline constexpr int kLightRed = 12;

struct DrawLine {
    float x1, y1, x2, y2;
    int color;
    int width;
};
// Connected segments through the points; a single point is a dot.
struct DrawPolyline {
    std::vector<std::pair<float, float>> points;
    int color;
    int width;
};
// Text with its top-left corner at (x, y), in the picture's bold font.
struct DrawText {
    float x, y;
    std::string text;
    int color;
    double fontSize;
};
using DrawItem = std::variant<DrawLine, DrawPolyline, DrawText>;
using Drawing = std::vector<DrawItem>;

// Appending in place (a moved temporary variant confuses g++'s warnings).
template <class Item>
void add(Drawing& d, Item item)
{
    d.emplace_back(std::in_place_type<Item>, std::move(item));
}

}  // namespace spurfinder

namespace spurfinder {

struct PlotScale;

// The grid of every picture of this program: eleven black vertical lines
// from PlotLeft to PlotRight labelled " " & Format(v, "0.####") from
// ScaleXMin upwards at labelOffset twips above PlotBottom, and eleven
// horizontal lines labelled 2, 1.8, ... 0 at x = 50, labels in light red.
void appendGrid(Drawing& d, const PlotScale& p, float labelOffset, double fontSize, char decimalSeparator);

}  // namespace spurfinder
