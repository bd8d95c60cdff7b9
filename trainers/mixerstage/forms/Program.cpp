/*
 * Wires registration, the bench, data entry and the report parts to one model and one record. Form
 * callbacks come into this object, which keeps its own copy of the button states and passes
 * changes on to the bench if it is loaded. Returning to registration unloads the working forms in
 * a fixed order.
 */
#include "trainers/mixerstage/forms/Program.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/core/RandomSource.h"
#include "platform/ui/LabFrame.h"
#include "trainers/mixerstage/forms/DataEntryForms.h"
#include "trainers/mixerstage/forms/ReportForms.h"

namespace mixerstage {

Program::Program(const lab::Shell& shell, lab::RandomSource& random,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random] {
          auto* f = new FormResearch(model, report, shell, random);
          // entry and parts are looked up at the time of the call; both are null until the
          // constructor body fills them.
          f->onTablePress = [this](int t) { entry->Command_Click(t); };
          f->onViewPart = [this](int part) { parts->open(part); };
          f->onPowerOff = [this] { reportsAtPowerOff(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { benchForm.get()->show(); };
          f->onReview = [this] { benchForm.get()->show(); };
          return f;
      })
{
    // The model shares the record's flags by address, so a change in the record shows through this
    // pointer without copying.
    model.ReportFlags = &report.TableFilled;
    model.LoadBench(random);
    lab::ReportPartServices services;
    services.session = &report;
    services.printer = &printer;
    services.endProgram = shell.endProgram;
    services.returnToRegistration = [this] { returnToRegistration(); };
    parts = std::make_unique<lab::reports2::ReportParts>(partConfigs(), partSwitches(), report, *this, services);
    entry = std::make_unique<lab::reports2::DataEntry>(dataEntryConfig(), entryFrames(), report, *this);
}

Program::~Program()
{
    model.View = nullptr;
    // Forms unloaded but not yet deleted (their deletion is posted) refer
    // to this program's model and record: they go now, while both exist,
    // and not in a later event loop after the program is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormResearch* Program::bench() const { return benchForm.isLoaded() ? benchForm.peek() : nullptr; }

void Program::setTableButtonEnabled(int table, bool enabled)
{
    // Slot 0 is unused; tables count from 1 to 11.
    if (table >= 1 && table <= 11) tableButtonEnabled[static_cast<std::size_t>(table)] = enabled;
    if (auto* b = bench()) b->setTableButtonEnabled(table, enabled);
}

void Program::showViewButtons()
{
    viewButtonsEnabled = true;
    if (auto* b = bench()) b->setViewButtonsEnabled(true);
}

void Program::reportsAtPowerOff()
{
    // Power-off can come before the data-entry form exists, and a table may have no frame, hence
    // both null tests.
    if (auto* f = entry->form())
        for (int t = 1; t <= 11; ++t)
            if (auto* frame = f->frame(t)) frame->setInputEnabled(true);
    report.TableFilled.clear();
    model.TableFilled.clear();
    tableButtonEnabled.fill(false);
    viewButtonsEnabled = false;
    parts->unload({1, 2, 3});
}

void Program::showRegistration() { registration.get()->show(); }

void Program::returnToRegistration()
{
    entry->unload();
    parts->unload(kUnloadOrder);
    // Detached before the unload, because the form's deletion is posted and the model must not
    // draw into a view on its way out.
    model.View = nullptr;
    benchForm.unload();
    showRegistration();
}

void Program::showBench()
{
    // Without a loaded bench, as after returnToRegistration, the user lands on registration.
    if (auto* b = bench()) b->show();
    else showRegistration();
}

void Program::hideBench()
{
    if (auto* b = bench()) b->hide();
}

}  // namespace mixerstage
