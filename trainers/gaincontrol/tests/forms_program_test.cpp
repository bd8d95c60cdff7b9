// The program's way in: the title form and the about box with the trainer's
// texts, then registration and the bench at its start.
#include "platform/core/RandomSource.h"
#include "platform/ui/PictureStack.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/gaincontrol/forms/Program.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gaincontrol {
namespace {

TEST(GainControlProgram, TitleFormAndAboutBoxCarryTheTrainersTexts)
{
    lab::shelltest::expectTitleFormAndAbout(shellTexts(), QStringLiteral("Автоматическая регулировка усиления"),
                                            QStringLiteral("2. Лабораторная работа 'Автоматическая регулировка усиления'"));
}

TEST(GainControlProgram, RegistrationOpensTheBenchAtItsStart)
{
    int ended = 0;
    const lab::Shell shell{shellTexts(), [&ended] { ++ended; }};
    lab::SeededRandom random(5);
    Program program(shell, random);
    QTemporaryDir reports;
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(program, reports.path()));
    ASSERT_TRUE(program.benchForm.isLoaded());
    FormResearch* bench = program.benchForm.peek();
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(program.report.ReviewMode, 0);
    EXPECT_EQ(program.report.ReportRecord.Surname.trimmed(), "Иванов");
    EXPECT_EQ(program.bench.SwitchSA7, 2);
    EXPECT_EQ(program.bench.R8Setting, 6800);
    EXPECT_TRUE(bench->findChild<QWidget*>(QStringLiteral("Picture4"))->isEnabled());
    // The fixed resistors went into the record with the bench's load.
    EXPECT_EQ(program.report.ReportRecord.CircuitR[1], 110000.0f);
    EXPECT_EQ(program.report.ReportRecord.CircuitC3, 75e-12f);
    program.benchForm.unload();
    program.registration.unload();
}

}  // namespace
}  // namespace gaincontrol
