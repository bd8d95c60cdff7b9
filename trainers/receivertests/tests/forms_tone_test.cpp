// The tone library as the program loads it: the built libtonesynth.so from
// ../lib/ beside the program folder (LAB_SOUND=off: no device, the buffer
// is still synthesised), and a missing library that makes every call a no-op.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <dlfcn.h>

#include "trainers/receivertests/forms/ToneLibrary.h"
#include "trainers/receivertests/tests/forms_fixture.h"
#include "trainers/receivertests/tests/model_fixture.h"

using namespace receivertests;

TEST(ToneLibrary, BenchToneReachesThePlayBuffer)
{
    ASSERT_EQ(qgetenv("LAB_SOUND"), QByteArray("off"));
    ToneLibrary lib(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(lib.load());
    ReceiverBench b = test::onBench();
    b.ModulationFrequency = 400;
    b.UpdateBench();
    const auto call = b.StartTone();
    ASSERT_TRUE(call);
    ASSERT_GT(call->vol, 0);
    lib.SN(call->f, call->snr, call->vol, call->kg);
    lib.SN(call->f, call->snr, call->vol, call->kg);
    auto* buffer = reinterpret_cast<const std::int16_t* (*)(int*)>(dlsym(lib.handle(), "LabPlayBuffer"));
    ASSERT_NE(buffer, nullptr);
    int n = 0;
    const std::int16_t* s = buffer(&n);
    ASSERT_EQ(n, 80000);
    // The fundamental's amplitude by correlation over the whole loop.
    double re = 0, im = 0;
    for (int i = 0; i < n; ++i) {
        const double th = 2 * M_PI * call->f * i / 16000.0;
        re += s[i] * std::sin(th);
        im += s[i] * std::cos(th);
    }
    const double amplitude = 2 * std::hypot(re, im) / n;
    const double snr = std::max(call->snr, 0.5);
    const double expected = (32767 - 32767 / (2 * snr)) * call->vol / 1000;
    EXPECT_NEAR(amplitude / expected, 1.0, 0.02);
    lib.PlayEnd();
}

TEST(ToneLibrary, MissingLibraryMakesCallsNoOps)
{
    ToneLibrary lib("/nonexistent-folder", "libno-such-tonesynth.so");
    lib.SN(400, 10, 500, 3);
    lib.PlayEnd();
    EXPECT_FALSE(lib.loaded());
    // A library without the entry points counts as missing too.
    ToneLibrary other("/nonexistent-folder", "libm.so.6");
    other.PlayEnd();
    other.SN(400, 10, 500, 3);
    EXPECT_FALSE(other.loaded());
    EXPECT_NE(other.handle(), nullptr);
}
