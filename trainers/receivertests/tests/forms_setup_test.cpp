// The measuring set-up driven by mouse input: placing, moving and wiring.
#include <gtest/gtest.h>

#include <QFrame>

#include "platform/ui/Label.h"
#include "trainers/receivertests/tests/forms_fixture.h"

using namespace receivertests;
using namespace receivertests::test;

// Sends mouse presses, moves and releases to the set-up form and checks what follows in the
// widgets, the recorded sounds and message boxes, and the form's wiring marks. A test builds its
// own ProgramFixture, opens the set-up, places instruments and then drags plugs, since a plug
// needs a visible instrument or the receiver to land on. Geometry is compared in twips while drags
// are given in pixels, 15 twips to the pixel.
TEST(Setup, TableClickPlacesOnlyAChosenInstrument)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    QWidget* t = f->table();
    mouseAt(t, QEvent::MouseMove, px(2000, 2000), Qt::NoButton);
    mouseAt(t, QEvent::MouseButtonPress, px(2000, 2000), Qt::LeftButton);
    mouseAt(t, QEvent::MouseButtonRelease, px(2000, 2000), Qt::NoButton);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(f->device(k)->isVisible()) << k;
    ProgramFixture::place(f, 3, 11000, 1500);
    ASSERT_TRUE(f->device(3)->isVisible());
    const QRect g = lab::twipsGeometry(f->device(3));
    // The tolerance of 30 twips is two pixels, room for the rounding between twips and whole
    // pixels.
    EXPECT_NEAR(g.center().x(), 11000, 30);
    EXPECT_NEAR(g.center().y(), 1500, 30);
    EXPECT_EQ(f->findChild<QFrame*>(QStringLiteral("ImgDeviceBorder(3)"))->frameShape(), QFrame::Box);
    // A second click for the same instrument does nothing.
    mouseAt(t, QEvent::MouseMove, px(3000, 3000), Qt::NoButton);
    mouseAt(t, QEvent::MouseButtonPress, px(3000, 3000), Qt::LeftButton);
    mouseAt(t, QEvent::MouseButtonRelease, px(3000, 3000), Qt::NoButton);
    EXPECT_EQ(lab::twipsGeometry(f->device(3)), g);
}

TEST(Setup, MovingAnInstrumentMovesItsPlugsAndCableEnds)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    ProgramFixture::placeAll(f);
    // The arguments run end, cable, place, the reverse of the model's cable, end: plug (2, 3)
    // further down is end 2 of cable 3 and changes cableMark[3].
    ProgramFixture::plugInto(f, 1, 1, 1);
    EXPECT_EQ(f->plug(1, 1)->parentWidget(), f->device(1));
    EXPECT_EQ(fx.sounds.back(), QStringLiteral("click.WAV"));
    const QRect before = lab::twipsGeometry(f->device(1));
    // A short move over the instrument itself: shift sound, grab point under the pointer.
    QWidget* d = f->device(1);
    // The pointer goes 20 pixels right and 10 down, so the instrument must shift by 300 and 150
    // twips.
    dragTo(d, QPoint(10, 10), d, QPoint(30, 20));
    EXPECT_EQ(fx.sounds.back(), QStringLiteral("shift.WAV"));
    const QRect after = lab::twipsGeometry(d);
    EXPECT_NEAR(after.x() - before.x(), 300, 20);
    EXPECT_NEAR(after.y() - before.y(), 150, 20);
    const QRect pg = lab::twipsGeometry(f->plug(1, 1));
    // The cable is drawn to the middle of the plug, which sits in the instrument's lower left
    // corner: half a plug width from the left edge and half a plug height above the bottom.
    EXPECT_NEAR(f->cableEnds[1][0], after.x() + pg.width() * 0.5, 1);
    EXPECT_NEAR(f->cableEnds[1][1], after.y() + after.height() - pg.height() * 0.5, 1);
    // Dropped on the receiver: stays, silently.
    const size_t n = fx.sounds.size();
    // The number of sounds is compared, because the last one is still shift.WAV from the move
    // before and would not show a repeat.
    dragTo(d, QPoint(10, 10), f->receiver(), QPoint(20, 20));
    EXPECT_EQ(lab::twipsGeometry(d), after);
    EXPECT_EQ(fx.sounds.size(), n);
}

TEST(Setup, DiagramWiringOpensTheBench)
{
    ProgramFixture fx;
    FrmExp* b = fx.toBench();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(fx.program->setupForm.isLoaded());
}

TEST(Setup, WrongWiringGivesTheError)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    ProgramFixture::placeAll(f);
    lab::MessageBoxRecorder boxes;
    auto* ready = f->findChild<QPushButton*>(QStringLiteral("CmdNext"));
    ready->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при монтаже! "));
    EXPECT_EQ(boxes.last().buttons, lab::MsgButtons::OKCancel);
    // Right HF wiring, one LF cable into the HF oscilloscope.
    ProgramFixture::plugInto(f, 1, 1, 1);
    ProgramFixture::plugInto(f, 2, 1, 10);
    ProgramFixture::plugInto(f, 1, 2, 2);
    ProgramFixture::plugInto(f, 2, 2, 10);
    // Cable 3 gets its point for the output end, but its other end in instrument 2 counts for
    // nothing, so the LF score stops at 3.
    ProgramFixture::plugInto(f, 1, 3, 11);
    ProgramFixture::plugInto(f, 2, 3, 2);
    ProgramFixture::plugInto(f, 1, 4, 4);
    ProgramFixture::plugInto(f, 2, 4, 11);
    EXPECT_EQ(f->wiring.HfScore(), 4);
    EXPECT_EQ(f->wiring.LfScore(), 3);
    ready->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ошибка при монтаже! "));
    EXPECT_TRUE(fx.program->setupForm.isLoaded());
    // A plug pulled out and dropped on a table label stays where it was, uncounted.
    QWidget* p = f->plug(2, 3);
    // Picking the plug up takes its "2" out of the cable's mark "Out2", and the failed drop does
    // not put it back, though the widget keeps its parent.
    dragTo(p, QPoint(5, 5), f->table()->findChild<QWidget*>(QStringLiteral("Label3")), QPoint(5, 5));
    EXPECT_EQ(p->parentWidget(), f->device(2));
    EXPECT_EQ(f->wiring.cableMark[3], "Out");
    // Into the millivoltmeter: right.
    ProgramFixture::plugInto(f, 2, 3, 3);
    EXPECT_EQ(f->wiring.LfScore(), 4);
    // The right wiring asks whether to go on; No keeps the set-up form loaded.
    boxes.answer(lab::MsgResult::No);
    ready->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Монтаж сделан правильно. Продолжить работу? "));
    EXPECT_TRUE(fx.program->setupForm.isLoaded());
}

TEST(Setup, PlugDroppedOnAPlugGoesWhereThatPlugLies)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    ProgramFixture::placeAll(f);
    ProgramFixture::plugInto(f, 1, 3, 11);  // output
    QWidget* target = f->plug(1, 3);
    // The target plug is a child of the receiver, so the drop must be resolved to the output it
    // lies in, not to the plug.
    dragTo(f->plug(1, 4), QPoint(5, 5), target, QPoint(3, 3));
    EXPECT_EQ(f->wiring.cableMark[4], "Out");
    EXPECT_EQ(f->plug(1, 4)->parentWidget(), f->receiver());
    // A click on a plugged plug unplugs and plugs it again.
    QWidget* p = f->plug(1, 3);
    dragTo(p, QPoint(3, 3), p, QPoint(4, 4));
    EXPECT_EQ(f->wiring.cableMark[3], "Out");
    // One point for each of the two ends in the output; a plug left out after the click would give
    // 1.
    EXPECT_EQ(f->wiring.LfScore(), 2);
}

TEST(Setup, MenusAndCloseBox)
{
    ProgramFixture fx;
    FrmMain* f = fx.setup();
    lab::MessageBoxRecorder boxes;
    trigger(f, QStringLiteral("Mnu3"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Информация"));
    EXPECT_EQ(boxes.last().text.split(QStringLiteral("\r\n")).size(), 7);
    trigger(f, QStringLiteral("Mnu2"));
    EXPECT_TRUE(boxes.last().text.endsWith(kLiterature2));
    f->close();  // No: the set-up stays
    EXPECT_EQ(boxes.last().text, kExitQuestion);
    EXPECT_TRUE(fx.program->setupForm.isLoaded());
    EXPECT_FALSE(fx.ended);
    // The answer has to be set before the menu is triggered, since the question is put and
    // answered within that call.
    boxes.answer(lab::MsgResult::Yes);
    trigger(f, QStringLiteral("Mnu1"));
    EXPECT_TRUE(fx.ended);
}
