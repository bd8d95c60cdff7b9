#include "sound/core/LoopDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lab::sound {

void storeShared(std::span<std::int16_t> to, std::span<const std::int16_t> from) {
    const std::size_t n = std::min(to.size(), from.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::atomic_ref<std::int16_t>(to[i]).store(from[i], std::memory_order_relaxed);
    }
}

std::int16_t loadShared(const std::int16_t& sample) {
    return std::atomic_ref<std::int16_t>(const_cast<std::int16_t&>(sample))
        .load(std::memory_order_relaxed);
}

bool soundDisabled() {
    const char* value = std::getenv("LAB_SOUND");
    return value != nullptr && std::strcmp(value, "off") == 0;
}

namespace {

// ALSA reports a missing card on standard error at every attempt; the
// library tries at every call, so the open is quiet.
void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool AlsaLoopDevice::start(const std::int16_t* samples, std::size_t frames, unsigned rate,
                           unsigned long loops) {
    const std::lock_guard lock(mutex_);
    stopLocked();
    if (soundDisabled() || samples == nullptr || frames == 0) {
        return false;
    }
    const char* name = std::getenv("LAB_SOUND_DEVICE");
    if (name == nullptr || *name == '\0') {
        name = "default";
    }
    snd_pcm_t* pcm = nullptr;
    snd_lib_error_set_handler(quiet);
    int status = snd_pcm_open(&pcm, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (status >= 0) {
        // 0.2 s of latency: a rewritten buffer is heard soon after.
        status = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1,
                                    200000);
        if (status < 0) {
            snd_pcm_close(pcm);
        }
    }
    snd_lib_error_set_handler(nullptr);
    if (status < 0) {
        return false;
    }
    pcm_ = pcm;
    samples_ = samples;
    frames_ = frames;
    loops_ = loops;
    stopping_ = false;
    thread_ = std::thread(&AlsaLoopDevice::run, this);
    return true;
}

void AlsaLoopDevice::stop() {
    const std::lock_guard lock(mutex_);
    stopLocked();
}

void AlsaLoopDevice::stopLocked() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (pcm_ != nullptr) {
        snd_pcm_drop(pcm_);
        snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }
}

void AlsaLoopDevice::run() {
    std::array<std::int16_t, 1024> chunk{};
    std::size_t position = 0;
    unsigned long passes = 0;
    while (!stopping_.load()) {
        const std::size_t n = std::min(chunk.size(), frames_ - position);
        for (std::size_t k = 0; k < n; ++k) {
            chunk[k] = loadShared(samples_[position + k]);
        }
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, chunk.data(), n);
        if (written == -EAGAIN) {
            snd_pcm_wait(pcm_, 50);
            continue;
        }
        if (written < 0) {
            if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
                break;
            }
            continue;
        }
        position += static_cast<std::size_t>(written);
        if (position >= frames_) {
            position = 0;
            if (++passes >= loops_) {
                break;
            }
        }
    }
}

}  // namespace lab::sound
