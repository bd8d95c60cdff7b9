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

namespace {

using gaincontrol::AgcModule;
using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = GAINCONTROL_SPICE_DIR;

// The chain with the values a line of cases.txt gives (as the reference
// script builds its netlist from).
AgcModule chainOf(const std::vector<double>& v)
{
    AgcModule m;
    m.AttenuatorGain = 1;
    m.ThermalVoltage = 0.026f;
    m.Stage1EmitterResistor = 910;
    m.Stage2EmitterResistor = 510;
    m.Transformer1PrimaryL = float(v[0]);
    m.Transformer1SecondaryL = m.Transformer2PrimaryL = m.Transformer3PrimaryL = float(v[1]);
    m.Transformer2SecondaryL = float(v[2]);
    m.TuningCapacitance = float(v[3]);
    m.CouplingCapacitance = float(v[4]);
    m.Stage1InputConductance = float(v[5]);
    m.Stage1InputCapacitance = float(v[6]);
    m.Stage1OutputConductance = float(v[7]);
    m.Stage1OutputCapacitance = float(v[8]);
    m.Stage1Transconductance = float(v[9]);
    m.Stage2InputConductance = float(v[10]);
    m.Stage2InputCapacitance = float(v[11]);
    m.Stage2OutputConductance = float(v[12]);
    m.Stage2OutputCapacitance = float(v[13]);
    m.Stage2Transconductance = float(v[14]);
    m.Stage3InputConductance = float(v[15]);
    m.Stage3InputCapacitance = float(v[16]);
    m.Stage3OutputConductance = float(v[17]);
    m.Stage3OutputCapacitance = float(v[18]);
    m.Stage3Transconductance = float(v[19]);
    return m;
}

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
