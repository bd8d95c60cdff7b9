// Two-port noise trainer: the bench form, started directly.
#include "platform/ui/App.h"
#include "shell/ui/WindowPlacement.h"
#include "trainers/hissbench/forms/FormResearch.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("hissbench"), QStringLiteral("Измерение шумовых параметров четырехполюсника"));
    hissbench::FormResearch form;
    form.load();
    form.show();
    lab::centreOnScreen(&form);
    return app.exec();
}
