/*
 * Tests both tone libraries' state without sound hardware. A bench builds a library around a fake
 * device, a message list and a speech vector, so a test can see what was started, reported and
 * asked for. Most tests use a ratio of 1e9: the noise bound is then far below 1 and truncates to
 * 0, leaving a pure tone whose amplitude can be measured. The tone library's first call with a
 * device only opens it, so tests that need a tone in the buffer call SN twice or take the device
 * away.
 */
#include "sound/core/ToneLibraries.h"
#include "sound/tests/SignalMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace lab::sound;
using soundtest::allZero;
using soundtest::amplitudeAt;

// A device that records what the library asks of it.
struct FakeDevice : LoopDevice {
    // False makes start fail as it would without sound hardware.
    bool available = true;
    // Counts attempts, refused ones included.
    int starts = 0;
    int stops = 0;
    // Kept as a pointer, so a test can check that the device reads the play buffer itself and not
    // a copy.
    const std::int16_t* samples = nullptr;
    std::size_t frames = 0;
    unsigned rate = 0;
    unsigned long loops = 0;
    std::vector<std::int16_t> atStart;  // what the device found when it started

    bool start(const std::int16_t* s, std::size_t n, unsigned r, unsigned long l) override {
        ++starts;
        if (!available) {
            return false;
        }
        samples = s;
        frames = n;
        rate = r;
        loops = l;
        // Copied at once, because later calls rewrite the buffer behind the pointer.
        atStart.assign(s, s + n);
        return true;
    }
    // Counts each request, even when nothing plays, since PlayEnd passes it on regardless.
    void stop() override { ++stops; }
};

struct Message {
    std::string text, caption;
};

// A library with a fake device and recorded messages.
template <class Library>
struct Bench {
    // Not owned: the library owns the device, so this is valid only while the library lives.
    FakeDevice* device = nullptr;
    std::vector<Message> messages;
    std::vector<std::int16_t> speech;
    // The limit handed to the speech source; 0 means it was not called.
    std::size_t speechAsked = 0;
    // Declared last and so destroyed first, while the members its callbacks use still exist.
    std::unique_ptr<Library> library;

    explicit Bench(bool deviceAvailable = true, std::uint32_t seed = 11) {
        auto fake = std::make_unique<FakeDevice>();
        fake->available = deviceAvailable;
        // Taken before the move below, which leaves `fake` empty.
        device = fake.get();
        // The callbacks hold this bench's address, so a bench must stay where it was built.
        auto sink = [this](const char* text, const char* caption) { messages.push_back({text, caption}); };
        // Only the tone library takes a speech source.
        if constexpr (std::is_same_v<Library, ToneSynthLibrary>) {
            library = std::make_unique<Library>(std::move(fake), sink,
                                                [this](std::size_t n) {
                                                    speechAsked = n;
                                                    // Returned whole whatever the limit, so a test can
                                                    // hand the library more than it asked for.
                                                    return speech;
                                                },
                                                seed);
        } else {
            library = std::make_unique<Library>(std::move(fake), sink, seed);
        }
    }
    std::vector<std::int16_t> buffer() const {
        // A copy, for comparing before and after; playBuffer itself is a view that changes with
        // the library.
        return {library->playBuffer().begin(), library->playBuffer().end()};
    }
};

using ToneBench = Bench<ToneSynthLibrary>;
using BeepBench = Bench<BeepToneLibrary>;

TEST(ToneSynthLibrary, BufferIsSilentAtLoad) {
    ToneBench bench;
    // Five seconds at 16000 samples per second.
    EXPECT_EQ(bench.library->playBuffer().size(), 80000u);
    EXPECT_TRUE(allZero(bench.library->playBuffer()));
    EXPECT_FALSE(bench.library->playing());
}

TEST(ToneSynthLibrary, FirstCallLoopsTheBufferAsItIsAndTheSecondFillsIt) {
    ToneBench bench;
    bench.library->SN(1000.0, 1e9, 1000.0, 0.0);
    ASSERT_TRUE(bench.library->playing());
    EXPECT_EQ(bench.device->starts, 1);
    EXPECT_EQ(bench.device->samples, bench.library->playBuffer().data());
    EXPECT_EQ(bench.device->frames, 80000u);
    EXPECT_EQ(bench.device->rate, 16000u);
    EXPECT_EQ(bench.device->loops, 100000u);
    EXPECT_TRUE(allZero(bench.library->playBuffer())) << "the opening call synthesises nothing";

    bench.library->SN(1000.0, 1e9, 1000.0, 0.0);
    EXPECT_EQ(bench.device->starts, 1) << "no reopening while playing";
    // The tolerance of 2 leaves room for samples being truncated to whole numbers.
    EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 1000.0, 16000.0), 32767.0, 2.0);

    // A change while playing is written into the same buffer.
    bench.library->SN(500.0, 1e9, 500.0, 0.0);
    EXPECT_EQ(bench.device->starts, 1);
    // Volume 500 is a factor of 0.5, and half of 32767 is 16383.5.
    EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 500.0, 16000.0), 16383.5, 2.0);
    // The old frequency is gone: the new tone replaces the samples and is not mixed in.
    EXPECT_LT(amplitudeAt(bench.library->playBuffer(), 1000.0, 16000.0), 1.0);
}

TEST(ToneSynthLibrary, PlayEndStopsAndTheNextCallReopensOverTheLastTone) {
    ToneBench bench;
    EXPECT_EQ(bench.library->PlayEnd(), 0) << "nothing playing";
    EXPECT_FALSE(bench.library->playing());

    bench.library->SN(800.0, 1e9, 700.0, 0.0);
    // The second call is the one that puts the 800 Hz tone into the buffer.
    bench.library->SN(800.0, 1e9, 700.0, 0.0);
    const auto tone = bench.buffer();
    // Compared as a difference, so earlier stop requests do not matter.
    const int stopsBefore = bench.device->stops;
    EXPECT_EQ(bench.library->PlayEnd(), 0);
    EXPECT_FALSE(bench.library->playing());
    EXPECT_EQ(bench.device->stops, stopsBefore + 1);
    EXPECT_EQ(bench.buffer(), tone) << "the buffer keeps its last samples";

    bench.library->SN(300.0, 1e9, 700.0, 0.0);
    EXPECT_TRUE(bench.library->playing());
    EXPECT_EQ(bench.device->starts, 2);
    // The reopening call asked for 300 Hz, yet the device starts on the 800 Hz samples left from
    // before.
    EXPECT_EQ(bench.device->atStart, tone);
}

TEST(ToneSynthLibrary, WithoutADeviceNothingPlaysTheBufferFollowsAndEveryCallTriesAgain) {
    ToneBench bench(false);
    bench.library->SN(1000.0, 1e9, 1000.0, 0.0);
    EXPECT_FALSE(bench.library->playing());
    // After a failed start the same call goes on to synthesise, so one call is enough here.
    EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 1000.0, 16000.0), 32767.0, 2.0);
    bench.library->SN(2000.0, 1e9, 1000.0, 0.0);
    EXPECT_FALSE(bench.library->playing());
    // Both calls tried to open the device.
    EXPECT_EQ(bench.device->starts, 2);
    EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 2000.0, 16000.0), 32767.0, 2.0);

    // Once a device appears, the next call opens it with no other step.
    bench.device->available = true;
    bench.library->SN(2000.0, 1e9, 1000.0, 0.0);
    EXPECT_TRUE(bench.library->playing());
}

TEST(ToneSynthLibrary, VolumeOutsideItsRangeIsReportedAndChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Values just outside each end, far outside, and NaN.
    for (const double vol : {-0.001, 1000.001, -1e9, 1e9, nan}) {
        ToneBench bench;
        bench.library->SN(1000.0, 1e9, 600.0, 0.0);
        bench.library->SN(1000.0, 1e9, 600.0, 0.0);
        const auto before = bench.buffer();
        // Frequency and ratio differ from the running tone, so a call that got past the check
        // would change the buffer.
        bench.library->SN(1500.0, 2.0, vol, 10.0);
        ASSERT_EQ(bench.messages.size(), 1u) << vol;
        EXPECT_EQ(bench.messages[0].text,
                  "Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).");
        EXPECT_EQ(bench.messages[0].caption, "Ошибка в параметре функции SN()");
        EXPECT_EQ(bench.buffer(), before) << vol;
        EXPECT_TRUE(bench.library->playing()) << "a running tone goes on";
    }
}

TEST(ToneSynthLibrary, VolumeEndsAreAccepted) {
    // Both limits belong to the range: 0 gives silence and 1000 gives the full 32767.
    for (const double vol : {0.0, 1000.0}) {
        ToneBench bench(false);
        bench.library->SN(1000.0, 1e9, vol, 0.0);
        EXPECT_TRUE(bench.messages.empty()) << vol;
        EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 1000.0, 16000.0), 32.767 * vol, 2.0);
    }
}

TEST(ToneSynthLibrary, RatioBelowHalfActsAsHalf) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double snr : {0.49, 0.0, -7.0, nan}) {
        // Equal seeds give both libraries the same noise, so their buffers can be compared sample
        // by sample.
        ToneBench low(false, 21), half(false, 21);
        low.library->SN(700.0, snr, 900.0, 5.0);
        half.library->SN(700.0, 0.5, 900.0, 5.0);
        EXPECT_EQ(low.buffer(), half.buffer()) << snr;
        // At a ratio of 0.5 the sine's amplitude is 32767 - 32767 = 0; what is measured at 700 Hz
        // is the noise's small share.
        EXPECT_LT(amplitudeAt(low.library->playBuffer(), 700.0, 16000.0), 400.0) << "noise alone";
    }
}

TEST(ToneSynthLibrary, BandPassParametersAreCheckedCentreFirst) {
    struct Case {
        double f0, bw;
        const char* message;  // nullptr: accepted
    };
    const char* centre = "Введена недопустимая центральная частота фильтра. Допустимый диапазон 60 - 8000.";
    const char* band = "Введена недопустимая полоса пропускания фильтра. Допустимый диапазон 5 - 8000.";
    // The last two cases break both limits and expect the centre's message, which shows the order
    // of the checks.
    const Case cases[] = {
        {60.0, 5.0, nullptr},   {8000.0, 8000.0, nullptr}, {1000.0, 100.0, nullptr},
        {59.99, 100.0, centre}, {8000.01, 100.0, centre},  {1000.0, 4.99, band},
        {1000.0, 8000.5, band}, {10.0, 1.0, centre},       {9000.0, 9000.0, centre},
    };
    for (const auto& c : cases) {
        ToneBench bench;
        bench.library->BP(c.f0, c.bw);
        if (c.message == nullptr) {
            EXPECT_TRUE(bench.messages.empty()) << c.f0 << " " << c.bw;
            // The speech was asked for, so both checks passed; the bench has none, and the call
            // ends there.
            EXPECT_EQ(bench.speechAsked, 187270u);
        } else {
            ASSERT_EQ(bench.messages.size(), 1u) << c.f0 << " " << c.bw;
            EXPECT_EQ(bench.messages[0].text, c.message);
            EXPECT_EQ(bench.messages[0].caption, "Error!");
            // A refused call does not get as far as loading the speech.
            EXPECT_EQ(bench.speechAsked, 0u);
        }
    }
}

TEST(ToneSynthLibrary, BandPassWithoutSpeechLeavesTheToneAlone) {
    ToneBench bench;
    bench.library->SN(1000.0, 1e9, 600.0, 0.0);
    bench.library->SN(1000.0, 1e9, 600.0, 0.0);
    // An empty recording must leave these samples in place and the device running.
    const auto before = bench.buffer();
    EXPECT_EQ(bench.library->BP(1000.0, 100.0), 0);
    EXPECT_EQ(bench.buffer(), before);
    EXPECT_TRUE(bench.library->playing());
}

TEST(ToneSynthLibrary, BandPassFiltersTheSpeechIntoTheBuffer) {
    // Two tones, one inside the band and one far outside it.
    ToneBench bench(false);
    // Longer than the 187270 samples asked for, so the library has to trim it.
    bench.speech.resize(200000);
    for (std::size_t i = 0; i < bench.speech.size(); ++i) {
        // The two amplitudes add up to at most 12000, well inside 16 bits.
        bench.speech[i] = static_cast<std::int16_t>(6000.0 * std::sin(2 * M_PI * 1000.0 * i / 16000.0) +
                                                    6000.0 * std::sin(2 * M_PI * 3000.0 * i / 16000.0));
    }
    bench.library->BP(1000.0, 100.0);
    const auto y = bench.buffer();
    // The recursion needs two earlier samples, so the first two outputs stay 0.
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(y[1], 0);
    // Leaves out the first 16000 of 80000 samples, one second in which the filter settles.
    const auto settled = std::span<const std::int16_t>(y).last(64000);
    // The gain at the centre is 1, so the 6000 comes through almost unchanged.
    EXPECT_NEAR(amplitudeAt(settled, 1000.0, 16000.0), 6000.0, 150.0);
    EXPECT_LT(amplitudeAt(settled, 3000.0, 16000.0), 300.0);
}

TEST(ToneSynthLibrary, ShortSpeechReplacesOnlyItsOwnLength) {
    ToneBench bench(false);
    bench.library->SN(1000.0, 1e9, 600.0, 0.0);
    const auto before = bench.buffer();
    // 1000 samples, far fewer than the buffer holds.
    bench.speech.assign(1000, 3000);
    bench.library->BP(1000.0, 100.0);
    const auto after = bench.buffer();
    EXPECT_EQ(after[0], 0);
    EXPECT_NE(std::vector<std::int16_t>(after.begin(), after.begin() + 1000),
              std::vector<std::int16_t>(before.begin(), before.begin() + 1000));
    // From sample 1000 on, the earlier tone must be untouched.
    EXPECT_EQ(std::vector<std::int16_t>(after.begin() + 1000, after.end()),
              std::vector<std::int16_t>(before.begin() + 1000, before.end()));
}

TEST(BeepToneLibrary, FirstCallPlaysTheToneOverALoopOfAThousandPeriods) {
    BeepBench bench;
    EXPECT_TRUE(allZero(bench.library->playBuffer()));
    bench.library->SN(4000.0, 1e9, 1000.0);
    ASSERT_TRUE(bench.library->playing());
    // 1000 periods of 4000 Hz at 32000 samples per second: 32000 * 1000 / 4000 = 8000.
    EXPECT_EQ(bench.device->frames, 8000u);
    EXPECT_EQ(bench.library->loopLength(), 8000u);
    EXPECT_EQ(bench.device->rate, 32000u);
    EXPECT_EQ(bench.device->loops, 1000000u);
    EXPECT_NEAR(amplitudeAt(bench.device->atStart, 4000.0, 32000.0), 32767.0, 2.0)
        << "the tone is in the buffer when the device starts";

    // Another frequency rewrites the whole buffer but keeps the loop.
    bench.library->SN(1000.0, 1e9, 1000.0);
    EXPECT_EQ(bench.device->starts, 1);
    // The device still loops the length it was opened with; 8000 samples hold 250 whole periods of
    // 1000 Hz.
    EXPECT_EQ(bench.library->loopLength(), 8000u);
    EXPECT_NEAR(amplitudeAt(bench.library->playBuffer(), 1000.0, 32000.0), 32767.0, 2.0);

    bench.library->PlayEnd();
    EXPECT_FALSE(bench.library->playing());
    bench.library->SN(1000.0, 1e9, 1000.0);
    // Reopening works the length out afresh: 1000 periods of 1000 Hz fill all 32000 samples.
    EXPECT_EQ(bench.device->frames, 32000u);
}

TEST(BeepToneLibrary, LowRatioMeansNoiseAtAThousandHertz) {
    BeepBench bench;
    bench.library->SN(4000.0, 0.1, 500.0);
    // 4000 Hz would have given 8000; the low ratio replaced the frequency before the length was
    // worked out.
    EXPECT_EQ(bench.device->frames, 32000u) << "the loop of 1000 Hz";
    for (const auto s : bench.library->playBuffer()) {
        // The noise is bounded by 32767, and volume 500 halves that to 16383.5.
        ASSERT_LE(std::abs(s), 16384);
    }
    EXPECT_LT(amplitudeAt(bench.library->playBuffer(), 4000.0, 32000.0), 300.0);
}

TEST(BeepToneLibrary, BadVolumeOrFrequencyIsReportedAndChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const char* volume = "Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).";
    const char* frequency = "Введен неверный параметр частоты. Частота должна быть больше 0.";
    struct Case {
        double f, vol;
        const char* message;
    };
    // Infinity is refused along with NaN and values not above 0. The last case breaks both rules
    // and expects the volume message, as volume is checked first.
    const Case cases[] = {{1000.0, -1.0, volume}, {1000.0, 1000.5, volume}, {0.0, 500.0, frequency},
                          {-200.0, 500.0, frequency}, {nan, 500.0, frequency}, {inf, 500.0, frequency},
                          {-5.0, 2000.0, volume}};
    for (const auto& c : cases) {
        BeepBench bench;
        bench.library->SN(c.f, 1e9, c.vol);
        ASSERT_EQ(bench.messages.size(), 1u) << c.f << " " << c.vol;
        EXPECT_EQ(bench.messages[0].text, c.message);
        EXPECT_EQ(bench.messages[0].caption, "Ошибка в параметре функции SN()");
        EXPECT_TRUE(allZero(bench.library->playBuffer()));
        // The checks come before the device is touched, so not even an attempt is counted.
        EXPECT_EQ(bench.device->starts, 0);
        EXPECT_FALSE(bench.library->playing());
    }
}

TEST(BeepToneLibrary, WithoutADeviceTheLoopLengthFollowsEachCall) {
    BeepBench bench(false);
    bench.library->SN(4000.0, 1e9, 1000.0);
    EXPECT_FALSE(bench.library->playing());
    EXPECT_EQ(bench.library->loopLength(), 8000u);
    bench.library->SN(2000.0, 1e9, 1000.0);
    // With nothing playing, the length is worked out anew: 32000 * 1000 / 2000 = 16000.
    EXPECT_EQ(bench.library->loopLength(), 16000u);
    EXPECT_EQ(bench.device->starts, 2);
}

}  // namespace
