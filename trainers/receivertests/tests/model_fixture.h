/*
 * Reads reference tables from text files and prepares a ReceiverBench in a known state for the
 * model tests. onBench sets the receiver through setReceiver, then the power, tuning, generator
 * and volume, but does not call UpdateBench: a test does that itself before it looks at computed
 * members.
 */
#pragma once
// A fixed receiver and bench settings for the model tests.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/receivertests/model/ReceiverBench.h"

namespace receivertests::test {

inline std::vector<std::vector<double>> readTable(const std::string& name)
{
    // A file that does not open gives an empty table, not an error.
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/reference/" + name);
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ls(line);
        std::vector<double> row;
        // Stops at the first token that is not a number; the row keeps the values before it.
        for (double v; ls >> v;)
            row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

struct Instance {
    int Qp, Np, Nf, a;
    int IF;
    double Ush, Kgn;
};

inline void setReceiver(ReceiverBench& b, const Instance& i)
{
    b.PreselectorQ = std::int16_t(i.Qp);
    b.PreselectorCircuits = std::int16_t(i.Np);
    b.IfFilterSections = std::int16_t(i.Nf);
    b.AgcFactor = std::int16_t(i.a);
    b.IfFrequency = i.IF;
    b.NoiseVoltage = float(i.Ush);
    b.NominalKg = float(i.Kgn);
}

// A working receiver on the long waves, switched on.
inline ReceiverBench onBench()
{
    ReceiverBench b;
    setReceiver(b, {15, 2, 5, 60, 460000, 5e-6, 4.2});
    b.PowerState = "On";
    b.TuningFrequency = 200000;
    b.GeneratorFrequency = 200000;
    b.ModulationFrequency = 1000;
    b.ModulationDepth = 0.6f;
    b.GeneratorLevel = 0.001f;
    b.GeneratorAmplitude = b.GeneratorLevel * 1.41421356f;
    b.VolumeSetting = 0.5f;
    return b;
}

}  // namespace receivertests::test
