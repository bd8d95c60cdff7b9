// The batched replay paints what the item-by-item replay paints and leaves
// the box as it does: runs of points of several widths and colours, thin
// one-colour runs with single points, and the items around them in order.
#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <gtest/gtest.h>

namespace {

// Replays one mixed drawing twice on fresh canvases, item by item and batched, and compares the
// results. Each result keeps the image together with the width, current point and fore colour left
// behind, since later drawing depends on them too.
struct Painted {
    QImage image;
    int width;
    double x, y;
    QColor fore;
};

// The back colour is set before cls, so that the cleared box already has it when the replay
// starts.
Painted paint(const lab::Drawing& d, bool batched, const QColor& back)
{
    lab::Canvas c;
    c.resize(400, 300);
    c.setBackColor(back);
    c.cls();
    if (batched) lab::drawPictureBatched(&c, d);
    else lab::drawPicture(&c, d);
    return {c.image(), c.drawWidth(), c.currentX(), c.currentY(), c.foreColor()};
}

lab::Drawing mixed()
{
    lab::Drawing d;
    lab::append(d, lab::DrawLine{0, 0, 5000, 4000, 9, 3});
    // Width repeats every 4 points and colour every 3, so neighbours always differ in width and a
    // full pattern takes 12 points.
    for (int k = 0; k < 300; ++k)
        lab::append(d, lab::DrawPoint{float(17 * k + 3.3), float(2000 + 900 * std::sin(k / 20.0)), k % 3 == 0 ? 12 : 10,
                                      1 + k % 4});
    lab::append(d, lab::DrawText{100, 100, "Uвх", 1, 10});
    lab::append(d, lab::DrawPolyline{{{0, 4000}, {5000, 0}}, 12, 1});
    for (int k = 0; k < 200; ++k) lab::append(d, lab::DrawPolyline{{{float(25 * k), float(30 * k)}}, 12, 1});
    // A real three-point line between two runs of single points: a batch that moved items past it
    // could not keep the order.
    lab::append(d, lab::DrawPolyline{{{0, 1000}, {2500, 3000}, {5000, 1000}}, 12, 1});
    for (int k = 0; k < 200; ++k) lab::append(d, lab::DrawPolyline{{{float(25 * k), 3000}}, 12, 1});
    for (int k = 0; k < 50; ++k) lab::append(d, lab::DrawPoint{float(100 * k), 1500, lab::kForeColor, 2});
    // Gives only an end point, so its start shows where the items before it left the current
    // point.
    lab::append(d, lab::DrawLineTo{200, 200, 4, 2});
    return d;
}

TEST(BatchedReplay, SamePixelsAndStateAsItemByItem)
{
    // An opaque and a fully transparent back, as blending may differ where the image has alpha.
    for (const QColor& back : {QColor(Qt::white), QColor(0, 0, 0, 0)}) {
        const Painted one = paint(mixed(), false, back), many = paint(mixed(), true, back);
        EXPECT_TRUE(one.image == many.image) << "back alpha " << back.alpha();
        EXPECT_EQ(one.width, many.width);
        EXPECT_EQ(one.x, many.x);
        EXPECT_EQ(one.y, many.y);
        EXPECT_EQ(one.fore, many.fore);
    }
}

}  // namespace
