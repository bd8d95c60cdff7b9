// Kept pictures: put back only for the same items on a box in the same
// state (what the items do not read aside), with what the drawing changed of
// the box; never from a box in another drawing mode; the oldest let go.
#include "platform/ui/KeptPictures.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace lab {
namespace {

std::unique_ptr<Canvas> box()
{
    auto c = std::make_unique<Canvas>();
    c->resize(200, 150);
    c->setBackColor(Qt::black);
    c->setForeColor(Qt::green);
    c->setScale(0, 0, 3000, 2250);
    return c;
}

// A curve in its own colours (no fore colour, no text), `bend` apart.
Drawing curve(float bend)
{
    Drawing d;
    append(d, DrawPoint{100, 1000, 9, 3});
    append(d, DrawPolyline{{{100, 1000}, {1500, bend}, {2900, 1200}}, 12, 2});
    return d;
}

void shown(KeptPictures& kept, Canvas* c, const Drawing& d, unsigned unread = BoxState::AllRead, bool* put = nullptr)
{
    c->cls();
    c->setDrawWidth(1);
    const BoxState before = BoxState::of(c);
    const bool back = kept.putBack(c, before, d.data(), d.data() + d.size());
    if (put) *put = back;
    if (back) return;
    drawPicture(c, d);
    kept.keep(c, before, d.data(), d.data() + d.size(), unread);
}

TEST(KeptPictures, AnUnreadForeColourIsNoPartOfTheKeyAndStaysTheBoxs)
{
    auto a = box(), ref = box();
    KeptPictures kept(2);
    shown(kept, a.get(), curve(300), BoxState::ForeUnread | BoxState::FontUnread);
    a->setForeColor(Qt::yellow);
    a->setFontSize(14);
    bool put = false;
    shown(kept, a.get(), curve(300), BoxState::AllRead, &put);
    EXPECT_TRUE(put);
    ref->setForeColor(Qt::yellow);
    ref->setFontSize(14);
    ref->cls();
    ref->setDrawWidth(1);
    drawPicture(ref.get(), curve(300));
    EXPECT_EQ(a->image(), ref->image());
    EXPECT_EQ(a->foreColor(), QColor(Qt::yellow));
    EXPECT_EQ(a->drawWidth(), ref->drawWidth());
    EXPECT_EQ(a->currentX(), ref->currentX());
    EXPECT_EQ(a->currentY(), ref->currentY());
    // Kept as reading everything, another fore colour is another picture.
    KeptPictures strict(2);
    shown(strict, a.get(), curve(300));
    a->setForeColor(Qt::red);
    shown(strict, a.get(), curve(300), BoxState::AllRead, &put);
    EXPECT_FALSE(put);
}

TEST(KeptPictures, NothingKeptInAnotherModeAndTheOldestLetGo)
{
    auto a = box();
    a->setDrawMode(7);
    KeptPictures kept(2);
    bool put = true;
    shown(kept, a.get(), curve(300));
    shown(kept, a.get(), curve(300), BoxState::AllRead, &put);
    EXPECT_FALSE(put);
    a->setDrawMode(13);
    for (float bend : {300.f, 600.f, 900.f}) shown(kept, a.get(), curve(bend));
    shown(kept, a.get(), curve(300), BoxState::AllRead, &put);
    EXPECT_FALSE(put);
    shown(kept, a.get(), curve(900), BoxState::AllRead, &put);
    EXPECT_TRUE(put);
    // A background picture under the drawing is part of the state.
    QPixmap under(a->clientRect().size());
    under.fill(Qt::blue);
    a->setPicture(under);
    shown(kept, a.get(), curve(900), BoxState::AllRead, &put);
    EXPECT_FALSE(put);
}

}  // namespace
}  // namespace lab
