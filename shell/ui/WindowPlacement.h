#pragma once
// Window placement shared by the shell's forms.
class QWidget;

namespace lab {

// Moves a top-level window so that its frame is centred on its screen.
void centreOnScreen(QWidget* w);

}  // namespace lab
