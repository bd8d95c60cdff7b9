// The oscilloscope graticule: the lines each way of placing them gives,
// including the far line that accumulated rounding loses.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "shell/core/benchkit/ScopeGrid.h"

namespace {

using lab::bench::appendGrid;
using lab::bench::GridArea;
using lab::bench::GridRule;
using lab::bench::GridStepping;
using lab::bench::startsWithGrid;

std::vector<lab::DrawLine> linesOf(const lab::Drawing& d)
{
    std::vector<lab::DrawLine> out;
    for (const auto& item : d)
        out.push_back(std::get<lab::DrawLine>(item));
    return out;
}

struct GridCase {
    const char* name;
    GridArea area;
    GridRule rule;
    int vertical, horizontal;               // line counts
    float lastX, firstY, lastY;             // the far vertical line, the first and last horizontal ones
    float verticalTop, verticalBottom;      // where the vertical lines start and end
};

// Expected values worked out by hand: 3225 / 10 = 322.5 and 4785 / 10 =
// 478.5 add up exactly; the LF screen's 217-twip steps from 0 reach 2387
// within its 2570; 0.1 added ten times is just below 1 in double and just
// above it in single.
const GridCase kCases[] = {
    {"tenthsDouble", {0, 0, 3225, 2375}, {10, GridStepping::AddedInDouble}, 11, 11, 3225, 0, 2375, 0, 2375},
    {"tenthsSingle", {0, 0, 3225, 2375}, {10, GridStepping::AddedInSingle}, 11, 11, 3225, 0, 2375, 0, 2375},
    {"twentiethsMultiplied", {0, 0, 3845, 2735}, {20, GridStepping::Multiplied}, 21, 21, 3845, 0, 2735, 0, 2735},
    {"overhangingMargins", {0, 200, 4785, 2370}, {10, GridStepping::AddedInDouble, 6, 1, 200}, 11, 12, 4785, 0, 2387,
     0, 2570},
    {"unitDouble", {0, 0, 1, 1}, {10, GridStepping::AddedInDouble}, 11, 11, float(0.1 * 9 + 0.1), 0,
     float(0.1 * 9 + 0.1), 0, 1},
    {"unitSingleLosesTheFarLine", {0, 0, 1, 1}, {10, GridStepping::AddedInSingle}, 10, 10, 0.9f, 0, 0.9f, 0, 1},
    {"unitMultipliedKeepsIt", {0, 0, 1, 1}, {10, GridStepping::Multiplied}, 11, 11, 1, 0, 1, 0, 1},
};

class ScopeGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ScopeGridTest, LinesInOrderWithTheirEnds)
{
    const GridCase& c = GetParam();
    lab::Drawing d;
    const int n = appendGrid(d, c.area, c.rule);
    const auto lines = linesOf(d);
    ASSERT_EQ(n, c.vertical + c.horizontal);
    ASSERT_EQ(int(lines.size()), n);
    for (int i = 0; i < c.vertical; ++i) {
        const lab::DrawLine& l = lines[size_t(i)];
        EXPECT_EQ(l.x1, l.x2) << i;
        EXPECT_EQ(l.y1, c.verticalTop) << i;
        EXPECT_EQ(l.y2, c.verticalBottom) << i;
        if (i > 0) {
            EXPECT_GT(l.x1, lines[size_t(i - 1)].x1) << i;
        }
    }
    EXPECT_EQ(lines[0].x1, float(c.area.left));
    EXPECT_NEAR(lines[size_t(c.vertical - 1)].x1, c.lastX, 1e-6);
    for (int i = c.vertical; i < n; ++i) {
        const lab::DrawLine& l = lines[size_t(i)];
        EXPECT_EQ(l.y1, l.y2) << i;
        EXPECT_EQ(l.x1, float(c.area.left)) << i;
        EXPECT_EQ(l.x2, float(c.area.right)) << i;
        EXPECT_EQ(l.color, c.rule.color);
        EXPECT_EQ(l.width, c.rule.width);
    }
    EXPECT_EQ(lines[size_t(c.vertical)].y1, c.firstY);
    EXPECT_NEAR(lines.back().y1, c.lastY, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Benches, ScopeGridTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScopeGrid, RecognisesItsOwnLinesAtTheStartOfAPicture)
{
    const GridArea area{0, 0, 3225, 2375};
    const GridRule rule{10, GridStepping::AddedInDouble};
    lab::Drawing d;
    EXPECT_FALSE(startsWithGrid(d, area, rule));
    appendGrid(d, area, rule);
    lab::append(d, lab::DrawPoint{0, 1187, 0, 1});
    EXPECT_TRUE(startsWithGrid(d, area, rule));
    // Another rule, another area or one line moved: not this grid.
    EXPECT_FALSE(startsWithGrid(d, area, {10, GridStepping::AddedInDouble, 12}));
    EXPECT_FALSE(startsWithGrid(d, {0, 0, 3225, 2475}, rule));
    std::get<lab::DrawLine>(d[3]).x1 += 1;
    EXPECT_FALSE(startsWithGrid(d, area, rule));
}

}  // namespace
