#pragma once
// Texts of the gain-control bench: the shell's texts (title form, about box,
// literature, exit question, help page), the bench's caption and the stage
// menu "Порядок работы" with its hint labels Podskaz1 … Podskaz7.
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace gaincontrol {

// The trainer's title (title form, about box).
inline const QString kTrainerTitle = QStringLiteral("Автоматическая регулировка усиления");
inline const QString kBenchCaption =
    QStringLiteral("Виртуальная лабораторная работа \"Автоматическая регулировка усиления\"");
// The bench's first literature item (the title form's is the shell's).
inline const QString kBenchLiteratureItem1 = QStringLiteral("1. Конспект лекций по дисциплине РПрУ.");

lab::ShellTexts shellTexts();

// Items MnuЭтап(1) … MnuЭтап(8): item 1 the purpose (hides every hint),
// items 2 … 8 the seven stages with the hints Podskaz1 … Podskaz7 (0 … 6).
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace gaincontrol
