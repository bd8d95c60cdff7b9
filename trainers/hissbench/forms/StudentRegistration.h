#pragma once
// The student's name and group for the caption of the results table, taken
// from the shared registration form.  The program keeps no report record,
// so the form is used for new work only: its review button is hidden and its
// folder line names the pictures folder.  The form needs a report session;
// this one holds the record head alone and is never written.
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <functional>

namespace lab {
class FrmRegistration;
}

namespace hissbench {

struct NoiseBench;

struct StudentRecord : lab::RecordHead {
    static const lab::RecordLayout& layout();
};

class StudentSession : public lab::ReportSessionOf<StudentRecord> {
public:
    StudentSession() : ReportSessionOf(0) {}
};

// The registration form for new work: loaded, its review button hidden,
// not shown yet; for a FormHolder (the start-up helper), which destroys it
// when "Начать новую работу" has taken the names, run onNewWork and
// unloaded it.
lab::FrmRegistration* makeRegistration(StudentSession& session, std::function<void()> onNewWork);

// The registered student into the bench's Surname, FirstName, Patronymic
// and Group (trimmed, as the form took them).
void takeStudent(const StudentSession& session, NoiseBench& bench);

}  // namespace hissbench
