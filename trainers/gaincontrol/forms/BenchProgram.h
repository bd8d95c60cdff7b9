#pragma once
// The gain-control trainer's forms wired together as the program runs them:
// registration -> bench; the bench's table buttons, report-view buttons and
// power-off reach the report side through the bench's seams.
#include "platform/ui/LabForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/gaincontrol/forms/FormResearch.h"
#include "trainers/gaincontrol/model/AgcModule.h"

namespace lab {
class RandomSource;
}

namespace gaincontrol {

class BenchProgram {
public:
    // shell and random must outlive the program.
    BenchProgram(const lab::Shell& shell, lab::RandomSource& random);

    // After the title form: the registration form.
    void showRegistration();

    AgcModule bench;
    ReportState report;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
};

}  // namespace gaincontrol
