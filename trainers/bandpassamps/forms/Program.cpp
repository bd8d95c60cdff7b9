/*
 * Builds the bench, registration form and report parts and joins them with callbacks that all work
 * on this object's members. A bench button press leads to a report part, and a return to
 * registration unloads both. Program.h declares parts last, so the report and printer whose
 * addresses it receives are already constructed.
 */
#include "trainers/bandpassamps/forms/Program.h"

namespace bandpassamps {

Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] {
          auto* f = new FormResearch(bench, report, shell, random);
          f->onTablePress = [this](int table) { parts.tablePressed(bench, table); };
          f->onViewPart = [this](int part) { parts.viewPart(part); };
          // The bench clears the record itself once the parts are gone.
          f->onPowerOff = [this] { parts.unloadAll(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          f->onReview = [this] { benchForm.get()->show(); };
          return f;
      }),
      parts(report, lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }},
            [this] { return benchForm.isLoaded() ? benchForm.peek() : nullptr; }, [this] { benchForm.get()->show(); })
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    // The report parts go before the bench, as they do at power-off, and registration is shown
    // once both are unloaded.
    parts.unloadAll();
    benchForm.unload();
    showRegistration();
}

}  // namespace bandpassamps
