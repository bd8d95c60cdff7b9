#pragma once
// The frequency-converter trainer's forms wired together as the program runs
// them: registration, then the report parts on the record.  Until the bench
// form exists, the registration form stands where the bench would be shown
// ("К эсперименту" and the close box of a part return to it).
#include <array>
#include <memory>

#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "reports2/ReportParts.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace lab {
class RandomSource;
}

namespace mixerstage {

class MixerProgram : public lab::reports2::ReportBench {
public:
    // shell and random must outlive the program.
    MixerProgram(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~MixerProgram() override;

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму" of any part: the parts unloaded, the
    // registration form shown.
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
    // What the data-entry form and the parts asked of the bench's buttons
    // (the bench form shows them): Command(1..11) and the three view buttons.
    std::array<bool, 12> tableButtonEnabled{};
    bool viewButtonsEnabled = false;
    lab::FormHolder<lab::FrmRegistration> registration;

private:
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int, int) override {}
    void showViewButtons() override { viewButtonsEnabled = true; }
    void showBench() override;
    void hideBench() override;
};

}  // namespace mixerstage
