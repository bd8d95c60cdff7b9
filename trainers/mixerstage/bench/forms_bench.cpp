// Report part 2 as the student opens it: the part shown over the record of a
// power-on, filled, checked and repainted on the offscreen platform.  Built
// beside the program so the forms find their assets.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "trainers/mixerstage/forms/MixerProgram.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/forms/ReportForms.h"
#include "trainers/mixerstage/model/ReferenceTables.h"

#include <QCoreApplication>

namespace {

void BM_OpenPartTwo(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    lab::Shell shell{mixerstage::shellTexts(), [] {}};
    lab::SeededRandom random(2026);
    mixerstage::MixerProgram program(shell, random);
    mixerstage::CalcProgress none;
    mixerstage::PowerOn(program.model, program.report.ReportRecord, random, none);
    auto& filled = program.report.TableFilled;
    filled[7] = filled[8] = filled[9] = 1;
    program.parts->open(2);
    QCoreApplication::processEvents();
    lab::timeRepeated(state, [&] { program.parts->open(2); });
    program.parts->unload(mixerstage::kUnloadOrder);
}
BENCHMARK(BM_OpenPartTwo)->Unit(benchmark::kMicrosecond);

}  // namespace
