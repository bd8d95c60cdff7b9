// The stage formulas against a nodal solution of the same circuit written
// here with std::complex, and the results the course gives for the defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "trainers/twoportmodel/model/TwoPortCircuit.h"
#include "trainers/twoportmodel/model/TwoPortProgram.h"

namespace twoportmodel {
namespace {

using cd = std::complex<double>;

struct Nodal {
    cd Yin;   // input admittance of the loaded two-port
    cd Kin;   // U1 / E
    cd K;     // U2 / E
};

// Generator E with Gг into node 1; two-port Y11 = G11 + jωC11, Y12 = -jωCбк,
// Y21 = S, Y22 = G22 + jωCбк (Cбк closes on the output node too); load
// Gн + jωCк + 1/(jωLк).  Solve [Gг+Y11, Y12; Y21, Y22+YL] [U1 U2] = [Gг E, 0].
Nodal solveNodal(const Circuit& c, double w)
{
    const cd j(0, 1);
    const cd y11 = c.G11 + j * w * c.C11;
    const cd y12 = -j * w * c.Cbk;
    const cd y21 = c.S;
    const cd y22 = c.G22 + j * w * c.Cbk;
    const cd yl = c.Gn + j * w * c.Ck + 1.0 / (j * w * c.Lk);
    const cd a11 = c.Gg + y11, a12 = y12, a21 = y21, a22 = y22 + yl;
    const cd det = a11 * a22 - a12 * a21;
    const cd u1 = c.Gg * a22 / det;
    const cd u2 = -a21 * c.Gg / det;
    return {y11 - y12 * y21 / (y22 + yl), u1, u2};
}

Circuit circuitOf(double Rg, double fkHz, double R11, double C11, double SmS, double Cbk,
                  double R22, double LuH, double Ck, double Rn)
{
    return {1 / Rg, fkHz * kTwoPiAsWritten * 1000, 1 / R11, C11 * 1e-12, SmS / 1000, Cbk * 1e-12,
            1 / R22, LuH * 1e-6, Ck * 1e-12, 1 / Rn};
}

TEST(TwoPortStage, AgreesWithNodalSolution)
{
    const Circuit circuits[] = {
        circuitOf(500, 450, 1000, 20, 40, 20, 10000, 270, 470, 10000),   // the defaults
        circuitOf(50, 10700, 300, 5, 80, 2, 20000, 3.3, 60, 5000),       // FM IF stage
        circuitOf(2000, 465, 1500, 40, 10, 0, 50000, 180, 600, 20000),   // no feedback
        circuitOf(75, 1000, 800, 15, 25, 10, 8000, 50, 400, 3000),
    };
    const double freqs[] = {1e3, 50e3, 437.8e3, 465e3, 1e6, 10.7e6};
    for (const Circuit& c : circuits) {
        for (double f : freqs) {
            const double w = f * kTwoPiAsWritten;
            SCOPED_TRACE(testing::Message() << "f = " << f << ", Gg = " << c.Gg);
            const StagePoint p = stageAt(c, w);
            const Nodal n = solveNodal(c, w);
            EXPECT_NEAR(p.Gin, n.Yin.real(), 1e-9 * std::abs(n.Yin));
            EXPECT_NEAR(p.Bin, n.Yin.imag(), 1e-9 * std::abs(n.Yin));
            EXPECT_NEAR(p.Gsum, n.Yin.real() + c.Gg, 1e-9 * std::abs(n.Yin));
            EXPECT_NEAR(p.Kin, std::abs(n.Kin), 1e-9 * std::abs(n.Kin));
            EXPECT_NEAR(p.K, std::abs(n.K), 1e-9 * std::abs(n.K));
        }
    }
}

TEST(TwoPortStage, InputImpedanceIsTheReciprocalOfTheAdmittance)
{
    const Circuit cases[] = {
        circuitOf(500, 450, 1000, 20, 40, 20, 10000, 270, 470, 10000),
        circuitOf(500, 300, 1000, 20, 40, 20, 10000, 270, 470, 10000),  // below resonance: Gin < 0
        circuitOf(50, 10700, 300, 5, 80, 2, 20000, 3.3, 60, 5000),
    };
    for (const Circuit& c : cases) {
        const WorkingPoint r = workingPoint(c);
        const cd z = 1.0 / cd(r.stage.Gin, r.stage.Bin);
        EXPECT_NEAR(r.ReRin, z.real(), 1e-9 * std::abs(z));
        EXPECT_NEAR(r.ImRin, z.imag(), 1e-9 * std::abs(z));
        // The tank resonates where ω(Cбк + Cк) = 1 / (ωLк), with 2π written 6.28.
        const double w0 = r.f0 * kTwoPiAsWritten;
        EXPECT_NEAR(w0 * (c.Cbk + c.Ck), 1 / (w0 * c.Lk), 1e-12 * w0 * (c.Cbk + c.Ck));
    }
}

TEST(TwoPortStage, DefaultWorkingPointAsTheCourseGivesIt)
{
    const WorkingPoint r = workingPoint(circuitFrom(defaultTexts()));
    const ResultTexts t = resultTexts(r, '.');
    EXPECT_EQ(t.Label24, "437.8");
    EXPECT_EQ(t.Label23, "74.16");
    EXPECT_EQ(t.Label4, "0.166");
    EXPECT_EQ(t.Label3, "31.192");
    EXPECT_EQ(t.Label1, "4.685");
    EXPECT_EQ(t.Label2, "9.994");
    EXPECT_EQ(t.Label28, "38.453");
    EXPECT_EQ(t.Label29, "-82.033");
    EXPECT_NEAR(20 * std::log10(r.stage.Kin), -15.6, 0.05);
    EXPECT_NEAR(20 * std::log10(r.stage.K), 29.9, 0.05);
    // The regional separator is used.
    EXPECT_EQ(resultTexts(r, ',').Label24, "437,8");
    EXPECT_EQ(resultTexts(r, ',').Label29, "-82,033");
}

TEST(TwoPortStage, FeedbackMakesTheInputConductanceNegativeBelowResonance)
{
    const Circuit c = circuitFrom(defaultTexts());
    double minGin = 1e9, maxKin = -1e9, maxK = -1e9;
    for (int i = 0; i <= 1000; ++i) {
        const double f = 1000 + i * 999.0;
        const StagePoint p = stageAt(c, f * kTwoPiAsWritten);
        minGin = std::min(minGin, p.Gin);
        maxKin = std::max(maxKin, 20 * std::log10(p.Kin));
        maxK = std::max(maxK, 20 * std::log10(p.K));
    }
    EXPECT_NEAR(minGin * 1000, -4.1, 0.05);
    EXPECT_NEAR(maxKin, 6.3, 0.05);
    EXPECT_NEAR(maxK, 42.1, 0.05);
}

}  // namespace
}  // namespace twoportmodel
