/*
 * Checks lab::playSoundFile and lab::playSound by the SoundOutcome they return and, in one test,
 * by the exact samples that reach the device. The fixture makes a temporary folder for each test
 * with good, empty, garbage and zero-length WAV files. playSoundFile is given its ALSA device by
 * name, so its checks need no sound card: null discards the samples and file writes them down.
 * Each test sets LAB_SOUND through ScopedEnv before its first playback, because that variable can
 * switch sound off, and the old value returns when the scope ends.
 */
#include "platform/ui/App.h"
#include "platform/ui/Sound.h"
#include "platform/ui/tests/services_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using lab::SoundOutcome;
using lab::testing::ScopedEnv;
using lab::testing::writeBytes;

// A short tone written as a 16-bit WAV; the samples are kept in *samples.
bool writeTone(const QString& path, int rate, int channels, double seconds, std::vector<short>* samples = nullptr) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    // The fraction is cut off: 22050 Hz for 0.025 s gives 551 frames, not 551.25, and 0.0 s gives
    // none. A frame holds one sample per channel, so data has frames * channels shorts,
    // interleaved.
    const int frames = int(rate * seconds);
    std::vector<short> data(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[size_t(i * channels + c)] = short(8000 * std::sin(2 * M_PI * 440 * i / rate));
    // sf_writef_short counts frames, not shorts: 0.2 s of 44100 Hz stereo is 8820 here, though
    // data holds 17640. Zero frames compare equal too, so an empty tone still counts as written.
    const bool ok = sf_writef_short(f, data.data(), frames) == frames;
    sf_close(f);
    if (samples) *samples = data;
    return ok;
}

struct SoundCase {
    const char* label;
    const char* file;    // in the fixture folder
    const char* device;  // ALSA device
    SoundOutcome expected;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with half
        // its files.
        ASSERT_TRUE(tmp_.isValid());
        ASSERT_TRUE(writeTone(path("tone.wav"), 22050, 1, 0.05));
        ASSERT_TRUE(writeTone(path("stereo.wav"), 44100, 2, 0.05));
        ASSERT_TRUE(writeBytes(path("empty.wav"), {}));
        // The length is passed because the bytes contain zeros; without it QByteArray would stop
        // after the fifth byte. The 24 are an 8-byte RIFF header, WAVE and three times "junk",
        // with no format or data chunk.
        ASSERT_TRUE(writeBytes(path("garbage.wav"), QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24)));
        ASSERT_TRUE(writeTone(path("silent-length.wav"), 8000, 1, 0.0));
    }
    QString path(const char* name) const { return tmp_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir tmp_;
};

TEST_F(SoundTest, EveryFailureIsSilenceAndNamedForWhatItIs) {
    // Clears the variable, so that a test run started with sound off does not turn every case into
    // Off.
    ScopedEnv on("LAB_SOUND", std::nullopt);
    const SoundCase cases[] = {
        {"mono on the null device", "tone.wav", "null", SoundOutcome::Played},
        {"stereo on the null device", "stereo.wav", "null", SoundOutcome::Played},
        {"missing file", "absent.wav", "null", SoundOutcome::NoFile},
        {"a folder is no sound", ".", "null", SoundOutcome::NoFile},
        {"empty file", "empty.wav", "null", SoundOutcome::BadFile},
        {"garbage", "garbage.wav", "null", SoundOutcome::BadFile},
        {"no frames", "silent-length.wav", "null", SoundOutcome::BadFile},
        {"no such device", "tone.wav", "no_such_device_here", SoundOutcome::NoDevice},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(lab::playSoundFile(path(c.file), c.device), c.expected) << c.label;
        // Bounded: a 50 ms sound and its second of grace at most.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.label;
    }
}

// ALSA's file device keeps what the program plays: every sample, even of a
// sound shorter than the device's buffer, reaches it in order.
TEST_F(SoundTest, WholeSoundReachesTheDevice) {
    ScopedEnv on("LAB_SOUND", std::nullopt);
    struct Case {
        int rate, channels;
        double seconds;
    };
    for (const Case c : {Case{22050, 1, 0.025}, Case{44100, 2, 0.2}, Case{8000, 1, 1.0}}) {
        std::vector<short> samples;
        ASSERT_TRUE(writeTone(path("played.wav"), c.rate, c.channels, c.seconds, &samples));
        const QString raw = path("device.raw");
        // Each round starts without a capture, so the bytes read back can only come from this
        // round.
        QFile::remove(raw);
        // The quotes keep the path one argument of the ALSA device string, and raw asks for bare
        // samples without a file header, which the size check below relies on. The named
        // QByteArray keeps constData() valid during the call.
        const QByteArray device = "file:'" + QFile::encodeName(raw) + "',raw";
        ASSERT_EQ(lab::playSoundFile(path("played.wav"), device.constData()), SoundOutcome::Played) << c.rate;
        QFile out(raw);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << c.rate;
        const QByteArray bytes = out.readAll();
        // Must stop the test on a mismatch: memcmp below takes its length from the captured bytes
        // and would read past samples if the capture were longer.
        ASSERT_EQ(size_t(bytes.size()), samples.size() * sizeof(short)) << c.rate;
        EXPECT_EQ(std::memcmp(bytes.constData(), samples.data(), size_t(bytes.size())), 0) << c.rate;
    }
}

// With sound on, playSoundFile would give Played, NoFile and BadFile for these three files; Off
// for all of them shows that the switch is looked at before the file.
TEST_F(SoundTest, SwitchedOffMeansSilenceBeforeAnythingElse) {
    for (const char* file : {"tone.wav", "absent.wav", "garbage.wav"}) {
        ScopedEnv off("LAB_SOUND", QByteArray("off"));
        EXPECT_EQ(lab::playSoundFile(path(file), "null"), SoundOutcome::Off) << file;
        EXPECT_EQ(lab::playSound(QString::fromUtf8(file)), SoundOutcome::Off) << file;
    }
    ScopedEnv other("LAB_SOUND", QByteArray("on"));
    EXPECT_EQ(lab::playSoundFile(path("tone.wav"), "null"), SoundOutcome::Played);
}

// playSound looks in "Звуки" beside the binary; this test puts a file there
// and removes it again.
TEST_F(SoundTest, ProgramSoundsAreFoundWhateverTheLetterCase) {
    ScopedEnv on("LAB_SOUND", std::nullopt);
    const QString sounds = lab::assetPath(QStringLiteral("Звуки"));
    // Remembered before mkpath, so that the cleanup removes the folder only if this test made it.
    const bool made = !QDir(sounds).exists();
    ASSERT_TRUE(QDir().mkpath(sounds));
    const QString file = sounds + "/services-test-Click.WAV";
    ASSERT_TRUE(writeTone(file, 8000, 1, 0.02));

    // No device may exist on a build machine: what matters is that the file
    // was found and read, so the outcome is neither NoFile nor BadFile.
    for (const char* name : {"services-test-Click.WAV", "services-test-click.wav", "SERVICES-TEST-CLICK.WAV"}) {
        const auto outcome = lab::playSound(QString::fromUtf8(name));
        EXPECT_TRUE(outcome == SoundOutcome::Played || outcome == SoundOutcome::NoDevice) << name;
    }
    EXPECT_EQ(lab::playSound("services-test-absent.WAV"), SoundOutcome::NoFile);

    // The file goes first, since rmdir removes only an empty folder.
    QFile::remove(file);
    if (made) QDir().rmdir(sounds);
}

}  // namespace
