// The converter's tuned circuits against ngspice AC runs of the same circuits
// (tests/spice/run_ac.py, its netlists and the reference tables beside it).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using mixerstage::Mixr_Module;

// Splits a reference table into words, one inner vector for each data line. The fields stay text
// because column 0 is a case name, and callers turn the others into numbers with num. A file that
// cannot be opened records a failure but does not stop the test; the caller then gets an empty
// list.
std::vector<std::vector<std::string>> rowsOf(const char* file)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/spice/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // A line holding only spaces is not skipped and would become an empty row, so the tables
        // must have none: callers read r[0] unchecked.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::vector<std::string> r;
        for (std::string w; s >> w;) r.push_back(w);
        rows.push_back(r);
    }
    return rows;
}

double num(const std::string& s) { return std::stod(s); }

// The bench at the case's supply and R5 with its IF coils.
Mixr_Module ifBench(double L, double E, double R5)
{
    Mixr_Module m = fixture::loadedBench();
    m.DrawnSupplyVoltage = m.SupplyVoltage = static_cast<float>(E);
    m.SA3Position = 1;
    m.R5Resistance = static_cast<float>(R5);
    m.IfInductance = static_cast<float>(L);
    m.CalcMixerBias();
    m.CalcAmplifierBias();
    return m;
}

TEST(ConverterSpice, IfFilterWithinATenthOfAPercentFrom400To600kHz)
{
    const auto rows = rowsOf("if_filter.txt");
    // Stops here when the table is short, since the loop below would otherwise have little or
    // nothing to compare.
    ASSERT_GT(rows.size(), 1000u);
    int compared = 0;
    for (const auto& r : rows) {
        // The table holds two kinds of rows; those with this suffix belong to the resonance test
        // below.
        if (r[0].ends_with("_grid")) continue;
        Mixr_Module m = ifBench(num(r[1]), num(r[2]), num(r[3]));
        // The transistor values the netlist was built with are the model's.
        EXPECT_NEAR(m.MixerOutputConductance, num(r[4]), 1e-6 * num(r[4]));
        EXPECT_NEAR(m.MixerOutputCap, num(r[5]), 1e-6 * num(r[5]));
        EXPECT_NEAR(m.AmpInputConductance, num(r[6]), 1e-4 * num(r[6]));
        EXPECT_NEAR(m.AmpInputCap, num(r[7]), 1e-4 * num(r[7]));
        const double want = num(r[10]);
        // Column 9 is the frequency and goes in first, ahead of column 8.
        const double got = m.IfFilterGain(static_cast<float>(num(r[9])), static_cast<float>(num(r[8])));
        EXPECT_NEAR(got, want, 1e-3 * want) << r[0] << " at " << r[9];
        ++compared;
    }
    // Three cases of 201 points, 603 in all, so a lost row or a changed suffix cannot quietly
    // shrink the comparison.
    EXPECT_EQ(compared, 3 * 201);
}

TEST(ConverterSpice, FindIfResonanceLandsOnTheSimulatedPeakOfItsGrid)
{
    std::map<std::string, std::vector<std::pair<double, double>>> grid;
    std::map<std::string, std::vector<double>> params;
    for (const auto& r : rowsOf("if_filter.txt")) {
        if (!r[0].ends_with("_grid")) continue;
        // Points keep the order of the file, and the climb below relies on it: each grid's
        // frequencies must stand in sweep order.
        grid[r[0]].push_back({num(r[9]), num(r[10])});
        params[r[0]] = {num(r[1]), num(r[2]), num(r[3])};
    }
    ASSERT_EQ(grid.size(), 3u);
    for (const auto& [name, points] : grid) {
        // The sweep's rule on the simulated response: climb to the first point
        // that does not rise.
        double peak = points[0].first, best = 0;
        for (const auto& [f, g] : points) {
            // Strictly greater, so a level step ends the climb too: gains 1.0, 2.0, 2.5, 2.5 stop
            // at the fourth point and keep the third as the peak.
            if (g > best) {
                best = g;
                peak = f;
            } else {
                break;
            }
        }
        const auto& p = params[name];
        Mixr_Module m = ifBench(p[0], p[1], p[2]);
        m.SignalVoltage = 0.003f;
        m.FindIfResonance();
        // Exact equality is meant: the model has to stop on the very same grid point, and a
        // neighbouring one fails.
        EXPECT_EQ(m.IfResonance, static_cast<float>(peak)) << name;
        if (name == "if_134u_11v_20k_grid") {
            EXPECT_EQ(peak, 476500);
            EXPECT_NEAR(best, 2.53, 0.01);
        }
    }
}

TEST(ConverterSpice, InputCircuitGainAndBandwidth)
{
    std::map<std::string, std::vector<std::pair<double, double>>> sweeps;
    std::map<std::string, std::vector<double>> params;
    for (const auto& r : rowsOf("input_circuit.txt")) {
        sweeps[r[0]].push_back({num(r[5]), num(r[6])});
        params[r[0]] = {num(r[1]), num(r[2]), num(r[3]), num(r[4])};
    }
    ASSERT_EQ(sweeps.size(), 3u);
    for (const auto& [name, points] : sweeps) {
        const auto& p = params[name];
        Mixr_Module m = fixture::loadedBench();
        m.InputInductance = static_cast<float>(p[0]);
        m.InputCapacitance = static_cast<float>(p[1]);
        m.MixerInputConductance = static_cast<float>(p[2]);
        m.MixerInputCap = static_cast<float>(p[3]);
        // The gain is compared at every fiftieth point; the width below uses the whole sweep.
        for (std::size_t i = 0; i < points.size(); i += 50) {
            const double got = m.InputCircuitGain(static_cast<float>(points[i].first));
            EXPECT_NEAR(got, points[i].second, 1e-3 * points[i].second) << name << " " << points[i].first;
        }
        // The -3 dB width of the simulated response against f0 / Qe as table 9 forms it.
        double top = 0;
        for (const auto& pt : points) top = std::max(top, pt.second);
        const double level = top / std::sqrt(2.0);
        std::vector<double> edges;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto [f1, v1] = points[i - 1];
            const auto [f2, v2] = points[i];
            // A sign change between neighbours marks a crossing, placed by linear interpolation.
            // With level 0.707, 0.70 at 1000 Hz and 0.72 at 1010 Hz, the edge is 1000 + 0.007 × 10
            // / 0.02 = 1003.5 Hz.
            if ((v1 - level) * (v2 - level) < 0) edges.push_back(f1 + (level - v1) * (f2 - f1) / (v2 - v1));
        }
        // One rising and one falling edge are needed; a sweep too narrow to drop below the level
        // on both sides stops here.
        ASSERT_EQ(edges.size(), 2u) << name;
        const double L = p[0];
        const double f0 = 1 / (2 * M_PI * std::sqrt(L * (0.0025 * p[3] + p[1])));
        const double G = 1 / (2 * M_PI * f0 * L * 15) + 0.025 * 0.025 / 50 + 0.0025 * p[2];
        // The bracket is 1 / Qe. The first term of G alone would give a width of f0 / 15, and the
        // other two widen it. Everything comes from the table's values, so this check does not
        // consult the model.
        const double bandwidth = f0 * (2 * M_PI * f0 * L * G);
        EXPECT_NEAR(edges[1] - edges[0], bandwidth, 1e-3 * bandwidth) << name;
    }
}

TEST(ConverterSpice, OwnOscillatorFrequencyFromItsTank)
{
    for (const auto& r : rowsOf("lo_tank.txt")) {
        Mixr_Module m = fixture::loadedBench();
        // The knob position that gives this C18: (C18 - 12 pF) / 483 pF × 1800.
        const double c18 = num(r[1]);
        // 12 pF gives position 0, 253.5 pF gives 900 and 495 pF gives 1800. Rounding to a whole
        // position shifts C18 by at most half a step, about 0.13 pF.
        m.Knob1Position = static_cast<int>(std::lround((c18 - 12e-12) / 483e-12 * 1800));
        m.UpdateCapacitances();
        const double f = 1 / (2 * M_PI * std::sqrt(static_cast<double>(m.LoInductance) * m.LoCapacitance));
        EXPECT_NEAR(f, num(r[2]), 1e-3 * num(r[2])) << r[0];
    }
}

}  // namespace
