#include "platform/ui/RoundPen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lab {

namespace {

// Far beyond any picture, near enough that the pixel arithmetic stays exact.
constexpr double kCoordinateLimit = 1e7;

// floor for |v| < 2^25, without turning the integer back into a double (whose
// false dependence on the register serialised the rows).  A value within
// 2^-27 below a whole number may count as that number: far inside Qt's own
// 1/64-pixel rounding; values on the 1/64 grid are exact.
int floorInt(double v)
{
    constexpr double kShift = 33554432.0;  // 2^25
    return int(static_cast<long long>(v + kShift) - 33554432LL);
}

// Qt's fill rounds the outline to 1/64 pixel; the line's points on that grid
// put a pen's straight edges where Qt puts them.
double nearest64th(double v)
{
    return std::floor(v * 64 + 0.5) / 64;
}

QPointF onGrid(const QPointF& p)
{
    return QPointF(nearest64th(p.x()), nearest64th(p.y()));
}

}  // namespace

bool fillRoundPen(QImage& image, const QPointF* points, int count, double width, QRgb argb)
{
    const QImage::Format f = image.format();
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 && f != QImage::Format_RGB32)
        return false;
    if (!(width > 0) || !(width < 1024)) return false;
    for (int i = 0; i < count; ++i)
        if (!(std::abs(points[i].x()) < kCoordinateLimit) || !(std::abs(points[i].y()) < kCoordinateLimit))
            return false;
    if (count < 1 || image.isNull()) return true;

    const double r = width / 2;
    const int w = image.width(), h = image.height();
    uchar* const bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();

    // On the 1/64 grid a row centre lies a whole number of 64ths from a
    // point: the half-widths of the round ends at each such distance.
    const int r64 = int(std::ceil(r * 64));
    thread_local std::vector<double> tables;
    thread_local double tableRadius = -1;
    std::vector<double>& halfWidth = tables;
    if (tableRadius != r) {
        halfWidth.resize(std::size_t(r64));
        for (int i = 0; i < r64; ++i) {
            const double t = i / 64.0;
            halfWidth[std::size_t(i)] = t < r ? std::sqrt(r * r - t * t) : -1;
        }
        tableRadius = r;
    }

    // The pixels of row y whose centres lie in (lo, hi].
    const auto fillRow = [&](int y, double lo, double hi) {
        const int x0 = std::max(0, floorInt(lo - 0.5) + 1);
        const int x1 = std::min(w - 1, floorInt(hi - 0.5));
        if (x0 > x1) return;
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * bpl);
        std::fill(row + x0, row + x1 + 1, argb);
    };

    // The points on the grid, each once (a repeated point adds nothing).
    thread_local std::vector<QPointF> gridPoints;
    std::vector<QPointF>& pts = gridPoints;
    pts.clear();
    for (int i = 0; i < count; ++i) {
        const QPointF p = onGrid(points[i]);
        if (pts.empty() || p != pts.back()) pts.push_back(p);
    }
    const int n = int(pts.size());

    // The discs of the round ends, and of each bend the part its two
    // segments' bodies leave out: the wedge outside the bend, between the
    // two normals.  Rows of the disc beyond the wedge are already painted
    // (a row of the disc is painted whole).
    for (int i = 0; i < n; ++i) {
        const QPointF p = pts[std::size_t(i)];
        double top = -r, bottom = r;
        if (i > 0 && i + 1 < n) {
            const QPointF d1 = p - pts[std::size_t(i - 1)], d2 = pts[std::size_t(i + 1)] - p;
            const double cross = d1.x() * d2.y() - d1.y() * d2.x();
            if (cross == 0 && QPointF::dotProduct(d1, d2) > 0) continue;  // straight on
            if (cross != 0) {
                // The normals on the outer side: across d1 away from d2, across d2 along d1.
                QPointF u1(d1.y(), -d1.x()), u2(d2.y(), -d2.x());
                if (QPointF::dotProduct(u1, d2) > 0) u1 = -u1;
                if (QPointF::dotProduct(u2, d1) < 0) u2 = -u2;
                const double y1 = r * u1.y() / std::sqrt(QPointF::dotProduct(u1, u1));
                const double y2 = r * u2.y() / std::sqrt(QPointF::dotProduct(u2, u2));
                top = std::min({0.0, y1, y2});
                bottom = std::max({0.0, y1, y2});
                if (d1.y() < 0 && d2.y() > 0) top = -r;      // the wedge holds the top of the disc
                if (d1.y() > 0 && d2.y() < 0) bottom = r;    // or its bottom
                top -= 1.0 / 64;
                bottom += 1.0 / 64;
            }
        }
        const long long py64 = static_cast<long long>(p.y() * 64);  // exact on the grid
        // Rows whose centres lie in [top, bottom] of the disc or wedge.
        const int y0 = std::max(0, -floorInt(0.5 - (p.y() + std::max(top, -r))));
        const int y1 = std::min(h - 1, floorInt(p.y() + std::min(bottom, r) - 0.5));
        for (int y = y0; y <= y1; ++y) {
            const long long t64 = std::llabs(y * 64LL + 32 - py64);
            if (t64 >= r64) continue;
            const double s = halfWidth[std::size_t(t64)];
            if (s > 0) fillRow(y, p.x() - s, p.x() + s);
        }
    }

    // The bodies: along each segment within its length, across it within
    // half the width.  For a row at t = y + 0.5 - a.y both bounds on
    // u = x - a.x are linear in t.
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF a = pts[std::size_t(i)], b = pts[std::size_t(i + 1)];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len2 = dx * dx + dy * dy, rlen = r * std::sqrt(len2);
        // Rows whose centres lie in (top, bottom] of the segment's pen.
        const int y0 = std::max(0, floorInt(std::min(a.y(), b.y()) - r - 0.5) + 1);
        const int y1 = std::min(h - 1, floorInt(std::max(a.y(), b.y()) + r - 0.5));
        if (dy == 0) {  // level: rows within the half-width, (top, bottom]
            const double lo = std::min(0.0, dx), hi = std::max(0.0, dx);
            for (int y = y0; y <= y1; ++y) fillRow(y, a.x() + lo, a.x() + hi);
            continue;
        }
        if (dx == 0) {  // upright: the rows along it, the width across
            const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
            const int r0 = std::max(0, floorInt(top - 0.5) + 1), r1 = std::min(h - 1, floorInt(bottom - 0.5));
            for (int y = r0; y <= r1; ++y) fillRow(y, a.x() - r, a.x() + r);
            continue;
        }
        // Along: (u·dx + t·dy) in [0, len2]; across: |u·dy − t·dx| <= r·len.
        const double ia = 1 / dx, ic = 1 / dy;
        double alo0 = 0, alo1 = -dy * ia, ahi0 = len2 * ia, ahi1 = -dy * ia;
        if (dx < 0) {
            std::swap(alo0, ahi0);
            std::swap(alo1, ahi1);
        }
        double clo0 = -rlen * ic, chi0 = rlen * ic;
        const double c1 = dx * ic;
        if (dy < 0) std::swap(clo0, chi0);
        double t = y0 + 0.5 - a.y();  // stepped, not converted per row
        for (int y = y0; y <= y1; ++y, t += 1) {
            const double lo = std::max(alo0 + alo1 * t, clo0 + c1 * t);
            const double hi = std::min(ahi0 + ahi1 * t, chi0 + c1 * t);
            if (lo <= hi) fillRow(y, a.x() + lo, a.x() + hi);
        }
    }
    return true;
}

}  // namespace lab
