// Speed of one pass through the main window's calculations: the nomogram
// (lines and equations), the zone boundaries and the spectral diagram of
// the middle zone, for small and for the largest harmonic limits.
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Spectrum.h"
#include "trainers/spurfinder/model/Zones.h"

#include <benchmark/benchmark.h>

namespace {

using namespace spurfinder;

void NomogramZonesDiagram(benchmark::State& st)
{
    const auto limit = static_cast<std::int16_t>(st.range(0));
    const auto type = static_cast<std::int16_t>(st.range(1));
    for (auto _ : st) {
        SpurState s;
        s.ConversionType = type;
        s.SignalHarmonicCount = limit;
        s.LoHarmonicCount = limit;
        s.AMax = 1;
        const NomogramPicture nomogram = BuildNomogram(s, 11475, 6975, 9.75);
        const ZoneBoundaryList zones = BuildZoneBoundaries(type, limit, limit, '.');
        s.ZoneBoundaries = zones.boundaries;
        s.LastZoneBoundary = zones.last;
        s.WorkingZone = static_cast<std::int16_t>(zones.last > 1 ? zones.last / 2 : 1);
        if (zones.last >= 1) {
            const float lower = s.ZoneBoundaries[s.WorkingZone - 1], upper = s.ZoneBoundaries[s.WorkingZone];
            s.WorkingFrequency = (lower + upper) / 2;
            s.FrequencyDeviation = (upper - lower) / 2;
            benchmark::DoNotOptimize(FindNearestCombination(s, s.FrequencyDeviation));
            benchmark::DoNotOptimize(BuildSpectralDiagram(s, 11475, 6975));
        }
        benchmark::DoNotOptimize(nomogram.drawing.data());
    }
}
BENCHMARK(NomogramZonesDiagram)->Args({1, 1})->Args({9, 1})->Args({9, 4})->Unit(benchmark::kMillisecond);

}  // namespace
