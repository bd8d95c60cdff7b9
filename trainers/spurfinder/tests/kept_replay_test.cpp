// A drawing kept with its picture: put back, it leaves the pixels and the
// box state the replay left; a changed list or box state is drawn anew.
// Both windows' pictures drawn again (and after others) are the first ones.
#include "platform/testsupport/BoxLeft.h"
#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/VbColor.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/tests/form2_fixture.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <map>
#include <memory>

namespace {

using namespace spurfinder;
using lab::DrawLineTo;
using lab::DrawPoint;

using Left = lab::BoxLeft;
using lab::expectSameLeft;

// Each call builds a separate canvas in the same starting state, so if two of them end up
// different, the cause is how they were drawn on. The scale puts 6000 by 4500 units on 400 by 300
// pixels, about 15 units to a pixel.
std::unique_ptr<lab::Canvas> box()
{
    auto c = std::make_unique<lab::Canvas>();
    c->resize(400, 300);
    c->setBorderStyle(1);
    c->setFontName(QStringLiteral("Times New Roman"));
    c->setFontSize(9.75);
    c->setFontBold(true);
    c->setScale(0, 0, 6000, 4500);
    c->cls();
    return c;
}

// Every kind of item, ending in another width, colour and font size than
// the box began with.
std::vector<Drawing> drawings()
{
    // Positions matter here: SameDrawingComparesEveryItemBitForBit changes these seven items by
    // index and kind, so an item put in between breaks its table. The two DrawLineTo items carry
    // an end point but no start, so they must stay behind the item they continue from.
    Drawing lines;
    lab::append(lines, DrawLine{100, 100, 5000, 4000, kDarkYellow, 4});
    lab::append(lines, DrawPolyline{{{0, 2000}, {3000, 100}, {6000, 2200}}, kLightRed, 1});
    lab::append(lines, DrawPolyline{{{1500, 1500}}, kLightRed, 1});
    lab::append(lines, DrawText{200, 300, "Fпч.н", lab::kForeColor, 0});
    lab::append(lines, DrawPoint{2500, 2500, kBlack, 3});
    lab::append(lines, DrawLineTo{4000, 3900, kBlack, 2});
    lab::append(lines, DrawLineTo{4500, 1000, kBlack, 2});
    Drawing text;
    lab::append(text, DrawText{1000, 1000, "1a-0", kBlack, 14});
    lab::append(text, DrawLine{0, 4400, 6000, 4400, kLightRed, 1});
    lab::append(text, DrawText{3000, 3000, "0.25", kLightRed, 10});
    return {lines, text, {}};
}

TEST(KeptReplay, PutsBackWhatTheReplayLeft)
{
    // Three lists, the last one empty, share one KeptReplay made for 2. The turn 2, 0, 1 therefore
    // runs past what it keeps, while 1, 1 and 0, 0 ask for the same list twice running.
    const std::vector<Drawing> all = drawings();
    KeptReplay kept(2);
    const auto shown = box(), replayed = box();
    // In turn, more lists than are kept (each list begins where the last
    // left the box's colour and font): as the replay every time.
    for (std::size_t i : {0, 1, 0, 1, 2, 0, 1, 1, 0, 0}) {
        SCOPED_TRACE(i);
        replayed->cls();
        lab::drawPictureBatched(replayed.get(), all[i]);
        shown->cls();
        kept.draw(shown.get(), all[i]);
        expectSameLeft(Left::of(*replayed), Left::of(*shown));
    }
}

TEST(KeptReplay, AChangedBoxStateIsDrawnAnew)
{
    const Drawing d = drawings()[0];
    // Each change touches one property that the list itself does not hold. With the scale's width
    // halved to 3000, for example, the same x lands twice as far to the right, so the earlier
    // picture no longer fits although the list is equal.
    const struct {
        const char* name;
        void (*change)(lab::Canvas&);
    } changes[] = {
        {"fore colour", [](lab::Canvas& c) { c.setForeColor(lab::qbColor(9)); }},
        {"font", [](lab::Canvas& c) { c.setFontItalic(true); }},
        {"scale", [](lab::Canvas& c) { c.setScale(0, 0, 3000, 4500); }},
        {"back colour", [](lab::Canvas& c) { c.setBackColor(lab::qbColor(14)); }},
        {"size", [](lab::Canvas& c) { c.resize(300, 300); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // A new KeptReplay for each case, filled by the first draw below; without that draw there
        // would be no earlier picture that could wrongly be put back.
        KeptReplay kept;
        const auto shown = box(), fresh = box();
        kept.draw(shown.get(), d);
        // Both boxes get the same change and the same clearing, so the plain replay on the fresh
        // box shows what the second kept draw has to leave.
        for (lab::Canvas* c : {shown.get(), fresh.get()}) {
            change.change(*c);
            c->cls();
        }
        lab::drawPictureBatched(fresh.get(), d);
        kept.draw(shown.get(), d);
        expectSameLeft(Left::of(*fresh), Left::of(*shown));
    }
}

bool sameDrawing(const Drawing& a, const Drawing& b)
{
    // Both ends of both ranges are passed, so lists of different length can be compared without
    // reading past the shorter one.
    return lab::sameBits(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

TEST(KeptReplay, SameDrawingComparesEveryItemBitForBit)
{
    const Drawing base = drawings()[0];
    // The second list is built anew, with its own texts and point vectors, so equality has to come
    // from the contents and not from shared storage.
    EXPECT_TRUE(sameDrawing(base, drawings()[0]));
    // Each entry alters one thing in a copy of the base. std::get throws if the item at that index
    // is of another kind. "another kind" keeps the four values 4000, 3900, kBlack, 2 and changes
    // just the type; "one item less" leaves an exact beginning of the base, so the length alone
    // tells them apart.
    const struct {
        const char* name;
        void (*change)(Drawing&);
    } changes[] = {
        {"minus zero", [](Drawing& d) { std::get<DrawLine>(d[0]).x1 = -0.0f; }},
        {"line colour", [](Drawing& d) { std::get<DrawLine>(d[0]).color = kBlack; }},
        {"point moved", [](Drawing& d) { std::get<DrawPolyline>(d[1]).points[2].second += 1; }},
        {"point added", [](Drawing& d) { std::get<DrawPolyline>(d[2]).points.push_back({1, 1}); }},
        {"text", [](Drawing& d) { std::get<DrawText>(d[3]).text = "Fс.н"; }},
        {"font size", [](Drawing& d) { std::get<DrawText>(d[3]).fontSize = 10; }},
        {"point width", [](Drawing& d) { std::get<DrawPoint>(d[4]).width = 1; }},
        {"line to", [](Drawing& d) { std::get<DrawLineTo>(d[6]).y = 1001; }},
        {"another kind", [](Drawing& d) { d[5] = DrawPoint{4000, 3900, kBlack, 2}; }},
        {"one item less", [](Drawing& d) { d.pop_back(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        Drawing other = base;
        change.change(other);
        // Asked both ways round, because with an item missing the shorter list is once the first
        // and once the second argument.
        EXPECT_FALSE(sameDrawing(base, other));
        EXPECT_FALSE(sameDrawing(other, base));
    }
}

using PicturesAgain = spurtest::Form2Window;

TEST_F(PicturesAgain, NomogramsOfSetUpsInTurnAreTheFirstOnes)
{
    // What one click leaves: besides the picture also the text and the state values, which must
    // come back as well when the picture is not drawn anew.
    struct Shown {
        Left left;
        QString text2;
        std::vector<std::string> list;
        std::int16_t plotBottom;
        float scaleXMax;
    };
    const auto shown = [&] {
        return Shown{Left::of(*form->Picture1), form->Text2->toPlainText(), state.CombinationList, state.PlotBottom,
                     state.ScaleXMax};
    };
    nomogram(1, "9", "9");
    std::map<std::string, Shown> first;
    // More set-ups than are kept, and back.
    for (const char* m : {"9", "8", "9", "8", "7", "6", "5", "4", "9", "5"}) {
        SCOPED_TRACE(m);
        form->Text3->setText(QString::fromUtf8(m));
        form->Command1->click();
        const Shown now = shown();
        // try_emplace stores a value just for a new key, so the first result stays the reference
        // for every later visit. The 3rd, 4th, 9th and 10th rounds are compared; "9" returns there
        // after five other set-ups.
        const auto [at, fresh] = first.try_emplace(m, now);
        if (fresh) continue;
        expectSameLeft(at->second.left, now.left);
        EXPECT_EQ(at->second.text2, now.text2);
        EXPECT_EQ(at->second.list, now.list);
        EXPECT_EQ(at->second.plotBottom, now.plotBottom);
        EXPECT_EQ(at->second.scaleXMax, now.scaleXMax);
    }
    // Guards the comparisons above: if the clicks changed nothing, every repeat would match
    // trivially.
    EXPECT_NE(first.at("9").text2, first.at("8").text2);
}

TEST_F(PicturesAgain, DiagramsOfZonesInTurnAreTheFirstOnes)
{
    // The nomogram and the Command3 click come once, before the loop; after that just the zone in
    // Text6 changes between the clicks on Command2.
    nomogram(1, "3", "3");
    form->Command3->click();
    std::map<QString, Left> first;
    for (const char* zone : {"1", "1", "2", "1", "3", "2"}) {
        SCOPED_TRACE(zone);
        form->Text6->setText(QString::fromUtf8(zone));
        form->Command2->click();
        const Left now = Left::of(*form->Picture6);
        const auto [at, fresh] = first.try_emplace(QString::fromUtf8(zone), now);
        // Rounds 2, 4 and 6 are repeats: zone 1 at once and again after zone 2, zone 2 after zones
        // 1 and 3.
        if (!fresh) expectSameLeft(at->second, now);
    }
    EXPECT_FALSE(first.at(QStringLiteral("1")).image == first.at(QStringLiteral("2")).image);
}

TEST(AffectedPicturesAgain, CalculationsOfWindowsInTurnAreTheFirstOnes)
{
    SpurState state;
    // The harmonic counts are set before the form is built from the state and loaded; the loop
    // then varies nothing but HScroll3.
    state.SignalHarmonicCount = 9;
    state.LoHarmonicCount = 9;
    Form1 form(state);
    form.load();
    form.show();
    std::map<int, Left> first;
    for (int lo : {35, 35, 60, 35, 80, 60}) {
        SCOPED_TRACE(lo);
        form.HScroll3->setValue(lo);
        form.Command1->click();
        const Left now = Left::of(*form.Picture6);
        const auto [at, fresh] = first.try_emplace(lo, now);
        if (!fresh) expectSameLeft(at->second, now);
    }
    // Two different settings must give different pixels, or the equal repeats would prove nothing.
    EXPECT_FALSE(first.at(35).image == first.at(60).image);
}

}  // namespace
