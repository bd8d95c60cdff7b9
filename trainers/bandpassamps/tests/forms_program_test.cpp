// The program's way in: the title form and the about box with the trainer's
// texts, then registration and the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/bandpassamps/forms/Program.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bandpassamps {
namespace {

// The callback keeps the raw pointer, so the counter must outlive the returned shell and its
// copies.
lab::Shell testShell(int* ended)
{
    return lab::Shell{shellTexts(), [ended] { ++*ended; }};
}

TEST(BandPassProgram, TitleFormAndAboutBoxCarryTheTrainersTexts)
{
    lab::shelltest::expectTitleFormAndAbout(shellTexts(), QStringLiteral("Транзисторные полосовые усилители"),
                                            QStringLiteral("2. Лабораторная работа ' Транзисторные полосовые усилители' "));
}

TEST(BandPassProgram, RegistrationOpensTheBenchAtItsStart)
{
    int ended = 0;
    const lab::Shell shell = testShell(&ended);
    lab::SeededRandom random(5);
    Program program(shell, random);
    QTemporaryDir reports;
    // A fatal assertion inside the helper only returns from the helper; this wrapper ends the test
    // too, so the checks below do not run on a half-finished registration.
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(program, reports.path()));
    ASSERT_TRUE(program.benchForm.isLoaded());
    FormResearch* bench = program.benchForm.peek();
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(program.report.ReviewMode, 0);
    EXPECT_EQ(program.report.ReportRecord.Surname.trimmed(), "Иванов");
    // Position 2 of SA9 is power-off, so new work starts unpowered. Picture23 shows that position
    // and must be enabled, because clicking it is what switches the bench on.
    EXPECT_EQ(program.bench.SwitchSA9, 2);
    EXPECT_TRUE(bench->findChild<QWidget*>(QStringLiteral("Picture23"))->isEnabled());
    program.benchForm.unload();
    program.registration.unload();
}

// Saved reports are the raw bytes of this layout, so a member added, resized or moved shifts what
// follows it in files already written. The model block takes the last 98 bytes, 1690 - 1592.
TEST(BandPassProgram, TheRecordIs1690BytesWithTheModelBlockAt1592)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    EXPECT_EQ(l.length(), 1690);
    EXPECT_EQ(l.offsetOf("SavedFlag"), 70);
    EXPECT_EQ(l.offsetOf("ModelL"), 1592);
    EXPECT_EQ(l.offsetOf("ModelCbk"), 1662);
    EXPECT_EQ(l.offsetOf("ModelEk"), 1686);
}

}  // namespace
}  // namespace bandpassamps
