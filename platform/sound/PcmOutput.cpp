#include "platform/sound/PcmOutput.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <cstring>

namespace lab {

namespace {

// ALSA reports a missing card on standard error at every attempt; a bench
// without sound is normal.
void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool soundSwitchedOff()
{
    const char* value = std::getenv("LAB_SOUND");
    return value != nullptr && std::strcmp(value, "off") == 0;
}

const char* soundDevice()
{
    const char* name = std::getenv("LAB_SOUND_DEVICE");
    return name == nullptr || *name == '\0' ? "default" : name;
}

void PcmClose::operator()(_snd_pcm* pcm) const
{
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
}

PcmDevice openPlayback(const char* device, unsigned channels, unsigned rate, unsigned latencyMicroseconds)
{
    if (soundSwitchedOff() || device == nullptr) return nullptr;
    snd_pcm_t* pcm = nullptr;
    // Quiet only while opening: the handler must not outlive a tone library
    // that is unloaded later.
    snd_lib_error_set_handler(quiet);
    int status = snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (status >= 0 && pcm != nullptr) {
        status = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, channels, rate, 1,
                                    latencyMicroseconds);
        if (status < 0) snd_pcm_close(pcm);
    } else {
        status = -1;
    }
    snd_lib_error_set_handler(nullptr);
    if (status < 0) return nullptr;
    return PcmDevice(pcm);
}

}  // namespace lab
