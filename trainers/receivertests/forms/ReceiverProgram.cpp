/*
 * Runs the trainer from the set-up to the bench: a right wiring in the first form opens the second
 * through onWired. The bench state belongs to this object and is lent to its form by reference.
 */
#include "trainers/receivertests/forms/ReceiverProgram.h"

#include "trainers/receivertests/forms/ReceiverTexts.h"

namespace receivertests {

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t = lab::benchShellTexts(kTitleLabel);
    t.aboutTitle = kProgramTitle;
    t.literatureTitleForm = kLiterature2;
    t.literatureBench = kLiterature2;
    t.exitQuestion = kExitQuestion;
    t.helpPage = kHelpPage;
    return t;
}

// The factories keep references to shell, random and tone, so all three must outlive this object.
ReceiverProgram::ReceiverProgram(const lab::Shell& shell, lab::RandomSource& random, ToneOutput& tone)
    : benchForm([this, &shell, &random, &tone] {
          // A new load starts from the initial state.
          bench = ReceiverBench{};
          return new FrmExp(bench, random, tone, shell);
      }),
      setupForm([this, &shell] {
          auto* f = new FrmMain(shell);
          f->onWired = [this] { showBench(); };
          return f;
      })
{
}

ReceiverProgram::~ReceiverProgram() = default;

void ReceiverProgram::showSetup() { setupForm.get()->show(); }

void ReceiverProgram::showBench()
{
    FrmExp* f = benchForm.get();
    f->showMaximized();
}

}  // namespace receivertests
