#pragma once
// The suite's one way to an ALSA playback device, shared by the bench sounds
// (platform/ui/Sound) and the tone libraries (sound/).  LAB_SOUND=off, a
// missing card or a device that refuses the format all mean no device, at
// once: the open is non-blocking and ALSA's complaints stay off standard
// error.  No Qt.
#include <memory>

struct _snd_pcm;

namespace lab {

// True when LAB_SOUND=off asks for no sound device at all.
bool soundSwitchedOff();

// The output LAB_SOUND_DEVICE names, "default" when it is unset or empty
// ("null" plays into nothing, which the tests use without a card).
const char* soundDevice();

// Drops what the device still holds and closes it.
struct PcmClose {
    void operator()(_snd_pcm* pcm) const;
};
using PcmDevice = std::unique_ptr<_snd_pcm, PcmClose>;

// `device` opened non-blocking for interleaved signed 16-bit samples of
// `channels` at `rate` Hz with the given latency; null when there is none
// (LAB_SOUND=off included).
PcmDevice openPlayback(const char* device, unsigned channels, unsigned rate, unsigned latencyMicroseconds);

}  // namespace lab
