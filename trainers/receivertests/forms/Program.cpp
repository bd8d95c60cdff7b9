/*
 * Connects the trainer's forms to one another and to the state they share. Each holder gets a
 * factory that creates its form and sets its callbacks, so the forms do not know each other and
 * every change of screen passes through Program. The bench and the report state live here and are
 * handed to the forms by reference, which lets the report read what was measured on the bench.
 * ReviewMode decides whether the report is drawn from the live bench or from the record alone.
 */
#include "trainers/receivertests/forms/Program.h"

#include "platform/ui/MessageBox.h"
#include "shell/ui/ReportPart.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/model/ReportTable.h"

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

Program::Program(const lab::Shell& shell, lab::RandomSource& random, ToneOutput& tone,
                 std::unique_ptr<lab::PrintDialogs> dialogs)
    : printer(std::move(dialogs)),
      benchForm([this, &shell, &random, &tone] {
          // A new load starts from the initial state.
          bench = ReceiverBench{};
          // The form works on the shared bench by reference, so the reset has to come before it is
          // built.
          auto* f = new FrmExp(bench, report, random, tone, shell);
          f->onReport = [this] { showReport(); };
          return f;
      }),
      setupForm([this, &shell] {
          auto* f = new FrmMain(shell);
          f->onWired = [this] { showBench(); };
          // Loading the set-up marks the session as new work, so showReport later takes the branch
          // that uses the bench.
          f->onLoad = [this] { report.ReviewMode = 0; };
          return f;
      }),
      reportForm([this, &shell] {
          auto* f = new FrmОтчет(report, printer, shell);
          f->onBench = [this] {
              // peek() takes the form already there, with its measurements; going through the
              // factory would reset the bench.
              if (benchForm.isLoaded())
                  benchForm.peek()->show();
          };
          f->onRegistration = [this] { returnToRegistration(); };
          return f;
      }),
      registration([this] {
          auto* f = new lab::FrmRegistration(report);
          f->onNewWork = [this] { showSetup(); };
          f->onReview = [this] { showReport(); };
          return f;
      })
{
}

Program::~Program() = default;

void Program::showRegistration() { registration.get()->show(); }

void Program::showSetup() { setupForm.get()->show(); }

void Program::showBench()
{
    benchForm.get()->show();
}

void Program::showReport()
{
    FrmОтчет* f = reportForm.get();
    f->show();
    // The names and the receiver's line from the record at every opening.
    f->showHead();
    if (report.ReviewMode == 1) {
        // A review uses a temporary bench, leaving the shared one untouched. The grid and the
        // curves must get the same model, grid first.
        ReceiverBench model;
        const ReportFill fill = FillReportTableReview(report.ReportRecord);
        f->showTable(fill);
        f->showGrid(model.Plot);
        f->showCurves(DrawFidelityCurvesReview(model, report.ReportRecord));
        // A damaged file's one message stands for the deviation warning.
        if (fill.damaged)
            lab::reportDamagedRecord(report);
        else if (fill.MismatchFound)
            lab::MsgBox(lab::reportparttext::deviation);
        f->setBenchItemsEnabled(false);
    } else {
        f->showGrid(bench.Plot);
        f->showCurves(DrawFidelityCurves(bench, report.ReportRecord));
        f->showTable(FillReportTable(report.ReportRecord, bench.BandFixed));
        f->setBenchItemsEnabled(true);
    }
}

// Unloading the bench form means that the next work runs its factory again and starts with a fresh
// bench. The registration form itself is not unloaded.
void Program::returnToRegistration()
{
    reportForm.unload();
    benchForm.unload();
    setupForm.unload();
    showRegistration();
}

}  // namespace receivertests
