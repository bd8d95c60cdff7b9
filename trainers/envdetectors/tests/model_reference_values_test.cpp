// The expected values of the circuit of seed 24 against an independent
// recomputation in plain Python (reference/recompute_expected.py, its output
// reference/expected_seed24.txt): the closed-form and searched values within
// 1e-4, the simulated distortion within 1e-3, both relative.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "trainers/envdetectors/model/ReferenceCalc.h"
#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;
using envdetectors::ReportRecord;

// Looks a member up by the name written in the reference file. An unknown name records a non-fatal
// failure and yields 0, so the remaining lines are still checked.
float circuitValue(const AM_Module& m, const std::string& name)
{
// The argument serves both as the text compared and as the member read, so a name in the file must
// match the member's spelling exactly.
#define ENVDET_CIRCUIT(x) \
    if (name == #x) return m.x;
    ENVDET_CIRCUIT(InputCapacitance) ENVDET_CIRCUIT(IfCapacitance) ENVDET_CIRCUIT(TransistorLoadCapacitance)
    ENVDET_CIRCUIT(WeakLoadCapacitance) ENVDET_CIRCUIT(TransistorLoadResistance) ENVDET_CIRCUIT(WeakLoadResistance1)
    ENVDET_CIRCUIT(WeakLoadResistance2) ENVDET_CIRCUIT(SupplyVoltage) ENVDET_CIRCUIT(InputInductance)
    ENVDET_CIRCUIT(IfInductance) ENVDET_CIRCUIT(StrongLoadCapacitance1) ENVDET_CIRCUIT(StrongLoadCapacitance2)
    ENVDET_CIRCUIT(StrongLoadResistance1) ENVDET_CIRCUIT(StrongLoadResistance2) ENVDET_CIRCUIT(StrongLoadResistance3)
    ENVDET_CIRCUIT(StrongLoadUpperPart) ENVDET_CIRCUIT(StrongLoadTapPart) ENVDET_CIRCUIT(NextStageResistance)
    ENVDET_CIRCUIT(ThermalVoltage) ENVDET_CIRCUIT(SourceResistance) ENVDET_CIRCUIT(IfBiasUpper)
    ENVDET_CIRCUIT(IfBiasLower) ENVDET_CIRCUIT(IfEmitterResistance) ENVDET_CIRCUIT(TransistorBiasUpper)
    ENVDET_CIRCUIT(TransistorBiasLower) ENVDET_CIRCUIT(TransistorEmitterResistance)
#undef ENVDET_CIRCUIT
    ADD_FAILURE() << "no circuit value " << name;
    return 0;
}

TEST(ModelReferenceValues, AgreeWithTheIndependentRecomputation)
{
    // The seed must be the one the reference file was computed for, since the circuit values are
    // drawn from it.
    AM_Module m = envdetectorstest::powered(2, 24);
    ReportRecord r;
    envdetectors::CalcReferenceTables(m, r, {1e-5f, 0.6f, 100});
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/reference/expected_seed24.txt");
    ASSERT_TRUE(in) << "reference/expected_seed24.txt";
    std::string line;
    int values = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string name;
        s >> name;
        if (name == "circuit") {
            std::string member;
            double v = 0;
            s >> member >> v;
            // Compared exactly, after narrowing the file's value to the float the lookup returns.
            // A mismatch here means the inputs differ, which tells a changed draw from a changed
            // calculation in the lines that follow.
            EXPECT_EQ(circuitValue(m, member), static_cast<float>(v)) << member << ": the draw has changed";
            continue;
        }
        int element = 0;
        double want = 0;
        s >> element >> want;
        const lab::RecordField* f = ReportRecord::layout().find(name);
        ASSERT_NE(f, nullptr) << name;
        // Elements count from 1 in the file: element 3 reads index 2, while 0, for a single value,
        // reads index 0.
        const double got = static_cast<const float*>(f->locate(&r))[element > 0 ? element - 1 : 0];
        const bool simulated = name.find("Kg") != std::string::npos && name.find("theory") == std::string::npos;
        const double tolerance = simulated ? 1e-3 : 1e-4;
        // The margin scales with the expected value: 0.05 at 1e-3 allows 5e-5, and an expected 0
        // demands exactly 0.
        EXPECT_NEAR(got, want, tolerance * std::fabs(want)) << name << "(" << element << ")";
        ++values;
    }
    // Circuit lines are not counted. The total catches a shortened or empty file, which would
    // otherwise pass with few comparisons or none.
    EXPECT_EQ(values, 94);
}

}  // namespace
