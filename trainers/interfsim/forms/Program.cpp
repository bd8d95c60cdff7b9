/*
 * Wires two forms through factories: showing the registration starts the chain, and its callback
 * then fetches and shows the bench.
 */
#include "trainers/interfsim/forms/Program.h"

#include "platform/core/SafeName.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/UserFolders.h"

#include <QDir>

namespace interfsim {

// Both factories capture this, so a copied or moved Program would still use the old object's
// session and bench.
Program::Program(const lab::Shell& shell, lab::RandomSource& random)
    : bench([this, &shell, &random] {
          // Read when the factory runs, so name and folder come from the session as it stands
          // then.
          const lab::RegisteredStudent s = lab::registeredStudent(student);
          // The student's own folder: Рисунки/<group>/<surname>.
          const QString folder = QDir(lab::pictureFolder(lab::picturesDir(), QString::fromStdString(s.Group)))
                                     .filePath(QString::fromStdString(lab::makeSafeFileName(s.Surname)));
          // Student is filled by position with four strings; a swapped order would still compile.
          return new FormResearch(random, shell, {s.Surname, s.FirstName, s.Patronymic, s.Group}, folder);
      }),
      registration([this] { return lab::makeStudentRegistration(student, [this] { bench.get()->show(); }); })
{
}

void Program::showRegistration() { registration.get()->show(); }

}  // namespace interfsim
