// lab::ThinPenLines against QPainter::drawPolyline with the same thin pen on
// the same image, pixel for pixel, over a fixed table of random and awkward
// polylines: sub-pixel steps, points on pixel centres, edges and halves,
// horizontal, vertical, diagonal, steep and shallow runs either way, joints
// that turn back, lines cut at every edge or far outside, closed ones.
#include "platform/ui/ThinPenLines.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>

namespace {

// Numbers from a fixed seed, the same on every library.
struct Dice {
    std::mt19937_64 g{20270101};
    double unit() { return double(g() >> 11) * (1.0 / 9007199254740992.0); }
    double in(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int pick(int n) { return int(g() % std::uint64_t(n)); }
};

// A coordinate near `size`: anywhere around, on a pixel grid line, centre or
// quarter, or far outside.
double coordinate(Dice& d, int size)
{
    switch (d.pick(6)) {
    case 0: return d.in(-3, size + 3);
    case 1: return d.pick(size + 5) - 2;
    case 2: return d.pick(size + 5) - 2 + 0.5;
    case 3: return (d.pick(4 * size + 16) - 8) / 4.0;
    case 4: return d.in(-1.5, 1.5) + (d.pick(2) ? 0 : size);
    default: return d.in(-3000, 3000);
    }
}

// The next point after `p`: a step of one kind.
QPointF step(Dice& d, QPointF p, int w, int h)
{
    const double s = d.pick(2) ? 1 : -1;
    const double t = d.pick(2) ? 1 : -1;
    switch (d.pick(12)) {
    case 0: return {coordinate(d, w), coordinate(d, h)};
    case 1: return p + QPointF(d.in(-0.7, 0.7), d.in(-0.7, 0.7));  // sub-pixel
    case 2: return p + QPointF(s * (d.pick(8) + 1) / 2.0, 0);     // horizontal
    case 3: return p + QPointF(0, s * (d.pick(8) + 1) / 2.0);     // vertical
    case 4: {
        const double k = (d.pick(8) + 1) / 2.0;  // 45°
        return p + QPointF(s * k, t * k);
    }
    case 5: return p + QPointF(s * d.in(0, 0.6), t * d.in(1, 9));   // steep
    case 6: return p + QPointF(s * d.in(1, 9), t * d.in(0, 0.6));   // shallow
    case 7: return p + QPointF(s * d.in(0, 3), t * d.in(0, 3));
    case 8: return p + QPointF(s * d.pick(3), t * d.pick(3));       // whole steps, may stand still
    case 9: return {std::floor(p.x()) + 0.5 + s * d.pick(3), std::floor(p.y()) + 0.5 + t * d.pick(3)};
    case 10: return p + QPointF(s * d.in(0.9, 1.1), t * d.in(0, 0.2));
    default: return p + QPointF(s * d.in(0, 1.5), t * d.in(0, 1.5));
    }
}

QPolygonF polyline(Dice& d, int w, int h)
{
    const int count = 2 + (d.pick(3) == 0 ? d.pick(3) : d.pick(300));
    QPolygonF out;
    QPointF p(coordinate(d, w), coordinate(d, h));
    out.append(p);
    if (d.pick(4) == 0) {
        // creeping in steps far below a pixel, as a dense curve does
        const QPointF drift(d.in(-0.3, 0.3), d.in(-0.3, 0.3));
        while (out.size() < count) out.append(p += drift + QPointF(d.in(-0.45, 0.45), d.in(-0.45, 0.45)));
    }
    while (out.size() < count) out.append(p = step(d, p, w, h));
    if (d.pick(10) == 0) out.append(out.front());  // closed
    return out;
}

std::string text(const QPolygonF& line)
{
    std::ostringstream s;
    s.precision(17);
    for (const QPointF& p : line) s << " (" << p.x() << ", " << p.y() << ")";
    return s.str();
}

struct Pen {
    qreal width;
    Qt::PenCapStyle cap;
};

TEST(ThinPenLines, SetThePixelsQPainterSets)
{
    Dice d;
    const QSize sizes[] = {{61, 47}, {7, 5}, {1, 1}, {200, 3}, {4, 130}};
    const Pen pens[] = {{1, Qt::RoundCap}, {0, Qt::SquareCap}, {1, Qt::FlatCap}};
    const QRgb color = qRgb(0, 0, 255);
    std::size_t segments = 0;
    for (const QSize size : sizes)
        for (const Pen& pen : pens) {
            QImage qt(size, QImage::Format_ARGB32_Premultiplied), ours(size, QImage::Format_ARGB32_Premultiplied);
            const int lines = size.width() * size.height() > 100 ? 900 : 200;
            for (int i = 0; i < lines; ++i) {
                const QPolygonF line = polyline(d, size.width(), size.height());
                segments += std::size_t(line.size() - 1);
                qt.fill(Qt::transparent);
                ours.fill(Qt::transparent);
                {
                    QPainter p(&qt);
                    QPen q(QColor::fromRgb(color), pen.width);
                    q.setCapStyle(pen.cap);
                    q.setJoinStyle(Qt::RoundJoin);
                    p.setPen(q);
                    p.drawPolyline(line);
                }
                lab::ThinPenLines(reinterpret_cast<QRgb*>(ours.bits()), ours.bytesPerLine() / 4, size.width(),
                                  size.height(), color, pen.cap != Qt::FlatCap)
                    .polyline(line.constData(), line.size());
                ASSERT_TRUE(qt == ours) << size.width() << "×" << size.height() << " pen " << pen.width << " cap "
                                        << pen.cap << ", line" << text(line);
            }
        }
    EXPECT_GT(segments, 300000u);
}

// Several polylines after one another on one image, as the nomogram draws
// them: each starts afresh.
TEST(ThinPenLines, PolylinesOneAfterAnotherStartAfresh)
{
    Dice d;
    const QSize size(90, 70);
    QImage qt(size, QImage::Format_ARGB32_Premultiplied), ours(size, QImage::Format_ARGB32_Premultiplied);
    qt.fill(Qt::white);
    ours.fill(Qt::white);
    QPainter p(&qt);
    QPen pen(QColor(Qt::red), 1);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    lab::ThinPenLines lines(reinterpret_cast<QRgb*>(ours.bits()), ours.bytesPerLine() / 4, size.width(),
                            size.height(), qRgb(255, 0, 0), true);
    for (int i = 0; i < 400; ++i) {
        const QPolygonF line = polyline(d, size.width(), size.height());
        p.drawPolyline(line);
        lines.polyline(line.constData(), line.size());
    }
    p.end();
    EXPECT_TRUE(qt == ours);
}

}  // namespace
