#pragma once
// The trainer's forms as the program runs them: title form -> set-up
// (FrmMain) -> bench (FrmExp).
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/forms/FrmMain.h"
#include "trainers/receivertests/model/ReceiverBench.h"

namespace lab {
class RandomSource;
}

namespace receivertests {

class ReceiverProgram {
public:
    // shell, random and tone must outlive the program.
    ReceiverProgram(const lab::Shell& shell, lab::RandomSource& random, ToneOutput& tone);
    ~ReceiverProgram();

    // After the title form: the set-up.
    void showSetup();
    // After a right wiring: the bench.
    void showBench();

    ReceiverBench bench;
    lab::FormHolder<FrmExp> benchForm;
    lab::FormHolder<FrmMain> setupForm;
};

}  // namespace receivertests
