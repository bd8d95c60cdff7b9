// The program's way in: the title form and the about box with the trainer's
// texts, then registration and the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/rfamplifier/forms/Program.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rfamplifier {
namespace {

// The callback keeps the bare pointer, so the counter must outlive every copy of the returned
// shell; each call adds one to it.
lab::Shell testShell(int* ended)
{
    return lab::Shell{shellTexts(), [ended] { ++*ended; }};
}

TEST(RfampProgram, TitleFormAndAboutBoxCarryTheTrainersTexts)
{
    lab::shelltest::expectTitleFormAndAbout(shellTexts(), QStringLiteral("Транзисторные усилители радиосигналов"),
                                            QStringLiteral("2. Лабораторная работа 'Транзисторные усилители радиосигналов'"));
}

TEST(RfampProgram, RegistrationOpensTheBenchAtItsStart)
{
    int ended = 0;
    const lab::Shell shell = testShell(&ended);
    lab::SeededRandom random(5);
    Program program(shell, random);
    QTemporaryDir reports;
    // A fatal assertion inside a helper only returns from that helper, so this wrapper is what
    // ends the test before the bench pointer is used.
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(program, reports.path()));
    ASSERT_TRUE(program.benchForm.isLoaded());
    FormResearch* bench = program.benchForm.peek();
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(program.report.ReviewMode, 0);
    EXPECT_EQ(program.report.ReportRecord.Surname.trimmed(), "Иванов");
    // 2 is the power switch's off position and 1 its on position; a new bench starts unpowered.
    EXPECT_EQ(program.bench.SwitchPower, 2);
    EXPECT_EQ(program.bench.SwitchSA3, 5);
    // Picture36 is the picture clicked to switch the power on, so it must accept input while the
    // switch is at 2.
    EXPECT_TRUE(bench->findChild<QWidget*>(QStringLiteral("Picture36"))->isEnabled());
    // Locals are destroyed in reverse order, the report folder before the program, so both forms
    // are unloaded while the folder still exists.
    program.benchForm.unload();
    program.registration.unload();
}

}  // namespace
}  // namespace rfamplifier
