// Two-port parameter conversion: one window, started directly.
#include <QApplication>

#include "platform/ui/App.h"
#include "trainers/twoportrecast/forms/Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, "twoportrecast", "Параметры четырёхполюсника");
    twoportrecast::Form1 form;
    form.load();
    form.show();
    return app.exec();
}
