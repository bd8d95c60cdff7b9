/*
 * Copies the surname, first name, patronymic and group from the registration session into the
 * bench, where ResultsCaption later reads them.
 */
#include "trainers/hissbench/forms/StudentRegistration.h"

#include "trainers/hissbench/model/NoiseBench.h"

namespace hissbench {

void takeStudent(const StudentSession& session, NoiseBench& bench)
{
    const auto s = lab::registeredStudent(session);
    bench.Surname = s.Surname;
    bench.FirstName = s.FirstName;
    bench.Patronymic = s.Patronymic;
    bench.Group = s.Group;
}

}  // namespace hissbench
