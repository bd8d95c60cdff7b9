#pragma once
// What a drawing leaves on a picture box, taken at once: its pixels, CurrentX
// and CurrentY, DrawWidth, fore colour and font, so a box drawn another way
// (kept pictures put back, a faster replay) can be held to it.
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>

namespace lab {

struct BoxLeft {
    QImage image;
    double x = 0, y = 0;
    int width = 0;
    QColor fore;
    QFont font;

    static BoxLeft of(const Canvas& c)
    {
        return {c.image(), c.currentX(), c.currentY(), c.drawWidth(), c.foreColor(), c.drawFont()};
    }
};

inline void expectSameLeft(const BoxLeft& a, const BoxLeft& b)
{
    EXPECT_TRUE(a.image == b.image);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.fore, b.fore);
    EXPECT_EQ(a.font, b.font);
}

}  // namespace lab
