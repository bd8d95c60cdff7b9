#include "trainers/hissbench/forms/StudentRegistration.h"

#include "platform/ui/UserFolders.h"
#include "shell/ui/Registration.h"
#include "trainers/hissbench/model/NoiseBench.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace hissbench {

const lab::RecordLayout& StudentRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<StudentRecord> b;
        lab::addRecordHead(b);
        return b.build();
    }();
    return l;
}

lab::FrmRegistration* makeRegistration(StudentSession& session, std::function<void()> onNewWork)
{
    auto* form = new lab::FrmRegistration(session);
    // No report file is written: the form's folder is where the pictures go.
    form->folder = lab::picturesDir();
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

void takeStudent(const StudentSession& session, NoiseBench& bench)
{
    const lab::RecordHead& h = session.ReportRecord;
    bench.Surname = h.Surname.trimmed();
    bench.FirstName = h.FirstName.trimmed();
    bench.Patronymic = h.Patronymic.trimmed();
    bench.Group = h.Group.trimmed();
}

}  // namespace hissbench
