// The bench with the real report parts: a table button opens exactly its
// table and the cells of the set-up, finalisation locks the button again,
// and the parts lead back to the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/forms/FrmОтчет.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"
#include "trainers/frontend/tests/forms_support.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace frontend {
namespace {

namespace fs = std::filesystem;

void click(QWidget* w) { formtest::clickWidget(w); }

// The forms refer to each other: the bench gets a raw pointer to the parts, and the parts reach
// the bench through the BenchLink lambdas. Those read form when they are called, not when they are
// made, so the parts can be built while form is still null.
class BenchWithParts : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's directory.
        // Within one process TearDown removes the directory before the next SetUp makes it again.
        dir = fs::temp_directory_path() / ("bench_parts_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        report.startNewWork({"Иванов", "Пётр", "Сергеевич", "РТ-31"}, (dir / "work.pes").string());
        printer = std::make_unique<lab::PrintService>(std::make_unique<formtest::CancelledPrintDialogs>());
        // The services carry plain pointers to report and printer, so both must outlive the parts.
        services = {&report, printer.get(), [this] { ++ended; }, [] {}};
        shell.texts = shellTexts();
        shell.endProgram = [this] { ++ended; };
        parts = std::make_unique<ReportForms>(report, services,
                                              BenchLink{[this] { return form.get(); }, [this] { form->show(); }});
        // Replaced by an empty function so that finalising a table plays nothing during the tests.
        parts->playSound = [](const QString&) {};
        form = std::make_unique<FormResearch>(bench, report, shell, random, parts.get());
        form->show();
    }
    void TearDown() override {
        // The bench form goes before the parts because it was given parts.get(), and the working
        // directory goes last, when no form is left that could use it.
        form.reset();
        parts.reset();
        fs::remove_all(dir);
    }

    QWidget* picture(int n) { return form->findChild<QWidget*>(QStringLiteral("Picture%1").arg(n)); }
    QPushButton* command(int n) { return form->findChild<QPushButton*>(QStringLiteral("Command(%1)").arg(n)); }
    // Capacitive coupling, trap bridged, third load: SA2 = 2, SA7 = 3.
    void capacitiveSetUp() {
        // Each click must land on the picture shown at that moment. SA7 therefore needs picture 40
        // first, as picture 39 appears only once the switch stands at 2.
        click(picture(30));  // SA2 1 -> 2
        click(picture(40));  // SA7 1 -> 2
        click(picture(39));  // SA7 2 -> 3
    }

    fs::path dir;
    lab::SeededRandom random{7};
    InputCircuitBench bench;
    ReportState report;
    lab::Shell shell;
    int ended = 0;
    std::unique_ptr<lab::PrintService> printer;
    lab::ReportPartServices services;
    std::unique_ptr<ReportForms> parts;
    std::unique_ptr<FormResearch> form;
    lab::MessageBoxRecorder boxes;
};

TEST_F(BenchWithParts, TableOneOpensOnlyItsColumnOfTheSetUp) {
    capacitiveSetUp();
    // The knob has to be turned before the button is pressed, because the press picks the column
    // from the angle: 180 degrees opens column 1.
    form->findChild<lab::Knob*>(QStringLiteral("Knob1"))->turnTo(180);
    ASSERT_TRUE(command(1)->isEnabled());
    click(command(1));

    EXPECT_FALSE(form->isVisible());
    ReportPartBase* p1 = parts->peek(1);
    ReportPartBase* p2 = parts->peek(2);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_TRUE(p1->isVisible());
    EXPECT_FALSE(p2->isVisible());
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(p1->frame(t)->isInputEnabled(), t == 1) << t;
        EXPECT_EQ(p1->check1(t)->isEnabled(), t == 1) << t;
    }
    // Part 2 is loaded along with part 1 although it stays hidden, so its frames can be asked and
    // must be locked.
    for (int t = 5; t <= 7; ++t) EXPECT_FALSE(p2->frame(t)->isInputEnabled()) << t;
    // Row SA1 = 1, SA5 = 1; column 1 is C15 at 180 degrees.
    for (const char* stem : {"1_Fo_B1_1_B5_1", "1_Ko_B1_1_B5_1"})
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(p1->entryBox(stem, c)->isEnabled(), c == 1) << stem << c;
    // These rows belong to SA1 = 2 and SA5 = 2. They share table 1's frame, which is open, so
    // their cells must be locked one by one.
    for (const char* stem : {"1_Fo_B1_2_B5_1", "1_Ko_B1_1_B5_2"})
        for (int c = 1; c <= 3; ++c) EXPECT_FALSE(p1->entryBox(stem, c)->isEnabled()) << stem << c;
    // The press also stores the model's expected value in the record, at the index of the opened
    // column.
    EXPECT_GT(report.ReportRecord.P_1_Fo_B1_1_B5_1[1], 0.0f);
}

TEST_F(BenchWithParts, TablesFiveToSevenShowThe2ndPart) {
    capacitiveSetUp();
    click(picture(41));  // SA4 1 -> 2: shortening, table 6
    ASSERT_TRUE(command(6)->isEnabled());
    click(command(6));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(parts->peek(1)->isVisible());
    EXPECT_TRUE(parts->peek(2)->isVisible());
    EXPECT_TRUE(parts->peek(2)->frame(6)->isInputEnabled());
}

// No reading is typed before the tick, so finalising has to work with empty cells too. The tick
// sets TableFilled[1], which locks the table's button and enables both report-view buttons.
TEST_F(BenchWithParts, FinalisingLocksTheButtonAndOpensTheReportView) {
    capacitiveSetUp();
    click(command(1));
    ReportPartBase* p1 = parts->peek(1);
    ASSERT_NE(p1, nullptr);
    p1->check1(1)->click();
    EXPECT_EQ(report.TableFilled[1], 1);
    EXPECT_FALSE(command(1)->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    // Back at the bench, the finalised table's set-up no longer enables its button.
    p1->Command1_Click();
    EXPECT_TRUE(form->isVisible());
    click(picture(33));  // SA3 changes nothing of table 1's set-up
    // The switch click makes the bench weigh its table conditions again while table 1's set-up
    // still holds, so TableFilled alone keeps the button off.
    EXPECT_FALSE(command(1)->isEnabled());
    // The report-view button shows part 2 and hides the bench.
    click(form->findChild<QPushButton*>(QStringLiteral("Command2")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(parts->peek(2)->isVisible());
}

}  // namespace
}  // namespace frontend
