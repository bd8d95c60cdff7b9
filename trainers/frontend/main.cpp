// Input-circuit trainer: the title form, then the bench and its report parts.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellMenus.h"
#include "trainers/frontend/forms/FrmОтчет.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("frontend"), QStringLiteral("Исследование входных цепей радиоприёмника"));

    const lab::Shell shell{frontend::shellTexts(), lab::endProgramNow};
    frontend::InputCircuitBench bench;
    lab::SystemRandom random;

    frontend::ReportState report;
    frontend::ReportForms* parts = nullptr;
    lab::FormHolder<frontend::FormResearch> benchForm(
        [&] { return new frontend::FormResearch(bench, report, shell, random, parts); });

    // Registration: new work opens the bench, a review opens report part 1.
    lab::FormHolder<lab::FrmRegistration> registration([&] {
        auto* f = new lab::FrmRegistration(report);
        f->onNewWork = [&] { benchForm.get()->show(); };
        f->onReview = [&] { parts->showPart(1); };
        return f;
    });
    lab::PrintService printer;
    const lab::ReportPartServices services{&report, &printer, lab::endProgramNow, [&] {
                                               parts->unloadBoth();
                                               benchForm.unload();
                                               registration.get()->show();
                                           }};
    frontend::ReportForms reportForms(
        report, services,
        {[&] { return benchForm.isLoaded() ? benchForm.peek() : nullptr; }, [&] { benchForm.get()->show(); }});
    parts = &reportForms;

    auto* title = new lab::FrmBegin(shell);
    title->onNext = [&] { registration.get()->show(); };
    title->show();
    return app.exec();
}
