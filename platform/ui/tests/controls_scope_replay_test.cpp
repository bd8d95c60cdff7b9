// Oscilloscope traces replayed on a picture box (a run of thousands of
// "line to" items, a curve of tens of thousands of points) against the
// plain way of drawing them: every point mapped on its own from the box's
// scale to pixels and handed to Qt in a polygon or a list of lines (the box
// leaves out the repeated points of a one-pixel curve).  The
// same image, pixel for pixel, at the screen's ratio (these cases run again
// at 200 % in platform_ui_tests_scaled).
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace lab {
namespace {

constexpr int kWidth = 263, kHeight = 189;  // the FM bench's screen, in pixels

struct Screen {
    Canvas canvas;
    explicit Screen(const std::function<void(Canvas&)>& scale)
    {
        canvas.resize(kWidth, kHeight);
        canvas.setBackColor(Qt::white);
        scale(canvas);
    }
};

// The box's scale applied to one point, as the box always mapped it.
QPointF toPixels(const Canvas& c, double x, double y)
{
    const double sw = c.scaleWidth(), sh = c.scaleHeight();
    const QRect r = c.clientRect();
    return QPointF(sw == 0 ? 0 : (x - c.scaleLeft()) / sw * r.width(),
                   sh == 0 ? 0 : (y - c.scaleTop()) / sh * r.height());
}

// A trace of n samples over the screen in its own units, its values a
// sine of `cycles` periods of the given amplitude (in screen heights)
// about the middle, rounded as the models round them (whole units).
// `image` with Qt's polyline through the points (scale units of box c) in a
// round pen of the colour and width, as the box aligns it.
QImage qtPolylineOver(QImage image, const Canvas& c, const std::vector<std::pair<float, float>>& pts, int color,
                      int width)
{
    QPolygonF px;
    for (const auto& [x, y] : pts) px.append(toPixels(c, x, y));
    QPainter p(&image);
    QPen pen(qbColor(color), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (image.devicePixelRatio() != 1 && width % 2 == 1) p.translate(0.5, 0.5);
    p.setPen(pen);
    p.drawPolyline(px);
    return image;
}

// `image` with Qt's drawLines of the lines from `start` through the points
// (scale units of box c), in colour 9, one pixel, round caps.
QImage qtLinesOver(QImage image, const Canvas& c, std::pair<float, float> start,
                   const std::vector<std::pair<float, float>>& pts)
{
    std::vector<QLineF> lines;
    QPointF from = toPixels(c, start.first, start.second);
    for (const auto& [x, y] : pts) {
        const QPointF to = toPixels(c, x, y);
        lines.emplace_back(from, to);
        from = to;
    }
    QPainter p(&image);
    QPen pen(qbColor(9), 1);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLines(lines.data(), int(lines.size()));
    return image;
}

std::vector<std::pair<float, float>> trace(const Canvas& c, int n, double cycles, double amplitude)
{
    std::vector<std::pair<float, float>> pts;
    const double w = c.scaleWidth(), h = c.scaleHeight();
    for (int i = 0; i <= n; ++i) {
        const double x = c.scaleLeft() + w * i / n;
        const double y = c.scaleTop() + h * (0.5 + amplitude * std::sin(2 * 3.141592653589793 * cycles * i / n));
        pts.emplace_back(float(std::nearbyint(x)), float(std::nearbyint(y)));
    }
    return pts;
}

struct Scale {
    const char* name;
    std::function<void(Canvas&)> set;
};

const Scale kScales[] = {
    {"twips", [](Canvas&) {}},
    {"upward user scale", [](Canvas& c) { c.setScale(-10, 120, 250, -80); }},
    {"fine user scale", [](Canvas& c) { c.setScale(0, 0, 52999, 3.3); }},
};

struct TraceCase {
    const char* name;
    int samples;
    double cycles, amplitude;
    int width;
};

const TraceCase kTraces[] = {
    {"dense", 30000, 1000, 0.45, 1},
    {"mixer", 5000, 37, 0.4, 1},
    {"sparse", 120, 3, 0.3, 1},
    {"clipped", 5000, 11, 0.8, 1},
    {"wide", 5000, 23, 0.4, 2},
    {"wider", 1500, 7, 0.4, 3},
};

TEST(PixelRatioScopeTraces, CurveOfManyPointsAsQtDrawsItsPolygon)
{
    for (const Scale& scale : kScales)
        for (const TraceCase& k : kTraces) {
            Screen replayed(scale.set), plain(scale.set);
            const auto pts = trace(replayed.canvas, k.samples, k.cycles, k.amplitude);
            Drawing d;
            append(d, DrawPolyline{pts, 9, k.width});
            drawPicture(&replayed.canvas, d);

            const QImage expected = qtPolylineOver(plain.canvas.image(), plain.canvas, pts, 9, k.width);
            EXPECT_EQ(replayed.canvas.image(), expected) << scale.name << ", " << k.name;
            EXPECT_EQ(replayed.canvas.currentX(), pts.back().first);
            EXPECT_EQ(replayed.canvas.currentY(), pts.back().second);
        }
}

TEST(PixelRatioScopeTraces, RunOfLinesToAsQtDrawsItsLines)
{
    for (const Scale& scale : kScales)
        for (const TraceCase& k : kTraces) {
            if (k.width != 1) continue;  // a wide "line to" goes line by line
            Screen replayed(scale.set), plain(scale.set);
            const auto pts = trace(replayed.canvas, k.samples, k.cycles, k.amplitude);
            // A dot where the trace starts, then the trace from it.
            Drawing d;
            append(d, DrawPoint{pts[0].first, pts[0].second, 0, 1});
            for (const auto& [x, y] : pts) append(d, DrawLineTo{x, y, 9, 1});
            drawPicture(&replayed.canvas, d);

            plain.canvas.pset(pts[0].first, pts[0].second, qbColor(0));
            const QImage expected = qtLinesOver(plain.canvas.image(), plain.canvas, pts[0], pts);
            EXPECT_EQ(replayed.canvas.image(), expected) << scale.name << ", " << k.name;
            EXPECT_EQ(replayed.canvas.currentX(), pts.back().first);
            EXPECT_EQ(replayed.canvas.currentY(), pts.back().second);
        }
}

// Runs of points down one column and repeated points, as a trace of many
// points per pixel has them: on the box's edges, beyond them, turning back,
// after lines in every direction, at the curve's ends, on a closed curve.
TEST(PixelRatioScopeTraces, RepeatedPointsAndRunsAlongAColumnAsQtDrawsThem)
{
    using Points = std::vector<std::pair<float, float>>;
    const Points down = {{1500, 0}, {1500, 300}, {1500, 450}, {1500, 900}, {1500, 1455}, {1515, 1500}, {1515, 1800}};
    const Points edges = {{0, 0}, {0, 150}, {0, 900}, {0, 2700}, {0, 2835}, {30, 2835}, {3930, 2835}, {3930, 1200},
                          {3930, 600}, {3930, 15}, {3930, -300}, {3930, -600}, {3945, 300}, {3945, 2000}, {3945, 2400}};
    const Points turning = {{600, 100}, {600, 900}, {600, 1400}, {600, 700}, {600, 200}, {600, 200}, {600, 1900},
                            {615, 1900}, {615, 1000}, {615, 1000}, {615, 20}, {630, 20}};
    const Points closed = {{900, 300}, {900, 600}, {900, 1200}, {1800, 1200}, {1800, 900}, {1800, 300}, {900, 300}};
    // Points repeated after lines in every direction, at the start and at the end.
    const Points repeated = {{300, 300}, {300, 300}, {900, 300}, {900, 300}, {450, 300}, {450, 300}, {450, 300},
                             {450, 1200}, {450, 1200}, {450, 600}, {450, 600}, {1200, 1500}, {1200, 1500},
                             {600, 2100}, {600, 2100}, {3930, 2820}, {3930, 2820}, {3000, 2820}, {3000, 2820}};
    const Points startAndEnd = {{2000, 1000}, {2000, 1000}, {2015, 1000}, {2015, 1300}, {2015, 1300}};
    for (const Points& pts : {down, edges, turning, closed, repeated, startAndEnd}) {
        Screen replayed([](Canvas&) {}), plain([](Canvas&) {});
        Drawing d;
        append(d, DrawPolyline{pts, 9, 1});
        drawPicture(&replayed.canvas, d);
        const QImage expected = qtPolylineOver(plain.canvas.image(), plain.canvas, pts, 9, 1);
        EXPECT_EQ(replayed.canvas.image(), expected) << pts.size() << " points from " << pts[0].first;
    }
}

// Random curves with points repeated, inside the box, on its edges and
// beyond them, in the kinds of steps traces take.
TEST(PixelRatioScopeTraces, RandomCurvesWithRepeatsAsQtDrawsThem)
{
    const quint32 seeds = qApp->devicePixelRatio() == 1 ? 3000 : 200;
    int drawn = 0;
    for (quint32 seed = 1; seed <= seeds; ++seed) {
        QRandomGenerator rng(seed);
        std::vector<std::pair<float, float>> pts;
        float x = float(rng.bounded(3945)), y = float(rng.bounded(2835));
        pts.emplace_back(x, y);
        const int n = 2 + int(rng.bounded(80));
        for (int i = 0; i < n; ++i) {
            if (rng.bounded(3) == 0) {
                pts.push_back(pts.back());
                continue;
            }
            switch (seed % 4) {
            case 0: x = float(rng.bounded(4245)) - 150, y = float(rng.bounded(3135)) - 150; break;  // beyond the edges too
            case 1: x += float(rng.bounded(2)), y = float(rng.bounded(2835)); break;                // a dense trace
            case 2: x += float(rng.bounded(31)) - 15, y += float(rng.bounded(31)) - 15; break;      // small steps
            default: x = float(rng.bounded(3945)), y = float(rng.bounded(2835)); break;
            }
            pts.emplace_back(x, y);
        }
        Screen replayed([](Canvas&) {}), plain([](Canvas&) {});
        Drawing d;
        append(d, DrawPolyline{pts, 9, 1});
        drawPicture(&replayed.canvas, d);
        const QImage expected = qtPolylineOver(plain.canvas.image(), plain.canvas, pts, 9, 1);
        ASSERT_EQ(replayed.canvas.image(), expected) << "seed " << seed;
        ++drawn;
    }
    EXPECT_EQ(drawn, int(seeds));
}

// Random runs of "line to" with points repeated, on the box's edges and
// beyond them, in the box's scales (lines of no length and lines shorter
// than a pixel among them): each line as Qt's drawLines draws it.
TEST(PixelRatioScopeTraces, RandomRunsOfLinesToWithRepeatsAsQtDrawsThem)
{
    const quint32 seeds = qApp->devicePixelRatio() == 1 ? 1500 : 100;
    for (const Scale& scale : kScales)
        for (quint32 seed = 1; seed <= seeds; ++seed) {
            Screen replayed(scale.set), plain(scale.set);
            const Canvas& c = replayed.canvas;
            const double w = c.scaleWidth(), h = c.scaleHeight();
            QRandomGenerator rng(seed);
            std::vector<std::pair<float, float>> pts;
            double u = rng.generateDouble(), v = rng.generateDouble();
            const int n = 2 + int(rng.bounded(80));
            for (int i = 0; i <= n; ++i) {
                if (i > 0 && rng.bounded(3) == 0) {
                    pts.push_back(pts.back());
                    continue;
                }
                switch (seed % 4) {
                case 0: u = rng.generateDouble() * 1.1 - 0.05, v = rng.generateDouble() * 1.1 - 0.05; break;
                case 1: u += rng.generateDouble() / 2000, v = rng.generateDouble(); break;
                case 2: u += (rng.generateDouble() - 0.5) / 300, v += (rng.generateDouble() - 0.5) / 300; break;
                default: u = rng.generateDouble(), v = rng.generateDouble(); break;
                }
                pts.emplace_back(float(c.scaleLeft() + w * u), float(c.scaleTop() + h * v));
            }
            Drawing d;
            for (const auto& [x, y] : pts) append(d, DrawLineTo{x, y, 9, 1});
            drawPicture(&replayed.canvas, d);
            const QImage expected = qtLinesOver(plain.canvas.image(), plain.canvas, {0, 0}, pts);
            ASSERT_EQ(replayed.canvas.image(), expected) << scale.name << ", seed " << seed;
        }
}

// A box of no extent on an axis maps everything on it to 0, and a point of
// no number is left to Qt, which draws nothing for it.
TEST(PixelRatioScopeTraces, EmptyScaleAndPointsOfNoNumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, float>> pts = {{10, 10}, {200, 1500}, {nan, 300}, {2500, 2000}, {3000, 100}};
    for (const Scale& scale : {Scale{"twips", [](Canvas&) {}}, Scale{"flat", [](Canvas& c) { c.setScale(0, 5, 3000, 5); }}}) {
        Screen replayed(scale.set), plain(scale.set);
        Drawing d;
        append(d, DrawPolyline{pts, 12, 1});
        for (const auto& [x, y] : pts) append(d, DrawLineTo{x, y, 9, 1});
        drawPicture(&replayed.canvas, d);

        // The lines to each point start where the polyline ended.
        const QImage expected = qtLinesOver(qtPolylineOver(plain.canvas.image(), plain.canvas, pts, 12, 1),
                                            plain.canvas, pts.back(), pts);
        EXPECT_EQ(replayed.canvas.image(), expected) << scale.name;
    }
}

}  // namespace
}  // namespace lab
