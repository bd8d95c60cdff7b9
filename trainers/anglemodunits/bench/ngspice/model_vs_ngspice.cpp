// The FM bench's tuned circuits side by side with libngspice: the netlists
// of tests/spice/netlists (run_spice.py's limiter collector node for two base
// resistors, and the discriminator's two coupled tanks at k = 0.04 and 0.1)
// loaded into one in-process ngspice, the AC analysis each asks for and the
// model at the same frequencies, alternating in one run.
// The limiter's load meets its circuit to 1e-4: the transconductance comes
// from the model's own single-precision bias of the diode-law transistor,
// which is 1.6e-5 off the circuit's operating point at 250 kΩ (the operating
// points agree to 1e-4), and the gain is proportional to it.  The
// discriminator's characteristic is the first-order closed form of the
// bench: the coupling taken as a pure η = kQ, the detuning the mutual
// inductance itself brings neglected (at k = 0.1 the humps' distance from f0
// differs by about 6 %), so it meets the coupled tanks to 0.15 of the characteristic's
// peak, compared against the peak since it passes through zero at f0.
// Run by hand: build/trainers/anglemodunits/anglemodunits_ngspice_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <map>
#include <string>
#include <vector>

#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/anglemodunits/model/FM.h"

namespace {

using anglemodunits::FM;
using lab::spice::AcResult;
using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = ANGLEMODUNITS_SPICE_DIR;

// The circuit values run_spice.py builds with: the tank, the collector and
// load taps.
constexpr double kL = 12e-6, kC = 51e-12, kN = 0.5, kM = 0.25, kQ = 20;

struct NoView : anglemodunits::BenchView {
    void enableTable(int) override {}
    void showNeedle(const lab::bench::NeedleLine&) override {}
    void showDigitalText(const std::string&) override {}
    void showScope(const anglemodunits::ScopeScreen&) override {}
    void showResponse(const anglemodunits::ResponseScreen&) override {}
    void showSpectrum(const anglemodunits::SpectrumScreen&) override {}
};

lab::spice::Netlist netlist(const std::string& name)
{
    return lab::spice::readNetlist(kSpiceDir + "/netlists/" + name + ".cir");
}

std::vector<SideBySideCircuit>& circuits(int unit)
{
    static std::map<int, std::vector<SideBySideCircuit>> byUnit = [] {
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::map<int, std::vector<SideBySideCircuit>> out;
        // The limiter's collector node referred through its taps (M/N).
        for (const float rb : {51000.0f, 250000.0f}) {
            FM m;
            m.LoadBench();
            NoView view;
            m.PowerOn(view);
            m.LimiterBaseResistor = rb;
            m.CalcLimiterBias();
            const std::string name = "limiter_ac_rb" + std::to_string(int(rb));
            SideBySideCircuit c = lab::spice::loadCircuit(session, name, netlist(name));
            c.tolerance = 1e-4;
            c.model = [m](const std::vector<double>& hz, std::vector<double>& k) {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.LimiterLoadGain(float(hz[i]));
            };
            c.scale = kM / kN;
            out[0].push_back(std::move(c));
        }
        // The discriminator: the difference of the two diode voltages
        // |Up ± Us/2| over the tank's resonant resistance, against the
        // characteristic at η = kQ.
        const double f0 = 1 / (2 * M_PI * std::sqrt(kL * kC));
        const double r = kQ * 2 * M_PI * f0 * kL;
        for (const double k : {0.04, 0.1}) {
            const std::string name = k == 0.04 ? "tanks_k0.04" : "tanks_k0.1";
            SideBySideCircuit c = lab::spice::loadCircuit(session, name, netlist(name));
            c.vectors = {"p", "s"};
            c.tolerance = 0.15;
            c.relativeToPeak = true;
            c.model = [f0, eta = k * kQ](const std::vector<double>& hz, std::vector<double>& d) {
                d.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    d[i] = anglemodunits::DetectorPhi(kQ * (hz[i] / f0 - f0 / hz[i]), eta);
            };
            c.reading = [r](const AcResult& ac, std::vector<double>& d) {
                d.resize(ac.frequency.size());
                for (std::size_t i = 0; i < d.size(); ++i) {
                    const std::complex<double> p = ac.vectors[0][i], s = ac.vectors[1][i];
                    d[i] = (std::abs(p + s / 2.0) - std::abs(p - s / 2.0)) / r;
                }
                // The winding's sense as run_spice.py takes it: positive above f0.
                if (!d.empty() && d.back() < 0)
                    for (double& x : d)
                        x = -x;
            };
            out[1].push_back(std::move(c));
        }
        return out;
    }();
    return byUnit[unit];
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    lab::spice::runSideBySide(
        state, [&]() -> std::vector<SideBySideCircuit>& { return circuits(int(state.range(0))); },
        state.range(0) ? "discriminator tanks" : "limiter load");
}
BENCHMARK(BM_ModelVsNgspice)->ArgName("circuit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
