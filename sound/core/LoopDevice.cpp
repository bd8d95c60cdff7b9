/*
 * Plays a caller's buffer in a loop from a thread of its own. start opens the output and launches
 * run, which copies the samples chunk by chunk and writes them until it is told to stop, the
 * passes are used up or the output cannot be recovered. The samples are not copied as a whole, so
 * the caller keeps them alive until stop returns.
 */
#include "sound/core/LoopDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace lab::sound {

void storeShared(std::span<std::int16_t> to, std::span<const std::int16_t> from) {
    const std::size_t n = std::min(to.size(), from.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Relaxed order keeps each sample whole but orders nothing between samples, so a pass may
        // mix old and new ones.
        std::atomic_ref<std::int16_t>(to[i]).store(from[i], std::memory_order_relaxed);
    }
}

std::int16_t loadShared(const std::int16_t& sample) {
    return std::atomic_ref<std::int16_t>(const_cast<std::int16_t&>(sample))
        .load(std::memory_order_relaxed);
}

bool AlsaLoopDevice::start(const std::int16_t* samples, std::size_t frames, unsigned rate,
                           unsigned long loops) {
    const std::lock_guard lock(mutex_);
    // The previous thread must be joined first: assigning to a joinable std::thread ends the
    // program.
    stopLocked();
    if (samples == nullptr || frames == 0) {
        return false;
    }
    // 0.2 s of latency: a rewritten buffer is heard soon after.
    PcmDevice pcm = openPlayback(soundDevice(), 1, rate, 200000);
    if (!pcm) {
        return false;
    }
    pcm_ = std::move(pcm);
    samples_ = samples;
    frames_ = frames;
    loops_ = loops;
    // stopLocked left this true; it is cleared before the thread exists, or run would leave at
    // once.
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
    // Closed only after the join, because run writes to it until it ends.
    pcm_.reset();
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
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm_.get(), chunk.data(), n);
        if (written == -EAGAIN) {
            // Waits at most 50 ms, so a stop request is soon noticed.
            snd_pcm_wait(pcm_.get(), 50);
            continue;
        }
        if (written < 0) {
            if (snd_pcm_recover(pcm_.get(), static_cast<int>(written), 1) < 0) {
                break;
            }
            continue;
        }
        // A write may accept fewer frames than offered; the rest is read again from the new
        // position.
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
