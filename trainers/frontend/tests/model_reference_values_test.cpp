// Every expected value of the seven tables, as a press of "Таблица N" stores
// it, against reference/expected_values.txt: the same circuit, searches and
// channel triples worked out by a separate Python program (expected_values.py)
// for the instance of spice/instance.txt.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "trainers/frontend/model/InputCircuitExpected.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

struct ReferenceValue {
    int table = 0;
    std::string stem;
    int index = 0;  // 0: a single member
    int sa[8] = {};
    float angle = 0;
    double value = 0;
};

std::vector<ReferenceValue> referenceValues()
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/reference/expected_values.txt");
    EXPECT_TRUE(in.good());
    std::vector<ReferenceValue> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream is(line);
        ReferenceValue v;
        is >> v.table >> v.stem >> v.index;
        for (int i = 1; i <= 7; ++i)
            is >> v.sa[i];
        is >> v.angle >> v.value;
        EXPECT_FALSE(is.fail()) << line;
        out.push_back(v);
    }
    return out;
}

std::string cellName(const ReferenceValue& v)
{
    return "P_" + v.stem + (v.index ? "(" + std::to_string(v.index) + ")" : "");
}

// Frequencies are points of a sweep and agree exactly; ratios, voltages and
// selectivities to a few units of single precision (both sides round the same
// operations to single, so on this machine they agree bit for bit).
enum class Kind { Frequency, Selectivity, Other };

Kind kindOf(const std::string& stem)
{
    if (stem.starts_with("Fm") || stem.find("_Fo_") != std::string::npos || stem.ends_with("_Foa"))
        return Kind::Frequency;
    if (stem.find("Szk") != std::string::npos || stem.find("Spk") != std::string::npos)
        return Kind::Selectivity;
    return Kind::Other;
}

TEST(ReferenceValues, EveryTableCellAgreesWithTheIndependentComputation)
{
    const auto values = referenceValues();
    ASSERT_GT(values.size(), 100u);
    // One press per set-up; the record it leaves serves every cell of that set-up.
    std::map<std::tuple<int, std::vector<int>, float>, frontend::ReportRecord> pressed;
    for (const auto& v : values) {
        SCOPED_TRACE(cellName(v) + " of table " + std::to_string(v.table) + " at " +
                     std::to_string(static_cast<int>(v.angle)) + "°");
        const auto key = std::make_tuple(v.table, std::vector<int>(v.sa + 1, v.sa + 8), v.angle);
        auto it = pressed.find(key);
        if (it == pressed.end()) {
            frontend::InputCircuitBench b = modeltest::referenceBench();
            modeltest::clickInto(b, v.sa);
            b.C15Angle = v.angle;
            b.GeneratorLevel = 1;
            ASSERT_TRUE(b.TableSetupHolds(v.table));
            frontend::ReportRecord r;
            const auto press = frontend::PressTableButton(b, r, v.table, false);
            EXPECT_TRUE(press.ValuesWritten);
            it = pressed.emplace(key, r).first;
        }
        const frontend::CellFamily* f = frontend::findFamily(v.stem);
        ASSERT_NE(f, nullptr);
        const double got = frontend::expectedValue(it->second, *f, v.index);
        switch (kindOf(v.stem)) {
        case Kind::Frequency: EXPECT_EQ(got, v.value); break;
        case Kind::Selectivity: EXPECT_NEAR(got, v.value, 1e-5); break;
        case Kind::Other: EXPECT_NEAR(got, v.value, 1e-6 * std::fabs(v.value)); break;
        }
    }
}

}  // namespace
