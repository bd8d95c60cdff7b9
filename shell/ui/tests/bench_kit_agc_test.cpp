// The bench kit's parts the gain-control bench added: the distortion meter
// with the instrument menu, switches named other than by their place with
// their own picture stem, a stage item that clears the hints, the generator's
// modulation depth and the bands that repeat.
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/StageMenu.h"
#include "shell/ui/benchkit/SwitchBank.h"
#include "shell/ui/benchkit/VoltmeterPanels.h"

#include "platform/testsupport/InputEvents.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace lab::bench;

namespace {

// Walks the instrument choice through the menu actions and checks after each step that one tick
// and one visible panel agree.
TEST(BenchKitInstruments, TheInstrumentMenuShowsOneOfThreeAndTicksIt)
{
    QMainWindow form;
    VoltmeterPanels v;
    VoltmeterSpec spec;
    spec.ranges = kEightRanges;
    spec.distortionMeter = true;
    v.build(&form, spec);
    v.buildInstrumentMenu(form.menuBar());
    v.showStart();
    // isVisible() is false for a child of a hidden window, so the panel checks below mean
    // something only once the form is shown.
    form.show();
    auto* mv = form.findChild<QMenu*>(QStringLiteral("MnuМВ"));
    ASSERT_NE(mv, nullptr);
    EXPECT_EQ(mv->title(), QStringLiteral("МВ"));
    EXPECT_EQ(form.findChild<QMenu*>(QStringLiteral("MnuПрибор"))->title(), QStringLiteral("Измерительный прибор"));
    ASSERT_NE(v.distortionPanel(), nullptr);
    EXPECT_FALSE(v.distortionPanel()->isVisible());
    EXPECT_TRUE(v.analogItem()->isChecked());
    EXPECT_FALSE(v.distortionItem()->isChecked());
    struct Step {
        QAction* item;
        QWidget* shown;
    };
    // The order enters the distortion panel from the analog and from the digital one, and leaves
    // it for each of them, so a tick or panel left over from either neighbour would show.
    for (const Step& s : {Step{v.distortionItem(), v.distortionPanel()}, Step{v.digitalItem(), v.digitalPanel()},
                          Step{v.distortionItem(), v.distortionPanel()}, Step{v.analogItem(), v.analogPanel()}}) {
        s.item->trigger();
        int ticked = 0;
        // A bool adds as 0 or 1, so the sum is the number of ticked items.
        for (QAction* a : {v.analogItem(), v.digitalItem(), v.distortionItem()}) ticked += a->isChecked();
        EXPECT_EQ(ticked, 1);
        EXPECT_TRUE(s.item->isChecked());
        for (QWidget* p : {v.analogPanel(), v.digitalPanel(), v.distortionPanel()})
            EXPECT_EQ(p->isVisible(), p == s.shown);
    }
    // The loop ended on the analog panel: the text is set while the distortion panel is hidden,
    // and its display must take it all the same.
    v.setDistortionText("12.5");
    EXPECT_EQ(v.distortionDisplay()->caption(), QStringLiteral("12.5"));
    EXPECT_EQ(v.rangeRow()->count(), 8);
}

TEST(BenchKitInstruments, WithoutTheDistortionMeterItsItemAndPanelAreAbsent)
{
    QMainWindow form;
    VoltmeterPanels v;
    v.build(&form, VoltmeterSpec{});
    v.buildMenu(form.menuBar());
    EXPECT_EQ(v.distortionPanel(), nullptr);
    EXPECT_EQ(v.distortionItem(), nullptr);
    // This call and the next run while the distortion panel and item are null and have to return
    // normally; the digital choice after them must still work.
    v.MnuИНИ_Click();
    v.setDistortionText("1");
    v.MnuЦифровой_Click();
    EXPECT_TRUE(v.digitalItem()->isChecked());
    EXPECT_FALSE(v.analogItem()->isChecked());
}

TEST(BenchKitSwitchNames, ASwitchNumberAndPictureStemNameTheStackAndItsPictures)
{
    QWidget form;
    auto* schematic = new lab::SchematicOverlay(&form);
    SwitchBankSpec spec;
    // The first list holds the picture numbers, one per position, the second the fragments that go
    // with each position: 28 with the first, 27 with the second.
    SwitchSpec s{9435, 6870, 510, 1395, {71, 72}, {{28}, {27}}, 9375, 8370, 630, 255};
    // The number changes names only. The bank is still addressed by place, so stack(1) is the one
    // called SA8.
    s.number = 8;
    spec.switches = {s};
    spec.pictureName = [](int n) { return QStringLiteral("Pictures%1").arg(n); };
    SwitchBank bank;
    bank.addFragments(schematic, spec);
    bank.build(&form);
    EXPECT_EQ(bank.stack(1)->objectName(), QStringLiteral("SA8"));
    EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("Pictures71")), nullptr);
    EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("Pictures72")), nullptr);
    EXPECT_EQ(form.findChild<lab::LabLabel*>(QStringLiteral("LabelSA8"))->caption(), QStringLiteral("SA8"));
    // The fragments keep their own names.
    EXPECT_NE(schematic->fragment(QStringLiteral("Picture28")), nullptr);
}

TEST(BenchKitStageMenu, AnItemThatClearsTheHintsHidesThemBeforeItsMessage)
{
    QMainWindow form;
    StageMenuSpec spec;
    StageItem purpose{"MnuЭтап(1)", "1. Назначение", -1, "Назначение", {"text"}};
    // With hint index -1 the item would leave the hints alone; this flag makes setting its mark
    // clear them.
    purpose.hidesHints = true;
    spec.items = {purpose, StageItem{"MnuЭтап(2)", "2.", 0, "Этап 1", {"a"}}};
    spec.hints = {{"Podskaz1", "hint", "tip", 0, 0, 600, 300}};
    StageMenu menu;
    menu.buildMenu(form.menuBar(), &form, spec);
    menu.buildHints(&form);
    menu.hideHints();
    form.show();
    // Starts true, so the check fails as well if the message handler below is never run.
    bool hintDuringBox = true;
    lab::MessageBoxRecorder boxes;
    menu.click(QStringLiteral("MnuЭтап(2)"));
    ASSERT_TRUE(menu.hint(0)->isVisible());
    // The handler runs at the moment the message would be on screen. Looking at the hint only
    // after the click could not tell whether it vanished before or after the message.
    lab::setMessageBoxHandler([&](const lab::MessageBoxRequest&) {
        hintDuringBox = menu.hint(0)->isVisible();
        return lab::MsgResult::OK;
    });
    menu.click(QStringLiteral("MnuЭтап(1)"));
    EXPECT_FALSE(hintDuringBox);
    EXPECT_FALSE(menu.hint(0)->isVisible());
    // Its mark cleared touches no hint: the one shown meanwhile stays.
    menu.click(QStringLiteral("MnuЭтап(2)"));
    // Item 2 kept its mark from the first click, so the click above only cleared it; this one sets
    // it again and brings the hint back.
    menu.click(QStringLiteral("MnuЭтап(2)"));
    ASSERT_TRUE(menu.hint(0)->isVisible());
    // Item 1 was marked by its earlier click, so this click takes the mark away, and the flag acts
    // only when the mark is set.
    menu.click(QStringLiteral("MnuЭтап(1)"));
    EXPECT_FALSE(menu.item(QStringLiteral("MnuЭтап(1)"))->isChecked());
    EXPECT_TRUE(menu.hint(0)->isVisible());
}

TEST(BenchKitGenerator, ModulationDepthAndRepeatedBands)
{
    QWidget form;
    GeneratorPanel g;
    GeneratorSpec spec;
    spec.bands = kBandsInTenthsKHzRepeated;
    spec.bandRule = kTenthsKHzValueInHz;
    g.build(&form, spec);
    float depth = -1, f = 0;
    g.onModulation = [&](float m) { depth = m; };
    g.onFrequency = [&](float v) { f = v; };
    // The bar counts in per cent and the handler gets a fraction: 30 arrives as 0.3f. The start
    // value of -1 would betray a handler that was not called.
    g.HScrM->setValue(30);
    EXPECT_EQ(depth, 0.3f);
    // The repeated band has to give the same frequency and the same upper end of the bar as the
    // band it repeats.
    for (int band : {2, 4}) {
        g.LabelF_Click(band);
        EXPECT_EQ(f, 300000.0f) << band;
        EXPECT_EQ(g.HScrF->max(), 10000);
    }
    g.LabelF_Click(5);
    EXPECT_EQ(f, 1e6f);
    g.LabelF_Click(1);
    // The bar counts tenths of a kHz: 2000 is 200 kHz, which goes to the handler as 200000 Hz
    // while the label shows the kHz.
    g.HScrF->setValue(2000);
    EXPECT_EQ(f, 200000.0f);
    EXPECT_EQ(g.LblF->caption(), QStringLiteral("200"));
}

}  // namespace
