/*
 * Gives both forms one shared model and report; new work and review leave the registration form by
 * separate callbacks, and each shows the same bench form.
 */
#include "trainers/gaincontrol/forms/BenchProgram.h"

namespace gaincontrol {

BenchProgram::BenchProgram(const lab::Shell& shell, lab::RandomSource& random)
    : benchForm([this, &shell, &random] { return new FormResearch(bench, report, shell, random); }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          f->onReview = [this] { benchForm.get()->show(); };
          return f;
      })
{
}

void BenchProgram::showRegistration() { registration.get()->show(); }

}  // namespace gaincontrol
