// A paint kept with the pixels under it comes back only for the same state
// over the same pixels, reaching the whole widget, and gives the pixels the
// drawing gives.
#include "platform/ui/KeptPaint.h"
#include "platform/ui/Knob.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace lab {
namespace {

// Draws a translucent disc and a line in its colour; counts its drawings.
class Disc : public QWidget {
public:
    Disc() { resize(40, 30); }
    int drawings = 0;
    int shade = 100;
    KeptPaint kept;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (kept.putBack(p, rect(), {std::uint64_t(shade)}))
            return;
        ++drawings;
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(shade, 40, 200, 140));
        p.drawEllipse(QRectF(rect()).adjusted(2.5, 1.5, -3, -2));
        p.drawLine(QPointF(0, 0), QPointF(39.5, 29.5));
        kept.keep(p);
    }
};

QImage over(QColor back, int ratio, QWidget& w, QPoint at = {3, 2}, const QRegion& part = {})
{
    QImage img((w.size() + QSize(8, 6)) * ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(back);
    w.render(&img, at, part, QWidget::DrawChildren);  // over the picture, as on a form
    return img;
}

TEST(KeptPaint, SameStateOverSamePixelsComesBackAsDrawn) {
    for (int ratio : {1, 2}) {
        Disc kept, fresh;
        const QImage first = over(Qt::yellow, ratio, kept);
        const QImage again = over(Qt::yellow, ratio, kept);
        EXPECT_EQ(kept.drawings, 1) << ratio;
        EXPECT_TRUE(again == first) << ratio;
        EXPECT_TRUE(again == over(Qt::yellow, ratio, fresh)) << ratio;
        // At another place in the picture: the same pixels under it.
        EXPECT_TRUE(over(Qt::yellow, ratio, kept, {0, 5}) == over(Qt::yellow, ratio, fresh, {0, 5}));
        EXPECT_EQ(kept.drawings, 1) << ratio;
    }
}

TEST(KeptPaint, OtherPixelsOrStateAreDrawn) {
    Disc kept, fresh;
    over(Qt::yellow, 1, kept);
    EXPECT_TRUE(over(Qt::cyan, 1, kept) == over(Qt::cyan, 1, fresh));
    EXPECT_EQ(kept.drawings, 2);
    kept.shade = fresh.shade = 30;
    EXPECT_TRUE(over(Qt::cyan, 1, kept) == over(Qt::cyan, 1, fresh));
    EXPECT_EQ(kept.drawings, 3);
    // Both back colours and shades kept: each comes back.
    kept.shade = 100;
    over(Qt::yellow, 1, kept);
    over(Qt::cyan, 1, kept);
    EXPECT_EQ(kept.drawings, 3);
    // The same state at another pixel ratio is another paint.
    over(Qt::cyan, 2, kept);
    EXPECT_EQ(kept.drawings, 4);
}

TEST(KeptPaint, PaintOfAPartIsDrawnAndNotKept) {
    Disc kept, fresh;
    const QRegion part(5, 5, 20, 10);
    EXPECT_TRUE(over(Qt::yellow, 1, kept, {3, 2}, part) == over(Qt::yellow, 1, fresh, {3, 2}, part));
    EXPECT_EQ(kept.drawings, 1);
    EXPECT_EQ(kept.kept.size(), 0u);
    over(Qt::yellow, 1, kept);
    over(Qt::yellow, 1, kept, {3, 2}, part);
    EXPECT_EQ(kept.drawings, 3);
}

TEST(KeptPaint, OnlyTheLastFewAreKept) {
    Disc kept;
    kept.kept = KeptPaint(2);
    for (int shade : {10, 20, 30}) {
        kept.shade = shade;
        over(Qt::yellow, 1, kept);
    }
    EXPECT_EQ(kept.kept.size(), 2u);
    kept.shade = 10;  // the oldest, gone
    over(Qt::yellow, 1, kept);
    EXPECT_EQ(kept.drawings, 4);
    kept.shade = 30;
    over(Qt::yellow, 1, kept);
    EXPECT_EQ(kept.drawings, 4);
}

// A knob turned away and back, or given the focus and losing it, shows what
// a knob drawn afresh there shows.
TEST(KeptPaint, KnobTurnedBackShowsItsFreshPicture) {
    for (int ratio : {1, 2}) {
        Knob knob, fresh;
        for (Knob* k : {&knob, &fresh}) {
            k->resize(48, 48);
            k->setup(0, 100, 30);
        }
        const QImage at30 = over(Qt::lightGray, ratio, knob);
        knob.setKnobPosition(70);
        fresh.setKnobPosition(70);
        EXPECT_TRUE(over(Qt::lightGray, ratio, knob) == over(Qt::lightGray, ratio, fresh));
        EXPECT_FALSE(over(Qt::lightGray, ratio, knob) == at30);
        knob.setKnobPosition(30);
        fresh.setKnobPosition(30);
        EXPECT_TRUE(over(Qt::lightGray, ratio, knob) == at30);
        EXPECT_TRUE(over(Qt::lightGray, ratio, knob) == over(Qt::lightGray, ratio, fresh));
        EXPECT_TRUE(over(Qt::darkGreen, ratio, knob) == over(Qt::darkGreen, ratio, fresh));
    }
}

}  // namespace
}  // namespace lab
