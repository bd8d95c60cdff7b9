// Effective-selectivity trainer: the title form, registration for new work,
// then the bench.
#include "platform/core/RandomSource.h"
#include "platform/core/SafeName.h"
#include "platform/ui/App.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/UserFolders.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/Registration.h"
#include "shell/ui/StudentRegistration.h"
#include "trainers/interfsim/forms/FormResearch.h"

#include <QDir>

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("interfsim"),
        .title = interfsim::kTrainerTitle,
        .summary = QStringLiteral("Избирательность супергетеродинного приёмника при действии двух помех."),
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{interfsim::shellTexts(), lab::endProgramNow};
    const lab::Shell titleShell{interfsim::titleFormTexts(), lab::endProgramNow};
    lab::SystemRandom random;
    lab::StudentSession student;

    lab::FormHolder<interfsim::FormResearch> bench([&] {
        const lab::RegisteredStudent s = lab::registeredStudent(student);
        // The student's own folder: Рисунки/<group>/<surname>.
        const QString folder = QDir(lab::pictureFolder(lab::picturesDir(), QString::fromStdString(s.Group)))
                                   .filePath(QString::fromStdString(lab::makeSafeFileName(s.Surname)));
        return new interfsim::FormResearch(random, shell, {s.Surname, s.FirstName, s.Patronymic, s.Group}, folder);
    });
    lab::FormHolder<lab::FrmRegistration> registration(
        [&] { return lab::makeStudentRegistration(student, [&] { bench.get()->show(); }); });

    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(titleShell);
        title->onNext = [&] { registration.get()->show(); };
        return title;
    });
}
