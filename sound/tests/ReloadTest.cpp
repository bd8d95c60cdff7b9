// The built libraries called from two threads, and loaded and unloaded again
// and again: what a cycle opens (threads, files, the ALSA output, memory) it
// closes.  "null" is ALSA's output into nothing, so a tone really plays here.
#include "sound/tests/LoadedLibraryTest.h"
#include "sound/tests/SignalMeasures.h"
#include "sound/tests/TwoThreads.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

using soundtest::LoadedLibrary;
using soundtest::together;

std::size_t entries(const char* folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}
std::size_t threads() { return entries("/proc/self/task"); }
std::size_t openFiles() { return entries("/proc/self/fd"); }
std::size_t heapInUse() { return mallinfo2().uordblks; }

// Sets environment variables for one test and puts back what was there.
class Environment {
public:
    void set(const char* name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// One load of tonesynth or beeptone: two calls, then either PlayEnd or an
// unload with the tone still playing.
void cycle(const char* path, bool tone, bool endFirst, bool expectPlaying) {
    LoadedLibrary library(path);
    ASSERT_TRUE(library.loaded()) << dlerror();
    if (tone) {
        auto* SN = library.function<int(double, double, double, double)>("SN");
        SN(1000.0, 3.0, 500.0, 10.0);
        SN(1000.0, 3.0, 500.0, 10.0);
    } else {
        auto* SN = library.function<int(double, double, double)>("SN");
        SN(1000.0, 3.0, 500.0);
        SN(1000.0, 3.0, 500.0);
    }
    ASSERT_EQ(library.playing(), expectPlaying);
    if (endFirst) {
        library.function<int()>("PlayEnd")();
        ASSERT_FALSE(library.playing());
    }
}

struct ReloadCase {
    const char* name;
    const char* path;
    bool tone;
    const char* sound;  // LAB_SOUND
};

class Reload : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(Reload, EveryCycleClosesWhatItOpened) {
    const ReloadCase& c = GetParam();
    Environment env;
    env.set("LAB_SOUND", c.sound);
    env.set("LAB_SOUND_DEVICE", "null");
    const bool plays = c.sound == nullptr;
    // The first load reads the ALSA and font configuration once for the process.
    cycle(c.path, c.tone, true, plays);
    const std::size_t threadsBefore = threads();
    const std::size_t filesBefore = openFiles();
    const std::size_t heapBefore = heapInUse();
    for (int n = 0; n < 8; ++n) {
        cycle(c.path, c.tone, n % 2 == 0, plays);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(threads(), threadsBefore) << "cycle " << n;
        EXPECT_EQ(openFiles(), filesBefore) << "cycle " << n;
    }
    // A play buffer left behind would be 64 or 160 kB a cycle; the loader and
    // ALSA keep a few kB the first times.  The sanitizer build's leak check
    // sees every block.
    EXPECT_LT(heapInUse(), heapBefore + 128 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, Reload,
    ::testing::Values(ReloadCase{"TonesynthPlaying", TONESYNTH_PATH, true, nullptr},
                      ReloadCase{"TonesynthSilent", TONESYNTH_PATH, true, "off"},
                      ReloadCase{"BeeptonePlaying", BEEPTONE_PATH, false, nullptr},
                      ReloadCase{"BeeptoneSilent", BEEPTONE_PATH, false, "off"}),
    [](const auto& info) { return std::string(info.param.name); });

// While a tone plays the library has its playback thread; PlayEnd from
// another thread ends it.
TEST(PlayingLibrary, PlayEndFromAnotherThreadEndsThePlayback) {
    Environment env;
    env.set("LAB_SOUND", nullptr);
    env.set("LAB_SOUND_DEVICE", "null");
    LoadedLibrary library(TONESYNTH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    auto* SN = library.function<int(double, double, double, double)>("SN");
    SN(1000.0, 3.0, 500.0, 10.0);
    ASSERT_TRUE(library.playing());
    // Counted while playing: a sanitizer starts its own thread with the first one.
    const std::size_t playing = threads();
    std::thread([&] { library.function<int()>("PlayEnd")(); }).join();
    EXPECT_FALSE(library.playing());
    EXPECT_EQ(threads(), playing - 1);
}

// Two threads through the exported entry points, with and without an
// output: the last tone is whole, never a mix of the two.
struct TwoThreadCase {
    const char* name;
    const char* sound;
};

// Each test plays into ALSA's null output, or with the sound off.
class TwoThreadsLoaded : public ::testing::TestWithParam<TwoThreadCase> {
protected:
    void SetUp() override {
        env_.set("LAB_SOUND", GetParam().sound);
        env_.set("LAB_SOUND_DEVICE", "null");
    }

private:
    Environment env_;
};

TEST_P(TwoThreadsLoaded, ToneLibraryLeavesOneWholeTone) {
    LoadedLibrary library(TONESYNTH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    auto* SN = library.function<int(double, double, double, double)>("SN");
    auto* BP = library.function<int(double, double)>("BP");
    auto* End = library.function<int()>("PlayEnd");
    together(
        120, [&](int) { SN(500.0, 1e9, 1000.0, 0.0); },
        [&](int i) {
            SN(2000.0, 1e9, 1000.0, 0.0);
            BP(1000.0, 100.0);
            if (i % 4 == 0) {
                End();
            }
        });
    End();
    EXPECT_FALSE(library.playing());
    const auto x = library.buffer();
    EXPECT_GT(soundtest::oneOfTwoSinesSnrDb(x, 500.0, 2000.0, 16000.0), 80.0);
}

TEST_P(TwoThreadsLoaded, BeepLibraryLeavesOneWholeTone) {
    LoadedLibrary library(BEEPTONE_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    auto* SN = library.function<int(double, double, double)>("SN");
    auto* End = library.function<int()>("PlayEnd");
    together(
        120, [&](int) { SN(1000.0, 1e9, 1000.0); },
        [&](int i) {
            SN(4000.0, 1e9, 1000.0);
            if (i % 4 == 0) {
                End();
            }
        });
    End();
    EXPECT_FALSE(library.playing());
    const auto x = library.buffer();
    EXPECT_GT(soundtest::oneOfTwoSinesSnrDb(x, 1000.0, 4000.0, 32000.0), 75.0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, TwoThreadsLoaded,
                         ::testing::Values(TwoThreadCase{"NullOutput", nullptr},
                                           TwoThreadCase{"SoundOff", "off"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
