#pragma once
// The output device of the tone libraries: loops a buffer of 16-bit mono
// samples, read in place, so samples rewritten later are heard on the
// following passes.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

#include "platform/sound/PcmOutput.h"

namespace lab::sound {

class LoopDevice {
public:
    virtual ~LoopDevice() = default;
    // Opens the default output and starts looping samples[0, frames) for
    // `loops` passes; false (and nothing open) when there is no device.
    virtual bool start(const std::int16_t* samples, std::size_t frames, unsigned rate,
                       unsigned long loops) = 0;
    // Stops and closes; nothing when closed.
    virtual void stop() = 0;
};

// Samples shared with a playing device are written and read through these,
// so the device may read while the buffer is rewritten.
void storeShared(std::span<std::int16_t> to, std::span<const std::int16_t> from);
std::int16_t loadShared(const std::int16_t& sample);

// ALSA playback of the output LAB_SOUND_DEVICE names ("default" when unset;
// "null" plays into nothing, for tests), opened through the suite's one
// opener (platform/sound/PcmOutput.h): LAB_SOUND=off or a missing device
// returns at once.  start and stop may come from any thread.
class AlsaLoopDevice final : public LoopDevice {
public:
    AlsaLoopDevice() = default;
    AlsaLoopDevice(const AlsaLoopDevice&) = delete;
    AlsaLoopDevice& operator=(const AlsaLoopDevice&) = delete;
    ~AlsaLoopDevice() override { stop(); }

    bool start(const std::int16_t* samples, std::size_t frames, unsigned rate,
               unsigned long loops) override;
    void stop() override;

private:
    void stopLocked();
    void run();

    std::mutex mutex_;  // guards all but stopping_, which the playback thread reads
    PcmDevice pcm_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    const std::int16_t* samples_ = nullptr;
    std::size_t frames_ = 0;
    unsigned long loops_ = 0;
};

}  // namespace lab::sound
