#pragma once
// Texts of the frequency-converter trainer: the shell's (title form, about
// box, literature, exit question, help page).
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace mixerstage {

inline const QString kTrainerTitle = QStringLiteral("Транзисторный преобразователь частоты");
// Label3 of the title form, with its two leading blanks.
inline const QString kElectronicVersion =
    QStringLiteral("  Электронная версия (тренажёр) физической лабораторной работы");
inline const QString kLiteratureItem2 = QStringLiteral("2. Лабораторная работа 'Транзисторные преобразователи частоты'");

lab::ShellTexts shellTexts();

// "Порядок работы": MnuЭтап(1..5); item 1 the purpose, items 2..5 the four
// stages with the hint labels Podskaz1..Podskaz4.
lab::bench::StageMenuSpec stageMenuSpec();
inline const QString kPurposeTitle = QStringLiteral("Назначение");

}  // namespace mixerstage
