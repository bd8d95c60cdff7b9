/*
 * Supplies the factory that creates the bench form on this program's own model, and shows that
 * form.
 */
#include "trainers/envdetectors/forms/BenchProgram.h"

namespace envdetectors {

BenchProgram::BenchProgram(const lab::Shell& shell, lab::RandomSource& random)
    : benchForm([this, &shell, &random] { return new FormResearch(bench, shell, random); })
{
}

void BenchProgram::showBench() { benchForm.get()->show(); }

}  // namespace envdetectors
