// The instances and switch cases of the ngspice reference (spice/), and
// benches built from them the way a student reaches them.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/ReferenceTables.h"
#include "trainers/bandpassamps/model/Ifamp.h"

namespace bandpasstest {

inline const lab::testtables::ReferenceTables kSpice{std::string(LAB_TEST_DATA_DIR) + "/spice"};

struct Instance {
    std::vector<double> draws;  // L2 Cbk R5 R6 R7 Roe2 Ek G11, in draw order
    std::vector<double> values; // the values they give, SI
};

inline std::map<std::string, Instance> instances()
{
    std::map<std::string, Instance> out;
    for (const auto& line : kSpice.lines("instances.txt")) {
        std::istringstream is(line);
        std::string name;
        is >> name;
        Instance in;
        in.draws.resize(8);
        in.values.resize(8);
        for (double& d : in.draws) is >> d;
        for (double& v : in.values) is >> v;
        out[name] = in;
    }
    return out;
}

struct Case {
    std::string name, instance;
    int mode = 1;
    int sa[11] = {};  // sa[n] = position of SAn; SA3 = mode, SA9 on
};

inline std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const auto& line : kSpice.lines("cases.txt")) {
        std::istringstream is(line);
        Case c;
        is >> c.name >> c.instance >> c.mode;
        for (int sw : {1, 2, 4, 5, 6, 7, 8, 10}) is >> c.sa[sw];
        c.sa[3] = c.mode;
        c.sa[9] = 1;
        out.push_back(c);
    }
    return out;
}

inline std::vector<double> frequencies()
{
    std::vector<double> f;
    for (const auto& line : kSpice.lines("frequencies.txt")) f.push_back(std::stod(line));
    return f;
}

// A bench powered on with the given draws (L2 Cbk R5 R6 R7 Roe2 Ek G11).
inline bandpassamps::Ifamp poweredOn(const std::vector<double>& draws)
{
    bandpassamps::Ifamp m;
    bandpassamps::ModelParameters record;
    lab::ScriptedRandom rnd(draws);
    m.PowerOn(rnd, record);
    return m;
}

// Clicks SAn until it shows the position; every click must be taken.
inline void clickTo(bandpassamps::Ifamp& m, int sw, int pos)
{
    for (int guard = 0; m.Position(sw) != pos && guard < 6; ++guard)
        ASSERT_TRUE(m.ClickSwitch(sw)) << "SA" << sw;
    ASSERT_EQ(m.Position(sw), pos) << "SA" << sw;
}

// Power on with the instance's draws, then click into the case: SA3 first
// (it forces SA1, SA4 and SA10), then the others.
inline bandpassamps::Ifamp benchFor(const Case& c, const Instance& in)
{
    bandpassamps::Ifamp m = poweredOn(in.draws);
    for (int sw : {3, 1, 2, 4, 5, 6, 7, 8, 10})
        for (int guard = 0; m.Position(sw) != c.sa[sw] && guard < 6; ++guard)
            EXPECT_TRUE(m.ClickSwitch(sw)) << c.name << " SA" << sw;
    EXPECT_EQ(m.Position(3), c.sa[3]);
    for (int sw : {1, 2, 4, 5, 6, 7, 8, 10})
        EXPECT_EQ(m.Position(sw), c.sa[sw]) << c.name << " SA" << sw;
    return m;
}

}  // namespace bandpasstest
