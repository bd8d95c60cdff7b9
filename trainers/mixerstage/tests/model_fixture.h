#pragma once
// A converter bench loaded with fixed draws, and the operating point the
// circuit notes work through (11 V, R5 = 20 kΩ, IF coils of 134 µH).
#include "platform/core/RandomSource.h"
#include "trainers/mixerstage/model/MixrModule.h"

namespace fixture {

// Draws that give InputInductance 2228 µH, IfInductance 134 µH and 11 V.
inline lab::ScriptedRandom loadDraws() { return lab::ScriptedRandom{0.5, 0.5, 0.4}; }

inline mixerstage::Mixr_Module loadedBench()
{
    mixerstage::Mixr_Module m;
    auto r = loadDraws();
    m.LoadBench(r);
    return m;
}

// Power on at 11 V with R5 at 20 kΩ, the bench updated.
inline mixerstage::Mixr_Module workedExample()
{
    mixerstage::Mixr_Module m = loadedBench();
    m.SupplyVoltage = m.DrawnSupplyVoltage;
    m.SA3Position = 1;
    m.R5Setting = 2000;
    m.R5Resistance = 20000;
    m.UpdateBench();
    return m;
}

}  // namespace fixture
