#include "platform/core/PlotScale.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

namespace {

lab::PlotScale scope()
{
    // An oscilloscope screen: 0..1 ms over 0..4000, -0.05..0.05 V over 3000..0.
    lab::PlotScale s;
    s.TimeAxisStart = 0;
    s.TimeAxisEnd = 1e-3f;
    s.PixelLeft = 0;
    s.PixelRight = 4000;
    s.ValueAxisBottom = -0.05;
    s.ValueAxisTop = 0.05;
    s.PixelBottom = 3000;
    s.PixelTop = 0;
    return s;
}

TEST(PlotScale, MapsLinearlyWithHalvesToEven)
{
    lab::PlotScale s;
    s.TimeAxisStart = 0;
    s.TimeAxisEnd = 8;
    s.PixelLeft = 10;
    s.PixelRight = 20;  // 1.25 pixel per unit
    const struct {
        float x;
        int px;
    } xs[] = {{0, 10}, {8, 20}, {4, 15}, {2, 12} /* 12.5 -> 12 */, {6, 18} /* 17.5 -> 18 */,
              {-8, 0}, {16, 30}, {-2, 8} /* 7.5 -> 8 */, {-6, 2} /* 2.5 -> 2 */};
    for (const auto& c : xs)
        EXPECT_EQ(s.ToPixelX(c.x), c.px) << c.x;

    s.ValueAxisBottom = 0;
    s.ValueAxisTop = 4;
    s.PixelBottom = 105;
    s.PixelTop = 100;  // 1.25 pixel per unit, upwards
    const struct {
        double y;
        int py;
    } ys[] = {{0, 105}, {4, 100}, {2, 102} /* 102.5 -> 102 */, {0.4, 104} /* 104.5 -> 104 */,
              {1.2, 104} /* 103.5 -> 104 */, {8, 95}, {-4, 110}};
    for (const auto& c : ys)
        EXPECT_EQ(s.ToPixelY(c.y), c.py) << c.y;
}

TEST(PlotScale, OscilloscopeCorners)
{
    const lab::PlotScale s = scope();
    EXPECT_EQ(s.ToPixelX(0), 0);
    EXPECT_EQ(s.ToPixelX(1e-3f), 4000);
    EXPECT_EQ(s.ToPixelX(0.5e-3f), 2000);
    EXPECT_EQ(s.ToPixelY(-0.05), 3000);
    EXPECT_EQ(s.ToPixelY(0.05), 0);
    EXPECT_EQ(s.ToPixelY(0.0), 1500);
    EXPECT_LT(s.ToPixelY(0.01), s.ToPixelY(0.0));  // larger values lie higher
}

TEST(PlotScale, EmptyValueRangeGivesZeroAndOtherFaultsAreOverflow)
{
    lab::PlotScale s = scope();
    s.ValueAxisTop = s.ValueAxisBottom;
    EXPECT_EQ(s.ToPixelY(123.0), 0);

    s = scope();
    EXPECT_THROW(s.ToPixelY(10.0), lab::OverflowError);  // far below the 16-bit range
    EXPECT_THROW(s.ToPixelX(1.0f), lab::OverflowError);
    s.TimeAxisEnd = s.TimeAxisStart;
    EXPECT_THROW(s.ToPixelX(0.5f), lab::OverflowError);   // empty x range
    s = scope();
    s.PixelLeft = -30000;
    s.PixelRight = 30000;                                   // difference beyond 16 bits
    EXPECT_THROW(s.ToPixelX(0.5e-3f), lab::OverflowError);
}

}  // namespace
