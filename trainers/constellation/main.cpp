// N-QAM constellation program: one window.
#include <QApplication>

#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "trainers/constellation/forms/Form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lab::initApplication(app, "constellation", "Квадратурная амплитудная модуляция N-QAM");
    // Never reseeded: the same actions give the same bits and noise in every run.
    lab::SeededRandom random(1);
    constellation::Form1 form(random);
    form.show();
    return app.exec();
}
