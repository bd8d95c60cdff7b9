// Drawings sharing one painter (Canvas::Batch) against a painter per
// drawing: the same pixels and the same box state after every set-up, also
// where the image is read, replaced or written directly in the middle.  Run
// at 100 % and, as PixelRatio*, at 200 %.
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <gtest/gtest.h>

#include <QPolygonF>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lab {
namespace {

// Both boxes of a comparison go through this same set-up. No scale is set, so drawings that set
// none use the default one, where 240 by 160 pixels are 3600 by 2400 twips.
void setUp(Canvas& c)
{
    c.resize(240, 160);
    c.setBackColor(qbColor(15));
    c.setForeColor(qbColor(1));
    c.setFontSize(9);
}

void grid(Canvas& c)
{
    c.setScale(-10, 110, 210, -10);  // y upwards
    for (int k = 0; k <= 20; ++k) {
        // Lines and labels alternate, so a shared painter has to change between pen and text at
        // each step. The labels stand at y = -2, just below the lines, which start at 0.
        c.line(k * 10, 0, k * 10, 100, qbColor(7));
        c.setCurrentX(k * 10);
        c.setCurrentY(-2);
        c.print(QString::number(k * 10));
    }
    c.line(0, 0, 200, 100);
}

void curves(Canvas& c)
{
    c.setScale(0, 0, 100, 50);
    QPolygonF p;
    // The curve swings between 5 and 45, so even the copies moved by 3 and by -4 stay inside the
    // scale's 0 to 50.
    for (int k = 0; k <= 60; ++k) p << QPointF(k * 100.0 / 60, 25 + 20 * std::sin(k * 0.3));
    c.polyline(p, qbColor(12), 3);
    c.polyline(p.translated(0, 3), qbColor(9), 4);
    c.setDrawWidth(5);
    c.pset(50, 25, qbColor(10));
    c.setDrawWidth(1);
    c.pset(20, 10, qbColor(4));
    c.polyline(p.translated(0, -4), qbColor(2), 1);
}

void textsOfFonts(Canvas& c)
{
    c.setCurrentX(100);
    c.setCurrentY(100);
    c.print(QStringLiteral("Частота, МГц"));
    c.setFontSize(14);
    c.setFontBold(true);
    c.setForeColor(qbColor(4));
    // The position is not set again between these prints, while size, weight, slant and family
    // change. An error in one text's extent therefore moves the texts after it and shows in the
    // position compared at the end.
    c.print(QStringLiteral("f0 = 1.5"), false);
    c.setFontItalic(true);
    c.setFontName(QStringLiteral("Courier New"));
    c.print(QStringLiteral(";x"));
    c.setFontTransparent(false);
    c.setBackColor(qbColor(14));  // clears: the painter ends first
    c.setFontSize(8);
    c.print(QStringLiteral("на фоне\tтаб"));
    c.setFontTransparent(true);
}

void fillsAndModes(Canvas& c)
{
    c.box(200, 200, 1800, 1200, qbColor(3), true);
    c.setFillStyle(0);
    c.setFillColor(qbColor(13));
    c.circle(1500, 1000, 400, qbColor(0));
    c.box(100, 900, 900, 2000, qbColor(5));
    c.setFillStyle(1);
    c.circle(2500, 1200, 500, qbColor(2), 0.5, -2.5);
    c.setDrawMode(7);
    c.setDrawWidth(3);
    c.line(0, 0, 3600, 2400, qbColor(14));
    c.line(0, 2400, 3600, 0, qbColor(11));
    c.setDrawWidth(1);
    c.setDrawMode(6);
    c.box(400, 400, 2400, 1600, qbColor(0), true);
    c.line(0, 1200, 3600, 1200);
    c.setDrawMode(13);
    c.setDrawStyle(2);
    c.line(0, 300, 3600, 300, qbColor(4));
    c.setDrawStyle(0);
    c.line(0, 350, 3600, 350, qbColor(4));
}

void fastPenAndLinesTo(Canvas& c)
{
    c.setScale(0, 0, 10, 10);
    // This line comes from the ordinary painter just before the direct write, and the text follows
    // just after it. Both have to end up in the same image, in this order.
    c.line(1, 1, 9, 2, qbColor(8));
    c.setFastWidePen(true);  // written straight into the image
    QPolygonF p{{1, 5}, {3, 8}, {5, 4}, {9, 9}};
    c.polyline(p, qbColor(4), 4);
    c.print(QStringLiteral("after"));
    c.setFastWidePen(false);
    c.setDrawWidth(2);
    const QPointF to[] = {{2, 2}, {4, 6}, {8, 1}, {8, 8}};
    c.linesTo(to, 4, qbColor(6));
    c.pset(5, 5, qbColor(0));
}

void freshImageAndCls(Canvas& c)
{
    c.line(0, 0, 3000, 2000, qbColor(4));
    c.resize(200, 120);  // a new image at the next drawing
    c.line(0, 2000, 3000, 0, qbColor(2));
    c.print(QStringLiteral("после"));
    c.cls();
    c.line(100, 100, 2000, 1500, qbColor(9));
    QPixmap pm(20, 10);
    pm.fill(qbColor(12));
    c.paintPicture(pm, 500, 500);
    c.paintPicture(pm, 1000, 200, 600, 900);
    c.circle(std::nan(""), 1, 1);  // draws nothing
    // A plain point after the circle that draws nothing shows that the batch goes on working.
    c.pset(700, 700, qbColor(1));
}

struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
};

// The state is compared besides the pixels because drawing moves the current position. Two boxes
// may look alike now and still put their next text in different places.
void expectSameBox(const Canvas& a, const Canvas& b)
{
    EXPECT_TRUE(a.image() == b.image());
    EXPECT_EQ(a.currentX(), b.currentX());
    EXPECT_EQ(a.currentY(), b.currentY());
    EXPECT_EQ(a.foreColor(), b.foreColor());
    EXPECT_EQ(a.backColor(), b.backColor());
    EXPECT_EQ(a.drawWidth(), b.drawWidth());
    EXPECT_EQ(a.drawMode(), b.drawMode());
    EXPECT_EQ(a.drawFont(), b.drawFont());
}

TEST(PixelRatioOnePainter, DrawingsInOneBatchAsWithAPainterEach)
{
    const std::vector<Case> cases = {
        {"grid", grid},
        {"curves", curves},
        {"texts", textsOfFonts},
        {"fills and modes", fillsAndModes},
        {"fast pen, lines to", fastPenAndLinesTo},
        {"fresh image, cls, pictures", freshImageAndCls},
        {"all in turn",
         [](Canvas& c) {
             // Each drawing starts from what the one before left. The labels of the grid, for
             // example, are printed here in the bold italic Courier New of size 8 that
             // textsOfFonts ends with.
             fillsAndModes(c);
             textsOfFonts(c);
             grid(c);
             curves(c);
             c.resetScale();
             fastPenAndLinesTo(c);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas each, one;
        setUp(each);
        setUp(one);
        // With the shared painter switched off the batch below changes nothing for this box, so
        // both boxes run the same code and differ in this setting alone.
        each.setOnePainter(false);
        {
            const Canvas::Batch batch(&each);
            k.draw(each);
        }
        {
            // The batch lasts as long as this object. The inner braces end it before the boxes are
            // compared.
            const Canvas::Batch batch(&one);
            k.draw(one);
        }
        expectSameBox(each, one);
        // Something was drawn: not two blank boxes.
        Canvas blank;
        setUp(blank);
        EXPECT_FALSE(blank.image() == one.image());
    }
}

// The image read in the middle of a batch keeps what it showed then: the
// painter went on with the box's own copy.
TEST(PixelRatioOnePainter, AnImageReadMidwayStaysAsItWas)
{
    Canvas each, one;
    setUp(each);
    setUp(one);
    each.setOnePainter(false);
    QImage eachMid, oneMid;
    QColor eachPoint, onePoint;
    {
        const Canvas::Batch batch(&each);
        grid(each);
        eachMid = each.image();
        // The point 100, 50 is the middle of the grid's diagonal, so the colour read is that of a
        // drawn line and not of the background. It is right only if the drawing so far has reached
        // the image.
        eachPoint = each.point(100, 50);
        curves(each);
    }
    {
        const Canvas::Batch batch(&one);
        grid(one);
        oneMid = one.image();
        onePoint = one.point(100, 50);
        curves(one);
    }
    EXPECT_TRUE(eachMid == oneMid);
    EXPECT_EQ(eachPoint, onePoint);
    // The curves came after the reading. Had the image read been the one still painted on, it
    // would now equal the final one.
    EXPECT_FALSE(oneMid == one.image());
    expectSameBox(each, one);
}

// Nested batches (a replay within a replay) and the drawing lists every
// program replays.
TEST(PixelRatioOnePainter, ReplayedDrawingsAsItemByItem)
{
    Drawing d;
    for (int k = 0; k <= 10; ++k) {
        append(d, DrawLine{float(k * 300), 0, float(k * 300), 2400, 7, 1});
        // Colour changes with odd and even k and size with every third, so all four combinations
        // occur: k = 0 has 0 and 7.5, k = 1 the fore colour and 0.0, k = 2 has 0 and 0.0, k = 3
        // the fore colour and 7.5.
        append(d, DrawText{float(k * 300), 2000, std::to_string(k), k % 2 ? kForeColor : 0, k % 3 ? 0.0 : 7.5});
    }
    append(d, DrawPolyline{{{0, 2000}, {600, 400}, {1500, 1200}, {3000, 100}}, 12, 3});
    // A polyline of a single point has no segment, an edge case that both ways of drawing must
    // treat alike.
    append(d, DrawPolyline{{{1500, 1200}}, 12, 6});
    append(d, DrawPolyline{{{0, 1000}, {800, 1800}, {3000, 900}}, kForeColor, 4});
    append(d, DrawPoint{900, 900, 10, 1});
    append(d, DrawPoint{1200, 900, 10, 5});
    append(d, DrawLineTo{2000, 300, 9, 2});
    append(d, DrawLineTo{2500, 700, 9, 2});
    // The two items before share colour and width and this one differs in both, so lines drawn as
    // one run must be split here.
    append(d, DrawLineTo{2900, 100, 4, 1});
    append(d, DrawText{100, 100, "Kmax, дБ", 4, 12});
    append(d, DrawLine{0, 2300, 3600, 2300, kForeColor, 2});

    for (int mode : {13, 7}) {
        SCOPED_TRACE(mode);
        Canvas each, one;
        setUp(each);
        setUp(one);
        each.setOnePainter(false);
        each.setDrawMode(mode);
        one.setDrawMode(mode);
        drawPicture(&each, d);
        {
            const Canvas::Batch outer(&one);
            // The first five items are line, text, line, text, line, so the cut falls between the
            // line for k = 2 and its label. The two ranges meet without overlap because the end
            // pointer is not included.
            drawPicture(&one, d.data(), d.data() + 5);
            drawPicture(&one, d.data() + 5, d.data() + d.size());
            printCaptions(&one, {{100, 1500, "Группа"}, {100, 1700, "Фамилия"}});
        }
        printCaptions(&each, {{100, 1500, "Группа"}, {100, 1700, "Фамилия"}});
        expectSameBox(each, one);
    }
}

// An opaque picture put on as the box's image: the box as painting it
// there leaves it, and the picture unchanged by what is drawn after it.
TEST(PixelRatioOnePainter, AnOpaquePicturePutOnAsPaintedOn)
{
    Canvas source;
    setUp(source);
    grid(source);
    curves(source);
    // A deep copy, so the picture shares no pixels with the box it came from.
    const QImage picture = source.image().copy();
    for (int mode : {13, 7}) {
        SCOPED_TRACE(mode);
        Canvas painted, put;
        setUp(painted);
        setUp(put);
        painted.setDrawMode(mode);
        put.setDrawMode(mode);
        textsOfFonts(painted);
        textsOfFonts(put);
        // The scale's left and top are the box's upper left corner. The picture comes from a box
        // of the same size, so it covers this one completely, as putting it on does.
        painted.paintPicture(QPixmap::fromImage(picture), painted.scaleLeft(), painted.scaleTop());
        QImage shared = picture;
        put.putOpaqueImage(shared);
        expectSameBox(painted, put);
        fillsAndModes(painted);
        fillsAndModes(put);
        expectSameBox(painted, put);
        EXPECT_TRUE(shared == picture);
        painted.cls();
        // The picture is put on once more just before clearing, while the other box is only
        // cleared. Equal boxes afterwards show that cls leaves nothing of the picture behind.
        put.putOpaqueImage(shared);
        put.cls();
        expectSameBox(painted, put);
        EXPECT_TRUE(shared == picture);
    }
}

}  // namespace
}  // namespace lab
