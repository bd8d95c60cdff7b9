// The picture-box canvas: scales, persistent drawing, clipping, Cls, text.
#include "platform/ui/Canvas.h"
#include "platform/ui/Twips.h"
#include "platform/ui/tests/services_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <QTemporaryDir>

namespace lab {
namespace {

// Draws on a canvas and checks single pixels of its image, along with the current point and the
// scale. Every fixture test starts with a new white box of 200 x 100 pixels, which is 3000 x 1500
// twips, so 15 units make one pixel until a test sets its own scale. The scale cases and the last
// test build their own canvas instead. Tests that expect no change take a copy of the image first
// and compare the whole of it.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.resize(200, 100);  // 3000 x 1500 twips
        canvas.setBackColor(Qt::white);
    }
    // Takes pixels, not scale units, and they must lie inside the image. QColor built from a QRgb
    // ignores alpha, so the comparisons are of opaque colours.
    QColor px(int x, int y) const { return QColor(canvas.image().pixel(x, y)); }
    Canvas canvas;
};

// The line at 150 twips falls on column 150 / 15 = 10; column 12 must stay white, which keeps the
// default line thin.
TEST_F(CanvasTest, TwipsByDefault) {
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(canvas.scaleHeight(), 1500);
    canvas.line(150, 0, 150, 1500, Qt::red);  // x = 10 px
    EXPECT_EQ(px(10, 50), QColor(Qt::red));
    EXPECT_EQ(px(12, 50), QColor(Qt::white));
}

// The first corner of the scale is the box's upper left and the second its lower right, so y1
// greater than y2 gives an upward axis.
struct ScaleCase {
    const char* name;
    double x1, y1, x2, y2;  // Scale (x1, y1)-(x2, y2)
    double x, y;            // a point in that scale
    int px, py;             // where it lands on the 200 x 100 box
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// A point lands at its share of the scale times the box size. For Shifted, x is (250 - 100) / (300
// - 100) * 200 = 150 and y is 0.25 / 1 * 100 = 25; for UpwardY, y is (0 - 10) / (0 - 10) * 100 =
// 100.
TEST_P(CanvasScale, PointLandsWhereTheScaleSays) {
    const ScaleCase& c = GetParam();
    Canvas canvas;
    canvas.resize(200, 100);
    canvas.setScale(c.x1, c.y1, c.x2, c.y2);
    const QPointF p = canvas.toPixels(c.x, c.y);
    EXPECT_NEAR(p.x(), c.px, 1e-9);
    EXPECT_NEAR(p.y(), c.py, 1e-9);
    // The way back must give the starting point again, on upward and shifted scales too.
    const QPointF back = canvas.fromPixels(p);
    EXPECT_NEAR(back.x(), c.x, 1e-9);
    EXPECT_NEAR(back.y(), c.y, 1e-9);
}

// The name field becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    UserScales, CanvasScale,
    ::testing::Values(
        // y grows upwards: the scale's bottom edge is y1 of the lower-right corner.
        ScaleCase{"UpwardY", 0, 10, 20, 0, 0, 0, 0, 100},
        ScaleCase{"UpwardYMiddle", 0, 10, 20, 0, 5, 5, 50, 50},
        ScaleCase{"CentredOrigin", -10, 5, 10, -5, 0, 0, 100, 50},
        ScaleCase{"Shifted", 100, 0, 300, 1, 250, 0.25, 150, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// The negative height turns y upwards. The origin lands at (0 + 1) / 2 * 200 = 100 across and (0 -
// 1) / -2 * 100 = 50 down, the middle of the box.
TEST_F(CanvasTest, ScalePropertiesSetOneByOne) {
    canvas.setScaleLeft(-1);
    canvas.setScaleTop(1);
    canvas.setScaleWidth(2);
    canvas.setScaleHeight(-2);
    EXPECT_TRUE(canvas.hasUserScale());
    const QPointF origin = canvas.toPixels(0, 0);
    EXPECT_DOUBLE_EQ(origin.x(), 100);
    EXPECT_DOUBLE_EQ(origin.y(), 50);
}

TEST_F(CanvasTest, DrawingSurvivesHideAndShow) {
    canvas.show();
    canvas.box(0, 0, 600, 600, Qt::blue, true);
    canvas.hide();
    canvas.show();
    EXPECT_EQ(px(5, 5), QColor(Qt::blue));
    // grab() has the widget paint itself, so this checks what is shown, while the line before
    // checks the stored image.
    EXPECT_EQ(QColor(canvas.grab().toImage().pixel(5, 5)), QColor(Qt::blue));
}

// The box ends at 150 twips, so rows 0 to 9 are green and row 11 is white; row 10, on the edge, is
// left unchecked. Drawing far past the right side must not enlarge the image.
TEST_F(CanvasTest, DrawingOutsideIsClipped) {
    canvas.box(-3000, -3000, 30000, 150, Qt::green, true);  // only a 10-px band inside
    EXPECT_EQ(px(199, 0), QColor(Qt::green));
    EXPECT_EQ(px(0, 9), QColor(Qt::green));
    EXPECT_EQ(px(0, 11), QColor(Qt::white));
    EXPECT_EQ(canvas.image().size(), QSize(200, 100));
}

// The line runs through both checked pixels, (20, 10) and (120, 60). Only the first lies on the 50
// x 50 picture, so one shows that the picture comes back and the other that the back colour does.
TEST_F(CanvasTest, ClsRestoresPictureAndResetsTheCurrentPoint) {
    QPixmap pic(50, 50);
    pic.fill(Qt::yellow);
    canvas.setPicture(pic);
    canvas.line(0, 0, 3000, 1500, Qt::black);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 3000);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 1500);
    canvas.cls();
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 0);
    EXPECT_EQ(px(20, 10), QColor(Qt::yellow)) << "picture under the erased line";
    EXPECT_EQ(px(120, 60), QColor(Qt::white)) << "back colour outside the picture";
}

// The second call gives no start: it must go on from (10, 80), where the first ended, to pass
// through pixel (100, 80).
TEST_F(CanvasTest, LineToStartsAtTheCurrentPoint) {
    canvas.setScale(0, 0, 200, 100);  // one unit per pixel
    canvas.setCurrentX(10);
    canvas.setCurrentY(20);
    canvas.lineTo(10, 80, Qt::red);
    EXPECT_EQ(px(10, 50), QColor(Qt::red));
    canvas.lineTo(150, 80, Qt::red);
    EXPECT_EQ(px(100, 80), QColor(Qt::red));
}

// With one unit per pixel the radius of 40 puts the outline at 100 + 40 = 140. Fill style 0 makes
// the next circle solid, so the centre changes only then.
TEST_F(CanvasTest, CircleOutlineAndFill) {
    canvas.setScale(0, 0, 200, 100);
    canvas.circle(100, 50, 40, Qt::black);
    EXPECT_EQ(px(100, 50), QColor(Qt::white)) << "outline only by default";
    EXPECT_NE(px(140, 50), QColor(Qt::white)) << "the outline at the radius";
    canvas.setFillStyle(0);
    canvas.setFillColor(Qt::red);
    canvas.circle(100, 50, 20, Qt::black);
    EXPECT_EQ(px(100, 50), QColor(Qt::red));
}

// Each case spoils one argument and keeps the others usable, so every check is covered by itself,
// the two angles included. A red circle is drawn first, so both a stray blue mark and an erased
// image would show.
TEST_F(CanvasTest, CircleOfNoNumberDrawsNothing) {
    canvas.circle(1500, 750, 300, Qt::red);
    const QImage before = canvas.image();
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        double x, y, radius, start, end;
    } cases[] = {
        {nan, 750, 300, 0, 0}, {1500, inf, 300, 0, 0}, {1500, 750, nan, 0, 0},
        {1500, 750, inf, 0, 0}, {1500, 750, 300, nan, 1}, {1500, 750, 300, 1, -inf},
    };
    for (const auto& c : cases) {
        canvas.circle(c.x, c.y, c.radius, Qt::blue, c.start, c.end);
        EXPECT_EQ(canvas.image(), before) << c.x << " " << c.y << " " << c.radius << " " << c.start << " " << c.end;
    }
}

// With false, the current point stays right after the text on the same line. The default call then
// writes on from there and ends the line, going to x = 0 and one text height down.
TEST_F(CanvasTest, PrintMovesDownOneLineAndBackToTheLeftEdge) {
    canvas.setCurrentX(300);
    canvas.setCurrentY(150);
    const double h = canvas.textHeight();
    // A height of zero would let the line-step check at the end pass without any step.
    ASSERT_GT(h, 0);
    const double w = canvas.textWidth(QStringLiteral("12"));
    canvas.print(QStringLiteral("12"), false);  // Print "12";
    EXPECT_NEAR(canvas.currentX(), 300 + w, 1e-6);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 150);
    canvas.print(QStringLiteral("Uвх"));
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    EXPECT_NEAR(canvas.currentY(), 150 + h, 1e-6);
}

// The left edge is the scale's own left, -5, not zero. As y grows upwards here, one line down
// makes currentY smaller than 8.
TEST_F(CanvasTest, PrintReturnsToTheLeftEdgeOfAUserScale) {
    canvas.setScale(-5, 10, 5, 0);
    canvas.setCurrentX(2);
    canvas.setCurrentY(8);
    canvas.print(QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(canvas.currentX(), -5);
    EXPECT_LT(canvas.currentY(), 8) << "one line down on an upward scale";
}

// Counts dark pixels in a corner of 80 x 40 instead of comparing shapes, because glyphs differ
// with the fonts installed.
TEST_F(CanvasTest, PrintedTextIsDrawnInTheForeColour) {
    canvas.setForeColor(Qt::black);
    canvas.setFontSize(14);
    canvas.print(QStringLiteral("ЖЖЖ"));
    int dark = 0;
    const QImage img = canvas.image();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (QColor(img.pixel(x, y)).lightness() < 100) ++dark;
    EXPECT_GT(dark, 30);
}

// The line crosses the blue half and the white half. White xor turns blue to yellow and white to
// black, and the same line drawn again turns each back.
TEST_F(CanvasTest, XorDrawnTwiceRestoresTheImage) {
    canvas.box(0, 0, 1500, 1500, Qt::blue, true);
    const QImage before = canvas.image();
    canvas.setDrawMode(7);
    canvas.line(0, 750, 3000, 750, Qt::white);
    EXPECT_NE(canvas.image(), before);
    canvas.line(0, 750, 3000, 750, Qt::white);
    EXPECT_EQ(canvas.image(), before);
}

// A point left of the box has no pixel to read and gives an invalid colour, which callers can test
// with isValid().
TEST_F(CanvasTest, PointReadsTheImage) {
    canvas.pset(150, 150, Qt::red);
    EXPECT_EQ(canvas.point(150, 150), QColor(Qt::red));
    EXPECT_FALSE(canvas.point(-100, 0).isValid());
}

// Reading the file back shows that it has the box's size and holds both the drawing and the
// untouched back, under a file name outside ASCII.
TEST_F(CanvasTest, SavedPictureHoldsTheDrawing) {
    QTemporaryDir dir;
    canvas.box(0, 0, 300, 300, Qt::red, true);
    const QString path = dir.filePath(QStringLiteral("Иванов1.bmp"));
    ASSERT_TRUE(canvas.savePicture(path));
    QImage back(path);
    ASSERT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(back.pixel(100, 50)), QColor(Qt::white));
}

// A failed load returns false and must leave the earlier picture both set and painted.
TEST_F(CanvasTest, MissingPictureFileKeepsTheCurrentOne) {
    QPixmap pic(10, 10);
    pic.fill(Qt::yellow);
    canvas.setPicture(pic);
    EXPECT_FALSE(canvas.loadPicture(QStringLiteral("/nonexistent/Схема1.bmp")));
    EXPECT_TRUE(canvas.hasPicture());
    EXPECT_EQ(px(5, 5), QColor(Qt::yellow));
}

// Pixel (250, 120) lies outside the old 200 x 100 box, so the added area must take the back
// colour.
TEST_F(CanvasTest, ResizeKeepsWhatWasDrawn) {
    canvas.box(0, 0, 300, 300, Qt::red, true);
    canvas.resize(300, 150);
    EXPECT_EQ(px(5, 5), QColor(Qt::red));
    EXPECT_EQ(px(250, 120), QColor(Qt::white));
}

// A dial loaded before the box gets its place: the picture follows the
// final size, with nothing of the first size left over.
// A wide curve in one pass: every segment at its full width, round at the
// ends and the bends, nothing beyond.
TEST_F(CanvasTest, PolylineDrawsEachSegmentAtItsWidth) {
    // Twips (150, 150)-(1500, 150)-(1500, 1350): pixels (10, 10)-(100, 10)-(100, 90).
    canvas.polyline(QPolygonF({{150, 150}, {1500, 150}, {1500, 1350}}), Qt::red, 5);
    // Width 5 around row 10 covers rows 8 to 12, so 8 and 12 are red while 6 and 14 are white. The
    // same holds across column 100. Pixels (8, 10) and (100, 91) lie past the ends but within the
    // round caps, (101, 9) is on the outside of the bend, and (6, 10) and (100, 94) are beyond the
    // caps.
    const struct {
        int x, y;
        bool red;
    } cases[] = {
        {50, 10, true},  {50, 12, true},  {50, 8, true},   {50, 14, false}, {50, 6, false},
        {100, 50, true}, {102, 50, true}, {98, 50, true},  {104, 50, false}, {96, 50, false},
        {100, 10, true}, {101, 9, true},  {100, 91, true}, {100, 94, false}, {8, 10, true},
        {6, 10, false},  {60, 50, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(px(c.x, c.y) == QColor(Qt::red), c.red) << c.x << ", " << c.y;
    // The current point moves to the last vertex, so a following lineTo would go on from there.
    EXPECT_DOUBLE_EQ(canvas.currentX(), 1500);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 1350);
}

TEST_F(CanvasTest, PolylineFollowsTheUserScaleAndTheDrawMode) {
    canvas.setScale(0, 10, 20, 0);  // y grows upwards
    canvas.box(0, 10, 10, 0, Qt::blue, true);
    const QImage before = canvas.image();
    canvas.setDrawMode(7);
    // The first and last segments cross at (10, 5), pixel (100, 50). Drawn segment by segment in
    // xor, the crossing would be inverted twice and stay blue.
    const QPolygonF zigzag({{1, 1}, {19, 9}, {1, 9}, {19, 1}});  // crosses itself
    canvas.polyline(zigzag, Qt::white, 3);
    EXPECT_NE(canvas.image(), before);
    EXPECT_EQ(px(99, 50), QColor(Qt::yellow));  // the crossing at (10, 5), blue xor white once
    canvas.polyline(zigzag, Qt::white, 3);
    EXPECT_EQ(canvas.image(), before) << "each pixel is drawn once per pass";

    // Leave xor before the next cases, and set a current point that neither short polyline
    // contains.
    canvas.setDrawMode(13);
    canvas.setCurrentX(7);
    canvas.setCurrentY(7);
    // Fewer than two points make no segment: nothing is drawn, not even a dot at (2, 2), and the
    // current point stays.
    for (const QPolygonF& tooShort : {QPolygonF(), QPolygonF({{2, 2}})}) {
        canvas.polyline(tooShort, Qt::red, 4);
        EXPECT_EQ(canvas.image(), before);
        EXPECT_DOUBLE_EQ(canvas.currentX(), 7);
        EXPECT_DOUBLE_EQ(canvas.currentY(), 7);
    }
}

TEST(Canvas, PictureLoadedBeforeTheBoxIsPlaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dial.svg"));
    ASSERT_TRUE(lab::testing::writeBytes(path, "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                                               "viewBox='0 0 100 100'><rect x='50' y='0' width='50' height='100' "
                                               "fill='blue'/></svg>"));
    Canvas c;
    // At this first size the blue half starts at column 20, at the final size at column 100. Pixel
    // (30, 10) is therefore blue only if the small rendering was left under the new one.
    c.resize(40, 20);
    c.setBackColor(Qt::white);
    ASSERT_TRUE(c.loadPicture(path));
    c.resize(200, 100);
    const QImage img = c.image();
    EXPECT_EQ(QColor(img.pixel(30, 10)), QColor(Qt::white)) << "left half, where the small dial was blue";
    EXPECT_EQ(QColor(img.pixel(150, 50)), QColor(Qt::blue));
}

}  // namespace
}  // namespace lab
