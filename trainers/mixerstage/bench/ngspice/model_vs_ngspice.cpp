// The converter's filters side by side with libngspice: the netlists of
// tests/spice/ (run_ac.py's three-circuit IF filters for three supply, R5
// and coil set-ups, and its input circuits) loaded into one in-process
// ngspice, the AC analysis each asks for (201 points over 400 – 600 kHz for
// the IF filter, 3001 about the input circuit's resonance) and the model at
// the same frequencies, alternating in one run.
// Both filters are the circuits' own theory: they meet them to 1e-5 (single
// precision).
// Run by hand: build/trainers/mixerstage/mixerstage_ngspice_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using lab::spice::SideBySideCircuit;
using mixerstage::Mixr_Module;

const std::string kSpiceDir = MIXERSTAGE_SPICE_DIR;

// name → the numbers of its first row in a table of run_ac.py.
std::map<std::string, std::vector<double>> firstRows(const std::string& file)
{
    std::ifstream in(kSpiceDir + "/" + file);
    if (!in)
        throw std::runtime_error("missing " + kSpiceDir + "/" + file);
    std::map<std::string, std::vector<double>> out;
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#')
            continue;
        std::istringstream is(l);
        std::string name;
        is >> name;
        if (out.count(name))
            continue;
        std::vector<double> v;
        for (double x; is >> x;)
            v.push_back(x);
        out[name] = v;
    }
    return out;
}

std::vector<SideBySideCircuit>& circuits(int filter)
{
    static std::map<int, std::vector<SideBySideCircuit>> byFilter = [] {
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::map<int, std::vector<SideBySideCircuit>> out;
        // The IF filter at the case's supply and R5 with its IF coils.
        for (const auto& [name, r] : firstRows("if_filter.txt")) {
            if (name.ends_with("_grid"))
                continue;
            Mixr_Module m = fixture::loadedBench();
            m.DrawnSupplyVoltage = m.SupplyVoltage = static_cast<float>(r[1]);
            m.SA3Position = 1;
            m.R5Resistance = static_cast<float>(r[2]);
            m.IfInductance = static_cast<float>(r[0]);
            m.CalcMixerBias();
            m.CalcAmplifierBias();
            SideBySideCircuit c =
                lab::spice::loadCircuit(session, name, lab::spice::readNetlist(kSpiceDir + "/" + name + ".cir"));
            c.scale = 0.1;  // the mixer's tap into the first circuit
            c.tolerance = 1e-5;
            c.model = [m, S = static_cast<float>(r[7])](const std::vector<double>& hz, std::vector<double>& k) {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.IfFilterGain(static_cast<float>(hz[i]), S);
            };
            out[0].push_back(std::move(c));
        }
        // The input circuit with the mixer's input loading it.
        for (const auto& [name, p] : firstRows("input_circuit.txt")) {
            Mixr_Module m = fixture::loadedBench();
            m.InputInductance = static_cast<float>(p[0]);
            m.InputCapacitance = static_cast<float>(p[1]);
            m.MixerInputConductance = static_cast<float>(p[2]);
            m.MixerInputCap = static_cast<float>(p[3]);
            SideBySideCircuit c =
                lab::spice::loadCircuit(session, name, lab::spice::readNetlist(kSpiceDir + "/" + name + ".cir"));
            c.scale = 0.05;  // the mixer's tap on the circuit
            c.tolerance = 1e-5;
            c.model = [m](const std::vector<double>& hz, std::vector<double>& k) mutable {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.InputCircuitGain(static_cast<float>(hz[i]));
            };
            out[1].push_back(std::move(c));
        }
        return out;
    }();
    return byFilter[filter];
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    lab::spice::runSideBySide(
        state, [&]() -> std::vector<SideBySideCircuit>& { return circuits(int(state.range(0))); },
        state.range(0) ? "input circuit" : "IF filter");
}
BENCHMARK(BM_ModelVsNgspice)->ArgName("filter")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
