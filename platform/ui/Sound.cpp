/*
 * Plays a sound file to its end on the calling thread. playSound resolves a name to a path,
 * playSoundFile checks the switch and the file, readSamples loads it all into memory, and play
 * feeds the device and waits. Each stage turns its failure into a SoundOutcome.
 */
#include "platform/ui/Sound.h"

#include "platform/sound/PcmOutput.h"
#include "platform/ui/App.h"
#include "platform/ui/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace lab {

namespace {

using Clock = std::chrono::steady_clock;

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// The sample for frame i starts at data[i * channels]; frames is the count actually read, which
// may be less than data has room for.
struct Samples {
    std::vector<short> data;  // interleaved 16-bit
    int channels = 0;
    int rate = 0;
    sf_count_t frames = 0;
};

// Unusable headers and sounds over a minute give false, which the caller reports as BadFile. The
// rate check also keeps play from dividing by zero.
bool readSamples(const QString& path, Samples& out) {
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    std::unique_ptr<SNDFILE, SndFileCloser> f(sf_open(name.constData(), SFM_READ, &info));
    if (!f || info.frames <= 0 || info.channels <= 0 || info.channels > 8 || info.samplerate <= 0)
        return false;
    // A click or a fanfare: a minute is far beyond any of them.
    if (info.frames > sf_count_t(info.samplerate) * 60) return false;
    out.channels = info.channels;
    out.rate = info.samplerate;
    out.data.resize(size_t(info.frames) * size_t(info.channels));
    out.frames = sf_readf_short(f.get(), out.data.data(), info.frames);
    return out.frames > 0;
}

SoundOutcome play(const Samples& s, const char* device) {
    const PcmDevice pcm = openPlayback(device, unsigned(s.channels), unsigned(s.rate), 100000);
    if (!pcm) return SoundOutcome::NoDevice;
    snd_pcm_t* raw = pcm.get();

    // The whole wait is bounded by the sound's length plus a second.
    const auto length = std::chrono::milliseconds(s.frames * 1000 / s.rate);
    // Half a second of sound gets 1.5 seconds, counted from after the device is opened.
    const auto deadline = Clock::now() + length + std::chrono::seconds(1);

    sf_count_t done = 0;
    while (done < s.frames) {
        if (Clock::now() > deadline) return SoundOutcome::NoDevice;
        // The device may accept only part of the frames, so done advances by what it took.
        snd_pcm_sframes_t n = snd_pcm_writei(raw, s.data.data() + done * s.channels,
                                             snd_pcm_uframes_t(s.frames - done));
        // The buffer is full: wait at most 50 ms, then check the deadline again.
        if (n == -EAGAIN) {
            snd_pcm_wait(raw, 50);
            continue;
        }
        if (n < 0) {
            // After a successful recovery the same frames are offered again, since done has not
            // moved.
            if (snd_pcm_recover(raw, int(n), 1) < 0) return SoundOutcome::NoDevice;
            continue;
        }
        done += n;
    }
    // A sound shorter than the buffer has not started the device yet.
    if (snd_pcm_state(raw) == SND_PCM_STATE_PREPARED) snd_pcm_start(raw);
    // Let the device play what it holds, without a blocking drain.
    while (Clock::now() < deadline && snd_pcm_state(raw) == SND_PCM_STATE_RUNNING) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(raw, &delay) < 0 || delay <= 0) break;
        // The delay is in frames: at 44100 Hz, 441 frames sleep 10 ms, while 4410 are cut to 20
        // ms.
        const long ms = std::clamp(long(delay) * 1000 / s.rate, 1L, 20L);
        struct timespec ts{0, ms * 1000000L};
        nanosleep(&ts, nullptr);
    }
    return SoundOutcome::Played;
}

}  // namespace

SoundOutcome playSoundFile(const QString& path, const char* device) {
    if (soundSwitchedOff()) return SoundOutcome::Off;
    if (!QFileInfo(path).isFile()) return SoundOutcome::NoFile;
    Samples s;
    if (!readSamples(path, s)) return SoundOutcome::BadFile;
    return play(s, device);
}

SoundOutcome playSound(const QString& fileName) {
    if (soundSwitchedOff()) return SoundOutcome::Off;
    const QString dir = assetPath(QStringLiteral("Звуки"));
    const QString found = findFileIgnoringCase(dir, fileName);
    // When nothing matches, the plain path goes on and is judged there.
    return playSoundFile(found.isEmpty() ? QDir(dir).filePath(fileName) : found, soundDevice());
}

}  // namespace lab
