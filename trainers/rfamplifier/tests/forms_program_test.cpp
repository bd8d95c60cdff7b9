// The program's way in: the title form and the about box with the trainer's
// texts, then registration and the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/rfamplifier/forms/BenchProgram.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rfamplifier {
namespace {

lab::Shell testShell(int* ended)
{
    return lab::Shell{shellTexts(), [ended] { ++*ended; }};
}

TEST(RfampProgram, TitleFormAndAboutBoxCarryTheTrainersTexts)
{
    int ended = 0;
    const lab::Shell shell = testShell(&ended);
    lab::FrmBegin title(shell);
    title.show();
    EXPECT_EQ(title.findChild<lab::LabLabel*>(QStringLiteral("Label2"))->caption(), QStringLiteral("Лабораторная работа"));
    EXPECT_EQ(title.findChild<lab::LabLabel*>(QStringLiteral("Label1"))->caption(),
              QStringLiteral("Транзисторные усилители радиосигналов"));
    lab::MessageBoxRecorder boxes;
    title.mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n"
                             "1. Конспект лекций по дисциплине РПрУ. Часть 1 \r\n"
                             "2. Лабораторная работа 'Транзисторные усилители радиосигналов'"));
    title.mnuВых_Click();
    EXPECT_EQ(ended, 1);

    lab::FrmAbout about(shell.texts);
    EXPECT_EQ(about.findChild<lab::LabLabel*>(QStringLiteral("Label1"))->caption(),
              QStringLiteral("Транзисторные усилители радиосигналов"));
}

TEST(RfampProgram, RegistrationOpensTheBenchAtItsStart)
{
    int ended = 0;
    const lab::Shell shell = testShell(&ended);
    lab::SeededRandom random(5);
    BenchProgram program(shell, random);
    program.showRegistration();
    QTemporaryDir reports;
    lab::FrmRegistration* reg = program.registration.peek();
    ASSERT_NE(reg, nullptr);
    reg->folder = reports.path();
    reg->TextSurname->setText(QStringLiteral("Иванов"));
    reg->TextFirstName->setText(QStringLiteral("Иван"));
    reg->TextPatronymic->setText(QStringLiteral("Иванович"));
    reg->TextGroup->setText(QStringLiteral("РТ-11"));
    reg->CmdNewWork->click();
    ASSERT_TRUE(program.benchForm.isLoaded());
    FormResearch* bench = program.benchForm.peek();
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(program.report.ReviewMode, 0);
    EXPECT_EQ(program.report.ReportRecord.Surname.trimmed(), "Иванов");
    EXPECT_EQ(program.bench.SwitchPower, 2);
    EXPECT_EQ(program.bench.SwitchSA3, 5);
    EXPECT_TRUE(bench->findChild<QWidget*>(QStringLiteral("Picture36"))->isEnabled());
    program.benchForm.unload();
    program.registration.unload();
}

}  // namespace
}  // namespace rfamplifier
