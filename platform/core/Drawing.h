#pragma once
// A picture as a list of drawing operations in the units of its picture box
// (twips, y grows downwards), so a model without Qt can build it and be
// checked without pixels while the form only replays it
// (platform/ui/DrawingReplay.h).  Colours are numbers of the 16-colour
// palette or kForeColor, widths in pixels.  Each item ends at its last
// point, which a DrawLineTo starts from, as the old Line and PSet did.
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The same item to the bit: coordinates by their bits (−0 is not 0, a NaN
// is itself), texts by their characters.  For keeping what a drawing drew.
inline bool sameBits(const DrawItem& a, const DrawItem& b)
{
    if (a.index() != b.index()) return false;
    const auto same = [](auto x, auto y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (const auto* p = std::get_if<DrawPolyline>(&a)) {
        const auto& q = std::get<DrawPolyline>(b);
        return p->color == q.color && p->width == q.width && p->points.size() == q.points.size() &&
               (p->points.empty() ||
                std::memcmp(p->points.data(), q.points.data(), p->points.size() * sizeof(p->points[0])) == 0);
    }
    if (const auto* t = std::get_if<DrawText>(&a)) {
        const auto& u = std::get<DrawText>(b);
        return same(t->x, u.x) && same(t->y, u.y) && t->color == u.color && same(t->fontSize, u.fontSize) &&
               t->text == u.text;
    }
    if (const auto* l = std::get_if<DrawLine>(&a)) {
        const auto& m = std::get<DrawLine>(b);
        return same(l->x1, m.x1) && same(l->y1, m.y1) && same(l->x2, m.x2) && same(l->y2, m.y2) &&
               l->color == m.color && l->width == m.width;
    }
    if (const auto* d = std::get_if<DrawPoint>(&a)) {
        const auto& e = std::get<DrawPoint>(b);
        return same(d->x, e.x) && same(d->y, e.y) && d->color == e.color && d->width == e.width;
    }
    const auto& d = std::get<DrawLineTo>(a);
    const auto& e = std::get<DrawLineTo>(b);
    return same(d.x, e.x) && same(d.y, e.y) && d.color == e.color && d.width == e.width;
}

// Items [a, aEnd) and [b, bEnd) the same to the bit, item by item; the last
// items first (where pictures of one box differ, as a rule).
inline bool sameBits(const DrawItem* a, const DrawItem* aEnd, const DrawItem* b, const DrawItem* bEnd)
{
    if (aEnd - a != bEnd - b) return false;
    for (std::ptrdiff_t i = aEnd - a; i-- > 0;)
        if (!sameBits(a[i], b[i])) return false;
    return true;
}

// A caption line of a saved picture: its first character at (x, y), in the
// box's current text colour and font size.
struct CaptionLine {
    double x, y;
    std::string text;
};

}  // namespace lab
