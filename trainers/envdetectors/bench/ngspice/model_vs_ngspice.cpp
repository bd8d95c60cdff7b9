// The detector's input circuit side by side with libngspice: the netlists of
// tests/spice/ (the strong-signal and weak-signal input networks of
// run_ac.py) loaded into one in-process ngspice, the AC analysis each asks
// for (40 points a decade over 100 kHz – 30 MHz) and InputNetworkGain at the
// same frequencies, alternating in one run.
// Both networks are the circuits' own theory: they meet them to 1e-5 (single
// precision).
// Run by hand: build/trainers/envdetectors/envdetectors_ngspice_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/envdetectors/model/AmModule.h"
#include "trainers/envdetectors/tests/input_networks.h"

namespace {

using envdetectors::AM_Module;
using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = ENVDETECTORS_SPICE_DIR;

std::vector<SideBySideCircuit>& circuits()
{
    static std::vector<SideBySideCircuit> all = [] {
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::vector<SideBySideCircuit> out;
        for (const envdetectorstest::InputNetworkCase& c : envdetectorstest::kInputNetworkCases) {
            const AM_Module m = envdetectorstest::inputNetworkBench(c);
            SideBySideCircuit s = lab::spice::loadCircuit(
                session, c.name, lab::spice::readNetlist(kSpiceDir + "/" + c.name + ".cir"));
            s.tolerance = 1e-5;
            s.model = [m, g = c.g](const std::vector<double>& hz, std::vector<double>& k) {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.InputNetworkGain(6.28318530717958 * hz[i], g);
            };
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    lab::spice::runSideBySide(
        state, [&]() -> std::vector<SideBySideCircuit>& { return circuits(); });
}
BENCHMARK(BM_ModelVsNgspice)->Unit(benchmark::kMillisecond);

}  // namespace
