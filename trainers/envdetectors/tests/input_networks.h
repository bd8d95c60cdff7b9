#pragma once
// The detector's input networks as the reference netlists of tests/spice/
// build them (run_ac.py's CASES): the strong-signal network with its tap and
// input capacitance, the weak-signal one with its IF capacitance, coupling
// and supply, each at a detector conductance g.  Shared by the simulator test
// and the side-by-side benchmark.
#include "trainers/envdetectors/model/AmModule.h"
#include "trainers/envdetectors/tests/model_fixture.h"

#include <string_view>

namespace envdetectorstest {

struct InputNetworkCase {
    const char* name;
    bool strong;
    double C, g, k, E;
};

inline constexpr InputNetworkCase kInputNetworkCases[] = {
    {"strong_c500_g0", true, 500e-12, 0, 0, 0},
    {"strong_c600_g1e-4", true, 600e-12, 1e-4, 0, 0},
    {"strong_c700_g2e-3", true, 700e-12, 2e-3, 0, 0},
    {"weak_c500_k1_g1e-4_e9", false, 500e-12, 1e-4, 1.0, 9},
    {"weak_c650_k01_g5e-3_e12", false, 650e-12, 5e-3, 0.1, 12},
    {"weak_c700_k1_g0_e14", false, 700e-12, 0, 1.0, 14},
};

inline const InputNetworkCase* findInputNetworkCase(std::string_view name)
{
    for (const InputNetworkCase& c : kInputNetworkCases)
        if (name == c.name) return &c;
    return nullptr;
}

// The loaded bench with the case's detector and network values.
inline envdetectors::AM_Module inputNetworkBench(const InputNetworkCase& c)
{
    envdetectors::AM_Module m = loaded();
    if (c.strong) {
        m.DetectorType = envdetectors::StrongSignalDiode;
        m.InputTap = 0.1f;
        m.InputCapacitance = static_cast<float>(c.C);
    } else {
        m.DetectorType = envdetectors::WeakSignalDiode;
        m.IfCapacitance = static_cast<float>(c.C);
        m.CouplingFactor = static_cast<float>(c.k);
        m.SupplyVoltage = static_cast<float>(c.E);
    }
    return m;
}

}  // namespace envdetectorstest
