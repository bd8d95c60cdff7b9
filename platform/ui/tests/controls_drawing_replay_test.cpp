// A drawing list replayed on a picture box: the same picture and the same
// box state as the old drawing statements one by one.
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace lab {
namespace {

struct Box {
    Canvas canvas;
    Box()
    {
        canvas.resize(200, 100);  // 3000 x 1500 twips
        canvas.setBackColor(Qt::white);
        canvas.setForeColor(qbColor(2));
        canvas.setFontSize(10);
    }
};

TEST(DrawingReplay, PointsLinesToAndTextsInTheBoxsOwnColourAndSize)
{
    Drawing d;
    append(d, DrawLine{0, 750, 3000, 750, 0, 1});
    append(d, DrawText{100, 100, "Kmax", kForeColor, 0});
    append(d, DrawPoint{300, 1200, kForeColor, 4});
    append(d, DrawLineTo{900, 300, 9, 4});
    append(d, DrawPoint{1500, 600, 9, 4});
    append(d, DrawLineTo{2400, 0, 12, 2});
    append(d, DrawPolyline{{{2500, 1400}}, 12, 1});
    append(d, DrawText{1800, 900, "dB", 12, 14});

    Box replayed;
    drawPicture(&replayed.canvas, d);

    Box byHand;
    Canvas& c = byHand.canvas;
    c.line(0, 750, 3000, 750, qbColor(0));
    c.setCurrentX(100);
    c.setCurrentY(100);
    c.print("Kmax");
    c.setDrawWidth(4);
    c.pset(300, 1200, qbColor(2));
    c.lineTo(900, 300, qbColor(9));
    c.pset(1500, 600, qbColor(9));
    c.setDrawWidth(2);
    c.lineTo(2400, 0, qbColor(12));
    c.setDrawWidth(1);
    c.pset(2500, 1400, qbColor(12));
    c.setForeColor(qbColor(12));
    c.setFontSize(14);
    c.setCurrentX(1800);
    c.setCurrentY(900);
    c.print("dB");

    EXPECT_TRUE(replayed.canvas.image() == c.image());
    // The line-to started where the point before it ended.
    EXPECT_EQ(replayed.canvas.point(600, 750), qbColor(9));
    EXPECT_EQ(replayed.canvas.foreColor(), qbColor(12));
    EXPECT_EQ(replayed.canvas.drawFont().pointSizeF(), 14);
    EXPECT_EQ(replayed.canvas.drawWidth(), 1);

    // Without a size or colour of its own a text leaves the box's alone.
    Box plain;
    drawPicture(&plain.canvas, {DrawText{0, 0, "x", kForeColor, 0}});
    EXPECT_EQ(plain.canvas.foreColor(), qbColor(2));
    EXPECT_EQ(plain.canvas.drawFont().pointSizeF(), 10);
}

// A long run of lines on from the last point, drawn in one pass, colours
// and widths changing along it (a wide pen filled by the box among them):
// the pixels, the end point and the width of the lines one by one.
TEST(DrawingReplay, RunsOfLinesToAsDrawnOneByOne)
{
    // A sine, then random walks with standing steps (lines of no length).
    for (int seed = 0; seed <= 40; ++seed) {
    for (bool fastWide : {false, true}) {
        Drawing d;
        append(d, DrawPoint{0, 750, 0, 1});
        std::mt19937 walk{static_cast<unsigned>(seed)};
        float x = 1500, y = 750;
        for (int i = 1; i <= 600; ++i) {
            if (seed == 0) {
                x = float(i * 5);
                y = float(750 + 700 * std::sin(i * 0.37));
            } else if (walk() % 5) {
                x += float(int(walk() % 61) - 30);
                y += float(int(walk() % 301) - 150);
            }
            const int colour = i < 300 ? 9 : i < 450 ? 12 : 9, width = i < 500 ? 1 : 3;
            append(d, DrawLineTo{x, y, colour, width});
        }
        append(d, DrawLineTo{1500, 1500, 2, 1});
        append(d, DrawLineTo{1500, 1500, 2, 1});

        Box replayed, byHand;
        replayed.canvas.setFastWidePen(fastWide);
        byHand.canvas.setFastWidePen(fastWide);
        drawPicture(&replayed.canvas, d);
        byHand.canvas.pset(0, 750, qbColor(0));
        for (const DrawItem& item : d) {
            if (const auto* to = std::get_if<DrawLineTo>(&item)) {
                byHand.canvas.setDrawWidth(to->width);
                byHand.canvas.lineTo(to->x, to->y, qbColor(to->color));
            }
        }
        ASSERT_EQ(replayed.canvas.image(), byHand.canvas.image()) << "seed " << seed << ", fast wide " << fastWide;
        EXPECT_EQ(replayed.canvas.currentX(), byHand.canvas.currentX());
        EXPECT_EQ(replayed.canvas.currentY(), byHand.canvas.currentY());
        EXPECT_EQ(replayed.canvas.drawWidth(), byHand.canvas.drawWidth());
    }
    }
}

}  // namespace
}  // namespace lab
