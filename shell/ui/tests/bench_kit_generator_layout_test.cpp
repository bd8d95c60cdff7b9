// The generator panel with a bench's own layout: rows and bands left out,
// three attenuator steps captioned on their buttons in a titled frame, a
// step that keeps the level bar and tells the bench first, the click through
// the bench's sound, the plain number of the third row after a change.
#include "shell/ui/benchkit/GeneratorPanel.h"

#include "platform/ui/ButtonRow.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

#include <QMainWindow>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lab::bench;

namespace {

// Builds one panel from a layout of its own and logs its callbacks as text in a single list, so a
// test can compare the order of calls across different handlers.
struct OwnLayout : ::testing::Test {
    void SetUp() override
    {
        GeneratorSpec spec;
        spec.levelMin = 1000;
        spec.levelMax = 10000;
        spec.levelValue = 1000;
        spec.attenuatorCount = 3;
        for (int i = 0; i < 3; ++i) spec.attenuator[size_t(i)] = {captions[i], "", 1, 0, 0, 0};
        // A step then leaves the level bar where it stands instead of putting it back to its lower
        // end.
        spec.attenuatorKeepsLevel = true;
        // Used for changes only: the caption at the start is " 60" with a leading blank, while a
        // change to 75 gives "75".
        spec.thirdRowChangeText = [](std::int32_t v) { return std::to_string(v); };
        // Returns the number and its unit. The product makes the caption depend on both arguments:
        // step 1 at 1000 gives "1000" in мВ, step 3 at 4321 gives "12963" in В.
        spec.levelDisplay = [](int step, std::int32_t value, std::int16_t) {
            return std::pair<std::string, std::string>(std::to_string(step * value), step == 3 ? "В" : "мВ");
        };
        GeneratorLayout g;
        g.width = 3000;
        g.height = 2000;
        g.title = {"Title", "ГЕНЕРАТОР", {0, 0, 3000, 255}};
        g.rows[0].present = false;
        g.rows[1].present = false;
        // The names are the layout's own, but the panel's members stay the same: the bar called
        // Depth is still reached as HScrM.
        g.rows[2] = {true, {nullptr, "Модуляция", {0, 300, 900, 255}}, "Depth", {900, 300, 1200, 255}, nullptr,
                     {"DepthShown", "", {2100, 300, 600, 285}, 8.25}, nullptr, {nullptr, "%", {2700, 300, 300, 255}}};
        g.rows[3] = {true, {nullptr, "Уровень", {0, 700, 900, 255}}, "Level", {900, 700, 1200, 255}, nullptr,
                     {"LevelShown", "", {2100, 700, 600, 285}, 8.25}, nullptr,
                     {"LevelUnit", "мВ", {2700, 700, 300, 255}}};
        g.attenuator.name = "Step";
        g.attenuator.holder = ButtonRowLayout::Holder::Frame;
        g.attenuator.frame = {"StepFrame", "Аттенюатор", {0, 1100, 3000, 800}};
        g.attenuator.title.text = nullptr;
        g.attenuator.captionsOnButtons = true;
        // The buttons are children of the frame, so this place counts from the frame's corner.
        // With the pitch of 720 the third button ends at 60 + 2 * 720 + 690 = 2190, inside the
        // frame's 3000.
        g.attenuator.firstButton = {60, 300, 690, 285};
        g.attenuator.pitch = 720;
        g.attenuator.othersReleasedAtStart = true;
        g.bandsPresent = false;
        spec.layout = g;
        generator.build(&form, spec);
        generator.onAttenuator = [this](int step) { events.push_back("step " + std::to_string(step)); };
        // Logs the bar's whole number and ignores the float argument, so the expected events can
        // be compared as exact text.
        generator.onLevel = [this](float) { events.push_back("level " + std::to_string(generator.HScrU->value())); };
        generator.onUpdate = [this] { events.push_back("update"); };
        generator.sound = [this](const QString& f) { events.push_back("sound " + f.toStdString()); };
        // Fills the captions without calling the handlers set above; the first test relies on this
        // when it finds the list still empty.
        generator.showDisplays();
    }
    // Gives null when the form has no child of that type and name, which is how the tests check
    // for absence.
    template <class T>
    T* child(const char* name) const
    {
        return form.findChild<T*>(QString::fromUtf8(name));
    }

    const char* captions[3] = {"-60 дБ", "-40 дБ", "0 дБ"};
    // Declared before the panel and so destroyed after it: the widgets the panel works with
    // outlive it.
    QMainWindow form;
    GeneratorPanel generator;
    std::vector<std::string> events;
};

TEST_F(OwnLayout, BuildsOnlyTheControlsItsLayoutNames)
{
    EXPECT_EQ(child<lab::LabScrollBar>("HScrF"), nullptr);
    EXPECT_EQ(child<lab::LabScrollBar>("HScrFmod"), nullptr);
    EXPECT_EQ(child<lab::LabLabel>("LabelF(1)"), nullptr);
    EXPECT_EQ(generator.bandRow(), nullptr);
    ASSERT_NE(child<lab::LabFrame>("StepFrame"), nullptr);
    EXPECT_EQ(generator.attenuatorRow()->count(), 3);
    EXPECT_EQ(child<lab::LabLabel>("Step(4)"), nullptr);
    for (int i = 1; i <= 3; ++i) {
        // The temporary byte array lives until the end of the full expression, long enough for the
        // lookup. Button names count from 1, the captions array from 0.
        lab::LabLabel* b = child<lab::LabLabel>(QStringLiteral("Step(%1)").arg(i).toUtf8().constData());
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->parent(), child<lab::LabFrame>("StepFrame"));
        EXPECT_EQ(b->caption(), QString::fromUtf8(captions[i - 1]));
        // The released look on the others from the start.
        EXPECT_EQ(lab::ButtonRow::looksPressed(b), i == 1) << i;
    }
    EXPECT_EQ(child<lab::LabLabel>("LevelShown")->caption(), QStringLiteral("1000"));
    EXPECT_EQ(child<lab::LabLabel>("LevelUnit")->caption(), QStringLiteral("мВ"));
    EXPECT_EQ(child<lab::LabLabel>("DepthShown")->caption(), QStringLiteral(" 60"));
    // Handlers of absent rows and bands do nothing.
    generator.HScrF_Change();
    generator.HScrFmod_Change();
    generator.LabelF_Click(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(OwnLayout, AStepKeepsTheLevelAndTellsTheBenchBeforeTheLevel)
{
    // A value away from both ends of the bar, so that a reset to either would be noticed.
    generator.HScrU->setValue(4321);
    // Moving the bar has already logged events of its own; only those of the click are wanted
    // below.
    events.clear();
    generator.attenuatorRow()->click(3);
    EXPECT_EQ(generator.HScrU->value(), 4321);
    EXPECT_EQ(generator.HScrU->min(), 1000);
    EXPECT_EQ(generator.HScrU->max(), 10000);
    // The bench hears of the step before the level, so its level handler can already use the new
    // step. That handler runs twice for one click and must bear the repeat; the update comes last.
    const std::vector<std::string> want = {"sound click.WAV", "step 3", "level 4321", "level 4321", "update"};
    EXPECT_EQ(events, want);
    EXPECT_EQ(child<lab::LabLabel>("LevelShown")->caption(), QStringLiteral("12963"));
    EXPECT_EQ(child<lab::LabLabel>("LevelUnit")->caption(), QStringLiteral("В"));
    EXPECT_TRUE(lab::ButtonRow::looksPressed(generator.attenuatorRow()->button(3)));
    events.clear();
    // Valid steps are 1 to 3. Outside them not even the sound is played.
    generator.LabelAtt_Click(4);  // no fourth step
    generator.LabelAtt_Click(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(OwnLayout, TheThirdRowShowsThePlainNumberAfterAChange)
{
    generator.HScrM->setValue(75);
    EXPECT_EQ(child<lab::LabLabel>("DepthShown")->caption(), QStringLiteral("75"));
}

}  // namespace
