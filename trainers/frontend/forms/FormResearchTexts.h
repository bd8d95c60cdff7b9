#pragma once
// Texts of the bench's stage menu: item captions, hint-label captions,
// message-box titles and the instruction lines of each stage.
#include <array>
#include <string>
#include <vector>

namespace frontend {

struct StageText {
    const char* item;   // caption of MnuЭтап(i)
    const char* hint;   // caption of the stage's hint label, nullptr for none
    const char* title;  // title of the stage's message box
    std::vector<const char*> lines;  // joined by CR LF; "" is an empty line
};

// Stages 1..5 at indices 0..4.
const std::array<StageText, 5>& stageTexts();

// The message of a stage: its lines joined by CR LF.
std::string stageMessage(const StageText& stage);

}  // namespace frontend

#include "shell/ui/ShellTexts.h"

namespace frontend {

// The trainer's texts for the title form, the about box and the shell menus.
lab::ShellTexts shellTexts();

}  // namespace frontend
