// Input-circuit trainer: the title form, then the bench and its report parts.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "platform/ui/LabForm.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/ShellMenus.h"
#include "trainers/frontend/forms/FrmОтчетProgram.h"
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
    lab::SystemRandom random;

    frontend::ReportProgram program(shell, random);
    auto* title = new lab::FrmBegin(shell);
    title->onNext = [&] { program.showRegistration(); };
    title->show();
    return app.exec();
}
