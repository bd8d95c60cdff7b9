/*
 * Calls the built tone libraries through their exported entry points and checks the samples, the
 * stderr text and the return values. Both fixtures load their own copy of a library for each test,
 * so a test sees the load state and nothing from the test before it. SetUp turns the sound off and
 * looks up the entry points, so it has to finish before a test calls SN. The pointers it stores
 * are good only while the library member is alive.
 */
#include "sound/tests/LoadedLibraryTest.h"
#include "sound/tests/SignalMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using soundtest::allZero;
using soundtest::amplitudeAt;
using soundtest::LoadedLibrary;

using ToneSN = int(double, double, double, double);
using BeepSN = int(double, double, double);
using BandPass = int(double, double);
using PlayEnd = int();

class LoadedTone : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LAB_SOUND", "off", 1);
        ASSERT_TRUE(library.loaded()) << dlerror();
        // The template argument is a plain cast of what dlsym returns, so nothing checks that
        // ToneSN matches the exported function. The null checks below are fatal, and a fatal
        // failure in SetUp keeps the test body from calling a null pointer.
        SN = library.function<ToneSN>("SN");
        BP = library.function<BandPass>("BP");
        End = library.function<PlayEnd>("PlayEnd");
        ASSERT_NE(SN, nullptr);
        ASSERT_NE(BP, nullptr);
        ASSERT_NE(End, nullptr);
    }
    // buffer() is a view into the library's own memory, so a comparison across calls needs this
    // snapshot.
    std::vector<std::int16_t> copy() const { return {library.buffer().begin(), library.buffer().end()}; }

    LoadedLibrary library{TONESYNTH_PATH};
    ToneSN* SN = nullptr;
    BandPass* BP = nullptr;
    PlayEnd* End = nullptr;
};

TEST_F(LoadedTone, ExportsOnlyTheLibraryInterface) {
    // With void as the type the lookup only asks whether the name is exported. LabLoopLength
    // belongs to the library that LoadedBeep tests.
    EXPECT_EQ(library.function<void>("_ZN3lab5sound6wrap16Ed"), nullptr);
    EXPECT_EQ(library.function<void>("LabLoopLength"), nullptr);
}

TEST_F(LoadedTone, SilentAtLoadAndAtVolumeZero) {
    ASSERT_EQ(library.buffer().size(), 80000u);
    EXPECT_TRUE(allZero(library.buffer()));
    // The volume scales noise and harmonics too, so a ratio of 0.5 and a distortion of 50 must
    // still give zeros.
    EXPECT_EQ(SN(1000.0, 0.5, 0.0, 50.0), 0);
    EXPECT_EQ(SN(1000.0, 0.5, 0.0, 50.0), 0);
    EXPECT_TRUE(allZero(library.buffer()));
    EXPECT_EQ(End(), 0);
    EXPECT_FALSE(library.playing());
}

TEST_F(LoadedTone, TwoCallsMakeACleanSineAndPlayEndStops) {
    SN(1000.0, 1e9, 1000.0, 0.0);
    SN(1000.0, 1e9, 1000.0, 0.0);
    const auto x = library.buffer();
    const double A = 32767.0;
    // An error of at most one unit in each sample gives 10 * log10(32767^2 / 2), about 87 dB, so
    // 80 leaves little room for anything else.
    EXPECT_GT(soundtest::sineSnrDb(x, A, 1000.0, 16000.0), 80.0);
    // 1000 Hz at 16000 samples per second repeats every 16 samples. The step of 101 shares no
    // factor with 16, so the checks reach all phases of the period.
    for (std::size_t i = 0; i + 16 < x.size(); i += 101) {
        ASSERT_NEAR(x[i], x[i + 16], 1) << "period of 16 samples at " << i;
    }
    for (const int k : {3, 5, 7}) {
        EXPECT_LT(amplitudeAt(x, 1000.0 * k, 16000.0), 1.0) << k;
    }
    EXPECT_FALSE(library.playing()) << "no device under LAB_SOUND=off";
    EXPECT_EQ(End(), 0);
    EXPECT_FALSE(library.playing());
}

TEST_F(LoadedTone, OddHarmonicsAtTheirAmplitudes) {
    SN(250.0, 1e9, 400.0, 15.0);
    SN(250.0, 1e9, 400.0, 15.0);
    const double A = 32767.0 * 0.4;
    EXPECT_NEAR(amplitudeAt(library.buffer(), 250.0, 16000.0), A, 0.002 * A);
    for (const int k : {3, 5, 7}) {
        // A distortion of 15 gives the factor 2 * 15 / 100 = 0.3. With A = 13106.8 the third
        // harmonic is 13106.8 * 0.3 / 3, about 1311.
        const double expected = A * 0.3 / k;
        EXPECT_NEAR(amplitudeAt(library.buffer(), 250.0 * k, 16000.0), expected, 0.01 * expected) << k;
    }
}

TEST_F(LoadedTone, OutOfRangeParametersAreReportedAndLeaveTheBuffer) {
    SN(600.0, 1e9, 800.0, 0.0);
    SN(600.0, 1e9, 800.0, 0.0);
    const auto before = copy();
    struct Case {
        std::function<void()> call;
        const char* expected;
    };
    // 1000.5 lies beyond the limit only by its fraction, so a check on a volume cut to a whole
    // number would let it pass.
    const Case cases[] = {
        {[&] { SN(900.0, 3.0, 1000.5, 0.0); },
         "Ошибка в параметре функции SN(): Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).\n"},
        {[&] { SN(900.0, 3.0, -1.0, 0.0); },
         "Ошибка в параметре функции SN(): Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).\n"},
        {[&] { BP(50.0, 100.0); },
         "Error!: Введена недопустимая центральная частота фильтра. Допустимый диапазон 60 - 8000.\n"},
        {[&] { BP(1000.0, 9000.0); },
         "Error!: Введена недопустимая полоса пропускания фильтра. Допустимый диапазон 5 - 8000.\n"},
        {[&] { BP(1000.0, 100.0); }, ""},  // accepted, but no speech beside the library
    };
    for (const auto& c : cases) {
        // Each capture has to be closed by GetCapturedStderr before the next one starts, so both
        // stay inside the loop.
        testing::internal::CaptureStderr();
        c.call();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
        EXPECT_EQ(copy(), before);
    }
}

class LoadedBeep : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LAB_SOUND", "off", 1);
        ASSERT_TRUE(library.loaded()) << dlerror();
        SN = library.function<BeepSN>("SN");
        End = library.function<PlayEnd>("PlayEnd");
        ASSERT_NE(SN, nullptr);
        ASSERT_NE(End, nullptr);
        EXPECT_EQ(library.function<void>("BP"), nullptr);
    }
    // Looks the name up at each call and has no null check, so it suits only a library that
    // exports LabLoopLength.
    int loopLength() const { return library.function<int()>("LabLoopLength")(); }

    LoadedLibrary library{BEEPTONE_PATH};
    BeepSN* SN = nullptr;
    PlayEnd* End = nullptr;
};

TEST_F(LoadedBeep, LoopOfAThousandPeriodsAndASineOfThatFrequency) {
    ASSERT_EQ(library.buffer().size(), 32000u);
    EXPECT_TRUE(allZero(library.buffer()));
    SN(4000.0, 1e9, 1000.0);
    SN(4000.0, 1e9, 1000.0);
    // A thousand periods at 4000 Hz take 1000 * 32000 / 4000 = 8000 samples, a quarter of the
    // buffer.
    EXPECT_EQ(loopLength(), 8000);
    const auto x = library.buffer();
    EXPECT_GT(soundtest::sineSnrDb(x, 32767.0, 4000.0, 32000.0), 75.0);
    // The first period starts at sample 0 with no negative sample before it, so a whole loop may
    // count 999.
    EXPECT_NEAR(soundtest::upwardCrossings(x.first(8000)), 1000, 1);
    EXPECT_EQ(End(), 0);
    EXPECT_FALSE(library.playing());
    SN(1000.0, 1e9, 1000.0);
    EXPECT_EQ(loopLength(), 32000);
}

TEST_F(LoadedBeep, VolumeAndFrequencyErrorsAreReported) {
    struct Case {
        double f, vol;
        const char* expected;
    };
    const Case cases[] = {
        {1000.0, 1001.0,
         "Ошибка в параметре функции SN(): Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).\n"},
        {0.0, 500.0,
         "Ошибка в параметре функции SN(): Введен неверный параметр частоты. Частота должна быть больше 0.\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        SN(c.f, 1e9, c.vol);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
        // The copy is fresh and no valid call comes first, so any sample written by a rejected
        // call would show here.
        EXPECT_TRUE(allZero(library.buffer()));
    }
}

}  // namespace
