#pragma once
// Texts of the FM receiver units bench: the shell's (title form, about box,
// literature, exit question, help page), the bench's own literature item and
// the stage menu "Порядок работы" with its hint labels.
#include <QString>

#include "shell/ui/ShellTexts.h"
#include "shell/ui/benchkit/StageMenu.h"

namespace anglemodunits {

// The trainer's title (title form, about box) and the bench's caption.
inline const QString kTrainerTitle = QStringLiteral("Функциональные узлы ЧМ приемников");
inline const QString kBenchCaption = QStringLiteral("Функциональные узлы ЧМ приемника");

// The title form's texts (literature item 1 ends "Часть 2 ").
lab::ShellTexts shellTexts();
// The same with the bench's literature item 1 ("… Часть 1 ").
lab::ShellTexts benchLiteratureTexts(const lab::ShellTexts& texts);

// Items MnuЭтап1 … MnuЭтап6 and the hints Podskaz1 … Podskaz3 (on Picture1).
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace anglemodunits
