/*
 * Ties the registration form, the bench form and the report together through callbacks set in two
 * form factories and through link_. Control runs from registration to openBench, from the bench's
 * events into parts, and back through returnToRegistration. The model and the report state are
 * shared by reference, while ReviewMode is copied from the report into the bench form before each
 * showing.
 */
#include "trainers/envdetectors/forms/Program.h"

#include "platform/ui/ScrollBar.h"

namespace envdetectors {

Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] {
          // These callbacks use parts, the last member constructed, so none may run before this
          // constructor has finished.
          auto* f = new FormResearch(bench, shell, random);
          f->ReviewMode = report.ReviewMode;  // read by its load
          f->onPowerOn = [this, f] {
              parts.calculate(generatorInputs(*f), f);
              f->showState();  // the readings of the bench update that ends the calculation
          };
          f->onPowerOff = [this] { parts.powerOff(); };
          f->onTablePress = [this](int N) { parts.openTable(N); };
          f->onReportPart1 = [this] { parts.Command4_Click(); };
          f->onReportPart2 = [this] { parts.Command3_Click(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] {
              parts.flagsToModel();  // no table of an earlier student stays finalised
              openBench();
          };
          f->onReview = [this] { openBench(); };
          return f;
      }),
      link_(*this),
      parts(bench, report, link_,
            lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }})
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

FormResearch* Program::openBench()
{
    // A form that is already loaded took its ReviewMode when it was built, so it gets the current
    // one here.
    if (FormResearch* f = benchForm.peek(); f && benchForm.isLoaded()) f->ReviewMode = report.ReviewMode;
    FormResearch* f = benchForm.get();
    f->show();
    return f;
}

void Program::returnToRegistration()
{
    parts.unloadAll();
    benchForm.unload();
    showRegistration();
}

BenchInputs Program::generatorInputs(const FormResearch& form) const
{
    // The level comes from the model alone. Depth and frequency keep the model's values unless
    // their bar is found; a depth bar at 30 gives 0.30.
    BenchInputs in{bench.GeneratorLevel, bench.ModulationDepth, bench.ModulationFrequency};
    if (auto* m = form.findChild<lab::LabScrollBar*>(QStringLiteral("HScrM")))
        in.ModulationDepth = static_cast<float>(m->value() / 100.0);
    if (auto* f = form.findChild<lab::LabScrollBar*>(QStringLiteral("HScrFmod")))
        in.ModulationFrequency = static_cast<float>(f->value());
    return in;
}

void Program::BenchLink::setTableButtonEnabled(int table, bool enabled)
{
    // Dropped while no bench is loaded, whereas showBench goes through openBench and can bring one
    // up.
    if (p_.benchForm.isLoaded()) p_.benchForm.peek()->setTableButtonEnabled(table, enabled);
}

void Program::BenchLink::setTableLamp(int, int) {}

void Program::BenchLink::showViewButtons()
{
    if (p_.benchForm.isLoaded()) p_.benchForm.peek()->showViewButtons();
}

void Program::BenchLink::showBench() { p_.openBench(); }

void Program::BenchLink::hideBench()
{
    if (p_.benchForm.isLoaded()) p_.benchForm.peek()->hideBench();
}

}  // namespace envdetectors
