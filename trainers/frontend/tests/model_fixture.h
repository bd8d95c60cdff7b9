// The fixed circuit instance of the ngspice reference (spice/instance.txt)
// and the set-ups of spice/cases.txt, for the model tests.
#pragma once

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testsupport/ReferenceTables.h"
#include "trainers/frontend/model/InputCircuitBench.h"

namespace modeltest {

inline const lab::testtables::ReferenceTables kSpice{std::string(LAB_TEST_DATA_DIR) + "/spice"};

// The instance of instance.txt with every switch at position 1.
inline frontend::InputCircuitBench referenceBench()
{
    frontend::InputCircuitBench b;
    std::map<std::string, float*> member = {
        {"L1", &b.L1}, {"L2", &b.L2}, {"L3", &b.L3}, {"L4", &b.L4}, {"L5", &b.L5},
        {"L6", &b.L6}, {"C1", &b.C1}, {"C2", &b.C2}, {"C3", &b.C3}, {"C4", &b.C4},
        {"C6", &b.C6}, {"C7", &b.C7}, {"C8", &b.C8}, {"C16", &b.C16}, {"C17", &b.C17},
        {"C18", &b.C18}, {"R1", &b.R1}, {"R2", &b.R2}, {"R3", &b.R3}, {"R4", &b.R4},
        {"R5", &b.R5}, {"C15Min", &b.C15Min}, {"C15Max", &b.C15Max},
        {"PrimaryBaseC", &b.PrimaryBaseC}, {"L4FixedC", &b.L4FixedC},
        {"L5FixedC", &b.L5FixedC}, {"L6FixedC", &b.L6FixedC},
        {"CouplingK", &b.CouplingK}, {"LoadTap", &b.LoadTap}};
    std::size_t set = 0;
    for (const auto& line : kSpice.lines("instance.txt")) {
        std::istringstream is(line);
        std::string name;
        double v = 0;
        is >> name >> v;
        auto it = member.find(name);
        EXPECT_NE(it, member.end()) << name;
        if (it != member.end()) {
            *it->second = static_cast<float>(v);
            ++set;
        }
    }
    EXPECT_EQ(set, member.size());
    b.SetInitialSetup();
    return b;
}

struct SetUp {
    std::string name;
    int sa[8] = {};
    float angle = 0;
};

inline std::vector<SetUp> spiceSetUps()
{
    std::vector<SetUp> out;
    for (const auto& line : kSpice.lines("cases.txt")) {
        std::istringstream is(line);
        SetUp s;
        is >> s.name;
        for (int i = 1; i <= 7; ++i)
            is >> s.sa[i];
        is >> s.angle;
        out.push_back(s);
    }
    return out;
}

// Positions of SA1 … SA7 at [1] … [7].
using SwitchPositions = std::array<int, 8>;

// Click the switches into the given positions, SA1 first, as a student would.
inline void clickInto(frontend::InputCircuitBench& b, const SwitchPositions& sa)
{
    for (int sw = 1; sw <= 7; ++sw)
        while (b.Position(sw) != sa[size_t(sw)])
            b.ClickSwitch(sw);
}

inline void clickInto(frontend::InputCircuitBench& b, const int (&sa)[8])
{
    clickInto(b, std::to_array(sa));
}

// Every set-up that gives the model different values: positions of SA3 and
// SA6 matter only with SA4 at 3, SA5 only with SA4 at 1.
inline std::vector<SwitchPositions> distinctSetUps()
{
    std::vector<SwitchPositions> out;
    for (int sa4 = 1; sa4 <= 3; ++sa4)
        for (int sa1 = 1; sa1 <= 2; ++sa1)
            for (int sa2 = 1; sa2 <= 2; ++sa2)
                for (int sa3 = 1; sa3 <= (sa4 == 3 ? 2 : 1); ++sa3)
                    for (int sa5 = 1; sa5 <= (sa4 == 1 ? 2 : 1); ++sa5)
                        for (int sa6 = 1; sa6 <= (sa4 == 3 ? 2 : 1); ++sa6)
                            for (int sa7 = 1; sa7 <= 3; ++sa7)
                                out.push_back({0, sa1, sa2, sa3, sa4, sa5, sa6, sa7});
    return out;
}

inline frontend::InputCircuitBench benchFor(const SetUp& s)
{
    frontend::InputCircuitBench b = referenceBench();
    clickInto(b, s.sa);
    b.C15Angle = s.angle;
    return b;
}

}  // namespace modeltest
