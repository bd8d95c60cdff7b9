// Benches of the detector model for the tests: loaded from a fixed seed,
// powered on, with a detector selected through its switches.
#pragma once

#include "platform/core/RandomSource.h"
#include "trainers/envdetectors/model/AmModule.h"

namespace envdetectorstest {

inline envdetectors::AM_Module loaded(std::uint64_t seed = 24)
{
    envdetectors::AM_Module m;
    lab::SeededRandom rnd(seed);
    m.LoadBench(rnd);
    return m;
}

// Powered on with SA1 at `sa1` (1 collector, 2 strong-signal, 3 weak-signal).
inline envdetectors::AM_Module powered(int sa1, std::uint64_t seed = 24)
{
    envdetectors::AM_Module m = loaded(seed);
    lab::SeededRandom rnd(seed + 1);
    while (m.SA1Position != sa1)
        m.ClickSwitch(1);
    m.PowerOn(rnd);
    return m;
}

}  // namespace envdetectorstest
