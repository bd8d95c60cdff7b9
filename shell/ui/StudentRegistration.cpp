/*
 * Sets up the registration form for work that leaves no report file, on a record made of the head
 * alone. The new-work handler runs the caller's function first and unloads the form afterwards;
 * registeredStudent then reads the names from the session's record.
 */
#include "shell/ui/StudentRegistration.h"

#include "platform/ui/UserFolders.h"
#include "shell/ui/Registration.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace lab {

const RecordLayout& StudentRecord::layout()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const RecordLayout l = [] {
        RecordLayoutOf<StudentRecord> b;
        addRecordHead(b);
        return b.build();
    }();
    return l;
}

FrmRegistration* makeStudentRegistration(StudentSession& session, std::function<void()> onNewWork)
{
    auto* form = new FrmRegistration(session);
    // No report file is written: the form's folder is where the pictures go.
    form->folder = picturesDir();
    form->savedThere = QStringLiteral("рисунки");
    form->printsWhatItSaves = false;
    form->onNewWork = [form, onNewWork = std::move(onNewWork)] {
        if (onNewWork) onNewWork();
        form->unload();
    };
    form->load();
    form->CmdReview->hide();
    form->LabelFolder->setText(QStringLiteral("Рисунки сохраняются в папке:\n") +
                               QDir::toNativeSeparators(form->folder));
    return form;
}

RegisteredStudent registeredStudent(const StudentSession& session)
{
    const RecordHead& h = session.ReportRecord;
    return {h.Surname.trimmed(), h.FirstName.trimmed(), h.Patronymic.trimmed(), h.Group.trimmed()};
}

}  // namespace lab
