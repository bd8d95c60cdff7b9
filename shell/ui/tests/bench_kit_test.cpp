// The bench kit's panels built with the band-pass bench's parameters (bands
// in tenths of a kHz with a band multiplier, frequency in kHz, green lamp,
// a stage submenu) and a few of another bench's (eight ranges).
#include "shell/ui/benchkit/BenchControls.h"
#include "shell/ui/benchkit/GeneratorPanel.h"
#include "shell/ui/benchkit/PowerLamp.h"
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
#include "platform/ui/Shape.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace lab::bench;

namespace {

// Which button of a row has the pressed look (0: none or more than one).
int pressedButton(const lab::ButtonRow* row)
{
    // Because two pressed buttons give 0 just as none does, a test that expects a certain index
    // also proves that the button pressed before was released.
    int found = 0;
    for (int i = 1; i <= row->count(); ++i)
        if (lab::ButtonRow::looksPressed(row->button(i))) {
            // An index is never 0, so a non-zero value here means a second pressed button.
            if (found)
                return 0;
            found = i;
        }
    return found;
}

// The band-pass bench's generator and voltmeters on one form.
class BandPassPanels : public ::testing::Test {
protected:
    // The handlers are attached after build and before the start displays are filled in. Tests
    // that count calls rely on showStart reporting no range: the first click on a range has to be
    // the first entry in its list.
    void SetUp() override
    {
        GeneratorSpec g;
        // Bands are given in tenths of a kHz and the rule turns the bar into kHz, so the first
        // band of 1000 to 3000 is 100 to 300 kHz.
        g.bands = kBandsInTenthsKHz;
        g.bandRule = kTenthsKHzValueInKHz;
        g.outputSocket = true;
        generator.build(&form, g);
        generator.onFrequency = [this](float f) { frequencies.push_back(f); };
        generator.onLevel = [this](float v) { levels.push_back(v); };
        generator.onUpdate = [this] { ++updates; };
        generator.showDisplays();

        VoltmeterSpec v;
        v.displayTooltip = "Уровень НЧ сигнала";
        v.inputLabels = true;
        voltmeters.build(&form, v);
        voltmeters.buildMenu(form.menuBar());
        voltmeters.onRange = [this](float fs) { fullScales.push_back(fs); };
        voltmeters.onDigitalRange = [this](std::int16_t m) { multipliers.push_back(m); };
        voltmeters.showStart();
    }

    // The form comes first so that it is destroyed last, after the panels built on it.
    QMainWindow form;
    GeneratorPanel generator;
    VoltmeterPanels voltmeters;
    std::vector<float> frequencies, levels, fullScales;
    std::vector<std::int16_t> multipliers;
    int updates = 0;
};

TEST_F(BandPassPanels, StartsAtBandOneAndTheLowestLevel)
{
    EXPECT_EQ(generator.HScrF->min(), 1000);
    EXPECT_EQ(generator.HScrF->max(), 3000);
    EXPECT_EQ(generator.HScrF->value(), 1000);
    EXPECT_EQ(generator.LblF->caption(), QStringLiteral("100"));
    EXPECT_EQ(generator.Label9->caption(), QStringLiteral(" 1"));
    EXPECT_EQ(generator.Label15->caption(), QStringLiteral(" 60"));
    EXPECT_EQ(generator.frequency(), 100.0f);
    // The same level in two units: the label counts microvolts and level() gives volts, so " 1"
    // and 1e-6f agree.
    EXPECT_EQ(generator.level(), 1e-6f);
    EXPECT_EQ(pressedButton(generator.bandRow()), 1);
    EXPECT_EQ(pressedButton(generator.attenuatorRow()), 1);
    // The analog voltmeter starts on its last range, the widest, and the digital one on its second
    // button.
    EXPECT_EQ(pressedButton(voltmeters.rangeRow()), 7);
    EXPECT_EQ(pressedButton(voltmeters.digitalRow()), 2);
    EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("LabelOutput")), nullptr);
    EXPECT_EQ(voltmeters.display()->toolTip(), QStringLiteral("Уровень НЧ сигнала"));
}

TEST_F(BandPassPanels, BandFourKeepsTheScrollValueAndMultipliesIt)
{
    // The bar stood at 1000 from band 1; choosing band 2 takes it to 3000, which is 300 kHz.
    lab::testinput::clickMiddle(generator.bandRow()->button(2));
    EXPECT_EQ(generator.HScrF->value(), 3000);
    EXPECT_EQ(generator.LblF->caption(), QStringLiteral("300"));
    // Drops what the band 2 click reported, so the entries checked below come from the band 4
    // click alone.
    frequencies.clear();
    const int before = updates;
    // The bar does not move here, so the change comes from the multiplier alone: 3000 tenths are
    // 300 kHz, times 10 is 3000 kHz. The click must report it without help from a bar movement.
    lab::testinput::clickMiddle(generator.bandRow()->button(4));
    EXPECT_EQ(generator.BandMultiplier, 10);
    EXPECT_EQ(generator.HScrF->value(), 3000);
    EXPECT_EQ(generator.LblF->caption(), QStringLiteral("3000"));
    ASSERT_FALSE(frequencies.empty());
    EXPECT_EQ(frequencies.back(), 3000.0f);
    // Only an increase is asked for; how many updates one click causes is left open.
    EXPECT_GT(updates, before);
    EXPECT_EQ(pressedButton(generator.bandRow()), 4);
    // A band outside the row changes nothing.
    generator.LabelF_Click(6);
    EXPECT_EQ(generator.BandMultiplier, 10);
    EXPECT_EQ(pressedButton(generator.bandRow()), 4);
}

TEST_F(BandPassPanels, AttenuatorStepSixReachesOneVolt)
{
    lab::testinput::clickMiddle(generator.attenuatorRow()->button(6));
    EXPECT_EQ(generator.AttenuatorMultiplier, 100);
    EXPECT_EQ(generator.HScrU->min(), 1000);
    EXPECT_EQ(generator.HScrU->max(), 10000);
    // The level is bar * multiplier in microvolts: 1000 * 100 is 100000, or 0.1 V in the handler.
    EXPECT_EQ(generator.Label9->caption(), QStringLiteral(" 100000"));
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back(), 0.1f);
    // The upper end of the bar gives 10000 * 100 = 1000000 microvolts, which is the one volt of
    // the test's name.
    generator.HScrU->setValue(10000);
    EXPECT_EQ(levels.back(), 1.0f);
    EXPECT_EQ(pressedButton(generator.attenuatorRow()), 6);
    // The bar is at 10000 when the step changes and must return to 1000. Had it stayed, the level
    // would be 0.1 V and not 1000 * 10 microvolts = 0.01 V.
    lab::testinput::clickMiddle(generator.attenuatorRow()->button(5));
    EXPECT_EQ(generator.AttenuatorMultiplier, 10);
    EXPECT_EQ(generator.HScrU->value(), 1000);
    EXPECT_EQ(levels.back(), 0.01f);
}

TEST_F(BandPassPanels, RangeButtonsGiveTheirFullScaleAndPressedLook)
{
    lab::testinput::clickMiddle(voltmeters.rangeRow()->button(1));
    // Exactly one entry shows two things: the click reports once, and nothing was reported while
    // the panel was being set up.
    ASSERT_EQ(fullScales.size(), 1u);
    EXPECT_EQ(fullScales.back(), 0.00316f);
    EXPECT_EQ(pressedButton(voltmeters.rangeRow()), 1);
    // The row has seven buttons, so the handler is called directly to try an index past the end.
    voltmeters.LabelVoltmeter_Click(8);  // no such range
    EXPECT_EQ(fullScales.size(), 1u);
    lab::testinput::clickMiddle(voltmeters.digitalRow()->button(1));
    ASSERT_EQ(multipliers.size(), 1u);
    // The factor turns volts into millivolts for the display, as in the next test, where 0.0123456
    // V becomes 12.3456.
    EXPECT_EQ(multipliers.back(), 1000);
    EXPECT_EQ(pressedButton(voltmeters.digitalRow()), 1);
}

TEST_F(BandPassPanels, DigitalDisplayAndPanelChoice)
{
    // This rule puts a blank before a positive number, so the expected caption starts with one.
    voltmeters.setDigitalText(digitalDisplayText(1000 * 0.0123456f, DigitalRule::StrOfFormatted));
    EXPECT_EQ(voltmeters.display()->caption(), QStringLiteral(" 12.3456"));
    form.show();
    // Goes straight from analog to digital and back through the menu items. Panels and ticks must
    // change together, since the tick is what tells the user which panel is chosen.
    voltmeters.digitalItem()->trigger();
    EXPECT_TRUE(voltmeters.digitalPanel()->isVisible());
    EXPECT_FALSE(voltmeters.analogPanel()->isVisible());
    EXPECT_TRUE(voltmeters.digitalItem()->isChecked());
    EXPECT_FALSE(voltmeters.analogItem()->isChecked());
    voltmeters.analogItem()->trigger();
    EXPECT_TRUE(voltmeters.analogPanel()->isVisible());
    EXPECT_FALSE(voltmeters.digitalPanel()->isVisible());
    EXPECT_TRUE(voltmeters.analogItem()->isChecked());
    EXPECT_FALSE(voltmeters.digitalItem()->isChecked());
}

TEST(BenchKitVoltmeter, EightRangesStartAtTheLast)
{
    // Each entry pairs a button caption with its full scale in volts. The captions are rounded:
    // the 3 мВ button stands for 0.00316 V, which keeps the ratio between neighbours near 3.16.
    // Static storage keeps the table valid for as long as the panel may look at it.
    static const RangeStep eight[8] = {{"1 мВ", 0.001f},   {"3 мВ", 0.00316f}, {"10 мВ", 0.01f}, {"30 мВ", 0.0316f},
                                       {"100 мВ", 0.1f}, {"300 мВ", 0.316f}, {"1 В", 1.0f},   {"3 В", 3.16f}};
    QMainWindow form;
    VoltmeterPanels v;
    VoltmeterSpec spec;
    spec.ranges = eight;
    v.build(&form, spec);
    float got = 0;
    v.onRange = [&](float fs) { got = fs; };
    EXPECT_EQ(v.rangeRow()->count(), 8);
    // The start button follows the length of the table: the eighth here, the seventh with the
    // default ranges.
    EXPECT_EQ(pressedButton(v.rangeRow()), 8);
    lab::testinput::clickMiddle(v.rangeRow()->button(1));
    EXPECT_EQ(got, 0.001f);
    // The buttons stay inside the panel.
    const QWidget* last = v.rangeRow()->button(8);
    // QRect::right() is left + width - 1, the last pixel column the button covers. The row has to
    // make room for the eighth button within the panel.
    EXPECT_LE(last->geometry().right(), v.analogPanel()->width());
}

TEST(BenchKitSwitches, ClickSwapsFragmentsAndALockedSwitchIgnoresClicks)
{
    QWidget form;
    // Large enough for both switches and their names: at 15 twips to the pixel the knob ends near
    // 616 by 545 pixels.
    form.resize(1000, 800);
    auto* schematic = new lab::SchematicOverlay(&form);
    SwitchBankSpec spec;
    // Two switches as on the band-pass bench: a three-position knob with two
    // fragment sections, a lever with one.
    spec.switches = {{7755, 6555, 1485, 1620, {9, 10, 11}, {{36, 46}, {37, 47}, {29, 48}}, 7755, 8200, 1485, 300},
                     {5220, 6555, 465, 1305, {57, 56}, {{27, 49}, {28, 50}}, 5220, 7900, 465, 300}};
    spec.boxedNames = true;
    SwitchBank bank;
    bank.addFragments(schematic, spec);
    bank.build(&form);
    std::vector<std::array<int, 3>> changes;
    // Each entry holds the switch, its new position and the one before, so {1, 2, 1} is switch 1
    // going from 1 to 2.
    bank.onSwitch = [&](int sw, int now, int before) { changes.push_back({sw, now, before}); };
    // The handler is already set, yet showPosition does not call it; the count of one after the
    // first click depends on that.
    for (int sw = 1; sw <= 2; ++sw)
        bank.showPosition(sw, 1);
    form.show();

    // A fragment is looked up by the word Picture and its number, the same numbers as in the inner
    // lists of the switches.
    auto visible = [&](int n) { return schematic->isFragmentVisible(QStringLiteral("Picture%1").arg(n)); };
    EXPECT_TRUE(visible(36) && visible(46));
    EXPECT_FALSE(visible(37) || visible(47) || visible(29) || visible(48));

    // The visible picture is asked for anew at each click, because each position is a picture of
    // its own and the one clicked before is hidden by then.
    lab::testinput::clickMiddle(bank.stack(1)->visiblePicture());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.back(), (std::array<int, 3>{1, 2, 1}));
    EXPECT_TRUE(visible(37) && visible(47));
    // All fragments of the two other positions must be off; one left on would draw two circuits at
    // once.
    EXPECT_FALSE(visible(36) || visible(46) || visible(29) || visible(48));
    lab::testinput::clickMiddle(bank.stack(1)->visiblePicture());
    lab::testinput::clickMiddle(bank.stack(1)->visiblePicture());
    // The two clicks went from 2 to 3 and from 3 round to 1, so the last entry gives 1 as the new
    // position and 3 as the old.
    EXPECT_EQ(changes.back(), (std::array<int, 3>{1, 1, 3}));
    EXPECT_TRUE(visible(36) && visible(46));

    // A locked switch: its pictures disabled, a click changes nothing.
    bank.setEnabled(2, false);
    lab::testinput::clickMiddle(bank.stack(2)->visiblePicture());
    // The three entries are those of switch 1; the locked switch added none.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(bank.stack(2)->position(), 1);
    EXPECT_TRUE(visible(27) && visible(49));
    // Forced to a position without telling the bench.
    bank.showPosition(2, 2);
    // The lock stops clicks only. The bench can still move the switch, with its fragments
    // following, and gets no callback for a move it made itself.
    EXPECT_EQ(bank.stack(2)->position(), 2);
    EXPECT_TRUE(visible(28) && visible(50));
    EXPECT_FALSE(visible(27) || visible(49));
    EXPECT_EQ(changes.size(), 3u);
    // With no number of its own a switch is named by its place in the list, so the second is SA2.
    auto* name = form.findChild<lab::LabLabel*>(QStringLiteral("LabelSA2"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption(), QStringLiteral("SA2"));
}

TEST(BenchKitSchematic, NamedAtItsPlaceAndAMissingPictureDrawsNothing)
{
    QWidget form;
    // The path leads nowhere on purpose: the overlay must still be created with its name, tip and
    // place, and only hasSchematic() tells that there is no picture.
    lab::SchematicOverlay* picture =
        addSchematic(&form, QStringLiteral("PictureAM"), QStringLiteral("Схема"),
                     QStringLiteral("/nonexistent/PictureAM.svg"), 330, 45, 11610, 6315);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parentWidget(), &form);
    EXPECT_EQ(picture->objectName(), QStringLiteral("PictureAM"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Схема"));
    EXPECT_EQ(picture->geometry(), lab::twipsRect(330, 45, 11610, 6315));
    EXPECT_FALSE(picture->hasSchematic());
}

TEST(BenchKitLamp, GreenWhenOnRedWhenOff)
{
    QWidget form;
    form.resize(200, 200);
    PowerLamp lamp;
    // The colour constant is in VB order, blue-green-red from the high byte down: 0x00008000 has
    // only green set, to 0x80 = 128. The side of 1500 twips is 100 pixels and fits the form.
    lamp.build(&form, {QStringLiteral("Shape4"), 0, 0, 1500, lab::vbColor(0x00008000)});
    form.show();
    // Renders the lamp and takes the middle pixel, well away from the outline, so the fill colour
    // is compared exactly.
    auto centre = [&] {
        const QImage img = lamp.shape()->grab().toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    };
    // No setOn call has been made yet: a lamp just built is off and red.
    EXPECT_FALSE(lamp.isOn());
    EXPECT_EQ(centre(), QColor(255, 0, 0));
    lamp.setOn(true);
    EXPECT_EQ(centre(), QColor(0, 128, 0));
    lamp.setOn(false);
    EXPECT_EQ(centre(), QColor(255, 0, 0));
}

TEST(BenchKitStageMenu, ItemsInASubmenuShowTheirHintAndMessage)
{
    QMainWindow form;
    StageMenuSpec spec;
    // The third field is the index of the item's hint, with -1 for none. The second item carries a
    // list of its own and becomes a submenu, whose two items point to hints 0 and 1.
    spec.items = {
        {"MnuЭтап1", "1. Описание", -1, "Этап 0", {"a", "b"}},
        {"MnuЭтап2", "2. Группа", -1, nullptr, {},
         {{"MnuЭтап21", "2.1", 0, "Этап 1", {" 1.", "", "а)"}}, {"MnuЭтап22", "2.2", 1, "Этап 2", {"x"}}}},
    };
    spec.hints = {{"Label13", "Установить: SA1", "Начальные положения перключателей", 0, 0, 3500, 600},
                  {"Label14", "Установить: SA2", "", 0, 0, 3500, 600}};
    StageMenu menu;
    menu.buildMenu(form.menuBar(), &form, spec);
    menu.buildHints(&form);
    menu.hideHints();
    form.show();
    lab::MessageBoxRecorder boxes;

    // The item with children must exist as a QMenu under its own name, while its children are
    // found through item() like those of the top level.
    ASSERT_NE(form.findChild<QMenu*>(QStringLiteral("MnuЭтап2")), nullptr);
    ASSERT_NE(menu.item(QStringLiteral("MnuЭтап21")), nullptr);
    menu.item(QStringLiteral("MnuЭтап21"))->trigger();
    EXPECT_TRUE(menu.item(QStringLiteral("MnuЭтап21"))->isChecked());
    EXPECT_TRUE(menu.hint(0)->isVisible());
    EXPECT_FALSE(menu.hint(1)->isVisible());
    ASSERT_EQ(boxes.count(), 1);
    // The lines are joined with CR LF, and the empty middle one is kept as a blank line, hence two
    // line ends in a row.
    EXPECT_EQ(boxes.last().text, QStringLiteral(" 1.\r\n\r\nа)"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 1"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);

    menu.item(QStringLiteral("MnuЭтап22"))->trigger();
    // A new hint replaces the one shown, though the mark of the earlier item stays.
    EXPECT_FALSE(menu.hint(0)->isVisible());
    EXPECT_TRUE(menu.hint(1)->isVisible());
    EXPECT_TRUE(menu.item(QStringLiteral("MnuЭтап21"))->isChecked());  // each item keeps its mark

    // An item without a hint touches no label.
    menu.item(QStringLiteral("MnuЭтап1"))->trigger();
    EXPECT_TRUE(menu.hint(1)->isVisible());
    // One message for each of the three items marked so far.
    EXPECT_EQ(boxes.count(), 3);
    // Clearing a hinted item's mark hides every hint, with no message.
    menu.item(QStringLiteral("MnuЭтап21"))->trigger();
    EXPECT_FALSE(menu.item(QStringLiteral("MnuЭтап21"))->isChecked());
    EXPECT_FALSE(menu.hint(0)->isVisible() || menu.hint(1)->isVisible());
    EXPECT_EQ(boxes.count(), 3);
}

TEST(BenchKitStageMenu, AnItemWithoutLinesTogglesItsMarkWithNoMessage)
{
    QMainWindow form;
    StageMenuSpec spec;
    // The first item has a null title and no lines, so marking it has no message to show.
    spec.items = {{"MnuЭтап(1)", "1. Описание макета", -1, nullptr, {}},
                  {"MnuЭтап(2)", "2. Этап", 0, "Этап 1", {"x"}}};
    spec.hints = {{"Label13", "Установить: SA1", "", 0, 0, 3500, 600}};
    StageMenu menu;
    menu.buildMenu(form.menuBar(), &form, spec);
    menu.buildHints(&form);
    form.show();
    lab::MessageBoxRecorder boxes;
    menu.click(QStringLiteral("MnuЭтап(2)"));
    ASSERT_EQ(boxes.count(), 1);
    // Forgets the message of the hinted item, so the zero expected below speaks for the other item
    // alone.
    boxes.clear();
    menu.item(QStringLiteral("MnuЭтап(1)"))->trigger();
    EXPECT_TRUE(menu.item(QStringLiteral("MnuЭтап(1)"))->isChecked());
    // The item is marked by its action and unmarked by click() with its name: both ways toggle the
    // same mark. Unmarking hides hints only for an item that has one, so here the label stays.
    menu.click(QStringLiteral("MnuЭтап(1)"));
    EXPECT_FALSE(menu.item(QStringLiteral("MnuЭтап(1)"))->isChecked());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(menu.hint(0)->isVisible());  // and the other item's hint stays
}

}  // namespace

TEST(BenchKitMenuBar, FixedItemsAroundTheBenchOwnMenusEachRunningItsHandler)
{
    QMainWindow form;
    std::vector<QString> ran;
    // The handlers are given by position: exit, literature, help, about.
    const BenchMenuHandlers handlers{[&] { ran.push_back(QStringLiteral("exit")); },
                                     [&] { ran.push_back(QStringLiteral("literature")); },
                                     [&] { ran.push_back(QStringLiteral("help")); },
                                     [&] { ran.push_back(QStringLiteral("about")); }};
    // The last argument is called while the bar is being filled, after the first two fixed items
    // and before the last two, which is why the bench's own entry lands at index 2.
    buildMenuBar(form.menuBar(), &form, handlers,
                 [&] { form.menuBar()->addAction(QStringLiteral("Порядок работы"))->setObjectName("own"); });

    const QList<QAction*> items = form.menuBar()->actions();
    ASSERT_EQ(items.size(), 5);
    const QStringList names{"mnuВыход", "mnuЛит", "own", "MnuСправка", "MnuПрограмма"};
    const QStringList captions{"Выход", "Литература", "Порядок работы", "Справка", "О программе"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->objectName(), names[i]);
        EXPECT_EQ(items[i]->text(), captions[i]);
    }
    // Triggered out of order, so a handler tied to the wrong item would change the sequence. Index
    // 2 is left out because the bench's own entry has no handler here.
    for (int i : {4, 0, 3, 1})
        items[i]->trigger();
    EXPECT_EQ(ran, (std::vector<QString>{"about", "exit", "help", "literature"}));
}

TEST(BenchKitTableButton, NamedCaptionedAndCallingItsHandler)
{
    QWidget parent;
    int pressed = 0;
    // The table number 3 goes into the object name, the caption and the tip. The last four numbers
    // before the handler are the place and size in twips.
    QPushButton* b = addTableButton(&parent, &parent, 3, 150, 300, 945, 420, [&] { ++pressed; });
    EXPECT_EQ(b->parent(), &parent);
    EXPECT_EQ(b->objectName(), QStringLiteral("Command(3)"));
    EXPECT_EQ(b->text(), QStringLiteral("Таблица 3"));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Перейти к заполнению таблицы 3"));
    // Fifteen twips make a pixel: 150, 300, 945 and 420 become 10, 20, 63 and 28.
    EXPECT_EQ(b->geometry(), QRect(10, 20, 63, 28));
    b->click();
    EXPECT_EQ(pressed, 1);
}
