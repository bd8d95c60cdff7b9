#pragma once
// A picture as a list of drawing operations in the units of its picture box
// (twips, y grows downwards), so a model without Qt can build it and be
// checked without pixels while the form only replays it
// (platform/ui/DrawingReplay.h).  Colours are numbers of the 16-colour
// palette, widths in pixels.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lab {

struct DrawLine {
    float x1, y1, x2, y2;
    int color;
    int width;
};
// Connected segments through the points, drawn in one pass with round
// joins; a single point is a dot.
struct DrawPolyline {
    std::vector<std::pair<float, float>> points;
    int color;
    int width;
};
// Text with its top-left corner at (x, y), in the box's font at this size.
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
void append(Drawing& d, Item item)
{
    d.emplace_back(std::in_place_type<Item>, std::move(item));
}

// A caption line of a saved picture: its first character at (x, y), in the
// box's current text colour and font size.
struct CaptionLine {
    double x, y;
    std::string text;
};

}  // namespace lab
