/*
 * Times the two synthesis loops on their own, and a parameter change through the library object,
 * which adds the lock and the copy into the play buffer. The generators start from seed 7, so each
 * run draws the same noise.
 */
#include "sound/core/ToneLibraries.h"
#include "sound/core/ToneSynthesis.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace lab::sound;

// One full tone buffer: what every SN while playing computes.
void BM_ToneBuffer(benchmark::State& state) {
    std::vector<std::int16_t> buffer(ToneSynthLibrary::kBufferLength);
    CrtRandom random(7);
    for (auto _ : state) {
        synthesizeTone(buffer, 1000.0, 20.0, 0.8, 5.0, random);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_ToneBuffer)->Unit(benchmark::kMillisecond);

// A parameter change through the library state: synthesis and publication.
void BM_ToneParameterChange(benchmark::State& state) {
    // With a null device the library never enters its playing state, so the first call synthesises
    // and publishes just like the later ones.
    ToneSynthLibrary library(nullptr, nullptr, nullptr, 7);
    double f = 400.0;
    for (auto _ : state) {
        library.SN(f, 30.0, 600.0, 3.0);
        // Steps 1 Hz at a time from 400 to 4000, then starts again at 400.
        f = f < 4000.0 ? f + 1.0 : 400.0;
        benchmark::DoNotOptimize(library.playBuffer().data());
    }
}
BENCHMARK(BM_ToneParameterChange)->Unit(benchmark::kMillisecond);

void BM_BeepBuffer(benchmark::State& state) {
    std::vector<std::int16_t> buffer(BeepToneLibrary::kBufferLength);
    CrtRandom random(7);
    for (auto _ : state) {
        synthesizeBeep(buffer, 1000.0, 20.0, 0.8, random);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_BeepBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
