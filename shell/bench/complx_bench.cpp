/*
 * Times the checked complex functions on a 1000-point sweep, taking the gain at each frequency as
 * the capacitor's impedance over the whole series impedance.
 */
#include "shell/core/Complx.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Series RLC driven from 50 ohm, output across C: 1000 frequencies around
// the 1 MHz resonance.
void BM_ResonantResponse1000(benchmark::State& state)
{
    using namespace lab;
    const double R = 10, L = 100e-6, C = 253.3e-12, Rs = 50;
    std::vector<double> f(1000);
    // Runs from 0.5 MHz to 1.499 MHz in 1 kHz steps; a zero frequency would make RealDivComplex
    // throw.
    for (int i = 0; i < 1000; ++i)
        f[static_cast<std::size_t>(i)] = 0.5e6 + i * 1e3;
    std::vector<double> gain(1000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < f.size(); ++i) {
            const double w = 2 * Pi() * f[i];
            const Complex zc = RealDivComplex(1, Complex{0, w * C});
            const Complex z = ComplexAdd(ComplexAddReal(Complex{0, w * L}, R + Rs), zc);
            gain[i] = ComplexAbs(ComplexDiv(zc, z));
        }
        // Keeps the stored gains observable, so the optimiser cannot drop the loop.
        benchmark::DoNotOptimize(gain.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResonantResponse1000)->Unit(benchmark::kMicrosecond);

}  // namespace
