#pragma once
// The texts a program hands to the shell (title form, about box, menus), and
// the ones every program of the suite shares.
#include <QString>
#include <functional>

namespace lab {

struct ShellTexts {
    QString trainerTitle;         // Label1 of the title form and of the about box
    QString aboutTitle;           // the about box's Label1 when it differs; empty: trainerTitle
    QString literatureTitleForm;  // second literature item on the title form
    QString literatureBench;      // second literature item on the bench
    QString exitQuestion;         // the bench's "Выход" question
    QString helpPage;             // help page in the program folder ("ВЦ.htm")
    QString titlePicture;         // the title form's picture of the bench (program folder)
    QString aboutPicture;         // the about box's picture of the bench
    QString buildingPicture;      // the title form's picture of the building
    QString emblemPicture;        // the title form's small picture
    // First literature item; empty: the suite's (shelltext::literatureItem1).
    QString literatureItem1;
    // Label3 of the title form; empty: the suite's (shelltext::electronicVersion).
    QString electronicVersion;
};

// What the shell needs of a running program: its texts and how it ends.
// endProgram stops the program at once: no form is asked, nothing is saved.
struct Shell {
    ShellTexts texts;
    std::function<void()> endProgram;
};

// Ends the program the ordinary way: every window goes, the event loops return.
void endProgramNow();

namespace shelltext {
// Texts of the suite, the same in every program.
inline const QString suiteTitle = QStringLiteral("Виртуальный лабораторный практикум по радиоприёмным устройствам");
inline const QString university = QStringLiteral("Учебный практикум по радиотехнике");
inline const QString faculty = QStringLiteral("Радиотехнический факультет");
inline const QString department = QStringLiteral("Кафедра радиоприёмных устройств");
inline const QString authorPost = QStringLiteral("Разработка кафедры");
inline const QString authorName = QStringLiteral("Учебно-методическая группа кафедры РПрУ");
inline const QString authorContact = QStringLiteral("Лаборатория кафедры РПрУ");
inline const QString labWork = QStringLiteral("Лабораторная работа");
inline const QString electronicVersion = QStringLiteral(" Электронная версия (тренажёр) физической лабораторной работы");
inline const QString aboutCredit = QStringLiteral("2026 г. Кафедра радиоприёмных устройств. C++20, Qt 6");
// The first literature item: "1. ", the author reference, the lecture notes.
inline const QString literatureItem1 = QStringLiteral("1. Кафедра РПрУ. Конспект лекций по дисциплине РПрУ. Часть 1 ");
inline const QString literatureIntro = QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:");
inline const QString literatureTitle = QStringLiteral("Литература");
inline const QString exitTitle = QStringLiteral("Выход из программы");
// The exit question of the bench trainers whose report is a file.
inline const QString benchExitQuestion = QStringLiteral(
    "Убедитесь, что данные эксперимента сохранены и Файл отчёта сформирован! Для выхода нажмите ДА. Для "
    "продолжения работы нажмите НЕТ");
// The exit question of the bench trainers that warn that nothing is saved
// (the gain-control, detector, FM and receiver-measurement benches).
inline const QString benchExitUnsavedQuestion = QStringLiteral(
    "Данные эксперимента не сохранены! Файл отчёта не сформирован! Для выхода нажмите ДА. Для продолжения работы "
    "нажмите НЕТ");
}  // namespace shelltext

// A bench trainer's texts as far as they are common: its title, the exit
// question above and the title form's and about box's pictures at their
// usual places; the program adds its literature and help page.
// `exitQuestion` is the bench's "Выход" question (benchExitUnsavedQuestion
// for the benches that ask it that way).
inline ShellTexts benchShellTexts(const QString& trainerTitle,
                                  const QString& exitQuestion = shelltext::benchExitQuestion)
{
    ShellTexts t;
    t.trainerTitle = trainerTitle;
    t.exitQuestion = exitQuestion;
    t.titlePicture = QStringLiteral("pictures/FrmBegin_Picture4.svg");
    t.aboutPicture = QStringLiteral("pictures/FrmAbout_Picture4.svg");
    t.buildingPicture = QStringLiteral("pictures/FrmBegin_Picture2.svg");
    t.emblemPicture = QStringLiteral("pictures/FrmBegin_Picture3.svg");
    return t;
}

}  // namespace lab
