// The batched replay paints the nomogram exactly as the item-by-item replay
// does, for every conversion type at small and at the largest limits (where
// the lines leave the band as thousands of single points).
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/BatchedReplay.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/model/Nomogram.h"

#include <gtest/gtest.h>

namespace {

using namespace spurfinder;

QImage painted(const lab::Drawing& d, bool batched)
{
    lab::Canvas c;
    c.resize(765, 465);
    c.setFontName(QStringLiteral("Times New Roman"));
    c.setFontSize(9.75);
    c.setFontBold(true);
    c.cls();
    if (batched) lab::drawPictureBatched(&c, d);
    else lab::drawPicture(&c, d);
    return c.image();
}

TEST(BatchedReplay, NomogramPixelsAsDrawnItemByItem)
{
    for (int type = 1; type <= 4; ++type)
        for (int limit : {1, 3, 9}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", limits " << limit);
            SpurState s;
            s.ConversionType = static_cast<std::int16_t>(type);
            s.SignalHarmonicCount = static_cast<std::int16_t>(limit);
            s.LoHarmonicCount = static_cast<std::int16_t>(limit);
            s.AMin = type == 2 ? 0.2f : 0;
            s.AMax = 1;
            const NomogramPicture pic = BuildNomogram(s, Form2::kPictureWidth, Form2::kPictureHeight, 9.75);
            const QImage one = painted(pic.drawing, false), batched = painted(pic.drawing, true);
            ASSERT_EQ(one.size(), batched.size());
            EXPECT_TRUE(one == batched);
        }
}

// A run of points of another colour than the lines around it keeps its order.
TEST(BatchedReplay, PointsOfAnotherColourStayInOrder)
{
    lab::Drawing d;
    lab::append(d, lab::DrawPolyline{{{0, 0}, {3000, 3000}}, 12, 1});
    for (int k = 0; k < 200; ++k) lab::append(d, lab::DrawPolyline{{{float(15 * k), float(15 * k)}}, 9, 1});
    for (int k = 0; k < 200; ++k) lab::append(d, lab::DrawPolyline{{{float(15 * k), float(15 * k)}}, 12, 1});
    lab::append(d, lab::DrawPolyline{{{0, 3000}, {3000, 0}}, 9, 1});
    lab::append(d, lab::DrawPolyline{{{1500, 0}}, 10, 1});
    EXPECT_TRUE(painted(d, false) == painted(d, true));
}

}  // namespace
