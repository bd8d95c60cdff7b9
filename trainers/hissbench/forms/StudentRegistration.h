#pragma once
// The student's name and group for the caption of the results table, taken
// from the shell's registration form for new work (shell/ui/StudentRegistration.h).
#include "shell/ui/StudentRegistration.h"

namespace hissbench {

struct NoiseBench;

using lab::StudentSession;
inline lab::FrmRegistration* makeRegistration(StudentSession& session, std::function<void()> onNewWork)
{
    return lab::makeStudentRegistration(session, std::move(onNewWork));
}

// The registered student into the bench's Surname, FirstName, Patronymic
// and Group.
void takeStudent(const StudentSession& session, NoiseBench& bench);

}  // namespace hissbench
