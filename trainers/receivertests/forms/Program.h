#pragma once
// The trainer's forms as the program runs them: title form -> registration
// -> set-up (FrmMain) -> bench (FrmExp) -> report (FrmОтчет); a review goes
// from the registration straight to the report.
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/forms/FrmMain.h"
#include "trainers/receivertests/forms/FrmОтчет.h"
#include "trainers/receivertests/model/ReceiverBench.h"
#include "trainers/receivertests/model/ReceiverRecord.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace receivertests {

class Program {
public:
    // shell, random and tone must outlive the program; dialogs answer the
    // printer and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random, ToneOutput& tone,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    void showRegistration();
    // After new work: the set-up.
    void showSetup();
    // After a right wiring: the bench.
    void showBench();
    // "Дальше..." (and a review): the report drawn and filled.
    void showReport();
    // "На регистрационную форму".
    void returnToRegistration();

    ReceiverBench bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FrmExp> benchForm;
    lab::FormHolder<FrmMain> setupForm;
    lab::FormHolder<FrmОтчет> reportForm;
    lab::FormHolder<lab::FrmRegistration> registration;
};

}  // namespace receivertests
