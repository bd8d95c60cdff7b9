// The fixed circuit instance of the ngspice reference (spice/instance.txt)
// and the set-ups of spice/cases.txt, for the model tests.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trainers/frontend/model/InputCircuitBench.h"

namespace modeltest {

inline const std::string kSpiceDir = std::string(LAB_TEST_DATA_DIR) + "/spice/";

inline std::vector<std::string> readLines(const std::string& name)
{
    std::ifstream in(kSpiceDir + name);
    EXPECT_TRUE(in.good()) << "missing " << kSpiceDir + name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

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
    for (const auto& line : readLines("instance.txt")) {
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
    for (const auto& line : readLines("cases.txt")) {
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

// Click the switches into the given positions, SA1 first, as a student would.
inline void clickInto(frontend::InputCircuitBench& b, const int (&sa)[8])
{
    for (int sw = 1; sw <= 7; ++sw)
        while (b.Position(sw) != sa[sw])
            b.ClickSwitch(sw);
}

inline frontend::InputCircuitBench benchFor(const SetUp& s)
{
    frontend::InputCircuitBench b = referenceBench();
    clickInto(b, s.sa);
    b.C15Angle = s.angle;
    return b;
}

}  // namespace modeltest
