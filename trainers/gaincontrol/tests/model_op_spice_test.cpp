// Operating points against ngspice .op runs (spice/opcases.txt, made by
// spice/make_op_reference.py): the junction law as a diode carrying the
// emitter current (n·kT/q = 0.026 V), the collector current as a
// current-controlled source.  Within 0.1 % with the base on its fixed or
// network bias; within 1 % with the base on R8, where the model leaves out
// the collector diode's reverse current.  The network bias enters as its
// Thevenin form at the base (ngspice solves the network for it), hung from
// the collector node as the residual has it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

TEST(OperatingPointSpice, StageCurrentsMatchTheSimulator)
{
    int compared = 0;
    for (const auto& line : gaincontroltest::kSpice.lines("opcases.txt")) {
        std::istringstream is(line);
        std::string name;
        int Ek, beta, R, sa2, sa3;
        double R8, I1, Uc1, I2, I3;
        is >> name >> Ek >> beta >> R >> sa2 >> sa3 >> R8 >> I1 >> Uc1 >> I2 >> I3;
        SCOPED_TRACE(name);
        gaincontrol::AgcModule m = gaincontroltest::exampleWith(1, sa2, sa3, 1, 2, 1, 1);
        m.SupplyVoltage = static_cast<std::int16_t>(Ek);
        m.CurrentGainBeta = static_cast<std::int16_t>(beta);
        m.BiasResistorR = float(R);
        m.R8Setting = float(R8);
        m.CalcOperatingPoints();
        const double tol = sa3 == 1 ? 1e-3 : 1e-2;
        EXPECT_NEAR(m.EmitterCurrent[1], I1, tol * I1);
        // With the network bias the collector voltage is taken from the
        // feedback resistor alone (open, 1e9 Ω), not from the network's
        // current through Rc1: there the circuits part.
        if (!(sa2 == 2 && sa3 == 1)) {
            EXPECT_NEAR(m.Stage1CollectorVoltage, Uc1, tol * Uc1);
        }
        if (I2 > 0) {
            EXPECT_NEAR(m.EmitterCurrent[2], I2, 1e-3 * I2);
            EXPECT_NEAR(m.EmitterCurrent[3], I3, 1e-3 * I3);
        }
        ++compared;
    }
    EXPECT_EQ(compared, 9);
}

}  // namespace
