// Every expected value of fixed circuit instances against a plain-Python
// recomputation from the circuit's formulas (reference/expected_values.py
// and its table): equal within single-precision rounding, threshold levels
// to their step, table 2's band edges to their grid.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "trainers/mixerstage/model/ReferenceTables.h"

namespace {

using namespace mixerstage;

struct Instance {
    double rL, rIf, rE;  // the draws giving the instance
};

// As expected_values.py's CASES.
const std::map<std::string, Instance> kCases = {
    {"l2228_if134_e11", {0.5, 0.5, 0.4}},
    {"l2428_if114_e14", {0.999, 0.0, 0.999}},
    {"l2128_if150_e13", {0.25, 0.9, 0.8}},
};

// Reads one element by member name. Indices count from 1 as in the report's tables, and 0 serves
// for a member that isn't an array.
float element(const ReportRecord& r, const std::string& member, int index)
{
    const lab::RecordField* f = ReportRecord::layout().find(member);
    if (!f) throw std::invalid_argument(member);
    // locate is handed a non-const record here, but the element is only read.
    ReportRecord& m = const_cast<ReportRecord&>(r);
    return static_cast<const float*>(f->locate(&m))[index > 0 ? index - 1 : 0];
}

TEST(ConverterRecompute, EveryExpectedValueAgreesWithThePythonRecomputation)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/reference/expected_values.txt");
    ASSERT_TRUE(in);
    std::map<std::string, ReportRecord> records;
    for (const auto& [name, c] : kCases) {
        Mixr_Module m;
        // LoadBench uses up the first three draws and PowerOn the last three, so both must share
        // this one object for the instance's own values to arrive at power-on.
        lab::ScriptedRandom draws{0.5, 0.5, 0.4, c.rL, c.rIf, c.rE};
        m.LoadBench(draws);
        CalcProgress none;
        PowerOn(m, records[name], draws, none);
    }
    std::string line;
    std::map<std::string, int> compared;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string name, member;
        int index = 0;
        double want = 0;
        s >> name >> member >> index >> want;
        ASSERT_TRUE(s) << line;
        const ReportRecord& r = records.at(name);
        const double got = element(r, member, index);
        // The small constant keeps the tolerance above zero when the wanted value is 0.
        double tol = 2e-5 * std::fabs(want) + 1e-15;
        if (member.starts_with("Table8_Uin_F")) tol = 1.01e-5;
        if (member.starts_with("Table11_Uin")) tol = 1.01e-4;
        if (member.starts_with("Table2_")) tol = 100.5;
        if (member.starts_with("Table11_S")) {
            const std::string block = member.substr(member.size() - 7);  // "fcmin_P"
            const double uc = element(r, "Table11_Uin_fc_" + block, 0);
            const double uo = element(r, member.find("Spk") != std::string::npos ? "Table11_Uin_fp_" + block
                                                                                 : "Table11_Uin_fz_" + block, 0);
            // An error du in a voltage u shifts 20·log10(u) by about 20/ln(10)·du/u, and both
            // voltages may be a step off. With 0.01 V for each, the tolerance is 8.686 · 0.0202 +
            // 0.0001, about 0.176 dB.
            tol = 20 / std::log(10.0) * (1.01e-4 / uc + 1.01e-4 / uo) + 1e-4;
        }
        EXPECT_NEAR(got, want, tol) << name << " " << member << "(" << index << ")";
        ++compared[name];
    }
    // Without this count a truncated table would pass; 181 is half of the record's 362 singles,
    // the expected half.
    for (const auto& [name, c] : kCases) EXPECT_EQ(compared[name], 181) << name;
}

}  // namespace
