// The band-pass stage side by side with libngspice: the netlists of
// tests/spice/ (every switch case of the three instances) loaded into one
// in-process ngspice, an AC analysis of each over 100 kHz – 5 MHz (30 points
// a decade, as make_reference.py runs them) and StageGain at the same
// frequencies, alternating in one run.  The circuits are built from the
// stage's node admittances, so the model meets them to 1e-5 but for single
// precision; with the neutralisation capacitor connected in the single
// circuit (SA3 = 1, SA4 = 1) the model's determinant keeps the Bx·Bn·F
// product once, the first-order form the stage is taught with, and differs
// from the circuit by up to 2 % off resonance.
// Run by hand: build/trainers/bandpassamps/bandpassamps_ngspice_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/bandpassamps/model/Ifamp.h"

namespace {

using lab::spice::SideBySideCircuit;

const std::string kSpiceDir = BANDPASSAMPS_SPICE_DIR;

std::vector<std::string> lines(const std::string& name) { return lab::spice::nonEmptyLines(kSpiceDir + "/" + name); }

// The bench powered on with the instance's draws and clicked into the case:
// SA3 first (it forces SA1, SA4 and SA10), then the others.
bandpassamps::Ifamp benchFor(const std::vector<double>& draws, const int (&sa)[11])
{
    bandpassamps::Ifamp m;
    bandpassamps::ModelParameters record;
    lab::ScriptedRandom rnd(draws);
    m.PowerOn(rnd, record);
    for (int sw : {3, 1, 2, 4, 5, 6, 7, 8, 10})
        for (int guard = 0; m.Position(sw) != sa[sw] && guard < 6; ++guard)
            m.ClickSwitch(sw);
    for (int sw : {1, 2, 3, 4, 5, 6, 7, 8, 10})
        if (m.Position(sw) != sa[sw])
            throw std::runtime_error("SA" + std::to_string(sw) + " does not reach its position");
    return m;
}

// Group 0: the cases where the model is the circuit; 1: the neutralised
// single circuit.
std::vector<SideBySideCircuit>& circuits(int group)
{
    static std::map<int, std::vector<SideBySideCircuit>> byGroup = [] {
        std::map<std::string, std::vector<double>> draws;
        for (const auto& l : lines("instances.txt")) {
            std::istringstream is(l);
            std::string name;
            is >> name;
            std::vector<double> d(8);
            for (double& x : d)
                is >> x;
            draws[name] = d;
        }
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::map<int, std::vector<SideBySideCircuit>> out;
        for (const auto& l : lines("cases.txt")) {
            std::istringstream is(l);
            std::string name, instance;
            int sa[11] = {};
            is >> name >> instance >> sa[3];
            for (int sw : {1, 2, 4, 5, 6, 7, 8, 10})
                is >> sa[sw];
            sa[9] = 1;
            const bandpassamps::Ifamp m = benchFor(draws.at(instance), sa);
            const bool neutralised = sa[3] == 1 && sa[4] == 1;
            SideBySideCircuit c;
            c.name = name;
            c.handle = session.load(lab::spice::readNetlist(kSpiceDir + "/netlists/" + name + ".cir"));
            c.analysis = "ac dec 30 100k 5meg";
            c.vectors = {"read"};
            c.tolerance = neutralised ? 2e-2 : 1e-5;
            c.model = [m](const std::vector<double>& hz, std::vector<double>& k) {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = m.StageGain(static_cast<float>(hz[i] / 1000));
            };
            out[neutralised ? 1 : 0].push_back(std::move(c));
        }
        return out;
    }();
    return byGroup[group];
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    lab::spice::runSideBySide(
        state, [&]() -> std::vector<SideBySideCircuit>& { return circuits(int(state.range(0))); },
        state.range(0) ? "neutralised single circuit" : "every other switch case");
}
BENCHMARK(BM_ModelVsNgspice)->ArgName("neutralised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
