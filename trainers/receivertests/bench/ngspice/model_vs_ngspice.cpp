// The receiver's IF filter side by side with libngspice: the doubly
// terminated Butterworth band-pass ladder the attenuation reference is made
// with (platform/testsupport/spice/butterworth.py, asked for its netlist)
// for three receivers (2, 5 and 9 sections, IF 450, 460 and 469 kHz, Q 50)
// loaded into one in-process ngspice, an AC analysis of 1001 points over
// 0.8 – 1.2 IF, and IfFilterDb at the same frequencies, alternating in one
// run.  The ladder's output is half the source with the 6 dB of the matched
// divider taken off.
// The attenuation formula is the ladder's response exactly: it meets it to
// 1e-5 (single precision).
// Run by hand: build/trainers/receivertests/receivertests_ngspice_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testsupport/spice/SideBySide.h"
#include "trainers/receivertests/model/ReceiverBench.h"

namespace {

using lab::spice::SideBySideCircuit;
using receivertests::ReceiverBench;

// The ladder's netlist as butterworth.py writes it (needs python3).
lab::spice::Netlist ladder(int n, int q, double f0)
{
    std::ostringstream cmd;
    cmd.precision(17);
    cmd << "python3 -c \"import sys; sys.path.insert(0, '" << BUTTERWORTH_DIR
        << "'); from butterworth import ladder; sys.stdout.write(ladder(" << n << ", " << q << ", [1.0], " << f0
        << "))\"";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.str().c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot start python3");
    std::string text;
    char buf[4096];
    for (std::size_t got; (got = fread(buf, 1, sizeof buf, pipe.get())) > 0;)
        text.append(buf, got);
    std::vector<std::string> lines;
    std::istringstream is(text);
    for (std::string l; std::getline(is, l);)
        lines.push_back(l);
    if (lines.size() < 4)
        throw std::runtime_error("butterworth.py gave no ladder (is python3 installed?)");
    return lab::spice::netlistFromLines(lines);
}

std::vector<SideBySideCircuit>& circuits()
{
    static std::vector<SideBySideCircuit> all = [] {
        struct Receiver {
            std::int16_t sections;
            std::int32_t IF;
        };
        lab::spice::NgspiceSession& session = lab::spice::NgspiceSession::instance();
        std::vector<SideBySideCircuit> out;
        for (const Receiver r : {Receiver{2, 450000}, Receiver{5, 460000}, Receiver{9, 469000}}) {
            ReceiverBench b;
            b.IfFilterSections = r.sections;
            b.IfFrequency = r.IF;
            SideBySideCircuit c = lab::spice::loadCircuit(session, "if_n" + std::to_string(r.sections),
                                                          ladder(r.sections, b.IfCircuitQ, r.IF));
            std::ostringstream ac;
            ac.precision(12);
            ac << "ac lin 1001 " << 0.8 * r.IF << " " << 1.2 * r.IF;
            c.analysis = ac.str();
            c.tolerance = 1e-5;
            c.model = [b](const std::vector<double>& hz, std::vector<double>& k) {
                k.resize(hz.size());
                for (std::size_t i = 0; i < hz.size(); ++i)
                    k[i] = std::pow(10.0, -double(b.IfFilterDb(hz[i])) / 20);
            };
            c.scale = 2;
            out.push_back(std::move(c));
        }
        return out;
    }();
    return all;
}

void BM_ModelVsNgspice(benchmark::State& state)
{
    lab::spice::runSideBySide(state, circuits);
}
BENCHMARK(BM_ModelVsNgspice)->Unit(benchmark::kMillisecond);

}  // namespace
