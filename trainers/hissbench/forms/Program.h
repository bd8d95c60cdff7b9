#pragma once
// The noise trainer's forms wired together as the program runs them: the
// student registers for new work, then the bench opens with the student's
// names on it.
#include "platform/ui/LabForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/hissbench/forms/FormResearch.h"
#include "trainers/hissbench/forms/StudentRegistration.h"
#include "trainers/hissbench/model/NoiseBench.h"

namespace lab {
class RandomSource;
}

namespace hissbench {

class Program {
public:
    // shell and random must outlive the program.
    Program(const lab::Shell& shell, lab::RandomSource& random);

    // The first window: the registration form.
    lab::FrmRegistration* makeRegistration();

    NoiseBench bench;
    StudentSession student;
    lab::FormHolder<FormResearch> form;
};

}  // namespace hissbench
