// Frames disabled without greying: verdict colours stay, input is refused.
#include "platform/ui/LabFrame.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QImage>

namespace lab {
namespace {

using testing::mouseClick;
using testing::typeText;

// Counts the pixels of one colour in the cell as it is painted.
int pixelsOf(QWidget* w, const QColor& c) {
    // Grabbing renders the widget into an image, so the count covers what is painted and not what
    // a property claims. The comparison is exact: blended pixels at the smoothed edges of a digit
    // do not count.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == c) ++n;
    return n;
}

// A fresh frame with one red cell for each test. The frame has no parent, so TearDown deletes it,
// and the cell goes with it as its child.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new LabFrame(QStringLiteral("Frame1"), QStringLiteral("Таблица 1"), nullptr);
        frame->resize(300, 120);
        cell = new TextCell(QStringLiteral("Text_Ku_E(1)"), frame);
        cell->setGeometry(20, 40, 200, 30);
        // Large bold digits have strokes thick enough to leave plenty of pure red pixels for the
        // exact count.
        QFont f = cell->font();
        f.setPointSize(16);
        f.setBold(true);
        cell->setFont(f);
        cell->setText(QStringLiteral("888"));
        cell->setForeColor(red);
        frame->show();
    }
    void TearDown() override { delete frame; }

    const QColor red{255, 0, 0};
    LabFrame* frame = nullptr;
    TextCell* cell = nullptr;
};

TEST_F(FrameTest, DisabledFrameKeepsARedCellRed) {
    const int before = pixelsOf(cell, red);
    // Without this check a cell that painted no red at all would pass the comparison below as 0 ==
    // 0.
    ASSERT_GT(before, 20) << "the red digits are painted";
    frame->setInputEnabled(false);
    EXPECT_TRUE(cell->isEnabled()) << "the cell is not greyed through setEnabled";
    EXPECT_EQ(cell->foreColor(), red);
    EXPECT_EQ(pixelsOf(cell, red), before) << "the digits stay painted in red";
}

TEST_F(FrameTest, DisabledFrameRefusesTypedKeysAndFocus) {
    frame->setInputEnabled(false);
    int changes = 0;
    cell->onChange = [&] { ++changes; };
    // A click, a direct setFocus() and then keys are tried in turn; neither text nor change count
    // may move.
    mouseClick(cell);
    cell->setFocus();
    typeText(cell, QStringLiteral("12"));
    testing::typeKey(cell, Qt::Key_Backspace);
    EXPECT_EQ(cell->text(), QStringLiteral("888"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cell->focusPolicy(), Qt::NoFocus);
}

TEST_F(FrameTest, ProgramWritesStillReachADisabledFrame) {
    frame->setInputEnabled(false);
    int changes = 0;
    cell->onChange = [&] { ++changes; };
    // The lock is for user input only: setText() from code still changes the text and raises
    // onChange once.
    cell->setText(QStringLiteral("1.5"));
    EXPECT_EQ(cell->text(), QStringLiteral("1.5"));
    EXPECT_EQ(changes, 1);
}

TEST_F(FrameTest, EnabledAgainTakesKeysAndRestoresFocusPolicy) {
    // Read before disabling, because a locked cell reports Qt::NoFocus.
    const Qt::FocusPolicy policy = cell->focusPolicy();
    frame->setInputEnabled(false);
    frame->setInputEnabled(true);
    EXPECT_EQ(cell->focusPolicy(), policy);
    // With everything selected the typed 4 replaces "888" instead of being added to it.
    cell->selectAll();
    typeText(cell, QStringLiteral("4"));
    EXPECT_EQ(cell->text(), QStringLiteral("4"));
}

TEST_F(FrameTest, CellAddedWhileDisabledIsLockedToo) {
    frame->setInputEnabled(false);
    // The cell is created after the frame was disabled, so locking just the children present at
    // that call would not be enough.
    auto* late = new TextCell(QStringLiteral("Text_Ku_E(2)"), frame);
    late->setText(QStringLiteral("5"));
    typeText(late, QStringLiteral("6"));
    EXPECT_EQ(late->text(), QStringLiteral("5"));
}

}  // namespace
}  // namespace lab
