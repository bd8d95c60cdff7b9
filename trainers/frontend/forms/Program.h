#pragma once
// The forms of the input-circuit trainer wired together as the program runs
// them: registration -> bench -> report parts, "На регистрационную форму"
// back to registration, review of a saved report from registration.
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FrmОтчет.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace frontend {

class Program {
public:
    // shell and random must outlive the program; dialogs answer the printer
    // and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму": bench and both parts unloaded, registration shown.
    void returnToRegistration();

    InputCircuitBench bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    ReportForms parts;
};

}  // namespace frontend
