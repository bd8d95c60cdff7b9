// Combination-frequency calculator: started directly at its main window.
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/WindowPlacement.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/model/SpurState.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("spurfinder"), QStringLiteral("Расчёт комбинационных частот"));

    const lab::Shell shell{spurfinder::shellTexts(), lab::endProgramNow};
    spurfinder::SpurState state;
    spurfinder::Form2 form(state, shell);
    form.load();
    form.show();
    lab::centreOnScreen(&form);
    return app.exec();
}
