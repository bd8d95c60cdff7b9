#pragma once
// The effective-selectivity trainer's forms wired together as the program
// runs them: the title form's "Дальше" shows the registration, new work shows
// the bench, whose pictures go into the student's own folder.
#include "platform/ui/LabForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/StudentRegistration.h"
#include "trainers/interfsim/forms/FormResearch.h"

namespace lab {
class RandomSource;
}

namespace interfsim {

class Program {
public:
    // shell and random must outlive the program.
    Program(const lab::Shell& shell, lab::RandomSource& random);

    // After the title form: the registration form.
    void showRegistration();

    lab::StudentSession student;
    lab::FormHolder<FormResearch> bench;
    lab::FormHolder<lab::FrmRegistration> registration;
};

}  // namespace interfsim
