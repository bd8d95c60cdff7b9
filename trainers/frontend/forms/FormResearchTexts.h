#pragma once
// Texts of the bench's stage menu: item captions, hint-label captions,
// message-box titles and the instruction lines of each stage.
#include <array>
#include <string>
#include <vector>

#include "shell/ui/benchkit/StageMenu.h"

namespace frontend {

struct StageText {
    const char* item;   // caption of MnuЭтап(i)
    const char* hint;   // caption of the stage's hint label, nullptr for none
    const char* title;  // title of the stage's message box
    std::vector<const char*> lines;  // joined by CR LF; "" is an empty line
};

// Stages 1..5 at indices 0..4.
const std::array<StageText, 5>& stageTexts();

// The stage menu as the bench kit builds it: items MnuЭтап(1..5), the hint
// labels Label13, Label14, Label17, Label18 of stages 2..5.
lab::bench::StageMenuSpec stageMenuSpec();

}  // namespace frontend

#include "shell/ui/ShellTexts.h"

namespace frontend {

// The trainer's texts for the title form, the about box and the shell menus.
lab::ShellTexts shellTexts();

}  // namespace frontend
