// FM receiver units trainer: the bench in its start state.
#include "platform/ui/App.h"
#include "trainers/anglemodunits/forms/FormResearch.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"
#include "trainers/anglemodunits/model/FM.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("anglemodunits"),
        .title = anglemodunits::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд функциональных узлов ЧМ приёмника: транзисторный амплитудный "
                                  "ограничитель, частотно-фазовый дискриминатор и дробный детектор."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();

    anglemodunits::FM bench;
    anglemodunits::ReportState report;
    return start.runMain<anglemodunits::FormResearch>(
        [&] { return new anglemodunits::FormResearch(bench, report); });
}
