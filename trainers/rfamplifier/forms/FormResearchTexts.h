#pragma once
// Texts of the RF amplifier bench: the shell's texts (title form, about box,
// literature, exit question, help page) and the stage menu "Порядок работы"
// with its hint labels.
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace rfamplifier {

// The trainer's title (title form, about box).
inline const QString kTrainerTitle = QStringLiteral("Транзисторные усилители радиосигналов");
// The bench's caption names the work as a study of one stage.
inline const QString kBenchCaption =
    QStringLiteral("Виртуальная лабораторная работа \"Исследование транзисторного усилителя радиосигналов\"");

lab::ShellTexts shellTexts();

// Items MnuЭтап(1) .. MnuЭтап(6): item 1 (no message, no hint) toggles the
// description box; items 2..6 the stages with hint labels Label13, Label14,
// Label17, Label18, Label19 (indices 0..4).
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace rfamplifier
