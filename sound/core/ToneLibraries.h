#pragma once
// State and entry points of the two tone libraries, with the device, the
// message box and the speech recording supplied from outside.

#include "sound/core/LoopDevice.h"
#include "sound/core/ToneSynthesis.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace lab::sound {

inline constexpr const char* kVolumeMessage =
    "Введен неверный параметр громкости. Допустимый диапазон (0 - 1000).";
inline constexpr const char* kSnCaption = "Ошибка в параметре функции SN()";
inline constexpr const char* kCentreMessage =
    "Введена недопустимая центральная частота фильтра. Допустимый диапазон 60 - 8000.";
inline constexpr const char* kBandMessage =
    "Введена недопустимая полоса пропускания фильтра. Допустимый диапазон 5 - 8000.";
inline constexpr const char* kBpCaption = "Error!";
inline constexpr const char* kFrequencyMessage =
    "Введен неверный параметр частоты. Частота должна быть больше 0.";

// Shows a parameter error: a plain box with an OK button.
using MessageSink = std::function<void(const char* text, const char* caption)>;
// At most `maxSamples` samples of the speech recording; empty when there is none.
using SpeechSource = std::function<std::vector<std::int16_t>(std::size_t maxSamples)>;

// What both libraries share: one play buffer, zero-filled at load, and one
// looping device.  The entry points may be called from any thread: one lock
// guards the buffer, the playing state and the device; messages are shown
// outside it, so a message box whose event loop calls back in cannot block.
// The device's playback thread never takes the lock (it reads the buffer
// through loadShared), so stopping it under the lock cannot deadlock.
class LoopingLibrary {
public:
    std::span<const std::int16_t> playBuffer() const { return PlayBuffer; }
    bool playing() const;
    int PlayEnd();

protected:
    LoopingLibrary(std::size_t length, std::unique_ptr<LoopDevice> device, MessageSink message,
                   std::uint32_t seed);
    // Copies the synthesised samples into the buffer the device reads.
    void publish(std::span<const std::int16_t> samples);
    void report(const char* text, const char* caption) const;

    mutable std::mutex mutex;  // guards everything below but `message`
    std::vector<std::int16_t> PlayBuffer;
    std::vector<std::int16_t> scratch;
    bool Playing = false;
    CrtRandom random;
    MessageSink message;
    std::unique_ptr<LoopDevice> device;  // last member: stops before the buffer goes
};

// tonesynth: 80000 samples at 16000 per second, a tone with odd harmonics.
class ToneSynthLibrary : public LoopingLibrary {
public:
    static constexpr std::size_t kBufferLength = 80000;
    static constexpr unsigned SampleRate = 16000;
    static constexpr unsigned long kLoops = 100000;
    static constexpr std::size_t kSpeechRun = 187270;

    ToneSynthLibrary(std::unique_ptr<LoopDevice> device, MessageSink message, SpeechSource speech,
                     std::uint32_t seed);

    int SN(double f, double snr, double vol, double kg);
    int BP(double f0, double bw);

private:
    SpeechSource speech;
};

// beeptone: one second at 32000 samples per second, a sine whose loop holds
// 1000 of its periods.
class BeepToneLibrary : public LoopingLibrary {
public:
    static constexpr std::size_t kBufferLength = 32000;
    static constexpr unsigned SampleRate = 32000;
    static constexpr unsigned long kLoops = 1000000;

    BeepToneLibrary(std::unique_ptr<LoopDevice> device, MessageSink message, std::uint32_t seed);

    int SN(double f, double snr, double vol);
    // Samples looped: those of the call that opened the device, or of the
    // last call while nothing plays.
    std::size_t loopLength() const;

private:
    std::size_t LoopLength = kBufferLength;
};

}  // namespace lab::sound
