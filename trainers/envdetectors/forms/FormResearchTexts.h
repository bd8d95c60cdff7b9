#pragma once
// Texts of the amplitude-detector bench: the shell's texts (title form, about
// box, literature, exit question, help page) and the stage menu "Порядок
// работы" with its nine hint labels.
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace envdetectors {

// Label1 of the title form (with its trailing blank) and the about box.
inline const QString kTrainerTitle = QStringLiteral("Амплитудные детекторы ");
inline const QString kBenchCaption =
    QStringLiteral("Виртуальная лабораторная работа \"Исследование амплитудного детектора\"");
// The bench's "Выход" question.
inline const QString& kExitQuestion = lab::shelltext::benchExitUnsavedQuestion;
inline const QString kHelpPage = QStringLiteral("LabEnvdet.htm");

lab::ShellTexts shellTexts();

// Items MnuЭтап(1) .. MnuЭтап(10): item 1 the purpose box (hides every hint),
// items 2..10 the stages 1..9 with the hint labels Podskaz1 .. Podskaz9
// (indices 0..8).
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace envdetectors
