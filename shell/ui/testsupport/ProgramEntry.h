#pragma once
// A bench program's way in as its tests go through it: the title form and the
// about box with the trainer's texts, and a new work registered.
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

namespace lab::shelltest {

// The title form and the about box name the trainer `title`; the title
// form's "Литература" lists the lecture notes and `literature2`, its exit
// ends the program once.
inline void expectTitleFormAndAbout(const ShellTexts& texts, const QString& title, const QString& literature2)
{
    int ended = 0;
    const Shell shell{texts, [&ended] { ++ended; }};
    FrmBegin begin(shell);
    begin.show();
    EXPECT_EQ(begin.findChild<LabLabel*>(QStringLiteral("Label2"))->caption(), QStringLiteral("Лабораторная работа"));
    EXPECT_EQ(begin.findChild<LabLabel*>(QStringLiteral("Label1"))->caption(), title);
    MessageBoxRecorder boxes;
    begin.mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n"
                                                "1. Конспект лекций по дисциплине РПрУ. Часть 1 \r\n") +
                                     literature2);
    begin.mnuВых_Click();
    EXPECT_EQ(ended, 1);

    FrmAbout about(shell.texts);
    EXPECT_EQ(about.findChild<LabLabel*>(QStringLiteral("Label1"))->caption(), title);
}

// A student's names and group typed into the registration form and
// "Новая работа" pressed.
inline void enterStudent(FrmRegistration* reg, const QString& surname, const QString& firstName,
                         const QString& patronymic, const QString& group)
{
    reg->TextSurname->setText(surname);
    reg->TextFirstName->setText(firstName);
    reg->TextPatronymic->setText(patronymic);
    reg->TextGroup->setText(group);
    reg->CmdNewWork->click();
}

// Registration shown, a student (Иванов Иван Иванович, РТ-11) entered with
// reports in `folder`, "Новая работа" pressed.
template <class Program>
void startNewWork(Program& program, const QString& folder)
{
    program.showRegistration();
    FrmRegistration* reg = program.registration.peek();
    ASSERT_NE(reg, nullptr);
    reg->folder = folder;
    enterStudent(reg, QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Иванович"),
                 QStringLiteral("РТ-11"));
}

}  // namespace lab::shelltest
