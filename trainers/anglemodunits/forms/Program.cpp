/*
 * Ties the forms together around one bench model and one report record, which they share by
 * reference. Control goes from registration to the bench, and from the bench's buttons to data
 * entry or a report part. Those two call back through the private ReportBench overrides, where
 * button changes and hiding reach the bench form only if it is loaded.
 */
#include "trainers/anglemodunits/forms/Program.h"

#include "trainers/anglemodunits/forms/ReportForms.h"

namespace anglemodunits {

Program::Program(const lab::Shell& shell, std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell] {
          auto* f = new FormResearch(bench, report, shell);
          // entry and parts are declared after benchForm and so are constructed later; these
          // callbacks may name them because they run only on a button press.
          f->onTablePress = [this](int table) { entry.Command_Click(table); };
          f->onViewPart = [this](int part) { parts.open(part); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          f->onReview = [this] { benchForm.get()->show(); };
          return f;
      }),
      entry(dataEntryConfig([this] { return int(bench.BiasChoice); },
                            [this] { setTableButtonEnabled(bench.UnitUnderStudy, true); }),
            entryFrames(), report, *this),
      parts(reportPartConfigs(), reportPartSwitches(), report, *this,
            lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }})
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    // The forms that work on the bench are unloaded before the bench form itself. The model and
    // the report record are members of Program, so they outlive the forms.
    parts.unload({1, 2});
    entry.unload();
    benchForm.unload();
    showRegistration();
}

void Program::setTableButtonEnabled(int table, bool enabled)
{
    if (FormResearch* f = loadedBench())
        f->setTableButtonEnabled(table, enabled);
}

// Deliberately empty: dataEntryConfig sets lightLamp to false as well.
void Program::setTableLamp(int, int) {}

void Program::showViewButtons()
{
    if (FormResearch* f = loadedBench())
        f->showViewButtons();
}

void Program::showBench() { benchForm.get()->show(); }

// Opening a report part hides the bench and the data-entry form.
void Program::hideBench()
{
    if (FormResearch* f = loadedBench())
        f->hide();
    if (lab::reports2::DataEntryForm* e = entry.form())
        e->hide();
}

}  // namespace anglemodunits
