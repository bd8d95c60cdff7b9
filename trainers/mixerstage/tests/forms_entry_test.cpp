// The data-entry form FrmОтчет: the eleven tables, their boxes and ranges,
// typing key by key, "Финализация" in its order, the form hiding itself
// after the eleventh table, the signed boxes and the C6 box.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/model/ReferenceTables.h"

namespace mixerstage {
namespace {

// Drives the data-entry form directly through the program, without clicking the bench, and checks
// what reaches the report record, the form and the message boxes. Each test gets a fresh program
// with a fixed seed and a new work in a temporary directory. A test opens a table with
// Command_Click, which must come before the form and its boxes are used, then types or sets text
// and reads the record back. The message recorder is shared by the fixture and stands in place
// before SetUp runs, so messages raised during start-up are counted too.
struct Entry : ::testing::Test {
    QTemporaryDir dir;
    lab::Shell shell{shellTexts(), [] {}};
    lab::SeededRandom random{27};
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;

    void SetUp() override
    {
        // Must be created before the start-up check: after a fatal failure in SetUp, gtest skips
        // the test body but still runs TearDown, which dereferences program.
        program = std::make_unique<Program>(shell, random);
        ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(*program, dir.path()));
    }
    void TearDown() override { program->returnToRegistration(); program->registration.unload(); }
    lab::reports2::DataEntryForm* form() { return program->entry->form(); }
    lab::TextCell* box(const char* name) { return form()->box(name); }
    ReportRecord& rec() { return program->report.ReportRecord; }
};

TEST_F(Entry, EveryTableOpensAloneWithItsBoxes)
{
    // Tables count from 1, so entry 0 is a filler. The other counts add up to 181, the number of
    // coloured labels the end-to-end test expects. The name hides the fixture's message recorder
    // inside this test.
    const int boxes[12] = {0, 4, 14, 5, 5, 10, 5, 7, 20, 40, 61, 10};
    for (int t = 1; t <= 11; ++t) {
        program->entry->Command_Click(t);
        ASSERT_NE(form(), nullptr);
        EXPECT_TRUE(form()->isVisible());
        EXPECT_EQ(form()->windowTitle(), QStringLiteral("Форма для заполнения таблиц"));
        EXPECT_EQ(form()->boxes(t).size(), static_cast<std::size_t>(boxes[t])) << t;
        for (int o = 1; o <= 11; ++o) EXPECT_EQ(form()->frame(o)->isVisible(), o == t);
        EXPECT_EQ(form()->frame(t)->objectName(), QStringLiteral("Table(%1)").arg(t));
        // Every box inside its frame.
        for (auto* b : form()->boxes(t)) EXPECT_TRUE(form()->frame(t)->rect().contains(b->geometry())) << t;
    }
    // Titles are compared exactly, including the trailing space here and the double space in table
    // 2's title.
    EXPECT_EQ(form()->frame(6)->title(), QStringLiteral("Таблица 6. Зависимость Uвых(Uг) "));
    EXPECT_EQ(form()->frame(2)->title(), QStringLiteral("Таблица 2.  АЧХ каскада в режиме усиления"));
}

TEST_F(Entry, TypingStoresOnEveryKeyAndRangesRefuse)
{
    program->entry->Command_Click(1);
    lab::testinput::typeKeys(box("Text_Table1_Fo_E"), "465");
    EXPECT_EQ(rec().Table1_Fo_E, 465.0f);
    // The comma works as the decimal separator: "1,5" is stored as 1.5.
    lab::testinput::typeKeys(box("Text_Table1_Uout_E"), "1,5");
    EXPECT_EQ(rec().Table1_Uout_E, 1.5f);
    // setText delivers the whole value as one change, so 150 is refused at once and both the box
    // and the record fall back to 0.
    box("Text_Table1_Uin_E")->setText("150");  // above 100
    EXPECT_EQ(boxes.last().text, QStringLiteral("   ERROR: Out of Range 0- 100"));
    EXPECT_EQ(box("Text_Table1_Uin_E")->text(), "0");
    EXPECT_EQ(rec().Table1_Uin_E, 0.0f);
    // Table 5's columns differ in range, and so does table 11's fмин fзк level.
    program->entry->Command_Click(5);
    // The same 5000 goes into both columns: the first keeps it, the second refuses it and leaves 0
    // in the record.
    box("Text_Table5_Uout_Ie_50_E(1)")->setText("5000");
    box("Text_Table5_Uout_Ie_100_E(1)")->setText("5000");
    EXPECT_EQ(rec().Table5_Uout_Ie_50_E[1], 5000.0f);
    EXPECT_EQ(rec().Table5_Uout_Ie_100_E[1], 0.0f);
    program->entry->Command_Click(11);
    box("Text_Table11_Uin_fz_fcmin_E")->setText("5000");
    box("Text_Table11_Uin_fz_fcmax_E")->setText("5000");
    EXPECT_EQ(rec().Table11_Uin_fz_fcmin_E, 5000.0f);
    EXPECT_EQ(rec().Table11_Uin_fz_fcmax_E, 0.0f);
}

TEST_F(Entry, SignedBoxesTakeAMinusOthersRefuseIt)
{
    program->entry->Command_Click(10);
    struct Case {
        const char* box;
        // Points straight into the program's record, so it stays usable only while that program
        // lives.
        float* member;
    };
    // The С in С3С18 is a Cyrillic letter; a name retyped with a Latin C would find neither the
    // box nor the member.
    const Case signedBoxes[] = {{"Text_Table10_C9C6_С3С18_E(2)", &rec().Table10_C9C6_С3С18_E[2]},
                                {"Text_Table10_DF_С3С18_E(2)", &rec().Table10_DF_С3С18_E[2]},
                                {"Text_Table10_Beta_С3С18_E(2)", &rec().Table10_Beta_С3С18_E[2]},
                                {"Text_Table10_C9_С3С18_E(2)", &rec().Table10_C9_С3С18_E[2]}};
    for (const Case& c : signedBoxes) {
        // Typing starts with a lone minus, which is not yet a number; the box has to let it stand
        // for the later keys to give -12.5.
        lab::testinput::typeKeys(box(c.box), "-12,5");
        EXPECT_FLOAT_EQ(*c.member, -12.5f) << c.box;
    }
    // The count taken beforehand is the index of the first message raised by the typing, whatever
    // follows it.
    const int before = boxes.count();
    lab::testinput::typeKeys(box("Text_Table10_Fc_С3С18_E(2)"), "-1");
    EXPECT_GT(boxes.count(), before);
    EXPECT_EQ(boxes.messages()[static_cast<std::size_t>(before)].text, QStringLiteral("   ERROR: Это цифровое поле!"));
    // Only the minus is dropped; the next key still counts, so "-1" ends as 1.
    EXPECT_EQ(rec().Table10_Fc_С3С18_E[2], 1.0f);
    program->entry->Command_Click(11);
    lab::testinput::typeKeys(box("Text_Table11_Spk_fcmin_E"), "-3");
    EXPECT_EQ(rec().Table11_Spk_fcmin_E, -3.0f);
}

TEST_F(Entry, TheC6BoxIsValidatedAndStoredOnEveryChange)
{
    program->entry->Command_Click(10);
    lab::testinput::typeKeys(box("Text_Table10_С6_E"), "1,5");
    EXPECT_EQ(rec().Table10_С6_E, 1.5f);  // not the leading 1 at finalisation
    form()->MnuФин_Click();
    EXPECT_EQ(rec().Table10_С6_E, 1.5f);
    // Table 10 is already finalised here, yet a change made by code still passes through
    // validation and replaces the stored 1.5 with 0.
    box("Text_Table10_С6_E")->setText("абв");
    EXPECT_EQ(box("Text_Table10_С6_E")->text(), "0");
    EXPECT_EQ(rec().Table10_С6_E, 0.0f);
    form()->grab().save(QStringLiteral("/tmp/mixerstage_entry10.png"));
}

TEST_F(Entry, FinalisationLocksStoresAndHidesTheFormAfterTheEleventh)
{
    // Nothing is typed, so this also shows that blank tables can be finalised. The form stays
    // visible through table 10 and hides on the eleventh.
    for (int t = 1; t <= 11; ++t) {
        program->entry->Command_Click(t);
        ASSERT_TRUE(form()->isVisible());
        form()->MnuФин_Click();
        EXPECT_EQ(program->report.TableFilled[t], 1);
        EXPECT_FALSE(form()->frame(t)->isInputEnabled());
        // Holds from the first finalised table on, not just after the last.
        EXPECT_TRUE(program->viewButtonsEnabled);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Результаты измерений успешно сохранены в отчёте!"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Запись данных"));
        EXPECT_EQ(form()->isVisible(), t < 11) << t;
    }
    // An empty box holds 0 after its finalisation.
    EXPECT_EQ(rec().Table7_Uout_Uin_E[3], 0.0f);
    // Power off: the frames open again, nothing finalised, the parts gone.
    program->reportsAtPowerOff();
    // The form is hidden by now but still exists, so its frames can be queried for their input
    // state.
    for (int t = 1; t <= 11; ++t) {
        EXPECT_TRUE(form()->frame(t)->isInputEnabled());
        EXPECT_EQ(program->report.TableFilled[t], 0);
    }
    EXPECT_FALSE(program->viewButtonsEnabled);
}

TEST_F(Entry, TheBenchsButtonsReadTheReportsFlags)
{
    CalcProgress none;
    // Powers on the model directly, since CommandEnabled is read from the model and not from bench
    // widgets.
    PowerOn(program->model, rec(), random, none);
    program->entry->Command_Click(2);
    form()->MnuФин_Click();
    // CommandEnabled is read after this update, which takes in the flag just set for table 2.
    // Tables 1 and 3 act as controls: their buttons must stay on.
    program->model.UpdateBench();
    EXPECT_TRUE(program->model.CommandEnabled[1]);
    EXPECT_FALSE(program->model.CommandEnabled[2]);
    EXPECT_TRUE(program->model.CommandEnabled[3]);
}

}  // namespace
}  // namespace mixerstage
