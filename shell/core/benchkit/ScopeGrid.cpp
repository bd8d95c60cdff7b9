/*
 * Builds a screen's graticule as line items of a picture and recognises one already drawn. A
 * single generator, forEachLine, works out the coordinates and hands them to a callback:
 * appendGrid appends them, while startsWithGrid compares them with the picture's first items.
 * Because both use the same arithmetic, the comparison can be exact on floats, and a change to a
 * stepping mode alters drawing and recognition together.
 */
#include "shell/core/benchkit/ScopeGrid.h"

namespace lab::bench {

namespace {

// Calls line(x1, y1, x2, y2) for every grid line in order.
template <class Line>
int forEachLine(const GridArea& a, const GridRule& r, Line&& line)
{
    int count = 0;
    const int n = r.divisions;
    if (n <= 0)
        return 0;
    switch (r.stepping) {
    case GridStepping::Multiplied: {
        const double y1 = a.top - r.overhang, y2 = a.bottom + r.overhang;
        for (int k = 0; k <= n; ++k, ++count) {
            const double x = a.left + k * (a.right - a.left) / n;
            line(float(x), float(y1), float(x), float(y2));
        }
        for (int k = 0; k <= n; ++k, ++count) {
            const double y = y1 + k * (a.bottom - a.top) / n;
            line(float(a.left), float(y), float(a.right), float(y));
        }
        break;
    }
    case GridStepping::AddedInDouble: {
        const double y1 = a.top - r.overhang, y2 = a.bottom + r.overhang;
        const double dx = (a.right - a.left) / n;
        // The running sum carries its rounding error, so the last line appears only if the sum
        // ends at or below the right edge; count holds the lines really emitted, not n + 1.
        for (double x = a.left; x <= a.right; x += dx, ++count)
            line(float(x), float(y1), float(x), float(y2));
        const double dy = (a.bottom - a.top) / n;
        for (double y = y1; y <= y2; y += dy, ++count)
            line(float(a.left), float(y), float(a.right), float(y));
        break;
    }
    case GridStepping::AddedInSingle: {
        const float left = float(a.left), right = float(a.right);
        const float y1 = float(a.top - r.overhang), y2 = float(a.bottom + r.overhang);
        const float dx = (right - left) / float(n);
        for (float x = left; x <= right; x += dx, ++count)
            line(x, y1, x, y2);
        const float dy = (float(a.bottom) - float(a.top)) / float(n);
        for (float y = y1; y <= y2; y += dy, ++count)
            line(left, y, right, y);
        break;
    }
    }
    return count;
}

}  // namespace

int appendGrid(Drawing& d, const GridArea& area, const GridRule& rule)
{
    return forEachLine(area, rule, [&](float x1, float y1, float x2, float y2) {
        append(d, DrawLine{x1, y1, x2, y2, rule.color, rule.width});
    });
}

bool startsWithGrid(const Drawing& d, const GridArea& area, const GridRule& rule)
{
    std::size_t i = 0;
    bool same = true;
    const int count = forEachLine(area, rule, [&](float x1, float y1, float x2, float y2) {
        if (!same)
            return;
        // A picture that ends too early or an item of another kind gives null, which counts as a
        // mismatch.
        const DrawLine* l = i < d.size() ? std::get_if<DrawLine>(&d[i]) : nullptr;
        same = l && l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2 && l->color == rule.color &&
               l->width == rule.width;
        ++i;
    });
    // With divisions at 0 or less nothing is compared and same stays true; the count test turns
    // that into false.
    return same && count > 0;
}

}  // namespace lab::bench
