#pragma once
// The RF amplifier trainer's forms wired together as the program runs them:
// registration -> bench -> the report form (the table buttons and
// "Посмотреть отчёт"); a review opens the report form itself, which reads
// the saved file; "На регистрационную форму" back to registration.
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/forms/FrmОтчет.h"
#include "trainers/rfamplifier/model/Rfamp.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace rfamplifier {

class Program {
public:
    // shell and random must outlive the program; dialogs answer the printer
    // and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму": the report form and the bench unloaded, registration shown.
    void returnToRegistration();

    Rfamp bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    ReportForms forms;
};

}  // namespace rfamplifier
