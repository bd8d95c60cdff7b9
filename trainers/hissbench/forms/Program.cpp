/*
 * Ties registration to the bench: the new-work callback copies the student into bench before
 * loading the form, whose factory uses that same bench.
 */
#include "trainers/hissbench/forms/Program.h"

namespace hissbench {

Program::Program(const lab::Shell& shell, lab::RandomSource& random)
    : form([this, &shell, &random] { return new FormResearch(bench, random, shell); })
{
}

lab::FrmRegistration* Program::makeRegistration()
{
    return hissbench::makeRegistration(student, [this] {
        takeStudent(student, bench);
        form.load();
    });
}

}  // namespace hissbench
