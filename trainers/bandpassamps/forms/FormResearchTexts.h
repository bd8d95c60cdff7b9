#pragma once
// Texts of the band-pass bench: the shell's texts (title form, about box,
// literature, exit question, help page) and the stage menu "Порядок работы"
// with its hint labels.
#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace bandpassamps {

// The trainer's title, also in the bench's caption.
inline const QString kTrainerTitle = QStringLiteral("Транзисторные полосовые усилители");

lab::ShellTexts shellTexts();

// Items MnuЭтап1, MnuЭтап2 (submenu of MnuЭтап21..24), MnuЭтап3, MnuЭтап4;
// hint labels Label13, Label14, Label17, Label18, Label32, Label33 (indices 0..5).
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace bandpassamps
