// Form attributes: window flags per border and buttons, the placement rule
// on the whole frame, a form larger than the screen, a maximised form.
#include "platform/ui/FormAttributes.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace lab {
namespace {

TEST(FormAttributes, WindowFlagsFollowBorderAndControlBox) {
    struct Case {
        BorderStyle border;
        bool controlBox, min, max;
        bool frameless, tool, close, minHint, maxHint;
    };
    const Case cases[] = {
        {BorderStyle::FixedSingle, true, false, false, false, false, true, false, false},
        {BorderStyle::FixedSingle, false, true, true, false, false, false, false, false},  // no box: no buttons
        {BorderStyle::Sizable, true, true, true, false, false, true, true, true},
        {BorderStyle::None, true, true, true, true, false, false, false, false},
        {BorderStyle::FixedToolWindow, false, false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        FormAttributes a;
        a.border = c.border;
        a.controlBox = c.controlBox;
        a.minButton = c.min;
        a.maxButton = c.max;
        const Qt::WindowFlags f = windowFlagsFor(a);
        SCOPED_TRACE(int(c.border));
        EXPECT_EQ(f.testFlag(Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ((f & Qt::WindowType_Mask) == Qt::Tool, c.tool);
        EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minHint);
        EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maxHint);
    }
}

TEST(FormAttributes, CentringPlacesTheWholeFrameAndKeepsItsCornerOnTheScreen) {
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        QSize frame;
        QPoint want;
    };
    const Case cases[] = {
        {{1000, 760}, {12, 4}},    // fits: centred, the bottom edge on the screen
        {{1028, 700}, {0, 34}},    // wider than the screen: its left edge at 0, never at -2
        {{1200, 900}, {0, 0}},     // larger both ways: the top-left corner on the screen
        {{1024, 768}, {0, 0}},
    };
    for (const Case& c : cases) {
        const QPoint at = centredFrameTopLeft(screen, c.frame, screen);
        EXPECT_EQ(at, c.want) << c.frame.width() << "x" << c.frame.height();
        EXPECT_TRUE(screen.contains(at));
    }
    // Centred on an owner near the screen's edge: moved back onto the screen.
    EXPECT_EQ(centredFrameTopLeft(QRect(900, 600, 100, 100), QSize(400, 300), screen), QPoint(624, 468));
    // A manual place off the screen comes back as far as the frame allows.
    EXPECT_EQ(keptOnScreen(QPoint(-50, 700), QSize(300, 200), screen), QPoint(0, 568));
}

class Sized : public LabForm {
public:
    Sized(QSize clientTwips, StartUpPosition at, WindowState state = WindowState::Normal) {
        FormAttributes a;
        a.caption = QStringLiteral("Проба");
        a.startUp = at;
        a.state = state;
        a.clientTwips = clientTwips;
        setAttributes(a);
        corner = new QPushButton(QStringLiteral("Готово"), client());
        corner->setObjectName(QStringLiteral("Corner"));
        setTwipsGeometry(corner, clientTwips.width() - 1200, clientTwips.height() - 400, 1200, 400);
    }
    QPushButton* corner;
};

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(FormAttributes, CentredFormOpensWithItsFrameInTheMiddle) {
    const QRect area = workArea();
    Sized f(QSize(pixelsToTwips(area.width() / 2), pixelsToTwips(area.height() / 2)), StartUpPosition::CenterScreen);
    f.show();
    QCoreApplication::processEvents();
    const QRect frame = f.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Проба"));
}

TEST(FormAttributes, FormLargerThanTheScreenScrollsAndKeepsItsCornerOnIt) {
    const QRect area = workArea();
    Sized f(QSize(pixelsToTwips(area.width() + 300), pixelsToTwips(area.height() + 200)), StartUpPosition::CenterScreen);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(f.frameGeometry())) << "the window is cut to the screen";
    auto* scroll = f.findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    ASSERT_NE(scroll, nullptr);
    // The control at the far corner is reachable by scrolling.
    scroll->ensureWidgetVisible(f.corner, 0, 0);
    QCoreApplication::processEvents();
    const QRect seen(f.corner->mapTo(scroll->viewport(), QPoint(0, 0)), f.corner->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "a fixed border stays fixed";
}

// Wider than the screen but not as high (or the other way round): the window
// takes the breadth of the bar along its cut edge from the screen, so the
// other way shows whole, with no bar of its own.
TEST(FormAttributes, FormCutOneWayScrollsOnlyThatWay) {
    const QRect area = workArea();
    const struct {
        const char* name;
        QSize client;
        bool wide;
    } cases[] = {
        {"wide", QSize(area.width() + 300, area.height() / 2), true},
        {"high", QSize(area.width() / 2, area.height() + 300), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sized f(QSize(pixelsToTwips(c.client.width()), pixelsToTwips(c.client.height())), StartUpPosition::CenterScreen);
        f.show();
        QCoreApplication::processEvents();
        auto* scroll = f.findChild<QScrollArea*>(QStringLiteral("clientScroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(area.contains(f.frameGeometry()));
        QScrollBar* cut = c.wide ? scroll->horizontalScrollBar() : scroll->verticalScrollBar();
        QScrollBar* whole = c.wide ? scroll->verticalScrollBar() : scroll->horizontalScrollBar();
        EXPECT_TRUE(cut->isVisible());
        EXPECT_FALSE(whole->isVisible()) << "the uncut way scrolls by " << whole->maximum();
        EXPECT_EQ(cut->style(), scrollBarStyle());
        // The whole client shows that way: both ends of the corner control.
        const QRect seen(f.corner->mapTo(scroll->viewport(), QPoint(0, 0)), f.corner->size());
        if (c.wide) EXPECT_LE(seen.bottom(), scroll->viewport()->height() - 1);
        else EXPECT_LE(seen.right(), scroll->viewport()->width() - 1);
    }
}

TEST(FormAttributes, MaximisedFormFillsTheScreenAndNeverShrinksBelowItsDesign) {
    const QRect area = workArea();
    {
        Sized f(QSize(pixelsToTwips(area.width() / 2), pixelsToTwips(area.height() / 2)),
                StartUpPosition::CenterScreen, WindowState::Maximized);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(f.frameGeometry(), area);
        // The bottom-right control is inside the client area, on the screen.
        const QRect c(f.corner->mapToGlobal(QPoint(0, 0)), f.corner->size());
        EXPECT_TRUE(area.contains(c));
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
    }
    {
        Sized f(QSize(pixelsToTwips(area.width() + 150), pixelsToTwips(area.height() + 150)),
                StartUpPosition::CenterScreen, WindowState::Maximized);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(f.frameGeometry()));
        EXPECT_GE(f.client()->width(), area.width() + 10) << "the design size is the least it gets";
    }
}

}  // namespace
}  // namespace lab
