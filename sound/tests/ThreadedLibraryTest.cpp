// The library state called from two threads at once, over a device that
// reads the buffer on its own thread as the ALSA one does.
#include "sound/core/ToneLibraries.h"
#include "sound/tests/SignalMeasures.h"
#include "sound/tests/TwoThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace lab::sound;
using soundtest::together;

// Plays by reading the whole buffer over and over on its own thread;
// counts a start while it already plays, which would lose the first thread.
struct ReadingDevice : LoopDevice {
    std::atomic<int> starts{0};
    std::atomic<int> doubleStarts{0};
    std::atomic<bool> active{false};
    std::atomic<bool> stopping{false};
    std::thread reader;
    const std::int16_t* samples = nullptr;
    std::size_t frames = 0;

    bool start(const std::int16_t* s, std::size_t n, unsigned, unsigned long) override {
        if (active.exchange(true)) {
            ++doubleStarts;
            return true;
        }
        ++starts;
        samples = s;
        frames = n;
        stopping = false;
        reader = std::thread([this] {
            long sum = 0;
            while (!stopping.load()) {
                for (std::size_t i = 0; i < frames && !stopping.load(); ++i) {
                    sum += loadShared(samples[i]);
                }
            }
            (void)sum;
        });
        return true;
    }
    void stop() override {
        stopping = true;
        if (reader.joinable()) {
            reader.join();
        }
        active = false;
    }
    ~ReadingDevice() override { stop(); }
};

TEST(TwoThreads, ToneCallsAndPlayEndKeepOneDeviceAndLeaveOneWholeTone) {
    auto owned = std::make_unique<ReadingDevice>();
    ReadingDevice* device = owned.get();
    ToneSynthLibrary library(std::move(owned), nullptr, nullptr, 5);
    together(
        150, [&](int) { library.SN(500.0, 1e9, 1000.0, 0.0); },
        [&](int i) {
            library.SN(2000.0, 1e9, 1000.0, 0.0);
            library.BP(1000.0, 100.0);
            if (i % 3 == 0) {
                library.PlayEnd();
            }
        });
    library.SN(2000.0, 1e9, 1000.0, 0.0);
    EXPECT_TRUE(library.playing());
    EXPECT_EQ(device->doubleStarts.load(), 0) << "a start while the device already played";
    EXPECT_GT(device->starts.load(), 1);
    library.PlayEnd();
    EXPECT_FALSE(library.playing());
    EXPECT_FALSE(device->active.load());
    const auto x = library.playBuffer();
    const double snr = soundtest::oneOfTwoSinesSnrDb(x, 500.0, 2000.0, 16000.0);
    EXPECT_GT(snr, 80.0) << "the buffer mixes the two tones";
}

TEST(TwoThreads, BeepCallsAndPlayEndKeepTheLoopOfTheToneThatOpenedTheDevice) {
    auto owned = std::make_unique<ReadingDevice>();
    ReadingDevice* device = owned.get();
    BeepToneLibrary library(std::move(owned), nullptr, 9);
    together(
        150, [&](int) { library.SN(1000.0, 1e9, 1000.0); },
        [&](int i) {
            library.SN(4000.0, 1e9, 1000.0);
            if (i % 3 == 0) {
                library.PlayEnd();
            }
        });
    EXPECT_EQ(device->doubleStarts.load(), 0);
    EXPECT_TRUE(library.playing());
    EXPECT_EQ(device->frames, library.loopLength());
    library.PlayEnd();
    EXPECT_FALSE(device->active.load());
    const auto x = library.playBuffer();
    const double snr = soundtest::oneOfTwoSinesSnrDb(x, 1000.0, 4000.0, 32000.0);
    EXPECT_GT(snr, 75.0) << "the buffer mixes the two tones";
}

// A message box runs an event loop, whose handlers may call the library
// again before the box closes: the message is shown outside the lock.
TEST(TwoThreads, AMessageWhoseEventLoopCallsBackInDoesNotBlock) {
    ToneSynthLibrary* self = nullptr;
    int nested = 0;
    auto owned = std::make_unique<ReadingDevice>();
    ToneSynthLibrary library(
        std::move(owned),
        [&](const char*, const char*) {
            ++nested;
            self->SN(700.0, 1e9, 1000.0, 0.0);
            self->PlayEnd();
            self->SN(700.0, 1e9, 1000.0, 0.0);
        },
        nullptr, 4);
    self = &library;
    library.SN(700.0, 1e9, 1000.0, 0.0);
    library.SN(700.0, 1e9, 5000.0, 0.0);  // volume out of range: the message
    library.BP(10.0, 100.0);              // centre out of range: the message
    EXPECT_EQ(nested, 2);
    EXPECT_TRUE(library.playing());
    library.PlayEnd();
}

// Without a sound device the real ALSA device refuses at once from either
// thread, and the state stays silent-but-following.
TEST(TwoThreads, WithoutASoundDeviceNothingPlaysFromEitherThread) {
    setenv("LAB_SOUND", "off", 1);
    ToneSynthLibrary library(std::make_unique<AlsaLoopDevice>(), nullptr, nullptr, 3);
    together(
        100, [&](int) { library.SN(500.0, 1e9, 1000.0, 0.0); },
        [&](int) {
            library.SN(2000.0, 1e9, 1000.0, 0.0);
            library.PlayEnd();
        });
    EXPECT_FALSE(library.playing());
    const auto x = library.playBuffer();
    EXPECT_GT(soundtest::oneOfTwoSinesSnrDb(x, 500.0, 2000.0, 16000.0), 80.0);
}

}  // namespace
