// Benches of the gain-control model for the tests: loaded with fixed draws,
// the instance of the worked example, and the reference tables kept beside
// the tests (spice/, agc/).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/ReferenceTables.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReportRecord.h"

namespace gaincontroltest {

inline const lab::testtables::ReferenceTables kSpice{std::string(LAB_TEST_DATA_DIR) + "/spice"};
inline const lab::testtables::ReferenceTables kAgc{std::string(LAB_TEST_DATA_DIR) + "/agc"};

// A loaded bench whose nine draws are `draws` (Eк rб β L1 L2 C P Katt R).
inline gaincontrol::AgcModule loaded(const std::vector<double>& draws, gaincontrol::ReportRecord& record)
{
    gaincontrol::AgcModule m;
    lab::ScriptedRandom rnd(draws);
    m.LoadBench(rnd, record);
    return m;
}

inline gaincontrol::AgcModule loaded(const std::vector<double>& draws)
{
    gaincontrol::ReportRecord record;
    return loaded(draws, record);
}

// A powered bench of the worked example: Eк 12 V, β 100, rб 15 Ω,
// R 12000 Ω (L1 145 µH, L2 57 µH, C 650 pF).
inline gaincontrol::AgcModule example()
{
    gaincontrol::AgcModule m = loaded({0.4, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    m.SupplyVoltage = m.DrawnSupplyVoltage;
    m.SwitchSA7 = 1;
    return m;
}

// The same bench powered on with the switches set and their values applied.
inline gaincontrol::AgcModule exampleWith(int sa1, int sa2, int sa3, int sa4, int sa5, int sa6, int sa8)
{
    gaincontrol::AgcModule m = example();
    m.SwitchSA1 = static_cast<std::int16_t>(sa1);
    m.SwitchSA2 = static_cast<std::int16_t>(sa2);
    m.SwitchSA3 = static_cast<std::int16_t>(sa3);
    m.SwitchSA4 = static_cast<std::int16_t>(sa4);
    m.SwitchSA5 = static_cast<std::int16_t>(sa5);
    m.SwitchSA6 = static_cast<std::int16_t>(sa6);
    m.SwitchSA8 = static_cast<std::int16_t>(sa8);
    m.ApplySwitchValues();
    return m;
}

}  // namespace gaincontroltest
