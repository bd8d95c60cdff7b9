// Instances of the RF amplifier model the tests share: the draws of each
// (spice/instances.txt, the same draws make_reference.py builds its
// circuits from) and benches powered on with them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/ReferenceTables.h"
#include "trainers/rfamplifier/model/Rfamp.h"

namespace rfamptest {

inline const lab::testtables::ReferenceTables kSpice{std::string(LAB_TEST_DATA_DIR) + "/spice"};

// name → the ten draws r in draw order (Eк rb h21 Lк C13 C14 L2 C22 G22 Q).
inline std::map<std::string, std::vector<double>> instanceDraws()
{
    return kSpice.byName("instances.txt");
}

// The instance of the worked example: Eк 14 V, rb 24 Ω, h21 92, Lк 315 µH,
// C13 101 pF, C14 190 pF, L2 714 µH, C22 10 pF, G22 6e-5 S, Q 51.
inline const std::vector<double> kWorkedExampleDraws = {0.8, 0.76, 0.42, 0.26, 0.51, 0.4, 0.785, 0.3333, 0.5, 0.5778};

struct Bench {
    rfamplifier::Rfamp m;
    rfamplifier::ReportRecord record;
};

// A bench powered on with the given draws (the record's tables cleared, the
// instance drawn, the expected values computed, the bench updated).
inline Bench poweredOn(const std::vector<double>& draws)
{
    Bench b;
    lab::ScriptedRandom rnd(draws);
    b.m.PowerOn(rnd, b.record);
    EXPECT_EQ(rnd.drawsLeft(), 0u);
    return b;
}

// Switches SA1..SA6 put straight into the given positions (the model reads
// nothing but the positions).
inline void setSwitches(rfamplifier::Rfamp& m, int sa1, int sa2, int sa3, int sa4, int sa5, int sa6)
{
    m.SwitchSA1 = std::int16_t(sa1), m.SwitchSA2 = std::int16_t(sa2), m.SwitchSA3 = std::int16_t(sa3);
    m.SwitchSA4 = std::int16_t(sa4), m.SwitchSA5 = std::int16_t(sa5), m.SwitchSA6 = std::int16_t(sa6);
}

}  // namespace rfamptest
