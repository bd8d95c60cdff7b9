// N-QAM constellation program: one window.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "trainers/constellation/forms/Form1.h"

int main(int argc, char* argv[]) {
    const lab::ProgramInfo info{
        .name = QStringLiteral("constellation"),
        .title = QStringLiteral("Квадратурная амплитудная модуляция N-QAM"),
        .summary = QStringLiteral("Созвездия N-QAM, шум канала и вероятности ошибок на символ и на бит."),
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();
    // Never reseeded: the same actions give the same bits and noise in every run.
    lab::SeededRandom random(1);
    return start.runMain<constellation::Form1>([&] { return new constellation::Form1(random); });
}
