// The program's way in: the title form and the about box with the trainer's
// texts, then registration and the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/bandpassamps/forms/BenchProgram.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bandpassamps {
namespace {

lab::Shell testShell(int* ended)
{
    return lab::Shell{shellTexts(), [ended] { ++*ended; }};
}

TEST(BandPassProgram, TitleFormAndAboutBoxCarryTheTrainersTexts)
{
    int ended = 0;
    const lab::Shell shell = testShell(&ended);
    lab::FrmBegin title(shell);
    title.show();
    EXPECT_EQ(title.findChild<lab::LabLabel*>(QStringLiteral("Label2"))->caption(), QStringLiteral("Лабораторная работа"));
    EXPECT_EQ(title.findChild<lab::LabLabel*>(QStringLiteral("Label1"))->caption(),
              QStringLiteral("Транзисторные полосовые усилители"));
    lab::MessageBoxRecorder boxes;
    title.mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n"
                             "1. Конспект лекций по дисциплине РПрУ. Часть 1 \r\n"
                             "2. Лабораторная работа ' Транзисторные полосовые усилители' "));
    title.mnuВых_Click();
    EXPECT_EQ(ended, 1);

    lab::FrmAbout about(shell.texts);
    EXPECT_EQ(about.findChild<lab::LabLabel*>(QStringLiteral("Label1"))->caption(),
              QStringLiteral("Транзисторные полосовые усилители"));
}

TEST(BandPassProgram, RegistrationOpensTheBenchAtItsStart)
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
    EXPECT_EQ(program.bench.SwitchSA9, 2);
    EXPECT_TRUE(bench->findChild<QWidget*>(QStringLiteral("Picture23"))->isEnabled());
    program.benchForm.unload();
    program.registration.unload();
}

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
