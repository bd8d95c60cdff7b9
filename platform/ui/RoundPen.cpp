#include "platform/ui/RoundPen.h"

#include "platform/core/ChunkedRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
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
    // floor of v * 64 + 0.5 (|v| < 1e7): the whole part, one less below zero.
    const double u = v * 64 + 0.5;
    double whole = static_cast<double>(static_cast<long long>(u));
    if (whole > u) whole -= 1;
    return whole / 64;
}

QPointF onGrid(const QPointF& p)
{
    return QPointF(nearest64th(p.x()), nearest64th(p.y()));
}

// The pixels painted so far within a box of the image, one bit each, in
// tiles of 8 × 8 (a byte per row of a tile): a run of rows with the same
// pixels is set a tile at a time, a round end whose pixels are all painted
// already is passed over, and the image is written once at the end.
class Coverage {
public:
    Coverage(std::vector<std::uint64_t>& store, int x0, int y0, int x1, int y1)
        : tiles_(store), tx0_(x0 >> 3), ty0_(y0 >> 3), nx_((x1 >> 3) - tx0_ + 1), x0_(x0), x1_(x1)
    {
        tiles_.assign(std::size_t(nx_) * std::size_t((y1 >> 3) - ty0_ + 1), 0);
    }
    // The bitmap a share filled, over the same box (rows to y1), as it is.
    static Coverage over(std::vector<std::uint64_t>& store, int x0, int y0, int x1)
    {
        return Coverage(store, x0, y0, x1);
    }
    // Pixels x0 … x1 of row y, all inside the box.
    void set(int y, int x0, int x1)
    {
        std::uint64_t* row = rowOf(y);
        const int shift = (y & 7) * 8;
        const int a = (x0 >> 3) - tx0_, b = (x1 >> 3) - tx0_;
        const unsigned first = (0xffu << (x0 & 7)) & 0xffu, last = 0xffu >> (7 - (x1 & 7));
        if (a == b) {
            row[a] |= std::uint64_t(first & last) << shift;
            return;
        }
        row[a] |= std::uint64_t(first) << shift;
        for (int t = a + 1; t < b; ++t) row[t] |= std::uint64_t(0xff) << shift;
        row[b] |= std::uint64_t(last) << shift;
    }
    // Pixels x0 … x1 of rows y0 … y1, all inside the box.
    void set(int y0, int y1, int x0, int x1)
    {
        constexpr std::uint64_t kEachRow = 0x0101010101010101ull;
        const int a = (x0 >> 3) - tx0_, b = (x1 >> 3) - tx0_;
        const unsigned first = (0xffu << (x0 & 7)) & 0xffu, last = 0xffu >> (7 - (x1 & 7));
        for (int y = y0; y <= y1;) {
            const int e = std::min(y1, y | 7);
            const int s0 = (y & 7) * 8, s1 = (e & 7) * 8 + 8;
            const std::uint64_t rows = (s1 == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << s1) - 1) &
                                       ~((std::uint64_t(1) << s0) - 1);
            std::uint64_t* row = rowOf(y);
            if (a == b) {
                row[a] |= (first & last) * kEachRow & rows;
            } else {
                row[a] |= first * kEachRow & rows;
                for (int t = a + 1; t < b; ++t) row[t] |= rows;
                row[b] |= last * kEachRow & rows;
            }
            y = e + 1;
        }
    }
    // Whether every pixel x0 … x1 (clipped to the box) of rows y0 … y1, which
    // lie in one row of tiles, is painted.
    bool painted(int y0, int y1, int x0, int x1) const
    {
        x0 = std::max(x0, x0_);
        x1 = std::min(x1, x1_);
        if (x0 > x1) return true;
        const int s0 = (y0 & 7) * 8, s1 = (y1 & 7) * 8 + 8;
        const std::uint64_t rows = (s1 == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << s1) - 1) &
                                   ~((std::uint64_t(1) << s0) - 1);
        constexpr std::uint64_t kEachRow = 0x0101010101010101ull;
        const std::uint64_t* row = rowOf(y0);
        const int a = (x0 >> 3) - tx0_, b = (x1 >> 3) - tx0_;
        const unsigned first = (0xffu << (x0 & 7)) & 0xffu, last = 0xffu >> (7 - (x1 & 7));
        if (a == b) {
            const std::uint64_t m = (first & last) * kEachRow & rows;
            return (row[a] & m) == m;
        }
        std::uint64_t m = first * kEachRow & rows;
        if ((row[a] & m) != m) return false;
        for (int t = a + 1; t < b; ++t)
            if ((row[t] & rows) != rows) return false;
        m = last * kEachRow & rows;
        return (row[b] & m) == m;
    }
    // What another bitmap of the same box holds added to this one.
    void join(const Coverage& other)
    {
        for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i] |= other.tiles_[i];
    }
    // Every painted pixel set to argb.
    void paint(uchar* bits, qsizetype bpl, QRgb argb) const
    {
        const int ny = int(tiles_.size()) / nx_;
        for (int ty = 0; ty < ny; ++ty)
            for (int t = 0; t < nx_; ++t) {
                const std::uint64_t word = tiles_[std::size_t(ty) * std::size_t(nx_) + std::size_t(t)];
                if (word == 0) continue;
                for (int r = 0; r < 8; ++r) {
                    const unsigned byte = unsigned(word >> (r * 8)) & 0xffu;
                    if (byte == 0) continue;
                    QRgb* px = reinterpret_cast<QRgb*>(bits + qsizetype((ty0_ + ty) * 8 + r) * bpl) + (tx0_ + t) * 8;
                    if (byte == 0xff) {
                        for (int k = 0; k < 8; ++k) px[k] = argb;
                    } else {
                        for (unsigned m = byte; m; m &= m - 1) px[__builtin_ctz(m)] = argb;
                    }
                }
            }
    }

private:
    Coverage(std::vector<std::uint64_t>& store, int x0, int y0, int x1)
        : tiles_(store), tx0_(x0 >> 3), ty0_(y0 >> 3), nx_((x1 >> 3) - tx0_ + 1), x0_(x0), x1_(x1)
    {
    }
    // The row of tiles that holds row y, from the box's first column of tiles.
    std::uint64_t* rowOf(int y) { return tiles_.data() + std::size_t((y >> 3) - ty0_) * std::size_t(nx_); }
    const std::uint64_t* rowOf(int y) const { return tiles_.data() + std::size_t((y >> 3) - ty0_) * std::size_t(nx_); }

    std::vector<std::uint64_t>& tiles_;
    int tx0_, ty0_, nx_;
    int x0_, x1_;  // the box's columns
};

// The body of a segment neither level nor upright: in the row at
// t = y + 0.5 - ay, the pixels whose centres lie in (ax + lo, ax + hi], lo
// the larger of the along and across bounds on that side (A, C), hi the
// smaller (AH, CH), each linear in t.
struct SlantedBody {
    double alo0, alo1, ahi0, ahi1, clo0, chi0, c1, ax, ay;
    int left, right;  // the box's columns
    Coverage* cover;

    struct Row {
        double A, C, AH, CH;
        int x0, x1;  // the row's pixels (none when x0 > x1)
    };
    Row at(int y) const
    {
        const double t = y + 0.5 - ay;
        Row w;
        w.A = alo0 + alo1 * t;
        w.C = clo0 + c1 * t;
        w.AH = ahi0 + ahi1 * t;
        w.CH = chi0 + c1 * t;
        const double lo = std::max(w.A, w.C), hi = std::min(w.AH, w.CH);
        w.x0 = std::max(left, floorInt(ax + lo - 0.5) + 1);
        w.x1 = std::min(right, floorInt(ax + hi - 0.5));
        return w;
    }
    void set(int y, const Row& w) const
    {
        if (w.x0 <= w.x1) cover->set(y, w.x0, w.x1);
    }
    // Whether one of the bounds on each side holds over the rows from row a
    // to row b (a before b), so lo and hi, and with them x0 and x1, change
    // one way only.  Each bound, as computed, moves one way with t, the
    // along bounds against the across ones: the across bound on the low side
    // holds throughout when it holds where the along bound is largest, and so on.
    bool oneWay(const Row& a, const Row& b) const
    {
        const bool alongFalls = alo1 < 0;  // and the across bounds rise (c1 > 0)
        const bool low = alongFalls ? (a.C >= a.A || b.A >= b.C) : (b.C >= b.A || a.A >= a.C);
        const bool high = alongFalls ? (b.CH <= b.AH || a.AH <= a.CH) : (a.CH <= a.AH || b.AH <= b.CH);
        return low && high;
    }
    // Rows y0 … y1 (their first and last given): a stretch whose pixels
    // change one way and are the same at both ends is the same throughout.
    void fill(int y0, int y1, const Row& first, const Row& last) const
    {
        if (y1 - y0 <= 1) {
            set(y0, first);
            if (y1 != y0) set(y1, last);
            return;
        }
        if (first.x0 == last.x0 && first.x1 == last.x1 && oneWay(first, last)) {
            if (first.x0 <= first.x1) cover->set(y0, y1, first.x0, first.x1);
            return;
        }
        const int mid = y0 + (y1 - y0) / 2;
        const Row m = at(mid);
        fill(y0, mid, first, m);
        fill(mid, y1, m, last);
    }
};

// The pen over the points on the grid, within the box bx0 … bx1, by0 … by1
// of the image: its parts go into a bitmap, in any order and in any number
// of pieces (the pixels are their union).
struct Pen {
    const QPointF* pts;
    int n;
    double r;
    int r64;
    const double* halfWidth;  // of the round ends, at each 64th of a pixel from the centre row
    double widest;            // the disc's widest row
    int bx0, bx1, by0, by1;

    // The pixels of row y whose centres lie in (lo, hi].
    void fillRow(Coverage& cover, int y, double lo, double hi) const
    {
        const int x0 = std::max(bx0, floorInt(lo - 0.5) + 1);
        const int x1 = std::min(bx1, floorInt(hi - 0.5));
        if (x0 <= x1) cover.set(y, x0, x1);
    }
    // Rows y0 … y1 each as fillRow(y, lo, hi).
    void fillRows(Coverage& cover, int y0, int y1, double lo, double hi) const
    {
        const int x0 = std::max(bx0, floorInt(lo - 0.5) + 1);
        const int x1 = std::min(bx1, floorInt(hi - 0.5));
        if (y0 <= y1 && x0 <= x1) cover.set(y0, y1, x0, x1);
    }
    static int bandEnd(int y, int last) { return std::min(last, y | 7); }

    // The bodies of segments from … to - 1 (segment i from point i to i + 1).
    void bodies(Coverage& cover, int from, int to) const
    {
        // The bodies: along each segment within its length, across it within
        // half the width.  For a row at t = y + 0.5 - a.y both bounds on
        // u = x - a.x are linear in t.
        for (int i = from; i < to; ++i) {
            const QPointF a = pts[std::size_t(i)], b = pts[std::size_t(i + 1)];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            // Rows whose centres lie in (top, bottom] of the segment's pen.
            const int y0 = std::max(by0, floorInt(std::min(a.y(), b.y()) - r - 0.5) + 1);
            const int y1 = std::min(by1, floorInt(std::max(a.y(), b.y()) + r - 0.5));
            if (dy == 0) {  // level: rows within the half-width, (top, bottom]
                const double lo = std::min(0.0, dx), hi = std::max(0.0, dx);
                fillRows(cover, y0, y1, a.x() + lo, a.x() + hi);
                continue;
            }
            if (dx == 0) {  // upright: the rows along it, the width across
                const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
                const int r0 = std::max(by0, floorInt(top - 0.5) + 1), r1 = std::min(by1, floorInt(bottom - 0.5));
                fillRows(cover, r0, r1, a.x() - r, a.x() + r);
                continue;
            }
            if (y0 > y1) continue;
            const double len2 = dx * dx + dy * dy, rlen = r * std::sqrt(len2);
            // Along: (u·dx + t·dy) in [0, len2]; across: |u·dy − t·dx| <= r·len.
            const double ia = 1 / dx, ic = 1 / dy;
            SlantedBody s;
            s.alo0 = 0;
            s.alo1 = -dy * ia;
            s.ahi0 = len2 * ia;
            s.ahi1 = -dy * ia;
            if (dx < 0) {
                std::swap(s.alo0, s.ahi0);
                std::swap(s.alo1, s.ahi1);
            }
            s.clo0 = -rlen * ic;
            s.chi0 = rlen * ic;
            s.c1 = dx * ic;
            if (dy < 0) std::swap(s.clo0, s.chi0);
            s.ax = a.x();
            s.ay = a.y();
            s.left = bx0;
            s.right = bx1;
            s.cover = &cover;
            // The rows near the ends, where the ends cut the body, apart from the
            // rows between, where its two sides run straight on.
            if (y1 - y0 < 6) {  // a short body: row by row
                for (int y = y0; y <= y1; ++y) s.set(y, s.at(y));
                continue;
            }
            const int m0 = std::clamp(floorInt(std::min(a.y(), b.y()) + r) + 1, y0, y1);
            const int m1 = std::clamp(floorInt(std::max(a.y(), b.y()) - r), m0, y1);
            const SlantedBody::Row first = s.at(y0), last = s.at(y1);
            if (m0 == y0 || m1 == y1 || m0 >= m1) {
                s.fill(y0, y1, first, last);
            } else {
                const SlantedBody::Row before = s.at(m0), after = s.at(m1);
                s.fill(y0, m0, first, before);
                s.fill(m0, m1, before, after);
                s.fill(m1, y1, after, last);
            }
        }
    }

    // The round ends of points from … to - 1.
    void discs(Coverage& cover, int from, int to) const
    {
        // The discs of the round ends, and of each bend the part its two
        // segments' bodies leave out: the wedge outside the bend, between the
        // two normals.  Rows of the disc beyond the wedge are already painted
        // (a row of the disc is painted whole).
        for (int i = from; i < to; ++i) {
            const QPointF p = pts[std::size_t(i)];
            // Rows whose centres lie within the disc, and its pixels in them.
            const int d0 = std::max(by0, -floorInt(0.5 - (p.y() - r))), d1 = std::min(by1, floorInt(p.y() + r - 0.5));
            const int dx0 = floorInt(p.x() - widest - 0.5) + 1, dx1 = floorInt(p.x() + widest - 0.5);
            bool covered = true;
            for (int y = d0; y <= d1 && covered; y = bandEnd(y, d1) + 1) covered = cover.painted(y, bandEnd(y, d1), dx0, dx1);
            if (covered) continue;
            double top = -r, bottom = r;
            if (i > 0 && i + 1 < n) {
                const QPointF d1v = p - pts[std::size_t(i - 1)], d2 = pts[std::size_t(i + 1)] - p;
                const double cross = d1v.x() * d2.y() - d1v.y() * d2.x();
                if (cross == 0 && QPointF::dotProduct(d1v, d2) > 0) continue;  // straight on
                if (cross != 0) {
                    // The normals on the outer side: across d1 away from d2, across d2 along d1.
                    QPointF u1(d1v.y(), -d1v.x()), u2(d2.y(), -d2.x());
                    if (QPointF::dotProduct(u1, d2) > 0) u1 = -u1;
                    if (QPointF::dotProduct(u2, d1v) < 0) u2 = -u2;
                    const double y1 = r * u1.y() / std::sqrt(QPointF::dotProduct(u1, u1));
                    const double y2 = r * u2.y() / std::sqrt(QPointF::dotProduct(u2, u2));
                    top = std::min({0.0, y1, y2});
                    bottom = std::max({0.0, y1, y2});
                    if (d1v.y() < 0 && d2.y() > 0) top = -r;      // the wedge holds the top of the disc
                    if (d1v.y() > 0 && d2.y() < 0) bottom = r;    // or its bottom
                    top -= 1.0 / 64;
                    bottom += 1.0 / 64;
                }
            }
            const long long py64 = static_cast<long long>(p.y() * 64);  // exact on the grid
            // Rows whose centres lie in [top, bottom] of the disc or wedge.
            const int y0 = std::max(by0, -floorInt(0.5 - (p.y() + std::max(top, -r))));
            const int y1 = std::min(by1, floorInt(p.y() + std::min(bottom, r) - 0.5));
            for (int y = y0; y <= y1; ++y) {
                const long long t64 = std::llabs(y * 64LL + 32 - py64);
                if (t64 >= r64) continue;
                const double s = halfWidth[t64];
                if (s > 0) fillRow(cover, y, p.x() - s, p.x() + s);
            }
        }
    }
};

// Long curves are shared out over the helper threads (lab::runParts): each
// share takes its run of the points to the grid, fills its own bitmap with
// their segments and round ends, and the bitmaps are painted one after
// another (each pixel set to the same colour, so the order is immaterial).
// One curve at a time uses the shared bitmaps; a caller that finds them busy
// draws on its own.
constexpr int kMaxParts = 8;
// Curves of fewer points are not worth handing to the threads.
constexpr int kMinPoints = 256;

std::mutex& sharedBitmaps()
{
    static std::mutex m;
    return m;
}

bool drawable(const QPointF& p)
{
    return std::abs(p.x()) < kCoordinateLimit && std::abs(p.y()) < kCoordinateLimit;
}

// Points [begin, end) of a curve on the grid, each once (a point that repeats
// the one before adds nothing, and a repeat of a repeat repeats the last one
// kept): with the last point kept before them, for the bend at the first, and
// the first kept after them, which their last segment reaches.
struct Share {
    std::vector<QPointF> pts;
    std::vector<std::uint64_t> tiles;
    bool bad = false;     // a coordinate no finite number
    bool drawn = false;   // a bitmap filled, over the box below
    int bx0 = 0, bx1 = -1, by0 = 0, by1 = -1;

    void draw(const QPointF* points, int count, int begin, int end, double r, int r64, const double* halfWidth,
              double widest, int w, int h)
    {
        drawn = false;
        bad = false;
        for (int i = begin; i < end; ++i)
            if (!drawable(points[i])) {
                bad = true;
                return;
            }
        pts.clear();
        const bool before = begin > 0;
        QPointF last = before ? onGrid(points[begin - 1]) : QPointF();
        if (before) pts.push_back(last);
        for (int i = begin; i < end; ++i) {
            const QPointF p = onGrid(points[i]);
            if (i > 0 && p == last) continue;
            pts.push_back(p);
            last = p;
        }
        const int first = before ? 1 : 0;
        if (int(pts.size()) == first) return;  // only repeats of the point before
        // The first point kept after the run (the ones past it that do not
        // belong to this share are checked by their own).
        bool after = false;
        for (int j = end; j < count && !after; ++j) {
            if (!drawable(points[j])) break;
            const QPointF p = onGrid(points[j]);
            if (p == last) continue;
            pts.push_back(p);
            after = true;
        }
        const int n = int(pts.size()), own = after ? n - 1 : n;
        double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
        for (int i = first; i < n; ++i) {
            minX = std::min(minX, pts[std::size_t(i)].x());
            maxX = std::max(maxX, pts[std::size_t(i)].x());
            minY = std::min(minY, pts[std::size_t(i)].y());
            maxY = std::max(maxY, pts[std::size_t(i)].y());
        }
        // What the pen can reach, within the image: a pixel or two beyond the pen.
        bx0 = std::max(0, floorInt(minX - r) - 2);
        bx1 = std::min(w - 1, floorInt(maxX + r) + 2);
        by0 = std::max(0, floorInt(minY - r) - 2);
        by1 = std::min(h - 1, floorInt(maxY + r) + 2);
        if (bx0 > bx1 || by0 > by1) return;
        const Pen pen{pts.data(), n, r, r64, halfWidth, widest, bx0, bx1, by0, by1};
        Coverage cover(tiles, bx0, by0, bx1, by1);
        // The bodies first: most round ends of a dense trace lie in them.
        pen.bodies(cover, first, n - 1);
        pen.discs(cover, first, own);
        drawn = true;
    }

    void paint(QImage& image, QRgb argb)
    {
        if (!drawn) return;
        Coverage::over(tiles, bx0, by0, bx1).paint(image.bits(), image.bytesPerLine(), argb);
    }
};

}  // namespace

bool fillRoundPen(QImage& image, const QPointF* points, int count, double width, QRgb argb)
{
    const QImage::Format f = image.format();
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 && f != QImage::Format_RGB32)
        return false;
    if (!(width > 0) || !(width < 1024)) return false;
    if (count < 1 || image.isNull()) return std::all_of(points, points + std::max(count, 0), drawable);

    const double r = width / 2;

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
    const double widest = r64 > 0 ? halfWidth[0] : 0;  // the disc's widest row

    const int w = image.width(), h = image.height();
    std::unique_lock<std::mutex> shared(sharedBitmaps(), std::defer_lock);
    const int helpers = int(chunkedRunHelpers());
    const int parts = count >= kMinPoints && helpers > 0 && shared.try_lock() ? std::min(kMaxParts, helpers + 1) : 1;
    static std::array<Share, kMaxParts> shares;
    thread_local Share alone;
    Share* s = parts > 1 ? shares.data() : &alone;
    const auto draw = [&](std::size_t k) {
        const int begin = int(std::int64_t(count) * std::int64_t(k) / parts);
        const int end = int(std::int64_t(count) * std::int64_t(k + 1) / parts);
        s[k].draw(points, count, begin, end, r, r64, halfWidth.data(), widest, w, h);
    };
    if (parts > 1)
        runParts(std::size_t(parts), draw);
    else
        draw(0);
    for (int k = 0; k < parts; ++k)
        if (s[k].bad) return false;
    for (int k = 0; k < parts; ++k) s[k].paint(image, argb);
    return true;
}

}  // namespace lab
