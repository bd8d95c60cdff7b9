/*
 * Wires the registration form, the bench and the report forms together through callbacks. A table
 * or view button on the bench goes to the report forms, which answer through the link. The link
 * asks for the loaded bench on every call, so it survives the bench being unloaded and built
 * again.
 */
#include "trainers/gaincontrol/forms/Program.h"

namespace gaincontrol {

FormResearch* BenchLink::loaded() const { return bench_.isLoaded() ? bench_.peek() : nullptr; }

void BenchLink::setTableButtonEnabled(int table, bool enabled)
{
    if (FormResearch* f = loaded()) f->setTableButtonEnabled(table, enabled);
}

void BenchLink::setTableLamp(int table, int paletteColor)
{
    if (FormResearch* f = loaded()) f->setTableLamp(table, paletteColor);
}

void BenchLink::showViewButtons()
{
    if (FormResearch* f = loaded()) f->showViewButtons();
}

// Unlike its neighbours this takes the form from the holder without first asking whether one is
// loaded.
void BenchLink::showBench() { bench_.get()->showBench(); }

void BenchLink::hideBench()
{
    if (FormResearch* f = loaded()) f->hideBench();
}

Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] {
          // reportForms is constructed after this holder, so the callbacks reach it through this
          // and must not run before the constructor ends.
          auto* f = new FormResearch(bench, report, shell, random);
          f->onTablePress = [this](int table) { reportForms.openTable(table); };
          f->onViewPart = [this](int part) { reportForms.openPart(part); };
          f->onPowerOff = [this] { reportForms.unloadAll(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          f->onReview = [this] { benchForm.get()->show(); };
          return f;
      }),
      reportForms(link, report,
                  lab::ReportPartServices{&report, &printer, shell.endProgram, [this] { returnToRegistration(); }})
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    benchForm.unload();
    showRegistration();
}

}  // namespace gaincontrol
