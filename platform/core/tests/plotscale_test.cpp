#include "platform/core/PlotScale.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(PlotScale, ClampedScaleKeepsEveryValueOnThePlot)
{
    lab::PlotScale s = scope();
    s.PixelLeft = 25;
    s.PixelTop = 25;
    s.ClampToPlot = true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        int px;
    } xs[] = {{0, 25}, {1e-3, 4000}, {0.5e-3, 2012} /* about 2012.5, below it */, {2e-3, 4000},
              {1.0, 4000}, {-1e-3, 25}, {-1e30, 25}, {nan, 25}};
    for (const auto& c : xs) {
        lab::PlotScale open = s;
        open.ClampToPlot = false;
        EXPECT_EQ(s.ToPixelX(c.x), c.px) << c.x;
        if (c.x >= 0 && c.x <= 1e-3) {
            EXPECT_EQ(s.ToPixelX(c.x), open.ToPixelX(c.x)) << "inside, as unclamped: " << c.x;
        }
    }
    const struct {
        double y;
        int py;
    } ys[] = {{-0.05, 3000}, {0.05, 25}, {0.0, 1512} /* 1512.5, halves to even */, {0.06, 25}, {1e300, 25},
              {-0.06, 3000}, {-1e300, 3000}, {nan, 3000}};
    for (const auto& c : ys)
        EXPECT_EQ(s.ToPixelY(c.y), c.py) << c.y;

    // An empty axis maps to 0 (unclamped, an empty x axis is an overflow).
    lab::PlotScale empty = s;
    empty.TimeAxisEnd = empty.TimeAxisStart;
    empty.ValueAxisTop = empty.ValueAxisBottom;
    EXPECT_EQ(empty.ToPixelX(0.5e-3), 0);
    EXPECT_EQ(empty.ToPixelY(0.01), 0);
    // Unclamped, the same values leave the 16-bit range.
    s.ClampToPlot = false;
    EXPECT_THROW(s.ToPixelX(1.0), lab::OverflowError);
    EXPECT_THROW(s.ToPixelY(1e300), lab::OverflowError);
    EXPECT_THROW(s.ToPixelX(nan), lab::OverflowError);
}

TEST(PlotScale, UnroundedMappingInSinglePrecision)
{
    // A picture 11225 twips wide over 0 .. 1, 6975 high over 0 .. 2.
    lab::PlotScale s;
    s.TimeAxisStart = 0;
    s.TimeAxisEnd = 1;
    s.PixelLeft = 0;
    s.PixelRight = 11225;
    s.ValueAxisBottom = 0;
    s.ValueAxisTop = 2;
    s.PixelBottom = 6975;
    s.PixelTop = 0;
    const struct {
        float v;
        float x, y;
    } cases[] = {{0, 0, 6975}, {1, 11225, 3487.5f}, {0.5f, 5612.5f, 5231.25f}, {2, 22450, 0}, {-0.25f, -2806.25f, 7846.875f}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.UnroundedX(c.v), c.x) << c.v;
        EXPECT_EQ(s.UnroundedY(c.v), c.y) << c.v;
    }
    // Each step rounded to single: (0.3 - 0) * 11225 / 1 in floats.
    const float product = 0.3f * 11225.0f;
    EXPECT_EQ(s.UnroundedX(0.3f), product);
    EXPECT_NE(static_cast<double>(product), 0.3 * 11225.0);
    // The value axis bounds are taken as singles.
    s.ValueAxisTop = 2.2f;
    EXPECT_EQ(s.UnroundedY(2.2f), 0.0f);
}

}  // namespace

namespace {

TEST(PlotScale, FmVariantGuardsNonPositiveAxesAndMapsXInSingle)
{
    lab::PlotScale s;
    s.ZeroOnNonPositiveAxis = true;
    s.PixelLeft = 0;
    s.PixelRight = 3845;
    s.PixelTop = 0;
    s.PixelBottom = 2735;
    s.ValueAxisBottom = -0.2;
    s.ValueAxisTop = 0.2;
    // An x axis ending at or below 0, or empty, maps to 0.
    s.TimeAxisStart = 0;
    s.TimeAxisEnd = 0;
    EXPECT_EQ(s.ToPixelX(5e-6), 0);
    s.TimeAxisStart = -1;
    s.TimeAxisEnd = -0.5f;
    EXPECT_EQ(s.ToPixelX(-0.75), 0);
    // A y axis whose top is not above 0 maps to 0, also where it is not empty.
    s.ValueAxisBottom = -1;
    s.ValueAxisTop = 0;
    EXPECT_EQ(s.ToPixelY(-0.5), 0);
    s.ValueAxisBottom = -0.2;
    s.ValueAxisTop = 0.2;
    EXPECT_EQ(s.ToPixelY(0), 1368);  // 1367.5, halves to even
    EXPECT_EQ(s.ToPixelY(0.2), 0);
    // x in single precision: (x − start) × width / (end − start) + left in floats.
    s.TimeAxisStart = 950010;
    s.TimeAxisEnd = 1050000;
    s.PixelRight = 4380;
    const float x = 1000003.0f;
    const float p = (x - 950010.0f) * 4380.0f / (1050000.0f - 950010.0f) + 0.0f;
    EXPECT_EQ(s.ToPixelX(x), lab::cint(p));
    EXPECT_EQ(s.ToPixelX(1050000), 4380);
    // Without the variant the old mapping stands (no guard: an empty y range
    // still gives 0, a top at 0 maps).
    lab::PlotScale plain = s;
    plain.ZeroOnNonPositiveAxis = false;
    plain.ValueAxisBottom = -1;
    plain.ValueAxisTop = 0;
    EXPECT_EQ(plain.ToPixelY(-0.5), 1368);
}

}  // namespace
