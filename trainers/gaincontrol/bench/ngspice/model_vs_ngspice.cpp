// The gain-controlled IF chain side by side with libngspice: the netlists of
// tests/spice/ (the chain's node network for three instances) loaded into one
// in-process ngspice, the AC analysis each asks for (61 points over
// 200 – 800 kHz) and CalcChainGain at the same frequencies, alternating in
// one run.  The circuit's output is the detector winding, the chain gain's
// collector voltage times M3/Le.
// Every formula of the chain is circuit theory: it meets the circuit to 1e-5
// (single precision).
// Run by hand: build/trainers/gaincontrol/gaincontrol_ngspice_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/tests/spice_chain.h"

namespace {

using gaincontrol::AgcModule;
using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = GAINCONTROL_SPICE_DIR;

using gaincontroltest::chainOf;

std::vector<SideBySideCircuit>& circuits()
{
    static std::vector<SideBySideCircuit> all = [] {
        std::ifstream in(kSpiceDir + "/cases.txt");
        if (!in)
            throw std::runtime_error("missing " + kSpiceDir + "/cases.txt");
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::vector<SideBySideCircuit> out;
        for (std::string l; std::getline(in, l);) {
            std::istringstream is(l);
            std::string name;
            if (!(is >> name))
                continue;
            std::vector<double> v;
            for (double x; is >> x;)
                v.push_back(x);
            if (v.size() != 20)
                throw std::runtime_error("cases.txt: " + name + " is incomplete");
            SideBySideCircuit c = lab::spice::loadCircuit(
                session, name, lab::spice::readNetlist(kSpiceDir + "/netlists/" + name + ".cir"));
            c.tolerance = 1e-5;
            c.model = [m = chainOf(v)](const std::vector<double>& hz, std::vector<double>& k) mutable {
                const double winding = 0.9 * std::sqrt(2.0 * m.Transformer1PrimaryL * m.Transformer3PrimaryL) /
                                       m.Transformer3PrimaryL;
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.CalcChainGain(float(hz[i])) * winding;
            };
            out.push_back(std::move(c));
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
