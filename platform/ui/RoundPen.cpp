#include "platform/ui/RoundPen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lab {

namespace {

// Far beyond any picture, near enough that the pixel arithmetic stays exact.
constexpr double kCoordinateLimit = 1e7;

// Qt's fill rounds the outline to 1/64 pixel; the line's points on that grid
// put a pen's straight edges where Qt puts them.
QPointF onGrid(const QPointF& p)
{
    return QPointF(std::floor(p.x() * 64 + 0.5) / 64, std::floor(p.y() * 64 + 0.5) / 64);
}

}  // namespace

bool fillRoundPen(QImage& image, const QPointF* points, int count, double width, QRgb argb)
{
    const QImage::Format f = image.format();
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 && f != QImage::Format_RGB32)
        return false;
    if (!(width > 0) || !(width < kCoordinateLimit)) return false;
    for (int i = 0; i < count; ++i)
        if (!(std::abs(points[i].x()) < kCoordinateLimit) || !(std::abs(points[i].y()) < kCoordinateLimit))
            return false;
    if (count < 1 || image.isNull()) return true;

    const double r = width / 2, r2 = r * r;
    const int w = image.width(), h = image.height();
    uchar* const bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    constexpr double inf = std::numeric_limits<double>::infinity();

    // The pixels of row y whose centres lie in (lo, hi].
    const auto fillRow = [&](int y, double lo, double hi) {
        const int x0 = std::max(0, int(std::floor(lo - 0.5)) + 1);
        const int x1 = std::min(w - 1, int(std::floor(hi - 0.5)));
        if (x0 > x1) return;
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * bpl);
        std::fill(row + x0, row + x1 + 1, argb);
    };

    const int segments = std::max(1, count - 1);
    for (int i = 0; i < segments; ++i) {
        const QPointF a = onGrid(points[i]), b = onGrid(points[std::min(i + 1, count - 1)]);
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len2 = dx * dx + dy * dy, rlen = r * std::sqrt(len2);
        const double invDx = dx != 0 ? 1 / dx : 0, invDy = dy != 0 ? 1 / dy : 0;
        // Rows whose centres lie in (top, bottom] of the segment's pen.
        const int y0 = std::max(0, int(std::floor(std::min(a.y(), b.y()) - r - 0.5)) + 1);
        const int y1 = std::min(h - 1, int(std::floor(std::max(a.y(), b.y()) + r - 0.5)));
        for (int y = y0; y <= y1; ++y) {
            const double ta = y + 0.5 - a.y(), tb = y + 0.5 - b.y();
            double lo = inf, hi = -inf;
            // The round ends: discs about both points.
            if (ta * ta < r2) {
                const double s = std::sqrt(r2 - ta * ta);
                lo = a.x() - s;
                hi = a.x() + s;
            }
            if (tb * tb < r2) {
                const double s = std::sqrt(r2 - tb * tb);
                lo = std::min(lo, b.x() - s);
                hi = std::max(hi, b.x() + s);
            }
            // The body: along the segment within its length, across it
            // within half the width (x relative to a).
            if (len2 > 0) {
                double blo = -inf, bhi = inf;
                bool empty = false;
                if (dx != 0) {
                    double u0 = -ta * dy * invDx, u1 = (len2 - ta * dy) * invDx;
                    if (u0 > u1) std::swap(u0, u1);
                    blo = u0;
                    bhi = u1;
                } else {
                    empty = ta * dy < 0 || ta * dy > len2;
                }
                if (dy != 0) {
                    double u0 = (ta * dx - rlen) * invDy, u1 = (ta * dx + rlen) * invDy;
                    if (u0 > u1) std::swap(u0, u1);
                    blo = std::max(blo, u0);
                    bhi = std::min(bhi, u1);
                } else {
                    empty = empty || !(-r < ta && ta <= r);
                }
                if (!empty && blo <= bhi) {
                    lo = std::min(lo, a.x() + blo);
                    hi = std::max(hi, a.x() + bhi);
                }
            }
            if (lo <= hi) fillRow(y, lo, hi);
        }
    }
    return true;
}

}  // namespace lab
