// The linear two-port model: one window, started directly.
#include <QApplication>

#include "platform/ui/App.h"
#include "trainers/twoportmodel/forms/Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, "twoportmodel", "Четырёхполюсник");
    twoportmodel::Form1 form;
    form.load();
    form.show();
    return app.exec();
}
