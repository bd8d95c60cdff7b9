// "Расчёт номограммы" pressed again on the same set-up (also after the
// diagram was shown) leaves the picture, the scale, the equation list and
// the box as the first press did; a changed limit draws the new nomogram.
#include "platform/ui/Canvas.h"
#include "platform/ui/TextArea.h"
#include "trainers/spurfinder/tests/form2_fixture.h"

#include <gtest/gtest.h>

namespace {

using Repeat = spurtest::Form2Window;

struct Shown {
    QImage picture;
    spurfinder::PlotScale plot;
    std::vector<std::string> list;
    QString text2;
    double x, y;
    QFont font;
};

Shown shown(const spurfinder::Form2& f, const spurfinder::SpurState& s)
{
    return {f.Picture1->image(), s, s.CombinationList, f.Text2->toPlainText(), f.Picture1->currentX(),
            f.Picture1->currentY(), f.Picture1->drawFont()};
}

void expectSame(const Shown& a, const Shown& b)
{
    EXPECT_TRUE(a.picture == b.picture);
    EXPECT_EQ(a.plot.PlotLeft, b.plot.PlotLeft);
    EXPECT_EQ(a.plot.PlotRight, b.plot.PlotRight);
    EXPECT_EQ(a.plot.PlotTop, b.plot.PlotTop);
    EXPECT_EQ(a.plot.PlotBottom, b.plot.PlotBottom);
    EXPECT_EQ(a.plot.ScaleXMin, b.plot.ScaleXMin);
    EXPECT_EQ(a.plot.ScaleXMax, b.plot.ScaleXMax);
    EXPECT_EQ(a.plot.ScaleYMin, b.plot.ScaleYMin);
    EXPECT_EQ(a.plot.ScaleYMax, b.plot.ScaleYMax);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.text2, b.text2);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.font, b.font);
}

TEST_F(Repeat, SameSetUpAgainLeavesWhatTheFirstPressLeft)
{
    nomogram(2, "9", "9");
    const Shown first = shown(*form, state);
    ASSERT_FALSE(first.list.empty());
    form->Command1->click();
    expectSame(first, shown(*form, state));
    // The zones and the diagram change the scale and the shown picture.
    form->Command3->click();
    form->Command2->click();
    form->Command1->click();
    expectSame(first, shown(*form, state));
}

TEST_F(Repeat, AChangedLimitDrawsTheNewNomogram)
{
    nomogram(1, "9", "9");
    const Shown nine = shown(*form, state);
    form->Text3->setText(QStringLiteral("8"));
    form->Command1->click();
    const Shown eight = shown(*form, state);
    EXPECT_FALSE(eight.picture == nine.picture);
    EXPECT_NE(eight.list, nine.list);
    spurfinder::SpurState otherState;
    otherState.DecimalSeparator = '.';
    lab::Shell otherShell{spurfinder::shellTexts(), [] {}};
    spurfinder::Form2 other(otherState, otherShell);
    other.load();
    other.show();
    other.Option1[1]->setValue(true);
    other.Text1->setText(QStringLiteral("2"));
    other.Text1->setText(QStringLiteral("9"));
    other.Text3->setText(QStringLiteral("8"));
    other.Command1->click();
    expectSame(shown(other, otherState), eight);
}

}  // namespace
