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
#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;
using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = ENVDETECTORS_SPICE_DIR;

struct NetCase {
    const char* name;
    bool strong;
    double C, g, k, E;
};

// As run_ac.py's CASES.
const NetCase kCases[] = {
    {"strong_c500_g0", true, 500e-12, 0, 0, 0},
    {"strong_c600_g1e-4", true, 600e-12, 1e-4, 0, 0},
    {"strong_c700_g2e-3", true, 700e-12, 2e-3, 0, 0},
    {"weak_c500_k1_g1e-4_e9", false, 500e-12, 1e-4, 1.0, 9},
    {"weak_c650_k01_g5e-3_e12", false, 650e-12, 5e-3, 0.1, 12},
    {"weak_c700_k1_g0_e14", false, 700e-12, 0, 1.0, 14},
};

std::vector<SideBySideCircuit>& circuits()
{
    static std::vector<SideBySideCircuit> all = [] {
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::vector<SideBySideCircuit> out;
        for (const NetCase& c : kCases) {
            AM_Module m = envdetectorstest::loaded();
            if (c.strong) {
                m.DetectorType = envdetectors::StrongSignalDiode;
                m.InputTap = 0.1f;
                m.InputCapacitance = static_cast<float>(c.C);
            } else {
                m.DetectorType = envdetectors::WeakSignalDiode;
                m.IfCapacitance = static_cast<float>(c.C);
                m.CouplingFactor = static_cast<float>(c.k);
                m.SupplyVoltage = static_cast<float>(c.E);
            }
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
