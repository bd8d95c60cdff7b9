#pragma once
// The frequency-converter trainer's forms wired together as the program runs
// them: registration, the bench, the data-entry form and the three report
// parts on the one record.
#include <array>
#include <memory>

#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "reports2/ReportParts.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/mixerstage/forms/FormResearch.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace lab {
class RandomSource;
}

namespace mixerstage {

class Program : public lab::reports2::ReportBench {
public:
    // shell and random must outlive the program.
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program() override;

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму" of any part: FrmОтчет, FrmОтчет1, FrmОтчет2,
    // FrmОтчет3 and FormResearch unloaded in this order, the registration shown.
    void returnToRegistration();
    // SA3 off, as far as the reports go: every table frame of the data-entry
    // form enabled again, no table finalised, the view and table buttons
    // disabled, the three parts unloaded.
    void reportsAtPowerOff();

    Mixr_Module model;
    ReportState report;
    lab::PrintService printer;
    std::unique_ptr<lab::reports2::ReportParts> parts;
    std::unique_ptr<lab::reports2::DataEntry> entry;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    // What the data-entry form and the parts asked of the bench's buttons
    // (mirrored on the bench form when it is loaded).
    std::array<bool, 12> tableButtonEnabled{};
    bool viewButtonsEnabled = false;

private:
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int, int) override {}
    void showViewButtons() override;
    void showBench() override;
    void hideBench() override;
    FormResearch* bench() const;
};

}  // namespace mixerstage
