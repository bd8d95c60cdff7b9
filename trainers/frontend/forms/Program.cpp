/*
 * Wires registration, bench form and report parts together with callbacks, over one bench model
 * and one report record that they share. The form factories take the address of parts before it is
 * constructed, so no form may be created until the constructor has finished.
 */
#include "trainers/frontend/forms/Program.h"

namespace frontend {

Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] { return new FormResearch(bench, report, shell, random, &parts); }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          // A review opens report part 1, whose load reads and fills the report.
          f->onReview = [this] { parts.showPart(1); };
          return f;
      }),
      parts(report, lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }},
            BenchLink{[this] { return benchForm.isLoaded() ? benchForm.peek() : nullptr; },
                      [this] { benchForm.get()->show(); }})
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    // Parts unload first; once the bench form has gone too, BenchLink's bench() yields nullptr.
    parts.unloadBoth();
    benchForm.unload();
    showRegistration();
}

}  // namespace frontend
