// The RF amplifier stage side by side with libngspice: the netlists of
// tests/spice/ (the stage's circuits for the three instances) loaded into one
// in-process ngspice, the AC analysis each asks for (40 points a decade over
// 100 kHz – 10 MHz) and the model's gain at the same frequencies, alternating
// in one run, per kind of circuit: the resonant load, the aperiodic loads,
// the preselector, and both tuned to 1 MHz as table 4 takes them.
// The aperiodic loads and the preselector meet the circuits to 1e-5 (single
// precision).  The resonant load, and the one tuned to 1 MHz, take ω as
// 6.28318·f, 2π as the program has always written it (8.5e-7 low): the tank's resonance moves
// by that much, and its loaded Q multiplies it on the skirts, so these meet
// the circuits to 1e-4.
// Run by hand: build/trainers/rfamplifier/rfamplifier_ngspice_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/rfamplifier/model/Rfamp.h"

namespace {

using lab::spice::SideBySideCircuit;
using rfamplifier::Rfamp;

const std::string kSpiceDir = RFAMPLIFIER_SPICE_DIR;
const char* const kKinds[] = {"res", "aper", "pre", "amp1mhz", "pre1mhz"};

std::vector<std::string> lines(const std::string& name) { return lab::spice::nonEmptyLines(kSpiceDir + "/" + name); }

// A bench of the instance, powered on, in the case's set-up.
Rfamp benchFor(const std::vector<double>& draws, const int (&sa)[7], double c11, double c1)
{
    Rfamp m;
    rfamplifier::ReportRecord record;
    lab::ScriptedRandom rnd(draws);
    m.PowerOn(rnd, record);
    m.SwitchSA1 = std::int16_t(sa[1]), m.SwitchSA2 = std::int16_t(sa[2]), m.SwitchSA3 = std::int16_t(sa[3]);
    m.SwitchSA4 = std::int16_t(sa[4]), m.SwitchSA5 = std::int16_t(sa[5]), m.SwitchSA6 = std::int16_t(sa[6]);
    m.TurnKnob(1, c11);
    m.TurnKnob(2, c1);
    m.CollectorCurrent();
    m.ResonantFrequency(0);  // a tap selection: the 1 MHz gains take Rн and Cн from the last one
    return m;
}

std::vector<SideBySideCircuit>& circuits(const std::string& kind)
{
    static std::map<std::string, std::vector<SideBySideCircuit>> byKind = [] {
        std::map<std::string, std::vector<double>> draws;
        for (const auto& l : lines("instances.txt")) {
            std::istringstream is(l);
            std::string name;
            is >> name;
            std::vector<double> d;
            for (double x; is >> x;)
                d.push_back(x);
            draws[name] = d;
        }
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::map<std::string, std::vector<SideBySideCircuit>> out;
        for (const auto& l : lines("cases.txt")) {
            std::istringstream is(l);
            std::string name, k, instance;
            int sa[7] = {};
            double c11 = 0, c1 = 0;
            is >> name >> k >> instance;
            for (int sw = 1; sw <= 6; ++sw)
                is >> sa[sw];
            is >> c11 >> c1;
            // The operating points are no AC run; with no load tap nothing passes.
            if (k == "op" || (k == "res" && sa[5] == 5))
                continue;
            const Rfamp bench = benchFor(draws.at(instance), sa, c11, c1);
            SideBySideCircuit c = lab::spice::loadCircuit(
                session, name, lab::spice::readNetlist(kSpiceDir + "/netlists/" + name + ".cir"));
            c.tolerance = (k == "res" || k == "amp1mhz") ? 1e-4 : 1e-5;
            c.model = [m = bench, k](const std::vector<double>& hz, std::vector<double>& g) mutable {
                g.resize(hz.size());
                if (k == "res" || k == "aper") {
                    for (std::size_t i = 0; i < hz.size(); ++i)
                        g[i] = m.AmplifierGain(hz[i]);
                } else if (k == "pre") {
                    for (std::size_t i = 0; i < hz.size(); ++i)
                        g[i] = m.PreselectorGain(hz[i]);
                } else if (k == "amp1mhz") {
                    for (std::size_t i = 0; i < hz.size(); ++i)
                        g[i] = m.AmplifierGainAt1MHz(hz[i]);
                } else {
                    for (std::size_t i = 0; i < hz.size(); ++i)
                        g[i] = m.PreselectorGainAt1MHz(hz[i]);
                }
            };
            out[k].push_back(std::move(c));
        }
        return out;
    }();
    return byKind[kind];
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    const char* kind = kKinds[state.range(0)];
    lab::spice::runSideBySide(
        state, [&]() -> std::vector<SideBySideCircuit>& { return circuits(kind); },
        kind);
}
BENCHMARK(BM_ModelVsNgspice)->ArgName("kind")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
