// Needle geometry of the analog voltmeter and its drawing on the dial.
#include "platform/ui/NeedleMeter.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <gtest/gtest.h>

#include <limits>

namespace lab {
namespace {

TEST(NeedleGeometry, PivotLiesBelowTheDial) {
    const NeedlePivot p = needlePivotFor(3495, 2175);
    EXPECT_EQ(p.x, 1728);  // 1727.5 rounds to the even neighbour
    EXPECT_EQ(p.y, 2405);
}

struct NeedleCase {
    const char* name;
    float reading, fullScale;
    int x, y;
    float stored;  // the reading after the clip
};

class NeedleEnds : public ::testing::TestWithParam<NeedleCase> {};

// Ends worked out by hand from the dial geometry (pivot 1728, 2405; length
// 2100): cos 45 x 2100 = 1484.9 -> 1485; at the clip of 1.1 x full scale the
// needle stands at 144 degrees: 1698.9 -> 1699 across, 1234.3 -> 1234 up.
TEST_P(NeedleEnds, EndAndStoredReading) {
    const NeedleCase& c = GetParam();
    const NeedleEnd e = needleEnd(c.reading, c.fullScale, 0.0f, {1728, 2405}, 2100);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
    EXPECT_FLOAT_EQ(e.reading, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Dial, NeedleEnds,
    ::testing::Values(NeedleCase{"Zero", 0.0f, 3.16f, 243, 920, 0.0f},
                      NeedleCase{"FullScale", 3.16f, 3.16f, 3213, 920, 3.16f},
                      NeedleCase{"HalfScaleStraightUp", 0.05f, 0.1f, 1728, 305, 0.05f},
                      NeedleCase{"AboveTheClip", 1.0f, 0.00316f, 3427, 1171, float(1.1 * double(0.00316f))},
                      // 98.1 degrees of deflection: 1679 across, 1261 up.
                      NeedleCase{"JustUnderTheClip", 0.0109f, 0.01f, 3407, 1144, 0.0109f},
                      NeedleCase{"NegativeTenPercent", -0.1f, 1.0f, 29, 1171, -0.1f},
                      NeedleCase{"InfiniteReadingStopsAtTheClip", std::numeric_limits<float>::infinity(), 3.16f,
                                 3427, 1171, float(1.1 * double(3.16f))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NeedleMeter, DrawsARedNeedleAndClearsThePreviousOne) {
    NeedleMeter m(QStringLiteral("VOLTMETER"), nullptr);
    setTwipsGeometry(&m, 0, 0, 3495, 2175);
    m.setBackColor(Qt::white);
    const QColor red = qbColor(12);

    auto colourAt = [&](int xTwips, int yTwips) {
        const QImage img = m.image();
        return QColor(img.pixel(twips(xTwips), twips(yTwips)));
    };
    // A point on the zero needle, halfway between pivot and end (inside the dial).
    const int zx = (1728 + 243) / 2, zy = (2405 + 920) / 2;
    m.drawNeedle(0.0f, 3.16f);
    EXPECT_EQ(colourAt(zx, zy), red);
    EXPECT_EQ(m.lastNeedle().x, 243);

    const float stored = m.drawNeedle(10.0f, 3.16f);
    EXPECT_FLOAT_EQ(stored, float(1.1 * double(3.16f)));
    EXPECT_EQ(colourAt(zx, zy), QColor(Qt::white)) << "the old needle is gone";
    const int cx = (1728 + 3427) / 2, cy = (2405 + 1171) / 2;
    EXPECT_EQ(colourAt(cx, cy), red);
}

// A scale without span or a reading that is no number is the old runtime's
// arithmetic fault, never an undefined needle; the needle drawn before stays.
TEST(NeedleMeter, ImpossibleReadingsAreArithmeticFaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float reading, fullScale, zero;
    } cases[] = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {nan, 1.0f, 0.0f}, {-inf, 1.0f, 0.0f},
        {0.5f, nan, 0.0f},
    };
    NeedleMeter m;
    setTwipsGeometry(&m, 0, 0, 3495, 2175);
    m.setBackColor(Qt::white);
    m.drawNeedle(0.0f, 3.16f);
    const QImage before = m.image();
    for (const auto& c : cases) {
        EXPECT_THROW(needleEnd(c.reading, c.fullScale, c.zero, {1728, 2405}), ArithmeticError)
            << c.reading << " of " << c.fullScale;
        EXPECT_THROW(m.drawNeedle(c.reading, c.fullScale, c.zero), ArithmeticError);
        EXPECT_EQ(m.image(), before);
        EXPECT_EQ(m.lastNeedle().x, 243);
    }
    EXPECT_THROW(needleEnd(0.5f, 0.0f, 0.0f, {0, 0}), DivisionByZeroError);
}

TEST(NeedleMeter, DialPictureRemainsUnderTheNeedle) {
    NeedleMeter m;
    setTwipsGeometry(&m, 0, 0, 3495, 2175);
    QPixmap dial(m.size());
    dial.fill(QColor(0, 0, 255));
    m.setPicture(dial);
    m.drawNeedle(0.0f, 1.0f);
    m.drawNeedle(1.0f, 1.0f);
    const QImage img = m.image();
    EXPECT_EQ(QColor(img.pixel(twips(985), twips(1662))), QColor(0, 0, 255)) << "dial where the old needle was";
}

}  // namespace
}  // namespace lab
