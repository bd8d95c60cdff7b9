#pragma once
// The band-pass trainer's forms wired together as the program runs them:
// registration -> bench -> report parts (the table buttons, and in a review
// the bench's report-view buttons), "На регистрационную форму" back to
// registration.  A review opens the bench in review mode (its power switch
// locked); its report-view buttons load the parts, which read the saved file.
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/forms/FrmОтчет.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace bandpassamps {

class Program {
public:
    // shell and random must outlive the program; dialogs answer the printer
    // and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму": both parts and the bench unloaded, registration shown.
    void returnToRegistration();

    Ifamp bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    ReportForms parts;
};

}  // namespace bandpassamps
