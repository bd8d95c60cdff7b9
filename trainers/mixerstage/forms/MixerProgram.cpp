/*
 * Joins the registration form and the report parts on one shared record, with no separate bench.
 * Both ways out of registration open part 2, and leaving the parts, or asking for the bench, leads
 * back to registration.
 */
#include "trainers/mixerstage/forms/MixerProgram.h"

#include "platform/core/RandomSource.h"
#include "trainers/mixerstage/forms/ReportForms.h"

namespace mixerstage {

MixerProgram::MixerProgram(const lab::Shell& shell, lab::RandomSource& random,
                           std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      registration([this] {
          // The callbacks read parts when they fire: it is still null here and is filled in the
          // constructor body.
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { parts->open(2); };
          f->onReview = [this] { parts->open(2); };
          return f;
      })
{
    model.LoadBench(random);
    lab::ReportPartServices services;
    services.session = &report;
    services.printer = &printer;
    services.endProgram = shell.endProgram;
    services.returnToRegistration = [this] { returnToRegistration(); };
    parts = std::make_unique<lab::reports2::ReportParts>(partConfigs(), partSwitches(), report, *this, services);
}

MixerProgram::~MixerProgram() = default;

void MixerProgram::showRegistration() { registration.get()->show(); }

void MixerProgram::returnToRegistration()
{
    parts->unload(kUnloadOrder);
    showRegistration();
}

void MixerProgram::showBench() { showRegistration(); }

void MixerProgram::hideBench()
{
    // Does nothing when no registration form is loaded; it does not create one just to hide it.
    if (auto* f = registration.peek(); f && registration.isLoaded()) f->hide();
}

}  // namespace mixerstage
