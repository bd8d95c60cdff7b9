// The input-circuit model side by side with libngspice: the netlists of
// tests/spice/ loaded into one in-process ngspice, an AC analysis over 201
// (ac dec 100) or 20 005 (ac dec 10000) frequencies from 100 kHz to 10 MHz,
// and the model over the same frequencies (as single-precision Hz), in
// blocks as the table sweeps evaluate it and one call per point as a bench
// event does, alternating in one run.  Every run checks that the model and
// ngspice agree (relative difference at most 1e-5) and reports ns per point
// of each and the ratios, per coupling mode.
// Run by hand: build/trainers/frontend/frontend_ngspice_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testsupport/spice/NgspiceSession.h"
#include "trainers/frontend/model/InputCircuitBench.h"

namespace {

using frontend::InputCircuitBench;
using Clock = std::chrono::steady_clock;

const std::string kSpiceDir = FRONTEND_SPICE_DIR;

std::vector<std::string> lines(const std::string& name) { return lab::spice::nonEmptyLines(kSpiceDir + "/" + name); }

// The instance of instance.txt, every switch at 1.
InputCircuitBench referenceBench()
{
    InputCircuitBench b;
    const std::map<std::string, float InputCircuitBench::*> member = {
        {"L1", &InputCircuitBench::L1}, {"L2", &InputCircuitBench::L2}, {"L3", &InputCircuitBench::L3},
        {"L4", &InputCircuitBench::L4}, {"L5", &InputCircuitBench::L5}, {"L6", &InputCircuitBench::L6},
        {"C1", &InputCircuitBench::C1}, {"C2", &InputCircuitBench::C2}, {"C3", &InputCircuitBench::C3},
        {"C4", &InputCircuitBench::C4}, {"C6", &InputCircuitBench::C6}, {"C7", &InputCircuitBench::C7},
        {"C8", &InputCircuitBench::C8}, {"C16", &InputCircuitBench::C16}, {"C17", &InputCircuitBench::C17},
        {"C18", &InputCircuitBench::C18}, {"R1", &InputCircuitBench::R1}, {"R2", &InputCircuitBench::R2},
        {"R3", &InputCircuitBench::R3}, {"R4", &InputCircuitBench::R4}, {"R5", &InputCircuitBench::R5},
        {"C15Min", &InputCircuitBench::C15Min}, {"C15Max", &InputCircuitBench::C15Max},
        {"PrimaryBaseC", &InputCircuitBench::PrimaryBaseC}, {"L4FixedC", &InputCircuitBench::L4FixedC},
        {"L5FixedC", &InputCircuitBench::L5FixedC}, {"L6FixedC", &InputCircuitBench::L6FixedC},
        {"CouplingK", &InputCircuitBench::CouplingK}, {"LoadTap", &InputCircuitBench::LoadTap}};
    size_t set = 0;
    for (const auto& l : lines("instance.txt")) {
        std::istringstream is(l);
        std::string name;
        double v = 0;
        is >> name >> v;
        const auto it = member.find(name);
        if (it == member.end())
            throw std::runtime_error("unknown component " + name);
        b.*(it->second) = static_cast<float>(v);
        ++set;
    }
    if (set != member.size())
        throw std::runtime_error("instance.txt is incomplete");
    b.SetInitialSetup();
    return b;
}

struct Case {
    std::string name;
    InputCircuitBench bench;
    int circuit = 0;  // the session's handle
};

// Every set-up of cases.txt with its netlist loaded, grouped by coupling mode.
class Simulator {
public:
    static Simulator& instance()
    {
        static Simulator s;
        return s;
    }
    std::vector<Case>& mode(int m) { return byMode_[m]; }

private:
    Simulator()
    {
        const InputCircuitBench reference = referenceBench();
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        for (const auto& l : lines("cases.txt")) {
            std::istringstream is(l);
            Case c;
            int sa[8] = {};
            float angle = 0;
            is >> c.name;
            for (int i = 1; i <= 7; ++i)
                is >> sa[i];
            is >> angle;
            c.bench = reference;
            for (int sw = 1; sw <= 7; ++sw)
                while (c.bench.Position(sw) != sa[sw])
                    c.bench.ClickSwitch(sw);
            c.bench.C15Angle = angle;
            c.circuit = session.load(lab::spice::netlistFromLines(lines("netlists/" + c.name + ".cir")));
            byMode_[c.bench.CircuitMode].push_back(c);
        }
    }
    std::map<int, std::vector<Case>> byMode_;
};

// One AC run of the current circuit: frequencies and |v(out)| (the source is 1 V).
void runAc(const char* analysis, lab::spice::AcResult& ac, std::vector<double>& freq, std::vector<double>& mag)
{
    lab::spice::NgspiceSession::instance().ac(analysis, {"out"}, ac);
    freq = ac.frequency;
    mag.resize(freq.size());
    for (size_t i = 0; i < freq.size(); ++i)
        mag[i] = std::abs(ac.vectors[0][i]);
}

// The model over the frequencies: the sweeps' block evaluation, with the
// single-point path where a block stops.
void runModel(const InputCircuitBench& b, const std::vector<float>& f, std::vector<float>& k)
{
    k.resize(f.size());
    const frontend::TransferSetup& s = b.Transfer();
    size_t i = 0;
    while (i < f.size()) {
        i += s.Fill(f.data() + i, k.data() + i, f.size() - i);
        if (i < f.size()) {
            k[i] = s.At(f[i]);
            ++i;
        }
    }
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    const int mode = int(state.range(0));
    const bool dense = state.range(1) != 0;
    const char* analysis = dense ? "ac dec 10000 100k 10meg" : "ac dec 100 100k 10meg";
    std::vector<Case>& cases = Simulator::instance().mode(mode);
    lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
    if (cases.empty()) {
        state.SkipWithError("no set-up of this coupling mode in cases.txt");
        return;
    }
    lab::spice::AcResult ac;
    std::vector<double> freq, mag;
    std::vector<float> ff, k;
    double spiceNs = 0, modelNs = 0, singleNs = 0, worst = 0;
    size_t spicePoints = 0, modelPoints = 0;
    for (auto _ : state) {
        for (Case& c : cases) {
            session.select(c.circuit);
            const auto t0 = Clock::now();
            runAc(analysis, ac, freq, mag);
            const auto t1 = Clock::now();
            ff.assign(freq.begin(), freq.end());
            const auto t2 = Clock::now();
            runModel(c.bench, ff, k);
            const auto t3 = Clock::now();
            benchmark::DoNotOptimize(k.data());
            // The same points one call at a time, as a bench event asks for one.
            float sum = 0;
            const auto t4 = Clock::now();
            for (float f : ff)
                sum += c.bench.TransferCoefficient(f);
            const auto t5 = Clock::now();
            benchmark::DoNotOptimize(sum);
            singleNs += std::chrono::duration<double, std::nano>(t5 - t4).count();
            spiceNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            modelNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
            spicePoints += freq.size();
            modelPoints += ff.size();
            for (size_t i = 0; i < freq.size(); ++i)
                worst = std::max(worst, std::fabs(double(k[i]) - mag[i]) / mag[i]);
            session.destroyPlots();
        }
    }
    if (worst > 1e-5) {
        state.SkipWithError(("model and ngspice differ by " + std::to_string(worst)).c_str());
        return;
    }
    state.counters["points"] = double(freq.size());
    state.counters["ngspice_ns_pt"] = spiceNs / double(spicePoints);
    state.counters["model_ns_pt"] = modelNs / double(modelPoints);
    state.counters["ratio"] = (spiceNs / double(spicePoints)) / (modelNs / double(modelPoints));
    state.counters["single_ns_pt"] = singleNs / double(modelPoints);
    state.counters["ratio_single"] = (spiceNs / double(spicePoints)) / (singleNs / double(modelPoints));
    state.counters["max_rel_diff"] = worst;
    static const char* names[] = {"", "capacitive", "shortening", "lengthening", "combined"};
    state.SetLabel(std::string(names[mode]) + ", " + std::to_string(cases.size()) + " set-ups");
}
BENCHMARK(BM_ModelVsNgspice)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"mode", "dense"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
