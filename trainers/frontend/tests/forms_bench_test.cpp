// The bench form driven as a student would: switches clicked, knob turned,
// generator and voltmeter rows pressed, menus chosen, table buttons pressed.
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QAction>
#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace frontend {
namespace {

// Records what the bench asks of the report parts.
class FakeParts : public ReportParts {
public:
    // Loads, table locks, shows and views in the order they arrive. Cell changes go to boxes
    // instead, which keeps this list short enough to compare whole.
    std::vector<std::string> calls;
    // Nothing in these tests fills this set, so isTableTicked answers false throughout.
    std::set<int> ticked;
    // The net result of the enable and disable calls, where calls keeps their sequence: a table
    // opened and then locked again is absent here.
    std::set<int> openTables;
    // Pairs of "part:box" and the new state, in call order and with repeats kept, for example
    // "1:Text_1_Fo_B1_1_B5_1_E(1)" with true.
    std::vector<std::pair<std::string, bool>> boxes;
    // Starts true so that a test expecting false also fails when loadBothHidden is never called.
    bool benchVisibleAtLoad = true;
    // Not owned. make() sets it after building each form, and while it is null loadBothHidden
    // leaves benchVisibleAtLoad alone.
    QWidget* bench = nullptr;

    void loadBothHidden() override {
        calls.push_back("load");
        if (bench) benchVisibleAtLoad = bench->isVisible();
    }
    void setTableEnabled(int table, bool enabled) override {
        calls.push_back((enabled ? "enable " : "disable ") + std::to_string(table));
        if (enabled) openTables.insert(table);
        else openTables.erase(table);
    }
    bool isTableTicked(int table) const override { return ticked.count(table) > 0; }
    void setBoxEnabled(int part, const std::string& box, bool enabled) override {
        boxes.emplace_back(std::to_string(part) + ":" + box, enabled);
    }
    void showPart(int part) override { calls.push_back("show " + std::to_string(part)); }
    void viewPart(int part) override { calls.push_back("view " + std::to_string(part)); }
};

using formtest::clickWidget;

using formtest::kSwitches;
using formtest::SwitchPictures;

// Each test starts with a fresh bench in working mode. A test that needs review mode calls
// make(1), which replaces the form, bench and report but keeps the FakeParts with whatever it has
// recorded.
class BenchForm : public ::testing::Test {
protected:
    void SetUp() override { make(0); }

    void make(int16_t reviewMode) {
        // The old form must go first, because it was built on the report and bench that the next
        // lines replace.
        form.reset();
        report = std::make_unique<ReportState>();
        // Set before the form is built, since the review tests expect the buttons and switches in
        // their review state without any further call.
        report->ReviewMode = reviewMode;
        bench = std::make_unique<InputCircuitBench>();
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        form = std::make_unique<FormResearch>(*bench, *report, shell, random, &parts);
        parts.bench = form.get();
        form->show();
    }

    // A missing name records a failure and then returns null, so callers that use the result at
    // once rely on the name being there.
    template <class T>
    T* child(const QString& name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QWidget* picture(int n) const { return child<QWidget>(QStringLiteral("Picture%1").arg(n)); }
    QPushButton* command(int n) const { return child<QPushButton>(QStringLiteral("Command(%1)").arg(n)); }
    lab::LabLabel* label(const char* name) const { return child<lab::LabLabel>(QString::fromUtf8(name)); }
    QAction* action(const QString& name) const { return child<QAction>(name); }

    // Clicks switch sw until it shows position p.
    void setSwitch(int sw, int p) { formtest::setSwitch(form.get(), *bench, sw, p); }
    // Builds the name of one button in a row from its parts: "LabelAtt" and 6 give "LabelAtt(6)".
    void pressRow(const char* row, int index) {
        clickWidget(child<QWidget>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(row)).arg(index)));
    }
    std::set<int> enabledCommands() const {
        std::set<int> on;
        for (int n = 1; n <= 7; ++n)
            if (command(n)->isEnabled()) on.insert(n);
        return on;
    }
    // Takes fractions of a degree as a dragged knob would give them; the form does the rounding.
    void setKnob(double position) { child<lab::Knob>(QStringLiteral("Knob1"))->turnTo(position); }
    // Moves the generator over bands 2 and 3 and leaves it at the highest reading.
    void tuneToResonance() {
        // The scroll bar is shared by the bands: pressing a band changes its range and puts it at
        // the lower end. That is why min and max are read inside the loop, after the press.
        auto* f = child<lab::LabScrollBar>(QStringLiteral("HScrF"));
        int bestBand = 2, bestValue = 300;
        // Below any possible reading, so the first point is taken even if it reads zero.
        float best = -1;
        for (int band : {2, 3}) {
            pressRow("LabelF", band);
            // Steps of 5 kHz keep the scan short, so the point found is the highest on that grid
            // and may lie slightly beside the true peak.
            for (int v = f->min(); v <= f->max(); v += 5) {
                f->setValue(v);
                // With a strict comparison the first of several equal readings stays the best one.
                if (bench->VoltmeterReading > best) best = bench->VoltmeterReading, bestBand = band, bestValue = v;
            }
        }
        // The band has to be pressed before the value is set, because the press would otherwise
        // throw the value back to the band's lower end.
        pressRow("LabelF", bestBand);
        f->setValue(bestValue);
    }
    // The generator at 1 V: attenuator "+20 дБ", level at its maximum.
    void levelOneVolt() {
        // The attenuator comes first because its press sets the level itself, here to 0.1 V. At
        // this step one scroll unit is 100 µV, so 10000 units give 1,000,000 µV, which is 1 V.
        pressRow("LabelAtt", 6);
        child<lab::LabScrollBar>(QStringLiteral("HScrU"))->setValue(10000);
    }

    // A fixed seed, so the drawn component values, and the readings that depend on them, repeat
    // from run to run.
    lab::SeededRandom random{20261231};
    lab::Shell shell;
    int ended = 0;
    FakeParts parts;
    std::unique_ptr<ReportState> report;
    std::unique_ptr<InputCircuitBench> bench;
    // Declared last and so destroyed first, while the bench, report, shell and parts it was built
    // on still exist.
    std::unique_ptr<FormResearch> form;
};

// Pins the state that the other tests take as their starting point: all switches at 1, no table
// button enabled, the analogue voltmeter on view and the generator at its lowest settings.
TEST_F(BenchForm, StartsWithEverySwitchAtOneAndNothingMeasured) {
    EXPECT_TRUE(enabledCommands().empty());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    // The letter is the label's initial text; a number replaces it once a reading is shown.
    EXPECT_EQ(label("Label22")->caption(), QStringLiteral("U"));
    EXPECT_EQ(label("LblF")->caption(), QStringLiteral("100"));
    EXPECT_EQ(label("LblFmod")->caption(), QStringLiteral("100"));
    EXPECT_EQ(label("Label15")->caption(), QStringLiteral(" 60"));
    EXPECT_EQ(label("Label9")->caption(), QStringLiteral(" 1"));
    EXPECT_EQ(label("Label11")->caption(), QStringLiteral("0"));
    for (const char* h : {"Label13", "Label14", "Label17", "Label18"}) EXPECT_FALSE(label(h)->isVisible()) << h;
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture26"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Picture31"))->isVisible());
    EXPECT_TRUE(action(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("MnuЦифровой"))->isChecked());
    // The frequency display counts in kHz and the level display in µV, while the model works in
    // hertz and volts: "100" is 100000 Hz and " 1" is 1e-6 V.
    EXPECT_FLOAT_EQ(bench->GeneratorFrequency, 100000.0f);
    EXPECT_FLOAT_EQ(bench->GeneratorLevel, 1e-6f);
    // In twips from the dial's top left corner. The dial is 2175 high, so a pivot at 2405 lies
    // below its lower edge and just part of the needle can be seen.
    EXPECT_EQ(bench->NeedlePivotX, 1728);
    EXPECT_EQ(bench->NeedlePivotY, 2405);
    for (const SwitchPictures& s : kSwitches) {
        EXPECT_EQ(bench->Position(s.sw), 1);
        for (size_t p = 0; p < s.pictures.size(); ++p) {
            // Index p counts from 0 while positions count from 1, so p == 0 stands for position 1.
            EXPECT_EQ(picture(s.pictures[p])->isVisible(), p == 0) << "Picture" << s.pictures[p];
            for (int f : s.fragments[p]) EXPECT_EQ(form->isFragmentVisible(f), p == 0) << "Picture" << f;
        }
    }
    // The record holds bit-identical copies of the drawn values.
    const InputCircuitBench& b = *bench;
    // This list and the one below must name the components in the same order, as they are compared
    // index by index.
    const std::array<float, 18> drawn = {b.L2, b.L3, b.L4, b.L5, b.L6, b.C1, b.C2, b.C4, b.C7,
                                         b.C8, b.C16, b.C17, b.C18, b.R1, b.R2, b.R3, b.R4, b.R5};
    const ModelParametersT& mp = report->ReportRecord.ModelParameters;
    const float copied[18] = {mp.L2, mp.L3, mp.L4, mp.L5, mp.L6, mp.C1, mp.C2, mp.C4, mp.C7,
                              mp.C8, mp.C16, mp.C17, mp.C18, mp.R1, mp.R2, mp.R3, mp.R4, mp.R5};
    for (int i = 0; i < 18; ++i) {
        // A zero would mean that the value was never drawn, and two untouched zero fields would
        // then pass as equal copies.
        EXPECT_NE(drawn[size_t(i)], 0.0f) << i;
        // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&drawn[size_t(i)], &copied[i], sizeof(float)), 0) << i;
    }
}

// The bench's controls as the student sees them: each inside the client
// area, and two of them either apart or one laid on the other (the fragments
// and buttons on the schematic, a stack in its frame, the two voltmeters at
// one place, the stage hints), never a caption reaching into a neighbour.  A shared edge
// pixel from rounding twips to pixels is no overlap.
TEST_F(BenchForm, ControlsLieApartOrOneOnTheOther) {
    QWidget* client = form->client();
    std::vector<QWidget*> shown;
    // Takes the direct children of the client area, hidden ones included, and leaves out separate
    // windows, which have places of their own on the screen.
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) shown.push_back(w);
    // Guards against an empty or nearly empty list, with which the loops below would pass without
    // checking much.
    ASSERT_GT(shown.size(), 20u);
    const QRect area(QPoint(0, 0), client->size());
    // The stage hints take turns at one place.
    const std::set<QString> hints = {QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label17"),
                                     QStringLiteral("Label18")};
    for (QWidget* w : shown) EXPECT_TRUE(area.contains(w->geometry())) << w->objectName().toStdString();
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
            const QRect common = a.intersected(b);
            // An empty intersection means the two lie apart; an intersection equal to one of them
            // means that one lies wholly on the other. What remains is a partial overlap.
            if (common.isEmpty() || common == a || common == b) continue;
            if (hints.count(shown[i]->objectName()) && hints.count(shown[j]->objectName())) continue;
            // One narrow direction is enough to pass: a shared strip of 1 x 40 pixels is accepted,
            // one of 2 x 3 is not.
            EXPECT_TRUE(common.width() <= 1 || common.height() <= 1)
                << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString()
                << " overlap by " << common.width() << " x " << common.height() << " px";
        }
    }
}

// The places and sizes the bench's drawing gives, in twips of the client
// area: every picture of a switch stack, the knob, the stage hints; and the
// sizes of the buttons and the dial, whose places it leaves open.
TEST_F(BenchForm, ControlsStandWhereTheBenchDrawingPutsThem) {
    struct Place {
        const char* name;
        int left, top, width, height;  // left < 0: only the size is given
    };
    const Place places[] = {
        {"Picture27", 5190, 6930, 1185, 1665}, {"Picture28", 5190, 6930, 1185, 1665},
        {"Picture30", 6630, 6930, 1185, 1665}, {"Picture32", 6630, 6930, 1185, 1665},
        {"Picture33", 8070, 6930, 1185, 1665}, {"Picture34", 8070, 6930, 1185, 1665},
        {"Picture41", 9510, 6930, 1185, 1665}, {"Picture42", 9510, 6930, 1185, 1665},
        {"Picture43", 9510, 6930, 1185, 1665}, {"Picture35", 5190, 8820, 1185, 1665},
        {"Picture36", 5190, 8820, 1185, 1665}, {"Picture37", 6630, 8820, 1185, 1665},
        {"Picture38", 6630, 8820, 1185, 1665}, {"Picture40", 8040, 8820, 1185, 1665},
        {"Picture39", 8040, 8820, 1185, 1665}, {"Picture29", 8040, 8820, 1185, 1665},
        {"Picture24", 9700, 8940, 735, 585},   {"Knob1", 9700, 8940, 735, 585},
        {"Label13", 9390, 5910, 3500, 600},    {"Label14", 9390, 5925, 3500, 600},
        {"Label17", 9390, 5910, 3500, 600},    {"Label18", 9390, 5910, 3500, 600},
        {"Command(1)", -1, 0, 1000, 495},      {"Command(4)", -1, 0, 1000, 495},
        {"Command(7)", -1, 0, 1000, 495},      {"Command1", -1, 0, 1500, 495},
        {"Command2", -1, 0, 1500, 495},        {"VOLTMETER", -1, 0, 3495, 2175},
    };
    QWidget* client = form->client();
    for (const Place& p : places) {
        auto* w = child<QWidget>(QString::fromLatin1(p.name));
        // child() has already recorded the failure, so the remaining places can still be checked.
        if (!w) continue;
        // Mapped to the client area because geometry() is relative to the direct parent, which
        // need not be the client area.
        const QRect at(w->mapTo(client, QPoint(0, 0)), w->size());
        // The expected twips go through the program's own conversion, so both sides are compared
        // in whole pixels. Rows without a place use 0 as left, since just their size is compared.
        const QRect want = lab::twipsRect(p.left < 0 ? 0 : p.left, p.top, p.width, p.height);
        EXPECT_EQ(at.size(), want.size()) << p.name;
        if (p.left >= 0) { EXPECT_EQ(at.topLeft(), want.topLeft()) << p.name; }
    }
}

TEST_F(BenchForm, EachClickShowsTheNextPositionsPictureAndFragmentsOnly) {
    for (const SwitchPictures& s : kSwitches) {
        const int n = int(s.pictures.size());
        // As many clicks as the switch has positions make one full turn, which also tests the step
        // from the last position back to 1.
        for (int click = 1; click <= n; ++click) {
            const int before = bench->Position(s.sw);
            // The click goes to the picture of the present position, the one that is visible in
            // the stack.
            clickWidget(picture(s.pictures[size_t(before - 1)]));
            // With three positions this gives 1 to 2, 2 to 3, and 3 to 1, because 3 % 3 + 1 is 1.
            const int expected = before % n + 1;
            // Stops the test on a mismatch, as the checks below and the next click build on this
            // position.
            ASSERT_EQ(bench->Position(s.sw), expected) << "SA" << s.sw;
            for (int p = 1; p <= n; ++p) {
                EXPECT_EQ(picture(s.pictures[size_t(p - 1)])->isVisible(), p == expected)
                    << "SA" << s.sw << " picture " << s.pictures[size_t(p - 1)];
                for (int f : s.fragments[size_t(p - 1)])
                    EXPECT_EQ(form->isFragmentVisible(f), p == expected) << "SA" << s.sw << " fragment " << f;
            }
        }
        EXPECT_EQ(bench->Position(s.sw), 1) << "a full cycle returns to 1";
    }
}

// The model's mode follows SA4 first and SA6 second: SA4 at 1 gives mode 1, SA4 at 2 gives mode 2,
// and SA4 at 3 together with SA6 at 2 gives mode 4.
TEST_F(BenchForm, SwitchesSetTheModelOfTheVisibleSetUp) {
    // SA6 at 2 while SA4 is at 1 only prepares the combined coupling ...
    setSwitch(6, 2);
    EXPECT_EQ(bench->CircuitMode, 1);
    EXPECT_FLOAT_EQ(bench->CircuitFixedC, bench->L4FixedC);
    // ... which SA4 -> 3 (through 2) then applies.
    setSwitch(4, 2);
    EXPECT_EQ(bench->CircuitMode, 2);
    setSwitch(4, 3);
    EXPECT_EQ(bench->CircuitMode, 4);
    // Combined coupling brings its own fixed capacitance, that of L6 less C8, so the mode number
    // alone would not prove that the model was switched over.
    EXPECT_FLOAT_EQ(bench->CircuitFixedC, bench->L6FixedC - bench->C8);
    setSwitch(7, 2);
    EXPECT_FLOAT_EQ(bench->LoadR, bench->R4);
    EXPECT_FLOAT_EQ(bench->LoadC, bench->C17);
}

// The set of enabled buttons only grows along this path. Table 6 joins at SA4 = 2 and is still
// there after SA4 has moved on to 3. Tables 3 and 5 stay out because the generator is not at 1 V.
TEST_F(BenchForm, TableButtonsFollowTheSetUpAndStayEnabled) {
    setSwitch(2, 2);
    setSwitch(7, 3);
    EXPECT_EQ(enabledCommands(), (std::set<int>{1, 2}));  // SA4 = 1, C15 at 0
    setSwitch(4, 2);
    EXPECT_EQ(enabledCommands(), (std::set<int>{1, 2, 6}));
    setSwitch(4, 3);
    EXPECT_EQ(enabledCommands(), (std::set<int>{1, 2, 4, 6}));  // SA6 = 1
    setSwitch(6, 2);
    EXPECT_EQ(enabledCommands(), (std::set<int>{1, 2, 4, 6, 7}));
}

TEST_F(BenchForm, LevelAndAngleRulesCompareExactly) {
    // The knob must leave 0 before the switches are set. An enabled button stays enabled, so at 0
    // degrees table 2 would open at once and the angle rule could not be seen any more.
    setKnob(1);
    setSwitch(2, 2);
    setSwitch(7, 3);
    EXPECT_EQ(enabledCommands().count(2), 0u) << "C15 at 1 degree";
    pressRow("LabelAtt", 6);
    auto* u = child<lab::LabScrollBar>(QStringLiteral("HScrU"));
    // One scroll unit short: 9999 x 100 µV is 0.9999 V, so a rule that rounded the level would
    // show up here.
    u->setValue(9999);
    EXPECT_EQ(enabledCommands().count(3), 0u) << "0.9999 V is not 1 V";
    u->setValue(10000);
    // Compared without tolerance, because the table 3 rule itself needs the level to come out as
    // exactly 1.
    EXPECT_EQ(bench->GeneratorLevel, 1.0f);
    EXPECT_EQ(enabledCommands().count(3), 1u);
    // The level has no say in table 2's rule; the knob still stands at 1 degree.
    EXPECT_EQ(enabledCommands().count(2), 0u);
    setKnob(0);
    EXPECT_EQ(enabledCommands().count(2), 1u);
}

TEST_F(BenchForm, FinalisedTableIsNeverEnabledAgain) {
    // The flag is set directly, without a report part, before any switch is touched.
    report->TableFilled[1] = 1;
    setSwitch(2, 2);
    setSwitch(7, 3);
    // Moves SA1 away and back, so the bench enters table 1's set-up a second time and must respect
    // the flag again.
    setSwitch(1, 2);
    setSwitch(1, 1);
    EXPECT_FALSE(command(1)->isEnabled());
}

// Pictures 27 and 41 show position 1 of SA1 and SA4. A click on either must change neither the
// model nor the fragments on the schematic, while the knob still reaches the model and both
// report-view buttons are enabled.
TEST_F(BenchForm, ReviewModeLocksTheSwitchesButNotTheInstruments) {
    make(1);
    clickWidget(picture(27));
    clickWidget(picture(41));
    EXPECT_EQ(bench->SA1, 1);
    EXPECT_EQ(bench->SA4, 1);
    EXPECT_TRUE(form->isFragmentVisible(2));
    EXPECT_FALSE(form->isFragmentVisible(3));
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    setKnob(90);
    EXPECT_EQ(bench->C15Angle, 90.0f);
    EXPECT_TRUE(enabledCommands().empty());
}

TEST_F(BenchForm, KnobWritesWholeDegreesHalvesToEven) {
    struct Case {
        double position;
        const char* caption;
        float angle;
    };
    // The two halves tell the rounding rules apart: 90.5 goes down to 90 and 91.5 goes up to 92,
    // both to the even neighbour, where ordinary rounding would give 91 for the first.
    const Case cases[] = {{90.5, "90", 90}, {91.5, "92", 92}, {180, "180", 180}, {0.4, "0", 0}, {44.6, "45", 45}};
    for (const Case& c : cases) {
        setKnob(c.position);
        EXPECT_EQ(label("Label11")->caption(), QString::fromLatin1(c.caption)) << c.position;
        // Exact comparison works because whole degrees of this size have exact float values. The
        // model must hold the rounded angle, not the knob's fractional position.
        EXPECT_EQ(bench->C15Angle, c.angle) << c.position;
    }
}

TEST_F(BenchForm, AttenuatorStepsSetRangeLevelAndDisplay) {
    struct Case {
        int step;
        int value;  // level scroll bar after the step (0: as the step sets it)
        const char* label9;
        float level;
    };
    // The rows run one after another on the same form, so their order matters. The first row for
    // step 6 follows a level of 10000 units, which at 100 µV each would be 1 V; the expected 0.1 V
    // shows that the press resets the level.
    const Case cases[] = {
        {1, 0, " 1", 1e-6f},          {2, 0, " 10", 1e-5f},         {3, 0, " 100", 1e-4f},
        {4, 10000, " 10000", 0.01f},  {5, 10000, " 100000", 0.1f},  {6, 0, " 100000", 0.1f},
        {6, 10000, " 1000000", 1.0f},
    };
    auto* u = child<lab::LabScrollBar>(QStringLiteral("HScrU"));
    for (const Case& c : cases) {
        pressRow("LabelAtt", c.step);
        // A value of 0 leaves the scroll bar where the press has put it.
        if (c.value) u->setValue(c.value);
        EXPECT_EQ(label("Label9")->caption(), QString::fromLatin1(c.label9)) << c.step;
        EXPECT_FLOAT_EQ(bench->GeneratorLevel, c.level) << c.step;
        auto* row = form->findChild<lab::ButtonRow*>();
        ASSERT_NE(row, nullptr);
        // Walks the whole row, so the button pressed before must have come up again and not just
        // the new one gone down.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(lab::ButtonRow::looksPressed(child<lab::LabLabel>(QStringLiteral("LabelAtt(%1)").arg(i))),
                      i == c.step)
                << c.step << " " << i;
    }
    // In µV per scroll unit, left by the last row: 1,000,000 µV at 10000 units.
    EXPECT_EQ(form->AttenuatorMultiplier, 100);
}

TEST_F(BenchForm, BandButtonsResetTheFrequencyToTheBandsLowerEnd) {
    auto* f = child<lab::LabScrollBar>(QStringLiteral("HScrF"));
    const struct {
        int band;
        const char* caption;
        float hz;
        int min, max;
    } cases[] = {{5, "10000", 1e7f, 10000, 30000}, {3, "1000", 1e6f, 1000, 3000}, {1, "100", 1e5f, 100, 300}};
    for (const auto& c : cases) {
        // Without this the value could already be at the lower end and the reset would prove
        // nothing.
        f->setValue(f->max());  // the student moves away first
        pressRow("LabelF", c.band);
        EXPECT_EQ(label("LblF")->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(bench->GeneratorFrequency, c.hz);
        EXPECT_EQ(f->min(), c.min);
        EXPECT_EQ(f->max(), c.max);
    }
    // The pressed band pressed again resets too.
    pressRow("LabelF", 3);
    // Moves inside band 3, so the next press finds its button already down. It must still act,
    // taking 2500 back to 1000.
    f->setValue(2500);
    pressRow("LabelF", 3);
    EXPECT_EQ(label("LblF")->caption(), QStringLiteral("1000"));
}

TEST_F(BenchForm, ModulationControlsChangeOnlyTheirDisplays) {
    // Changing a switch and then the level leaves a computed reading in the model, which the check
    // at the end needs as its reference.
    setSwitch(2, 2);
    levelOneVolt();
    const float reading = bench->VoltmeterReading;
    child<lab::LabScrollBar>(QStringLiteral("HScrM"))->setValue(35);
    child<lab::LabScrollBar>(QStringLiteral("HScrFmod"))->setValue(5000);
    EXPECT_EQ(label("Label15")->caption(), QStringLiteral(" 35"));
    EXPECT_EQ(label("LblFmod")->caption(), QStringLiteral("5000"));
    // Exact equality, as neither modulation depth nor modulation frequency enters the reading.
    EXPECT_EQ(bench->VoltmeterReading, reading);
}

TEST_F(BenchForm, DigitalDisplayShowsTheModelsReadingInTheChosenUnit) {
    setSwitch(2, 2);
    levelOneVolt();
    // The reading is K x level, K from the model at the generator frequency.
    const float k = bench->TransferCoefficient(bench->GeneratorFrequency);
    const float volts = k * bench->GeneratorLevel;
    // A zero reading would make the unit checks below pass whatever the unit, as zero volts and
    // zero millivolts look alike.
    ASSERT_GT(volts, 0.0f);
    pressRow("LabelDigVoltmeter", 2);
    const double shownVolts = lab::vbVal(label("Label22")->caption().toStdString());
    // The tolerance has a fixed part for the digits the display cuts off and a part that grows
    // with the reading. At 0.5 V they add up to 1.5e-5 V.
    EXPECT_NEAR(shownVolts, volts, 1e-5 + 1e-5 * volts);
    // Button 1 shows millivolts and button 2 volts, so the same reading must now appear 1000 times
    // larger.
    pressRow("LabelDigVoltmeter", 1);
    const double shownMilli = lab::vbVal(label("Label22")->caption().toStdString());
    EXPECT_NEAR(shownMilli, 1000.0 * volts, 1e-3 + 1e-4 * 1000.0 * volts);
    EXPECT_LE(label("Label22")->caption().size(), 8);
    // The factor is a float on purpose, so the product is rounded as a float before it is turned
    // into text; a double product could differ in the last digit.
    EXPECT_EQ(label("Label22")->caption(),
              QString::fromStdString(InputCircuitBench::DigitalDisplayText(1000.0f * bench->VoltmeterReading)));
}

TEST_F(BenchForm, VoltmeterMenuSwapsThePanelsWithoutRecomputing) {
    setSwitch(2, 2);
    // Kept for comparison: the digital display is filled while its panel is still hidden, so
    // switching panels must leave this text untouched.
    const QString shown = label("Label22")->caption();
    action(QStringLiteral("MnuЦифровой"))->trigger();
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture31"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Picture26"))->isVisible());
    EXPECT_TRUE(action(QStringLiteral("MnuЦифровой"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_EQ(label("Label22")->caption(), shown);
    action(QStringLiteral("MnuАналоговый"))->trigger();
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture26"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Picture31"))->isVisible());
}

// A pixel of the light-red needle within a few pixels of a point of the dial (twips).
bool redNear(const QImage& img, double xTwips, double yTwips) {
    // The dial is laid out in twips but its image is read in pixels.
    const int cx = int(std::lround(xTwips / lab::kTwipsPerPixel));
    const int cy = int(std::lround(yTwips / lab::kTwipsPerPixel));
    // Looks at a square of 5 x 5 pixels, which allows for rounding and for the softened edges of a
    // thin line.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(cx + dx, cy + dy);
            // Near the dial's edge part of the square falls outside the image, where no pixel may
            // be read.
            if (!img.rect().contains(p)) continue;
            const QColor c = img.pixelColor(p);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
        }
    return false;
}

TEST_F(BenchForm, NeedleIsDrawnAtTheModelsDeflectionAndClipped) {
    auto* dial = child<lab::Canvas>(QStringLiteral("VOLTMETER"));
    // The point 1900 twips from the pivot along the needle at a deflection (degrees).
    auto along = [&](double degrees) {
        // Deflection 0 lies 45 degrees above the horizontal on the left. There the point is about
        // (384, 1061); at 99 degrees the angle is 144 and the point about (3265, 1288). Both are
        // subtracted from the pivot because image y grows downwards.
        const double th = 3.14159265358979 * degrees / 180 + 3.14159265358979 / 4;
        return std::pair<double, double>{1728 - std::cos(th) * 1900, 2405 - std::sin(th) * 1900};
    };
    auto [x0, y0] = along(0);
    // Taken before the reading changes, so the later check that the needle has left this spot has
    // something to compare with.
    EXPECT_TRUE(redNear(dial->image(), x0, y0)) << "at rest at the left end";

    setSwitch(2, 2);
    levelOneVolt();
    tuneToResonance();
    // Makes sure the tuned signal is at least twice full scale. Otherwise the clipping below might
    // not set in, and the test would depend on the drawn components.
    ASSERT_GT(bench->VoltmeterReading, 2 * 0.00316f);
    pressRow("LabelVoltmeter", 1);  // 3 мВ: far beyond full scale
    // The reading stops at 1.1 times full scale, which fits the needle's stop at 99 degrees, 1.1
    // times 90.
    EXPECT_FLOAT_EQ(bench->VoltmeterReading, 1.1f * 0.00316f);
    auto [x99, y99] = along(99);
    EXPECT_TRUE(redNear(dial->image(), x99, y99)) << "pinned at 99 degrees";
    EXPECT_FALSE(redNear(dial->image(), x0, y0)) << "the old needle is gone";
    // The digital display of that update still holds the unclipped reading.
    EXPECT_GT(lab::vbVal(label("Label22")->caption().toStdString()), 0.00316 * 1.1);
}

TEST_F(BenchForm, StageMenuChecksShowsHintsAndMessages) {
    lab::MessageBoxRecorder boxes;
    // Taken before the first menu choice, to show at the end that the menu has not touched the
    // table buttons.
    const std::set<int> commandsBefore = enabledCommands();
    action(QStringLiteral("MnuЭтап(2)"))->trigger();
    EXPECT_TRUE(action(QStringLiteral("MnuЭтап(2)"))->isChecked());
    EXPECT_TRUE(label("Label13")->isVisible());
    ASSERT_EQ(boxes.count(), 1);
    // Menu items count from 1 and stages from 0, so item 2 announces stage 1.
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 1"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
    EXPECT_EQ(boxes.last().buttons, lab::MsgButtons::OK);
    // Three line breaks separate four lines.
    EXPECT_EQ(boxes.last().text.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral(" 1. Исследовать ВЦ с емкостной связью с антенной")));

    action(QStringLiteral("MnuЭтап(4)"))->trigger();
    // The items are separate check marks, not a choice of one: item 2 stays checked while the hint
    // already belongs to item 4.
    EXPECT_TRUE(action(QStringLiteral("MnuЭтап(2)"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("MnuЭтап(4)"))->isChecked());
    EXPECT_FALSE(label("Label13")->isVisible());
    EXPECT_TRUE(label("Label17")->isVisible());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 3"));
    // Heading, an empty line, three lines.
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("укорочения:\r\n\r\nа) установить")));

    // Unchecking any item hides the hints altogether, even though item 4 is still checked and its
    // hint was the one on view.
    action(QStringLiteral("MnuЭтап(2)"))->trigger();
    EXPECT_FALSE(action(QStringLiteral("MnuЭтап(2)"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("MnuЭтап(4)"))->isChecked());
    for (const char* h : {"Label13", "Label14", "Label17", "Label18"}) EXPECT_FALSE(label(h)->isVisible()) << h;
    EXPECT_EQ(boxes.count(), 2) << "unchecking shows nothing";

    action(QStringLiteral("MnuЭтап(1)"))->trigger();
    // The first choice checks the item and shows the box; this second one unchecks it silently, so
    // the count rises by one.
    action(QStringLiteral("MnuЭтап(1)"))->trigger();
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 0"));
    EXPECT_FALSE(action(QStringLiteral("MnuЭтап(1)"))->isChecked());
    // The stage menu only informs.
    EXPECT_EQ(enabledCommands(), commandsBefore);
    for (const SwitchPictures& s : kSwitches) EXPECT_EQ(bench->Position(s.sw), 1);
}

TEST_F(BenchForm, EachStageHasItsTitleHintAndLines) {
    struct Stage {
        int item;
        const char* title;
        const char* hint;  // nullptr: no hint label
        // Counted by splitting at the line breaks, so it is one more than the number of breaks and
        // includes empty lines.
        int lines;
        const char* firstLine;
    };
    const Stage stages[] = {
        {1, "Этап 0", nullptr, 4, " Виртуальный макет предназначен для исследования ВЦ"},
        {2, "Этап 1", "Label13", 4, " 1. Исследовать ВЦ с емкостной связью с антенной:"},
        {3, "Этап 2", "Label14", 8, " 2. Исследование ВЦ с индуктивной связью с антенной в режиме удлинения:"},
        {4, "Этап 3", "Label17", 5, " 2. Исследование ВЦ с индуктивной связью с антенной в режиме укорочения:"},
        {5, "Этап 4", "Label18", 4, " 4. Исследование ВЦ с комбинированной связью с антенной:"},
    };
    for (const Stage& st : stages) {
        // A new recorder for each stage, so its count starts at zero.
        lab::MessageBoxRecorder boxes;
        const QString item = QStringLiteral("MnuЭтап(%1)").arg(st.item);
        action(item)->trigger();
        ASSERT_EQ(boxes.count(), 1) << st.item;
        EXPECT_EQ(boxes.last().title, QString::fromUtf8(st.title));
        const QStringList lines = boxes.last().text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.size(), st.lines) << st.item;
        EXPECT_TRUE(lines.front().startsWith(QString::fromUtf8(st.firstLine))) << st.item;
        // Stage 0 has no hint label, so for it the labels are not checked. For the others exactly
        // the named one may be visible.
        for (const char* h : {"Label13", "Label14", "Label17", "Label18"})
            if (st.hint) { EXPECT_EQ(label(h)->isVisible(), std::strcmp(h, st.hint) == 0) << st.item << h; }
        // Leaves the item unchecked, so the next stage again starts with no item checked.
        action(item)->trigger();  // unchecks: no box
        EXPECT_EQ(boxes.count(), 1) << st.item;
    }
}

// The captions are compared character for character. The doubled blanks, as in "SA7  -" or after
// "5.", are part of the expected text and must not be tidied.
TEST_F(BenchForm, HintCaptionsAndItemCaptionsKeepTheirBlanks) {
    EXPECT_EQ(label("Label14")->caption(),
              QStringLiteral("Установить: SA1, SA3, SA6 - \"1\", SA2 - \"2\"; SA4, SA7  -\"3\";  Uгс=1 В"));
    EXPECT_EQ(label("Label17")->caption(),
              QStringLiteral("Установить: SA1 -'1'; SA2, SA4 -'2'; SA7 - '3'; Uгc=1 В;  С15-'180°'"));
    EXPECT_EQ(action(QStringLiteral("MnuЭтап(5)"))->text(),
              QStringLiteral("5.  Исследование ВЦ с комбинированной связью с антенной"));
}

TEST_F(BenchForm, ExitAsksUnlessAReportIsReviewed) {
    struct Case {
        int16_t review;
        lab::MsgResult answer;
        int boxes;
        int ended;
    };
    // Three ways out: the question answered with No keeps the program running, Yes ends it, and in
    // review mode it ends without a question. The No in the last row would keep the program open
    // if the question were asked after all.
    const Case cases[] = {{0, lab::MsgResult::No, 1, 0}, {0, lab::MsgResult::Yes, 1, 1}, {1, lab::MsgResult::No, 0, 1}};
    for (const Case& c : cases) {
        make(c.review);
        // The counter belongs to the fixture and make() does not clear it, so each row has to
        // start it from zero.
        ended = 0;
        lab::MessageBoxRecorder boxes;
        boxes.answer(c.answer);
        action(QStringLiteral("mnuВыход"))->trigger();
        EXPECT_EQ(boxes.count(), c.boxes) << c.review;
        EXPECT_EQ(ended, c.ended) << c.review;
        // In review mode no box is recorded, so there is no last one to look at.
        if (c.boxes) {
            EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
            EXPECT_EQ(boxes.last().buttons, lab::MsgButtons::YesNo);
            EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
        }
        if (!c.ended) { EXPECT_TRUE(form->isVisible()); }
    }
}

TEST_F(BenchForm, ClosingTheWindowAsksTheExitQuestion) {
    lab::MessageBoxRecorder boxes;
    // The answer has to be set before close(), since the question is asked and answered within
    // that call.
    boxes.answer(lab::MsgResult::No);
    form->close();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
    // The refused close must leave the form both loaded and visible, so that the same window can
    // be closed again below.
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ended, 0);
    boxes.answer(lab::MsgResult::Yes);
    form->close();
    EXPECT_EQ(ended, 1);
}

TEST_F(BenchForm, LiteratureOnTheBenchNamesItsOwnSecondItem) {
    lab::MessageBoxRecorder boxes;
    action(QStringLiteral("mnuЛит"))->trigger();
    ASSERT_EQ(boxes.count(), 1);
    // Checks just the end of the text, the item that is particular to this bench.
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("\r\n2. Лабораторная работа 'Входные цепи РПрУ'")));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
}

TEST_F(BenchForm, HelpOpensThePageOnce) {
    lab::MessageBoxRecorder boxes;  // a missing page would be a message, never a crash
    action(QStringLiteral("MnuСправка"))->trigger();
    // The second choice must bring back the open window instead of making another.
    action(QStringLiteral("MnuСправка"))->trigger();
    int windows = 0;
    // Searches all top-level windows of the application, because the help page is a window of its
    // own and not a child inside the bench.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lab::HelpWindow*>(w) && w->isVisible()) ++windows;
    EXPECT_EQ(windows, 1);
    lab::HelpWindow* help = lab::findHelpWindow(QStringLiteral("ВЦ.htm"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Порядок работы")));
    help->close();
    // Deleted here so that no later test in the same process finds this window among the top-level
    // ones.
    delete help;
}

TEST_F(BenchForm, TableButtonHidesTheBenchOpensItsTableAndShowsItsPart) {
    setSwitch(2, 2);
    setSwitch(7, 3);
    setKnob(180);
    ASSERT_TRUE(command(1)->isEnabled());
    clickWidget(command(1));
    EXPECT_FALSE(form->isVisible());
    // The bench must already be hidden when the parts are loaded, not merely by the end of the
    // press.
    EXPECT_FALSE(parts.benchVisibleAtLoad);
    // Locking all seven tables before opening the chosen one clears whatever an earlier press left
    // open, and showing the part last means it appears with its locks in place.
    const std::vector<std::string> expected = {"load",      "disable 1", "disable 2", "disable 3", "disable 4",
                                               "disable 5", "disable 6", "disable 7", "enable 1",  "show 1"};
    EXPECT_EQ(parts.calls, expected);
    EXPECT_EQ(parts.openTables, (std::set<int>{1}));
    // Row SA1 = 1, SA5 = 1 at 180 degrees: column 1 of that row opens, others close.
    bool opened = false;
    for (const auto& [box, on] : parts.boxes) {
        // A rfind that starts at 0 can match only at the beginning, so this tests the prefix: part
        // 1, table 1.
        EXPECT_EQ(box.rfind("1:Text_1_", 0), 0u) << box;
        if (on) {
            EXPECT_TRUE(box == "1:Text_1_Fo_B1_1_B5_1_E(1)" || box == "1:Text_1_Ko_B1_1_B5_1_E(1)") << box;
            opened = true;
        }
    }
    // The loop above would also pass if cells were only ever locked, so at least one must have
    // been opened.
    EXPECT_TRUE(opened);
    EXPECT_GT(report->ReportRecord.P_1_Fo_B1_1_B5_1[1], 0.0f);
}

TEST_F(BenchForm, PressAfterLeavingTheSetUpKeepsTheExpectedValues) {
    setSwitch(2, 2);
    setSwitch(7, 3);
    setKnob(180);
    clickWidget(command(1));
    const float fo = report->ReportRecord.P_1_Fo_B1_1_B5_1[1];
    const float ko = report->ReportRecord.P_1_Ko_B1_1_B5_1[1];
    // The recording parts never lead back to the bench, so the test shows it again itself.
    form->show();
    setSwitch(7, 1);  // the load changes: no longer table 1's set-up
    // Clears the sequence but not openTables, which still holds table 1 from the first press. The
    // second press has to empty it through its own disable calls.
    parts.calls.clear();
    ASSERT_TRUE(command(1)->isEnabled()) << "a button once enabled stays enabled";
    clickWidget(command(1));
    EXPECT_TRUE(parts.openTables.empty());
    EXPECT_EQ(parts.calls.back(), "show 1");
    // Exact equality: a press outside the set-up must not compute the expected values anew, for
    // they would then belong to a different load.
    EXPECT_EQ(report->ReportRecord.P_1_Fo_B1_1_B5_1[1], fo);
    EXPECT_EQ(report->ReportRecord.P_1_Ko_B1_1_B5_1[1], ko);
}

TEST_F(BenchForm, PartsOfTablesFiveToSevenAreThe2ndPart) {
    // SA2 = 2, SA4 = 2, SA7 = 3: table 6.
    setSwitch(2, 2);
    setSwitch(7, 3);
    setSwitch(4, 2);
    // This set-up also enables table 1's button, so the part shown must follow the button pressed
    // and not the set-up.
    clickWidget(command(6));
    EXPECT_EQ(parts.calls.back(), "show 2");
    EXPECT_EQ(parts.openTables, (std::set<int>{6}));
}

TEST_F(BenchForm, ReportViewButtonsAskForTheirPart) {
    make(1);
    clickWidget(child<QPushButton>(QStringLiteral("Command2")));
    clickWidget(child<QPushButton>(QStringLiteral("Command1")));
    // The whole list is compared, so it also shows that building the form in review mode calls no
    // part, and that viewing a part neither loads the parts nor changes a table's lock.
    EXPECT_EQ(parts.calls, (std::vector<std::string>{"view 2", "view 1"}));
}

}  // namespace
}  // namespace frontend

namespace frontend {
namespace {

// The shipped pictures: every fragment drawn in the schematic's own
// coordinates, every switch picture and the dial readable, the sounds and
// the help page present under the names the program asks for.
TEST(BenchAssets, FragmentsShareTheSchematicsCoordinates) {
    QSvgRenderer schematic(lab::assetPath(QStringLiteral("pictures/Picture1.svg")));
    ASSERT_TRUE(schematic.isValid());
    for (int n = 2; n <= 23; ++n) {
        QSvgRenderer fragment(lab::assetPath(QStringLiteral("pictures/Picture%1.svg").arg(n)));
        ASSERT_TRUE(fragment.isValid()) << "Picture" << n;
        // With equal view boxes a fragment can be laid over the schematic at the same size without
        // any shifting or scaling.
        EXPECT_EQ(fragment.viewBoxF(), schematic.viewBoxF()) << "Picture" << n;
    }
    for (const SwitchPictures& s : kSwitches)
        for (int n : s.pictures)
            EXPECT_TRUE(QSvgRenderer(lab::assetPath(QStringLiteral("pictures/Picture%1.svg").arg(n))).isValid()) << n;
    QSvgRenderer dial(lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg")));
    ASSERT_TRUE(dial.isValid());
    // The view box has the dial's size in twips, so coordinates in the picture can be compared
    // directly with the needle's pivot and length.
    EXPECT_EQ(dial.viewBoxF(), QRectF(0, 0, 3495, 2175));
}

// What a picture draws, read from its SVG: lines, circles and texts in the
// picture's own coordinates (twips).
struct SvgLine {
    double x1, y1, x2, y2, width;
};
struct SvgCircle {
    double x, y, r;
    // Tells the two kinds of circle apart: white ones are contacts, the others pivots.
    QString fill;
};
struct SvgText {
    double x, y;
    QString text;
};
struct SvgShapes {
    std::vector<SvgLine> lines;
    std::vector<SvgCircle> circles;
    std::vector<SvgText> texts;
};

// Reads the elements in one pass, whatever their nesting. Transforms on enclosing groups are not
// applied, so the pictures have to give their coordinates directly.
SvgShapes readSvg(const QString& relative) {
    SvgShapes shapes;
    QFile f(lab::assetPath(relative));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    QXmlStreamReader xml(&f);
    // A missing attribute reads as 0, the same as one that is written as 0.
    auto num = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("line")) {
            shapes.lines.push_back({num("x1"), num("y1"), num("x2"), num("y2"), num("stroke-width")});
        } else if (xml.name() == QLatin1String("circle")) {
            shapes.circles.push_back({num("cx"), num("cy"), num("r"), xml.attributes().value(QLatin1String("fill")).toString()});
        } else if (xml.name() == QLatin1String("text")) {
            // The attributes must be read first, because readElementText moves the reader on to
            // the end of the element. It also reports an error if the text has child elements, and
            // the check after the loop then fails.
            const double x = num("x"), y = num("y");
            shapes.texts.push_back({x, y, xml.readElementText()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << relative.toStdString();
    return shapes;
}

// Every fragment draws its switch's arm from a pivot of the schematic to the
// contact printed with the fragment's position number, so the overlay of
// each position shows the switch where the bench has it.
TEST(BenchAssets, EachFragmentsArmEndsAtTheContactOfItsPosition) {
    const SvgShapes schematic = readSvg(QStringLiteral("pictures/Picture1.svg"));
    std::vector<SvgCircle> contacts, pivots;
    for (const SvgCircle& c : schematic.circles) (c.fill == QLatin1String("white") ? contacts : pivots).push_back(c);
    // Gives the closest circle and its distance, or null and 1e9 for an empty list. The pointer
    // leads into the list passed in, which must stay unchanged while it is used.
    auto nearest = [](const std::vector<SvgCircle>& cs, double x, double y) {
        const SvgCircle* best = nullptr;
        double bestD = 1e9;
        for (const SvgCircle& c : cs)
            if (const double d = std::hypot(c.x - x, c.y - y); d < bestD) bestD = d, best = &c;
        return std::make_pair(best, bestD);
    };
    // The position number printed beside a contact: the nearest one-digit text.
    auto numberAt = [&schematic](const SvgCircle& c) {
        QString digit;
        double bestD = 1e9;
        for (const SvgText& t : schematic.texts)
            if (t.text.size() == 1 && t.text[0].isDigit())
                if (const double d = std::hypot(t.x - c.x, t.y - c.y); d < bestD) bestD = d, digit = t.text;
        // A number 200 twips away or farther belongs to some other contact. The 0 given then
        // matches no position, as positions start at 1.
        return bestD < 200 ? digit.toInt() : 0;
    };
    for (const SwitchPictures& s : kSwitches) {
        // Collects the contacts by their centres, so two fragments that end at the same contact
        // count once and the total below comes out too small.
        std::set<std::pair<double, double>> reached;
        for (size_t p = 0; p < s.fragments.size(); ++p) {
            for (int n : s.fragments[p]) {
                const SvgShapes frag = readSvg(QStringLiteral("pictures/Picture%1.svg").arg(n));
                // The arm has to be the fragment's only line, since the next step takes the first
                // one as the arm.
                ASSERT_EQ(frag.lines.size(), 1u) << "Picture" << n;
                const SvgLine& arm = frag.lines[0];
                // The direction matters: the line's first end is sought among the pivots and its
                // second among the contacts.
                const auto [pivot, pivotGap] = nearest(pivots, arm.x1, arm.y1);
                const auto [contact, contactGap] = nearest(contacts, arm.x2, arm.y2);
                ASSERT_TRUE(pivot && contact) << "Picture" << n;
                EXPECT_LT(pivotGap, 5.0) << "Picture" << n << ": the arm starts off the pivot";
                // The arm touches the contact's rim, not its centre, so the distance to the centre
                // should equal the radius.
                EXPECT_NEAR(contactGap, contact->r, 5.0) << "Picture" << n << ": the arm stops off the contact";
                EXPECT_EQ(numberAt(*contact), int(p + 1)) << "Picture" << n << " of SA" << s.sw;
                reached.insert({contact->x, contact->y});
            }
        }
        // SA4's three sections reach three contacts per position; the others one.
        EXPECT_EQ(reached.size(), s.sw == 4 ? 9u : s.fragments.size()) << "SA" << s.sw;
    }
}

// The dial's marks: each points at the needle's pivot, lies within the
// needle's sweep (0 to 99 degrees of deflection) and within its length, so
// the needle can be read against every mark.
TEST(BenchAssets, EveryDialMarkIsWithinTheNeedlesReach) {
    InputCircuitBench b;
    // The pivot follows from the size of the dial, so it has to be set before NeedlePivotX and
    // NeedlePivotY are read.
    b.SetNeedlePivot(3495, 2175);
    const double px = b.NeedlePivotX, py = b.NeedlePivotY;
    const double pi = 3.14159265358979;
    const SvgShapes dial = readSvg(QStringLiteral("pictures/VOLTMETER.svg"));
    int marks = 0;
    // Takes every line in the picture as a mark, so a frame or ornament added as a line would have
    // to meet the same rules.
    for (const SvgLine& l : dial.lines) {
        const double r1 = std::hypot(l.x1 - px, l.y1 - py), r2 = std::hypot(l.x2 - px, l.y2 - py);
        // Radial: both ends at the same angle seen from the pivot.
        const double a1 = std::atan2(py - l.y1, px - l.x1), a2 = std::atan2(py - l.y2, px - l.x2);
        // The tolerance is in radians, about 0.11 degrees, and leaves room for rounded
        // coordinates.
        EXPECT_NEAR(a1, a2, 0.002) << "a mark that does not point at the pivot at " << l.x1 << "," << l.y1;
        // The needle rests at 45 degrees, so that angle is taken off: a mark as far to the left of
        // the pivot as above it has deflection 0.
        const double deflection = (a1 - pi / 4) * 180 / pi;
        EXPECT_GE(deflection, -0.01) << l.x1 << "," << l.y1;
        EXPECT_LE(deflection, 99.0) << "a mark beyond the needle's stop at " << l.x1 << "," << l.y1;
        // The farther end counts, whichever way round the line was drawn.
        EXPECT_LE(std::max(r1, r2), double(b.NeedleLength)) << l.x1 << "," << l.y1;
        ++marks;
    }
    // Three scales: 0…10 and 0…30 in fine steps, decibels in coarser ones.
    EXPECT_GT(marks, 80);
}

TEST(BenchAssets, TitleAndAboutPicturesExist) {
    const lab::ShellTexts t = shellTexts();
    // The names come from the program's own texts, so the test follows when a picture is renamed
    // there.
    for (const QString& name : {t.titlePicture, t.aboutPicture, t.buildingPicture, t.emblemPicture})
        EXPECT_TRUE(QSvgRenderer(lab::assetPath(name)).isValid()) << name.toStdString();
    EXPECT_TRUE(QFile::exists(lab::assetPath(t.helpPage)));
}

TEST(BenchAssets, SoundsAndHelpPageHaveTheirNames) {
    for (const char* name : {"Звуки/click.WAV", "Звуки/tada.WAV"}) {
        QFile f(lab::assetPath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = f.read(12);
        // A WAV file starts with "RIFF", then four bytes of length, then "WAVE". The length is
        // passed over, and a file shorter than twelve bytes fails the second comparison.
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << name;
    }
    QFile page(lab::assetPath(QStringLiteral("ВЦ.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The raw bytes are decoded first, because the headings are searched for as Unicode text.
    const QString html = lab::decodeHtmlPage(page.readAll());
    for (const char* stage : {"Этап 1", "Этап 2", "Этап 3", "Этап 4", "Назначение макета"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(stage))) << stage;
}

}  // namespace
}  // namespace frontend
