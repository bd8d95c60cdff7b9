// Switch picture stacks, hand cursors and button rows.
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

namespace lab {
namespace {

using testing::mouseClick;
using testing::mousePress;
using testing::mouseRelease;

// The pixmap is 79 x 111, the size SetUp gives the stack, so one pixel sampled near the middle is
// enough to tell which picture is showing.
QPixmap filled(const QColor& c) {
    QPixmap pm(79, 111);
    pm.fill(c);
    return pm;
}

// Writes a 32 x 32 icon whose one opaque column starts at row `top`.
void writeIcon(const QString& path, const QColor& c, int top) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Column 16 is filled from row `top` down to row 31, so with top = 3 the topmost opaque pixel
    // is (16, 3), which is the hot spot the tests expect.
    for (int y = top; y < 32; ++y) img.setPixelColor(16, y, c);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling SetUp or
    // test runs on.
    ASSERT_TRUE(img.save(path, "ICO"));
}

// Gives each test its own three-position switch and its own folder of icons. Members are destroyed
// in reverse order, so host goes before the folder that the stack reads its icons from.
class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The two start rows must differ, since the tests tell the icons apart by hot spot alone:
        // (16, 3) for the hand and (16, 7) for the grabbing hand.
        writeIcon(handIconPath(dir.path()), Qt::blue, 3);
        writeIcon(handTakeIconPath(dir.path()), Qt::red, 7);
        host = std::make_unique<QWidget>();
        stack = new PictureStack(host.get(), {{QStringLiteral("Picture41"), {}, filled(Qt::red)},
                                              {QStringLiteral("Picture42"), {}, filled(Qt::green)},
                                              {QStringLiteral("Picture43"), {}, filled(Qt::blue)}});
        stack->setCursorFolder(dir.path());
        stack->setGeometry(0, 0, 79, 111);
        // visibleOne() relies on isVisible(), which stays false for child widgets until their
        // window is shown.
        host->show();
    }
    // Returns null when no picture is visible and also when several are, so a non-null result
    // proves that exactly one is showing.
    QWidget* visibleOne() const {
        QWidget* v = nullptr;
        int n = 0;
        for (const char* name : {"Picture41", "Picture42", "Picture43"}) {
            auto* w = host->findChild<QWidget*>(QString::fromLatin1(name));
            if (w && w->isVisible()) {
                v = w;
                ++n;
            }
        }
        return n == 1 ? v : nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> host;
    PictureStack* stack = nullptr;
};

TEST_F(SwitchTest, ClicksCycleThroughThePositionsWithOnePictureVisible) {
    std::vector<std::pair<int, int>> events;
    stack->onPositionChanged = [&](int now, int before) { events.emplace_back(now, before); };
    std::vector<QString> visible;
    // Four clicks on three positions include the wrap: 1 to 2, 2 to 3, 3 to 1, 1 to 2. Each event
    // carries the new position first, so the third one is {1, 3}.
    for (int i = 0; i < 4; ++i) {
        // Looked up again on every pass, because a click hides the picture that took it.
        QWidget* v = visibleOne();
        ASSERT_NE(v, nullptr) << "exactly one picture visible before click " << i;
        visible.push_back(v->objectName());
        mouseClick(v);
    }
    EXPECT_EQ(visible, (std::vector<QString>{QStringLiteral("Picture41"), QStringLiteral("Picture42"),
                                             QStringLiteral("Picture43"), QStringLiteral("Picture41")}));
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {1, 3}, {2, 1}}));
}

TEST_F(SwitchTest, SoundPlaysBeforeThePositionChanges) {
    std::vector<int> soundAt;
    // The position is read while the sound callback runs. Two clicks give 1 and 2, the positions
    // being left; a sound played after the step would give 2 and 3.
    stack->clickSound = [&] { soundAt.push_back(stack->position()); };
    mouseClick(visibleOne());
    mouseClick(visibleOne());
    EXPECT_EQ(soundAt, (std::vector<int>{1, 2}));
}

TEST_F(SwitchTest, DisabledSwitchTakesNoClicks) {
    int events = 0, sounds = 0;
    stack->onPositionChanged = [&](int, int) { ++events; };
    stack->clickSound = [&] { ++sounds; };
    stack->setEnabled(false);
    mouseClick(stack->visiblePicture());
    EXPECT_EQ(stack->position(), 1);
    // Both counters only go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(events + sounds, 0);
}

TEST_F(SwitchTest, ProgramSetsThePositionWithoutAnEvent) {
    int events = 0;
    stack->onPositionChanged = [&](int, int) { ++events; };
    stack->setPosition(3);
    // Equality with picture(3) also shows that the other two are hidden, as visibleOne() would
    // otherwise return null. Positions count from 1.
    EXPECT_EQ(visibleOne(), stack->picture(3));
    EXPECT_EQ(events, 0);
}

// The hot spot tells which icon is in force: the topmost opaque pixel.
TEST_F(SwitchTest, PressShowsTheGrabbingHandAndReleaseTheHand) {
    // The pointer is kept across the click because visiblePicture() returns a different picture
    // after the release.
    PictureView* p = stack->visiblePicture();
    EXPECT_EQ(p->cursor().hotSpot(), QPoint(16, 3)) << "hand at design time";
    mousePress(p, QPointF(10, 10));
    EXPECT_EQ(p->cursor().hotSpot(), QPoint(16, 7)) << "grabbing hand while pressed";
    mouseRelease(p, QPointF(10, 10));
    // The click has moved the switch on; the released picture keeps the hand.
    EXPECT_EQ(p->cursor().hotSpot(), QPoint(16, 3));
    EXPECT_NE(stack->visiblePicture(), p);
}

TEST_F(SwitchTest, MissingIconsKeepTheCurrentCursor) {
    PictureView* p = stack->visiblePicture();
    const QPoint before = p->cursor().hotSpot();
    QTemporaryDir empty;
    // The folder changes after the first cursor is already set, so that cursor has to outlast a
    // press for which the new folder holds no icon.
    stack->setCursorFolder(empty.path());
    mousePress(p, QPointF(10, 10));
    EXPECT_EQ(p->cursor().hotSpot(), before);
    EXPECT_FALSE(loadCursorIcon(handIconPath(empty.path())).has_value());
}

TEST_F(SwitchTest, IconNameFoundWhateverItsLetterCase) {
    const auto c = loadCursorIcon(dir.filePath(QStringLiteral("HANDTAKE.ICO")));
    ASSERT_TRUE(c.has_value());
    // Row 7 identifies the file as the one SetUp wrote through handTakeIconPath().
    EXPECT_EQ(c->hotSpot(), QPoint(16, 7));
}

// Icons are kept decoded between presses, but a file replaced or removed
// between two presses is noticed at the next one.
TEST_F(SwitchTest, AnIconReplacedOrRemovedIsNoticedAtTheNextPress) {
    PictureView* p = stack->visiblePicture();
    mousePress(p, QPointF(10, 10));
    EXPECT_EQ(p->cursor().hotSpot(), QPoint(16, 7));
    mouseRelease(p, QPointF(10, 10));
    QFile::remove(handTakeIconPath(dir.path()));
    // The new column starts at row 12 instead of 7, so an icon still served from the earlier
    // decoding would show up as hot spot (16, 7).
    writeIcon(handTakeIconPath(dir.path()), Qt::red, 12);
    ASSERT_EQ(loadCursorIcon(handTakeIconPath(dir.path()))->hotSpot(), QPoint(16, 12)) << "the new file";
    // The release above completed a click and moved the switch on, so the picture to press next
    // has to be fetched again.
    p = stack->visiblePicture();
    mousePress(p, QPointF(10, 10));
    EXPECT_EQ(p->cursor().hotSpot(), QPoint(16, 12));
    mouseRelease(p, QPointF(10, 10));
    QFile::remove(handTakeIconPath(dir.path()));
    EXPECT_FALSE(loadCursorIcon(handTakeIconPath(dir.path())).has_value()) << "a removed file is missed";
}

TEST_F(SwitchTest, VisiblePictureShowsItsOwnImage) {
    stack->setPosition(2);
    const QImage img = stack->grab().toImage();
    // Pixel (40, 50) lies well inside the 79 x 111 picture, and green is the fill of the second
    // one only.
    EXPECT_EQ(QColor(img.pixel(40, 50)), QColor(Qt::green));
}

// --- button rows -----------------------------------------------------------

class ButtonRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        row = new ButtonRow(host.get(), QStringLiteral("LabelVoltmeter"), 7);
        // Buttons are numbered from 1 and start at x = 30, 60 and so on up to 210. At 25 wide they
        // leave a gap of 5, so none overlaps its neighbour.
        for (int i = 1; i <= 7; ++i) row->button(i)->setGeometry(i * 30, 0, 25, 15);
        host->show();
    }
    std::unique_ptr<QWidget> host;
    ButtonRow* row = nullptr;
};

TEST_F(ButtonRowTest, MembersAreNamedAsAControlArray) {
    for (int i = 1; i <= 7; ++i) {
        auto* b = host->findChild<LabLabel*>(QStringLiteral("LabelVoltmeter(%1)").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b, row->button(i));
    }
    // 0 and 8 lie just outside the range 1 to 7 and give null.
    EXPECT_EQ(row->button(0), nullptr);
    EXPECT_EQ(row->button(8), nullptr);
}

TEST_F(ButtonRowTest, ClickGivesEveryMemberItsLookAndRaisesTheIndex) {
    std::vector<int> clicked;
    row->onClick = [&](int i) { clicked.push_back(i); };
    mouseClick(row->button(3));
    for (int i = 1; i <= 7; ++i) {
        LabLabel* b = row->button(i);
        // Both greys have three equal colour bytes, so this check does not depend on the byte
        // order vbColor() reads.
        EXPECT_EQ(b->backColor(), vbColor(i == 3 ? 0x00C0C0C0 : 0x00E0E0E0)) << i;
        EXPECT_EQ(b->borderStyle(), i == 3 ? 1 : 0) << i;
    }
    EXPECT_EQ(row->pressedIndex(), 3);
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

TEST_F(ButtonRowTest, DesignLookStaysUntilTheFirstClick) {
    const QColor design(10, 20, 30);
    row->button(2)->setBackColor(design);
    // markPressed() moves the index without touching any look, so button 2 keeps its design colour
    // until the click below.
    row->markPressed(7);
    EXPECT_EQ(row->pressedIndex(), 7);
    EXPECT_EQ(row->button(2)->backColor(), design);
    mouseClick(row->button(7));  // the pressed one again: still a click
    EXPECT_EQ(row->button(2)->backColor(), vbColor(0x00E0E0E0));
    EXPECT_EQ(row->pressedIndex(), 7);
}

TEST_F(ButtonRowTest, HandlerSeesThePressedLookAlreadyApplied) {
    int pressedSeen = 0;
    // pressedSeen starts at 0, which is no button's index, so reading 5 shows that the index was
    // stored before the handler ran.
    row->onClick = [&](int) { pressedSeen = row->pressedIndex(); };
    row->click(5);
    EXPECT_EQ(pressedSeen, 5);
}

}  // namespace
// A row deleted before its labels (as its parent deletes it first) leaves
// labels whose clicks do nothing.
TEST_F(ButtonRowTest, LabelsOutlivingTheRowIgnoreClicks) {
    int clicks = 0;
    row->onClick = [&](int) { ++clicks; };
    // Fetched first, because the row can no longer be asked for its buttons once it is deleted.
    LabLabel* third = row->button(3);
    delete row;
    row = nullptr;
    mouseClick(third);
    EXPECT_EQ(clicks, 0);
    // The pressed look would have set border style 1, so 0 shows that the click left the label's
    // look alone too.
    EXPECT_EQ(third->borderStyle(), 0);
}

}  // namespace lab
