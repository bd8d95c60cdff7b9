/*
 * Draws one-pixel lines straight into a 32-bit image. polyline passes its points in order to
 * segment, which clips, converts to 1/64 pixel and steps along the longer axis in 16.16 fixed
 * point, storing pixels through put. last_, dir_ and lastAligned_ carry the end of one segment
 * into the next, so the order of segments affects which pixels are set. For a closed figure
 * endOfClosing prepares that state before the first segment.
 */
#include "platform/ui/ThinPenLines.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace lab {

namespace {

// Bit flags: a set bit lengthens that end by half a pixel.
enum Cap : int { NoCap = 0, CapFirst = 1, CapLast = 2 };

// Coordinates in 1/64 pixel, truncated as the raster engine does.
int sixtyFourths(double v) { return static_cast<int>(v * 64.); }

// a / b in 16.16 fixed point.
std::int64_t ratio16(int a, int b) { return std::int64_t(a) * (1 << 16) / b; }

// Needed when a segment's ends are exchanged: 1 becomes 2, 2 becomes 1, and 0 and 3 stay.
int swapCaps(int caps) { return ((caps & CapFirst) << 1) | ((caps & CapLast) >> 1); }

}  // namespace

// The buffer is borrowed and must outlive the drawing. pixelsPerLine counts QRgb elements, not
// bytes, because put indexes with it directly.
ThinPenLines::ThinPenLines(QRgb* bits, qsizetype pixelsPerLine, int width, int height, QRgb color, bool caps)
    : bits_(bits), ppl_(pixelsPerLine), width_(width), height_(height), color_(color), caps_(caps),
      xmin_(-1), xmax_(width + 1), ymin_(-1), ymax_(height + 1)
{
}

// The bounds test is needed even after clipping, as the clip box reaches past the image. The store
// replaces the pixel without blending; being atomic, it is no data race with other atomic accesses
// to that pixel, but it orders nothing else.
inline __attribute__((always_inline)) void ThinPenLines::put(int x, int y)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::atomic_ref<QRgb>(bits_[x + ppl_ * y]).store(color_, std::memory_order_relaxed);
}

// Cut the segment to the box one pixel around the image; true: nothing is left.
bool ThinPenLines::clip(double& x1, double& y1, double& x2, double& y2)
{
    // Converting NaN or infinity to int later would be undefined.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return true;
    // The end slides along the line to the box edge: with xmin_ = -1, (-5, 0) to (3, 8) now starts
    // at (-1, 4). The far end lies beyond the edge here, so the divisor is not zero.
    if (x1 < xmin_) {
        if (x2 <= xmin_) goto away;
        y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
        x1 = xmin_;
    } else if (x1 > xmax_) {
        if (x2 >= xmax_) goto away;
        y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
        x1 = xmax_;
    }
    if (x2 < xmin_) {
        // Cutting the second end also forgets the previous pixel, so segment skips its join
        // adjustments for this segment.
        last_.x = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
        x2 = xmin_;
    } else if (x2 > xmax_) {
        last_.x = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
        x2 = xmax_;
    }
    if (y1 < ymin_) {
        if (y2 <= ymin_) goto away;
        x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
        y1 = ymin_;
    } else if (y1 > ymax_) {
        if (y2 >= ymax_) goto away;
        x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
        y1 = ymax_;
    }
    if (y2 < ymin_) {
        last_.x = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
        y2 = ymin_;
    } else if (y2 > ymax_) {
        last_.x = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
        y2 = ymax_;
    }
    return false;
away:
    last_.x = INT_MIN;
    return true;
}

// For a closed polyline: the last pixel and direction of its last segment,
// as if it had just been drawn.
void ThinPenLines::endOfClosing(double rx1, double ry1, double rx2, double ry2)
{
    last_ = Pixel{};
    if (clip(rx1, ry1, rx2, ry2)) return;
    int x1 = sixtyFourths(rx1), y1 = sixtyFourths(ry1), x2 = sixtyFourths(rx2), y2 = sixtyFourths(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    // Repeats the arithmetic of segment without writing pixels or applying caps and joins; a
    // change to the stepping there has to be made here too. Exact diagonals take the horizontal
    // branch.
    if (dx < dy) {
        const bool back = y1 > y2;
        if (back) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const std::int64_t step = ratio16(x2 - x1, y2 - y1);
        std::int64_t x = std::int64_t(x1) * (1 << 10);
        const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
        const int round = step > 0 ? 32 : 0;
        if (y != ys) {
            x += ((y * (1 << 6)) + round - y1) * step >> 6;
            // The ends were exchanged to run downwards, so a segment drawn upwards finishes on the
            // first row.
            if (back) {
                last_ = {int(x >> 16), y};
                dir_ = Up;
            } else {
                last_ = {int((x + (ys - y - 1) * step) >> 16), ys - 1};
                dir_ = Down;
            }
            lastAligned_ = std::abs(step) < (1 << 14);
        }
    } else {
        if (!dx) return;
        const bool back = x1 > x2;
        if (back) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const std::int64_t step = ratio16(y2 - y1, x2 - x1);
        std::int64_t y = std::int64_t(y1) * (1 << 10);
        const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
        const int round = step > 0 ? 32 : 0;
        if (x != xs) {
            y += ((x * (1 << 6)) + round - x1) * step >> 6;
            if (back) {
                last_ = {x, int(y >> 16)};
                dir_ = Left;
            } else {
                last_ = {xs - 1, int((y + (xs - x - 1) * step) >> 16)};
                dir_ = Right;
            }
            lastAligned_ = std::abs(step) < (1 << 14);
        }
    }
}

// One segment: pixels along the major axis at the half-pixel crossings, the
// first left out where it repeats the previous segment's last, one put in
// where a turn would leave a gap.  False: too short to count as drawn.
bool ThinPenLines::segment(double rx1, double ry1, double rx2, double ry2, int caps)
{
    bool drew = std::abs(rx2 - rx1) + std::abs(ry2 - ry1) >= 1.0;
    // A segment clipped away counts as drawn, so polyline moves on to its end point.
    if (clip(rx1, ry1, rx2, ry2)) return true;
    int x1 = sixtyFourths(rx1), y1 = sixtyFourths(ry1), x2 = sixtyFourths(rx2), y2 = sixtyFourths(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    Pixel last = last_;
    // The same walk for both axes: `a` the major axis, `b` the minor.
    const auto walk = [&](int& a1, int& b1, int& a2, int& b2, int forward, int mask,
                          bool vertical) __attribute__((always_inline)) {
        int dir = forward;
        const bool back = a1 > a2;
        if (back) {
            std::swap(a1, a2);
            std::swap(b1, b2);
            caps = swapCaps(caps);
            dir = forward == Down ? Up : Left;
        }
        // Change of the minor coordinate per pixel of the major one: 32/64 across over 64/64 down
        // gives 32768, half a pixel.
        const std::int64_t step = ratio16(b2 - b1, a2 - a1);
        std::int64_t b = std::int64_t(b1) * (1 << 10);
        // After an exchange the segment's start is the higher end, so a cap wanted there is
        // CapLast.
        if ((dir_ ^ mask) == dir) caps |= back ? CapLast : CapFirst;
        if (caps & CapFirst) {
            // Half a pixel is 32/64; b steps back by half a step to stay on the line.
            a1 -= 32;
            b -= step >> 1;
        }
        if (caps & CapLast) a2 += 32;
        int a = (a1 + 32) >> 6;
        int as = (a2 + 32) >> 6;
        const int round = step > 0 ? 32 : 0;
        const int lastA = vertical ? last_.y : last_.x;
        if ((caps & CapFirst) && lastA == a + 1) ++a;
        // No pixel is reached, so the join state stays untouched and the result rests on the
        // length test above.
        if (a == as) return;
        // Moves b from the segment's start to the first pixel. Uncapped and unjoined, (0, 0.5) to
        // (1.5, 3.5) covers rows 1 to 3 with b at 0.5, 1 and 1.5, giving columns 0, 1 and 1.
        b += ((a * (1 << 6)) + round - a1) * step >> 6;
        // first and last pixel as (major, minor)
        int firstA = a, firstB = int(b >> 16);
        int endA = as - 1, endB = int((b + (as - a - 1) * step) >> 16);
        // The loop runs upwards in a, but joins need the first and last pixel in drawing order.
        if (back) {
            std::swap(firstA, endA);
            std::swap(firstB, endB);
        }
        // Aligned means drifting less than a quarter pixel per step.
        const bool aligned = std::abs(step) < (1 << 14);
        if (last_.x > INT_MIN) {
            const int lastB = vertical ? last_.x : last_.y;
            if (firstA == lastA && firstB == lastB) {
                // A backward segment starts at its high end, so its first pixel is dropped or
                // added by moving as; a forward one moves a and b together.
                if (back) {
                    --as;
                } else {
                    ++a;
                    b += step;
                }
            } else if (dir_ != dir && (((aligned && lastAligned_) && lastB != firstB && lastA != firstA) ||
                                       std::abs(lastB - firstB) > 1 || std::abs(lastA - firstA) > 1)) {
                if (back) {
                    ++as;
                } else {
                    --a;
                    b -= step;
                }
            } else if (dir_ == dir && (vertical ? std::abs(lastB - firstB) <= 1 && std::abs(lastA - firstA) > 1
                                                : std::abs(lastA - firstA) <= 1 && std::abs(lastB - firstB) > 1)) {
                // (the rule reads x then y on both axes)
                b += step >> 1;
                // The half-step shift can change the end pixel, which the next segment compares
                // with.
                endB = back ? int(b >> 16) : int((b + (as - a - 1) * step) >> 16);
            }
        }
        // Set only now, because the join tests above need the previous segment's direction.
        dir_ = dir;
        lastAligned_ = aligned;
        do {
            if (vertical) put(int(b >> 16), a);
            else put(a, int(b >> 16));
            b += step;
        } while (++a < as);
        drew = true;
        last = vertical ? Pixel{endB, endA} : Pixel{endA, endB};
    };
    if (dx < dy) {
        walk(y1, x1, y2, x2, Down, Vertical, true);
    } else {
        // No extent on either axis at 1/64 pixel; going on would divide by zero in ratio16.
        if (!dx) return true;
        walk(x1, y1, x2, y2, Right, Horizontal, false);
    }
    last_ = last;
    return drew;
}

void ThinPenLines::polyline(const QPointF* points, qsizetype count)
{
    if (count < 2) return;
    // Each call starts afresh, so separate polylines never join.
    dir_ = None;
    last_ = Pixel{};
    lastAligned_ = false;
    QPointF p = points[0];
    const QPointF& end = points[count - 1];
    const bool closed = p.x() == end.x() && p.y() == end.y();
    int caps = !closed && caps_ ? CapFirst : NoCap;
    // The first segment then joins to the closing one as if that had just been drawn.
    if (closed) {
        const QPointF& before = count > 2 ? points[count - 2] : end;
        endOfClosing(before.x(), before.y(), p.x(), p.y());
    }
    for (qsizetype i = 1; i < count; ++i) {
        const QPointF& q = points[i];
        if (!closed && caps_ && i == count - 1) caps |= CapLast;
        // With x at 0, 0.1, 0.3 and 5 on one row, the second segment reaches no pixel, so the
        // third runs from 0.1 to 5.
        const bool moved = segment(p.x(), p.y(), q.x(), q.y(), caps);
        // A segment too short to draw leaves the next one starting where
        // this one started (the first and last always move on).
        if (moved || i == 1 || i == count - 1) p = q;
        caps = NoCap;
    }
}

void ThinPenLines::line(const QPointF& from, const QPointF& to)
{
    if (from == to) {
        // The range test precedes the conversion because a double too large for int has no defined
        // result. A point at (2.5, 3.4) sets pixel (3, 3).
        if (!(from.x() > -2 && from.x() < width_ + 2 && from.y() > -2 && from.y() < height_ + 2)) return;
        put(int(std::floor(from.x() + 0.5)), int(std::floor(from.y() + 0.5)));
        return;
    }
    const QPointF ends[2] = {from, to};
    polyline(ends, 2);
}

}  // namespace lab
