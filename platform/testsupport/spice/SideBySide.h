#pragma once
// A model and libngspice over the same frequencies, alternating in one
// benchmark run: per circuit an AC analysis in ngspice, then the model at the
// frequencies ngspice chose.  Every run checks the agreement against each
// circuit's stated tolerance and reports ns per point of both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/testsupport/spice/NgspiceSession.h"

namespace lab::spice {

struct SideBySideCircuit {
    std::string name;
    int handle = 0;                    // from NgspiceSession::load
    std::string analysis;              // the AC command
    std::vector<std::string> vectors;  // the node voltages read back
    double tolerance = 1e-5;           // largest relative difference allowed
    // The model at the frequencies in hertz, one value per frequency.
    std::function<void(const std::vector<double>& hz, std::vector<double>& out)> model;
    double scale = 1;  // what the model gives per volt of the first vector
    // What the model gives, from ngspice's vectors; by default scale·|first vector|.
    std::function<void(const AcResult&, std::vector<double>& out)> reading;
    // Differences relative to the largest |value| of the sweep instead of to
    // each point's own (for a response that passes through zero).
    bool relativeToPeak = false;
};

inline SideBySideCircuit loadCircuit(NgspiceSession& session, const std::string& name, const Netlist& netlist)
{
    SideBySideCircuit c;
    c.name = name;
    c.handle = session.load(netlist);
    c.analysis = netlist.analysis();
    c.vectors = {netlist.output()};
    return c;
}

inline void compareSideBySide(benchmark::State& state, std::vector<SideBySideCircuit>& circuits,
                              const std::string& label)
{
    if (circuits.empty()) {
        state.SkipWithError("no circuit to compare");
        return;
    }
    using Clock = std::chrono::steady_clock;
    NgspiceSession& session = NgspiceSession::instance();
    AcResult ac;
    std::vector<double> spice, model;
    double spiceNs = 0, modelNs = 0, worst = 0, worstTolerance = 0, loosest = 0;
    std::size_t points = 0, perRun = 0;
    std::string failed;
    for (auto _ : state) {
        perRun = 0;
        for (SideBySideCircuit& c : circuits) {
            session.select(c.handle);
            const auto t0 = Clock::now();
            session.ac(c.analysis, c.vectors, ac);
            const auto t1 = Clock::now();
            c.model(ac.frequency, model);
            const auto t2 = Clock::now();
            benchmark::DoNotOptimize(model.data());
            spiceNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            modelNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
            points += ac.frequency.size();
            perRun += ac.frequency.size();
            if (c.reading) {
                c.reading(ac, spice);
            } else {
                spice.resize(ac.frequency.size());
                for (std::size_t i = 0; i < spice.size(); ++i)
                    spice[i] = c.scale * std::abs(ac.vectors[0][i]);
            }
            session.destroyPlots();
            if (model.size() != spice.size()) {
                failed = c.name + ": the model gave " + std::to_string(model.size()) + " values";
                continue;
            }
            double peak = 0;
            for (double s : spice)
                peak = std::max(peak, std::fabs(s));
            double own = 0;
            for (std::size_t i = 0; i < spice.size(); ++i) {
                const double scale = c.relativeToPeak ? peak : std::fabs(spice[i]);
                const double d = std::fabs(model[i] - spice[i]) / scale;
                own = std::max(own, std::isfinite(d) ? d : 1e300);
            }
            loosest = std::max(loosest, c.tolerance);
            if (own > worst) {
                worst = own;
                worstTolerance = c.tolerance;
            }
            if (!(own <= c.tolerance))
                failed = c.name + ": model and ngspice differ by " + std::to_string(own) + " (tolerance " +
                         std::to_string(c.tolerance) + ")";
        }
    }
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const double spicePt = spiceNs / double(points), modelPt = modelNs / double(points);
    state.counters["points"] = double(perRun);
    state.counters["ngspice_ns_pt"] = spicePt;
    state.counters["model_ns_pt"] = modelPt;
    state.counters["ratio"] = spicePt / modelPt;
    state.counters["max_rel_diff"] = worst;
    state.counters["tolerance"] = loosest;
    state.counters["tolerance_of_worst"] = worstTolerance;
    state.SetLabel((label.empty() ? "" : label + ", ") + std::to_string(circuits.size()) + " circuits");
}

// The circuits come from a function that may throw (a missing netlist, a
// netlist ngspice refuses): the benchmark then reports the error.
inline void runSideBySide(benchmark::State& state, const std::function<std::vector<SideBySideCircuit>&()>& circuits,
                          const std::string& label = {})
{
    try {
        compareSideBySide(state, circuits(), label);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace lab::spice
