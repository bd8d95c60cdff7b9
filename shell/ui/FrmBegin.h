#pragma once
// The title form every program starts at: the course, the department, the
// trainer's title, a picture of the bench and "Дальше".
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"

#include <functional>

class QPushButton;
class QAction;

namespace lab {

class LabLabel;
class PictureView;

class FrmBegin : public LabForm {
    Q_OBJECT
public:
    // shell must outlive the form.
    explicit FrmBegin(const Shell& shell, QWidget* parent = nullptr);

    // What "Дальше" opens after the title form is unloaded (the registration
    // step or the bench).
    std::function<void()> onNext;

    void CmdДальше_Click();
    void mnuВых_Click();
    void mnuЛит_Click();
    void MnuAbout_Click();

private:
    const Shell& shell_;
};

}  // namespace lab
