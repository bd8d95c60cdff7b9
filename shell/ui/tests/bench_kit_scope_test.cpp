// The oscilloscope panel: the controls its spec asks for, the mains look,
// and a screen that keeps its graticule as a background while showing the
// same pixels as clearing the box and replaying every picture whole.
#include "shell/ui/benchkit/ScopePanel.h"

#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Twips.h"
#include "shell/core/benchkit/ScopeGrid.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace lab::bench;

namespace {

constexpr GridArea kArea{0, 0, 3225, 2375};

// A grid, a start dot and a trace of `n` points of a sine of `periods`,
// in the colours and widths the benches use.
lab::Drawing picture(double periods, int width, bool lineTo, GridRule rule = {10, GridStepping::AddedInDouble})
{
    lab::Drawing d;
    appendGrid(d, kArea, rule);
    lab::append(d, lab::DrawPoint{0, 1187, 0, 1});
    const int n = 400;
    lab::DrawPolyline trace{{}, 9, width};
    for (int i = 0; i <= n; ++i) {
        const float x = float(3225.0 * i / n), y = float(1187 + 1000 * std::sin(periods * 6.283 * i / n));
        if (lineTo)
            lab::append(d, lab::DrawLineTo{x, y, 12, 1});
        else
            trace.points.emplace_back(x, y);
    }
    if (!lineTo)
        lab::append(d, std::move(trace));
    lab::append(d, lab::DrawLine{0, 1187, 3225, 1187, 12, 1});
    return d;
}

class ScreenPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent_ = std::make_unique<QWidget>();
        for (lab::Canvas** c : {&plain_, &kept_}) {
            *c = new lab::Canvas(parent_.get());
            (*c)->setBackColor(Qt::black);
            (*c)->setForeColor(QColor(0, 0, 255));
            lab::setTwipsGeometry(*c, 0, 0, 3225, 2475);
        }
        screen_.attach(kept_);
    }
    // The reference: Cls and the whole picture.
    void show(const lab::Drawing& d, std::size_t fixed = GraticuleScreen::kLeadingLines)
    {
        plain_->cls();
        lab::drawPicture(plain_, d);
        screen_.show(d, fixed);
    }
    std::unique_ptr<QWidget> parent_;
    lab::Canvas* plain_ = nullptr;
    lab::Canvas* kept_ = nullptr;
    GraticuleScreen screen_;
};

TEST_F(ScreenPair, EveryPictureHasThePixelsOfAWholeReplay)
{
    // A first picture makes the background, the next ones reuse it; a
    // changed grid, a wide trace, lines drawn on from the last point, a
    // clearing in between and a user scale.
    struct Step {
        double periods;
        int width;
        bool lineTo;
        GridRule rule;
        bool clearFirst;
    };
    const Step steps[] = {
        {3, 1, false, {10, GridStepping::AddedInDouble}, false},
        {7, 1, false, {10, GridStepping::AddedInDouble}, false},
        {7, 2, false, {10, GridStepping::AddedInDouble}, false},
        {2, 1, true, {10, GridStepping::AddedInDouble}, false},
        {5, 1, false, {20, GridStepping::Multiplied}, false},
        {5, 1, false, {20, GridStepping::Multiplied}, true},
        {9, 1, false, {10, GridStepping::AddedInSingle, 12}, false},
    };
    for (const Step& s : steps) {
        if (s.clearFirst) {
            plain_->cls();
            screen_.clear();
            EXPECT_EQ(kept_->image(), plain_->image());
        }
        show(picture(s.periods, s.width, s.lineTo, s.rule));
        ASSERT_EQ(kept_->image(), plain_->image()) << s.periods << " periods, width " << s.width;
        EXPECT_EQ(kept_->currentX(), plain_->currentX());
        EXPECT_EQ(kept_->currentY(), plain_->currentY());
    }
    for (lab::Canvas* c : {plain_, kept_})
        c->setScale(-10, 2.1, 10, -0.1);
    lab::Drawing spectrum;
    for (int k = 0; k <= 11; ++k)
        lab::append(spectrum, lab::DrawLine{-10, float(k) * 0.2f, 10, float(k) * 0.2f, k == 0 ? 12 : 6, 1});
    const std::size_t grid = spectrum.size();
    for (int k = -9; k <= 9; k += 3)
        lab::append(spectrum, lab::DrawLine{float(k), 0, float(k), 1.5f, 9, 3});
    show(spectrum, grid);
    EXPECT_EQ(kept_->image(), plain_->image());
    std::get<lab::DrawLine>(spectrum.back()).y2 = 0.5f;
    show(spectrum, grid);
    EXPECT_EQ(kept_->image(), plain_->image());
}

TEST_F(ScreenPair, ClearingLeavesTheBackColourOnly)
{
    show(picture(3, 1, false));
    screen_.clear();
    plain_->cls();
    EXPECT_EQ(kept_->image(), plain_->image());
    EXPECT_FALSE(kept_->hasPicture());
}

// A picture shown again (a time base toggled back) comes back as the pixels
// kept from its replay, with the box as the replay left it; a picture a
// point's last bit apart, or the same one on a box of another back colour or
// scale, is replayed.
TEST_F(ScreenPair, PicturesShownAgainComeBackAsTheirReplay)
{
    const lab::Drawing a = picture(3, 1, false), b = picture(7, 2, false), c = picture(2, 1, true);
    lab::Drawing nudged = a;
    auto& pts = std::get<lab::DrawPolyline>(nudged[nudged.size() - 2]).points;
    pts[200].second = std::nextafter(pts[200].second, 1e9f);
    struct Step {
        const lab::Drawing* d;
        const char* what;
        bool putBack;
    };
    const Step steps[] = {{&a, "a", false}, {&b, "b", false}, {&a, "a again", true}, {&c, "c", false},
                          {&b, "b again", true}, {&nudged, "a nudged", false}, {&a, "a once more", true}};
    std::vector<qint64> shown;
    for (const Step& s : steps) {
        show(*s.d);
        const QImage now = kept_->image();
        ASSERT_EQ(now, plain_->image()) << s.what;
        EXPECT_EQ(kept_->currentX(), plain_->currentX()) << s.what;
        EXPECT_EQ(kept_->currentY(), plain_->currentY()) << s.what;
        EXPECT_EQ(kept_->drawWidth(), plain_->drawWidth()) << s.what;
        EXPECT_EQ(std::find(shown.begin(), shown.end(), now.cacheKey()) != shown.end(), s.putBack) << s.what;
        shown.push_back(now.cacheKey());
    }
    // The same picture on another back colour, then at another scale.
    for (lab::Canvas* box : {plain_, kept_})
        box->setBackColor(Qt::darkGreen);
    show(a);
    EXPECT_EQ(kept_->image(), plain_->image());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), kept_->image().cacheKey()), shown.end());
    for (lab::Canvas* box : {plain_, kept_})
        box->setScaleWidth(box->scaleWidth() * 2);
    show(a);
    EXPECT_EQ(kept_->image(), plain_->image());
}

TEST(ScopePanel, BuildsTheScreenMainsAndRowsOfItsSpec)
{
    QWidget panel;
    ScopeSpec spec;
    spec.screen = {QStringLiteral("PicОсц"), 600, 330, 3945, 2835, Qt::black, QColor(0, 0, 255),
                   QStringLiteral("Экран")};
    spec.power.left = 5160, spec.power.top = 690, spec.power.width = 450, spec.power.height = 285;
    ScopeRowSpec row;
    row.name = QStringLiteral("LabelHigh");
    row.count = 6;
    row.left = 5062, row.top = 1590, row.width = 255, row.height = 225, row.dx = 540, row.dy = 600, row.columns = 2;
    row.toolTips = {QStringLiteral("Развёртка")};
    row.pressed = 5;
    ScopeRowSpec level;
    level.name = QStringLiteral("LabelLevel");
    level.count = 3;
    level.left = 460, level.top = 3200, level.width = 600, level.height = 255, level.dx = 610;
    level.captions = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0,1")};
    level.pressed = 2;
    level.designMark = true;
    spec.rows = {row, level};
    ScopePanel scope;
    scope.build(&panel, spec);

    auto* screen = panel.findChild<lab::Canvas*>(QStringLiteral("PicОсц"));
    ASSERT_EQ(screen, scope.screen());
    EXPECT_EQ(screen->geometry(), lab::twipsRect(600, 330, 3945, 2835));
    EXPECT_EQ(screen->backColor(), QColor(Qt::black));
    EXPECT_EQ(screen->foreColor(), QColor(0, 0, 255));
    EXPECT_EQ(screen->toolTip(), QStringLiteral("Экран"));
    // Six buttons two to a line: the fifth starts the third line.
    auto* fifth = panel.findChild<lab::LabLabel*>(QStringLiteral("LabelHigh(5)"));
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->geometry(), lab::twipsRect(5062, 2790, 255, 225));
    EXPECT_EQ(panel.findChild<lab::LabLabel*>(QStringLiteral("LabelHigh(6)"))->geometry(),
              lab::twipsRect(5602, 2790, 255, 225));
    EXPECT_EQ(fifth->toolTip(), QStringLiteral("Развёртка"));
    EXPECT_EQ(scope.row(0)->pressedIndex(), 5);
    EXPECT_EQ(scope.row(1)->pressedIndex(), 2);
    EXPECT_EQ(scope.row(1)->button(3)->caption(), QStringLiteral("0,1"));
    EXPECT_EQ(scope.row(1)->button(3)->geometry(), lab::twipsRect(1680, 3200, 600, 255));

    lab::LabLabel* mains = scope.powerButton();
    ASSERT_EQ(mains, panel.findChild<lab::LabLabel*>(QStringLiteral("LblTurn1")));
    EXPECT_EQ(mains->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(mains->borderStyle(), 0);
    scope.showPower(true);
    EXPECT_EQ(mains->backColor(), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(mains->borderStyle(), 1);
    scope.showPower(false);
    EXPECT_EQ(mains->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(mains->borderStyle(), 0);
}

}  // namespace
