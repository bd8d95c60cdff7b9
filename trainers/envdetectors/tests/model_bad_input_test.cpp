/*
 * Pushes the model through extreme levels, frequencies, switch settings and bias, and checks that
 * its readings stay finite and its captions print no NaN or infinity. Each test starts from a
 * powered fixture bench, sets inputs mostly as plain fields, updates the bench and hands it to one
 * shared check. Load and bias follow directly written fields only when they are applied by hand,
 * so those calls come before the update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

// A substring search also catches signed forms such as "-inf" and "-nan".
bool finiteText(const std::string& s)
{
    return s.find("nan") == std::string::npos && s.find("inf") == std::string::npos &&
           s.find("NaN") == std::string::npos && s.find("Inf") == std::string::npos;
}

void expectFinite(const AM_Module& m, const std::string& where)
{
    EXPECT_TRUE(std::isfinite(m.VoltmeterReading)) << where;
    EXPECT_TRUE(std::isfinite(m.DetectorInputAmplitude)) << where;
    EXPECT_TRUE(std::isfinite(m.OutputLevelHigh) && std::isfinite(m.OutputLevelLow)) << where;
    EXPECT_TRUE(finiteText(m.Label22Caption)) << where << " " << m.Label22Caption;
    EXPECT_TRUE(finiteText(m.Label39Caption)) << where << " " << m.Label39Caption;
    EXPECT_TRUE(finiteText(m.Label30Caption)) << where << " " << m.Label30Caption;
}

TEST(BadInput, EveryLevelBandAndSetUpGivesFiniteReadings)
{
    const float levels[] = {10e-6f, 100e-6f, 1e-3f, 10e-3f, 0.1f, 1, 10};
    const float freqs[] = {1e5f, 3e5f, 1e6f, 3e6f, 1e7f, 3e7f};
    for (int sa1 : {1, 2, 3}) {
        // One bench serves all 1344 combinations of its detector (32 switch settings, 7 levels, 6
        // frequencies), so state left by one combination is carried into the next.
        AM_Module m = envdetectorstest::powered(sa1);
        for (int sa2 : {1, 2})
            for (int sa6 : {1, 2, 3, 4})
                for (int sa8 : {1, 2})
                    for (int sa9 : {1, 2})
                        for (float u : levels)
                            for (float f : freqs) {
                                m.SA2Position = static_cast<std::int16_t>(sa2);
                                m.SA6Position = static_cast<std::int16_t>(sa6);
                                m.SA8Position = static_cast<std::int16_t>(sa8);
                                m.SA9Position = static_cast<std::int16_t>(sa9);
                                m.ApplyDetectorLoad();
                                m.GeneratorLevel = u;
                                m.GeneratorFrequency = f;
                                // At full modulation the envelope's trough falls to zero, the
                                // hardest point for any division by it.
                                m.ModulationDepth = 1;
                                m.UpdateBench();
                                expectFinite(m, "SA1 " + std::to_string(sa1) + " U " + std::to_string(u) + " f " +
                                                    std::to_string(f));
                                // Stops at the first bad combination, as thousands more could
                                // repeat the same failure.
                                if (::testing::Test::HasFailure())
                                    return;
                            }
    }
}

TEST(BadInput, R8AtBothEndsInBothModes)
{
    struct Case {
        double position;
        int mode;
        float r8;
    };
    // Mode 1 takes the position as it is, mode -1 multiplies it by ten after dropping the half:
    // 234.5 becomes 234, then 2340. The last row shows that 47000 is not cut back.
    const Case cases[] = {{0, 1, 0}, {4700, 1, 4700}, {0, -1, 0}, {470, -1, 4700}, {234.5, -1, 2340}, {4700, -1, 47000}};
    for (const Case& k : cases) {
        AM_Module m = envdetectorstest::powered(3);
        m.DistortionMeterShown = true;
        m.GeneratorLevel = 1e-3f;
        m.TurnR8(k.position, k.mode);
        EXPECT_EQ(m.R8Setting, k.r8);
        // At 4700 the bias equals the whole supply, at 2340 about 0.498 of it.
        EXPECT_NEAR(m.BiasVoltage, k.r8 / 10 * m.SupplyVoltage / 470, 0.006);
        expectFinite(m, "R8 " + std::to_string(k.position));
        EXPECT_TRUE(std::isfinite(m.DistortionFactor));
    }
}

TEST(BadInput, ZeroDbOnTheHeavyLoadAndFullModulationWithTheDistortionMeter)
{
    for (int sa1 : {1, 2, 3}) {
        for (float u : {10.0f, 10e-6f}) {
            AM_Module m = envdetectorstest::powered(sa1);
            m.SA2Position = 2;
            m.ApplyDetectorLoad();  // SA6 at 1: 100 kΩ
            m.DistortionMeterShown = true;
            m.GeneratorLevel = u;
            m.ModulationDepth = 1;
            m.R8Setting = 4700;
            // R8 was written as a field, so the bias has to be derived from it before the update.
            m.ApplyBias();
            m.UpdateBench();
            expectFinite(m, "SA1 " + std::to_string(sa1));
            EXPECT_TRUE(std::isfinite(m.DistortionFactor)) << sa1;
        }
    }
}

}  // namespace
