/*
 * Times the tracking calculation twice over: alone on one fixed circuit, and through the form's
 * mouse handler, called directly with no event loop in between. Circuit, form and seeded random
 * source are set up before the timed loops, so their cost stays out of the figures.
 */
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "trainers/tracking/forms/Form1.h"
#include "trainers/tracking/model/CalcTracking.h"
#include "trainers/tracking/tests/ExampleCircuit.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace tracking;

TrackingState example()
{
    TrackingState s = exampleCircuit(3);
    s.Lg = 280e-6f;
    s.Cser = 190e-12f;
    s.ScaleXMin = 0;
    s.ScaleXMax = 500e-12f;
    return s;
}

// The calculation and the picture's drawing list, without painting.
void BM_CalcTrackingModel(benchmark::State& st)
{
    TrackingState s = example();
    const VerticalScales v{1200, 100, 30000, 29000, 15000, 15000};
    for (auto _ : st) {
        CalcResult r = CalcTracking(s, Form1::kPicture8Width, Form1::kPicture8Height, v);
        // Uses the result, so the compiler cannot drop the calculation as dead code.
        benchmark::DoNotOptimize(r.picture.items.data());
    }
}
BENCHMARK(BM_CalcTrackingModel)->Unit(benchmark::kMicrosecond);


// What every mouse move over the plot costs: recalculation and redraw.
void BM_Picture8MouseMove(benchmark::State& st)
{
    lab::benchApplication("tracking_bench");
    TrackingState s;
    lab::SeededRandom random(5);
    const lab::Shell shell{shellTexts(), [] {}};
    auto form = std::make_unique<Form1>(s, random, shell);
    form->load();
    // Arg(1) measures with the error graph switched on, Arg(0) without it.
    if (st.range(0) == 1)
        form->Command1_Click();
    double x = 100;
    for (auto _ : st) {
        form->Picture8_MouseMove(x, 2000);
        // Sweeps the pointer so that successive calls differ: 100, 137, ... up to 8018, the first
        // value past 8000, then 100 again.
        x = x > 8000 ? 100 : x + 37;
    }
}
BENCHMARK(BM_Picture8MouseMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
