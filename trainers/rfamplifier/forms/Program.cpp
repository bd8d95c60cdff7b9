/*
 * Connects registration, bench and report form through callbacks, with each form made by a factory
 * in its holder and all of them sharing one bench state and one report state.
 */
#include "trainers/rfamplifier/forms/Program.h"

namespace rfamplifier {

// The factories refer to forms, which is constructed after the holders, so none of them may run
// before this constructor has finished. The report side only peeks at the bench, so asking for it
// never loads it.
Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] {
          auto* f = new FormResearch(bench, report, shell, random);
          f->onTablePress = [this](int table) { forms.tablePressed(table); };
          f->onViewReport = [this] { forms.viewReport(); };
          f->onPowerOff = [this] { forms.unloadAll(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          // The report form reads and shows the saved record itself.
          f->onReview = [this] { forms.form(); };
          return f;
      }),
      forms(bench, report, lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }},
            [this] { return benchForm.isLoaded() ? benchForm.peek() : nullptr; }, [this] { benchForm.get()->show(); })
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    forms.unloadAll();
    benchForm.unload();
    showRegistration();
}

}  // namespace rfamplifier
