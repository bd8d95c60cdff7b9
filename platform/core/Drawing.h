#pragma once
// A picture as a list of drawing operations in the units of its picture box
// (twips, y grows downwards), so a model without Qt can build it and be
// checked without pixels while the form only replays it
// (platform/ui/DrawingReplay.h).  Colours are numbers of the 16-colour
// palette or kForeColor, widths in pixels.  Each item ends at its last
// point, which a DrawLineTo starts from, as the old Line and PSet did.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lab {

// The picture box's own fore colour, in place of a palette number.
inline constexpr int kForeColor = -1;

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
// Text with its top-left corner at (x, y), in the box's font at this size
// (0: the box's current size); afterwards the text colour and size stay.
struct DrawText {
    float x, y;
    std::string text;
    int color;
    double fontSize;
};
// A point (PSet): a dot as wide as the line width.
struct DrawPoint {
    float x, y;
    int color;
    int width;
};
// A line from where the previous item ended to (x, y) (Line -(x, y)).
struct DrawLineTo {
    float x, y;
    int color;
    int width;
};
using DrawItem = std::variant<DrawLine, DrawPolyline, DrawText, DrawPoint, DrawLineTo>;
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
