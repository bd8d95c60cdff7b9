#pragma once
// The registration form for programs that keep no report record (they save
// pictures): new work only, its review button hidden, its folder line
// naming the pictures folder.  The form needs a report session; this one
// holds the record head alone and is never written.
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <string>
#include <functional>

namespace lab {

class FrmRegistration;

struct StudentRecord : RecordHead {
    static const RecordLayout& layout();
};

class StudentSession : public ReportSessionOf<StudentRecord> {
public:
    StudentSession() : ReportSessionOf(0) {}
};

// The registration form for new work: loaded, its review button hidden,
// not shown yet; for a FormHolder (the start-up helper), which destroys it
// when "Начать новую работу" has taken the names, run onNewWork and
// unloaded it.
FrmRegistration* makeStudentRegistration(StudentSession& session, std::function<void()> onNewWork);

// The registered names, trimmed as the form took them.
struct RegisteredStudent {
    std::string Surname, FirstName, Patronymic, Group;  // UTF-8
};
RegisteredStudent registeredStudent(const StudentSession& session);

}  // namespace lab
