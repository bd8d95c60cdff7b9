// Manual drag and drop of instruments and plugs on a mounting table.
#include "platform/ui/DragDrop.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

namespace lab {
namespace {

// Drives a manual drag over a small table holding an instrument, an unnamed detail inside it and a
// label, by direct calls and by Qt events sent to the widgets. The table and the instrument are
// registered as targets, and their handlers record each drop with its place. A drag has to be
// begun before a drop counts, and a drop, Esc or cancel ends it.
struct Drop {
    std::string target;
    std::string source;
    double x, y;
};

// The table owns the other widgets, so the plain pointers are valid only while it lives. Members
// are destroyed in reverse order, so the table goes before drag.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_unique<QWidget>();
        table->setObjectName(QStringLiteral("PicTable"));
        table->resize(400, 300);
        device = new QWidget(table.get());
        device->setObjectName(QStringLiteral("PicDevice(1)"));
        device->setGeometry(100, 100, 100, 80);
        inner = new QWidget(device);  // a drawn detail of the instrument, unnamed
        inner->setGeometry(10, 10, 30, 30);
        label = new QLabel(QStringLiteral("Стол"), table.get());
        label->setObjectName(QStringLiteral("Label3"));
        label->setGeometry(300, 10, 80, 20);
        // The label is left out, so it stays a place that takes no drops. Each handler copies its
        // own t and so records the target it was set for.
        for (QWidget* t : {table.get(), device}) {
            drag.setDropTarget(t, [this, t](QWidget* src, double x, double y) {
                drops.push_back({t->objectName().toStdString(), src->objectName().toStdString(), x, y});
            });
        }
        table->show();
    }
    // Drops are given in screen coordinates, while the tests think in places on one widget.
    QPoint global(QWidget* w, QPoint local) const { return w->mapToGlobal(local); }

    ManualDrag drag;
    std::unique_ptr<QWidget> table;
    QWidget* device = nullptr;
    QWidget* inner = nullptr;
    QLabel* label = nullptr;
    std::vector<Drop> drops;
};

// The pixel (20, 250) on the table is reported as 20 * 15 = 300 and 250 * 15 = 3750 twips.
TEST_F(DragTest, DropOnTheTableGivesTwipsRelativeToIt) {
    drag.begin(device);
    EXPECT_EQ(drag.dropAt(global(table.get(), QPoint(20, 250))), table.get());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, "PicTable");
    EXPECT_EQ(drops[0].source, "PicDevice(1)");
    EXPECT_DOUBLE_EQ(drops[0].x, 300);
    EXPECT_DOUBLE_EQ(drops[0].y, 3750);
    EXPECT_FALSE(drag.isDragging());
}

// The place is measured from the instrument's own corner: 60 * 15 = 900. Measured from the table
// it would be (100 + 60) * 15 = 2400.
TEST_F(DragTest, ShortMoveDropsOnTheSourceItself) {
    drag.begin(device);
    drag.dropAt(global(device, QPoint(60, 50)));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, "PicDevice(1)");
    EXPECT_DOUBLE_EQ(drops[0].x, 900);
}

TEST_F(DragTest, UnnamedInnerWidgetCountsAsItsControl) {
    drag.begin(device);
    EXPECT_EQ(drag.targetAt(global(inner, QPoint(5, 5))), device);
}

// The label lies on the table, yet the drop is not passed on to the table behind it; the drag ends
// all the same.
TEST_F(DragTest, DropOnALabelDoesNothing) {
    drag.begin(device);
    EXPECT_EQ(drag.dropAt(global(label, QPoint(5, 5))), nullptr);
    EXPECT_TRUE(drops.empty());
    EXPECT_FALSE(drag.isDragging());
}

TEST_F(DragTest, NoDropWithoutADrag) {
    EXPECT_EQ(drag.dropAt(global(table.get(), QPoint(20, 20))), nullptr);
    EXPECT_TRUE(drops.empty());
}

TEST_F(DragTest, ReleasingTheMouseEndsTheDrag) {
    drag.begin(device);
    // The pressed instrument gets the release (it holds the mouse), with
    // the pointer over the table.
    const QPoint over = global(table.get(), QPoint(30, 40));
    // Nothing calls dropAt here: the drag itself must react to the event. The local position is
    // (30 - 100, 40 - 100) = (-70, -60), outside the instrument, and the drop still goes to the
    // table at 30 * 15 = 450 and 40 * 15 = 600. sendEvent delivers at once, so the result can be
    // checked right after.
    QMouseEvent release(QEvent::MouseButtonRelease, device->mapFromGlobal(over), over, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(device, &release);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, "PicTable");
    EXPECT_DOUBLE_EQ(drops[0].x, 450);
    EXPECT_DOUBLE_EQ(drops[0].y, 600);
}

// The override cursor belongs to the whole application, so one left set would stay on every
// window; the first check also catches a leftover from an earlier test.
TEST_F(DragTest, DragCursorShownOnlyWhileDragging) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    drag.begin(device, QCursor(Qt::ClosedHandCursor));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    drag.cancel();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lab

namespace lab {
namespace {

// A drag that reaches no target is reported, so the dragging program can put
// back what it hid: a release on a label (with its place), Esc and cancel.
TEST_F(DragTest, DragWithoutTargetIsReported) {
    std::vector<std::pair<std::string, bool>> missed;  // source, with a place
    // The place is optional: a release has one, while Esc and cancel do not. A null source is
    // recorded as an empty name.
    drag.onNoTarget = [&](QWidget* src, std::optional<QPoint> at) {
        missed.emplace_back(src ? src->objectName().toStdString() : std::string(), at.has_value());
    };
    drag.begin(device);
    drag.dropAt(global(label, QPoint(5, 5)));
    drag.begin(device);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes to the table, not to the dragged instrument, and must still end the drag.
    QApplication::sendEvent(table.get(), &esc);
    EXPECT_FALSE(drag.isDragging());
    drag.begin(device);
    drag.cancel();
    drag.cancel();  // nothing left to end
    drag.begin(device);
    drag.dropAt(global(table.get(), QPoint(20, 20)));  // reached the table
    // Three of the four drags are reported: the label with a place, Esc and the first cancel
    // without one. The second cancel adds nothing, and the last drag reaches the table and counts
    // as a drop instead.
    ASSERT_EQ(missed.size(), 3u);
    EXPECT_EQ(missed[0], std::make_pair(std::string("PicDevice(1)"), true));
    EXPECT_EQ(missed[1], std::make_pair(std::string("PicDevice(1)"), false));
    EXPECT_EQ(missed[2], std::make_pair(std::string("PicDevice(1)"), false));
    EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
}  // namespace lab
