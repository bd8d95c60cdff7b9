#pragma once
// The about box: the suite, the trainer's title, a credit line. Shown modally.
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"

namespace lab {

class FrmAbout : public LabForm {
    Q_OBJECT
public:
    explicit FrmAbout(const ShellTexts& texts, QWidget* parent = nullptr);
};

}  // namespace lab
