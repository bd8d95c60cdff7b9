/*
 * Checks a call's parameters, computes the samples and copies them into the play buffer that the
 * device loops. Parameter checks and messages come before the lock; the buffer, the playing state
 * and the device are touched under it. The tone library opens its device over the buffer as it
 * stands, while the beep library fills the buffer first and then opens.
 */
#include "sound/core/ToneLibraries.h"

#include <algorithm>
#include <cmath>

namespace lab::sound {

namespace {

// NaN fails both comparisons and is refused as well.
bool validVolume(double vol) { return vol >= 0.0 && vol <= 1000.0; }

}  // namespace

LoopingLibrary::LoopingLibrary(std::size_t length, std::unique_ptr<LoopDevice> device_,
                               MessageSink message_, std::uint32_t seed)
    : PlayBuffer(length, 0),
      scratch(length, 0),
      random(seed),
      message(std::move(message_)),
      device(std::move(device_)) {}

bool LoopingLibrary::playing() const {
    const std::lock_guard lock(mutex);
    return Playing;
}

int LoopingLibrary::PlayEnd() {
    const std::lock_guard lock(mutex);
    if (device) {
        device->stop();
    }
    Playing = false;
    return 0;
}

void LoopingLibrary::publish(std::span<const std::int16_t> samples) {
    // A run shorter than the buffer replaces only its beginning; the tail keeps the earlier
    // samples.
    storeShared(PlayBuffer, samples);
}

void LoopingLibrary::report(const char* text, const char* caption) const {
    if (message) {
        message(text, caption);
    }
}

ToneSynthLibrary::ToneSynthLibrary(std::unique_ptr<LoopDevice> device_, MessageSink message_,
                                   SpeechSource speech_, std::uint32_t seed)
    : LoopingLibrary(kBufferLength, std::move(device_), std::move(message_), seed),
      speech(std::move(speech_)) {}

int ToneSynthLibrary::SN(double f, double snr, double vol, double kg) {
    // Written as a negation so that NaN also becomes 0.5. The call to itself comes before the
    // lock, since the mutex is not recursive.
    if (!(snr >= 0.5)) {
        return SN(f, 0.5, vol, kg);
    }
    if (!validVolume(vol)) {
        report(kVolumeMessage, kSnCaption);
        return 0;
    }
    const double v = vol / 1000.0;
    const std::lock_guard lock(mutex);
    if (!Playing) {
        // The opening call loops the buffer as it is; the next one fills it.
        Playing = device && device->start(PlayBuffer.data(), kBufferLength, SampleRate, kLoops);
        if (Playing) {
            return 0;
        }
        // No device: the buffer still follows the call, and the next call
        // tries the device again.
    }
    // The long computation goes into scratch, so the buffer being played changes only during the
    // short copy.
    synthesizeTone(scratch, f, snr, v, kg, random);
    publish(scratch);
    return 0;
}

int ToneSynthLibrary::BP(double f0, double bw) {
    if (!(f0 >= 60.0 && f0 <= 8000.0)) {
        report(kCentreMessage, kBpCaption);
        return 0;
    }
    if (!(bw >= 5.0 && bw <= 8000.0)) {
        report(kBandMessage, kBpCaption);
        return 0;
    }
    // Both become fractions of the 16000 Hz sample rate: 1000 Hz gives 0.0625.
    const double F = 0.5 * f0 / 8000.0;
    const double B = 0.5 * bw / 8000.0;
    if (!speech) {
        return 0;
    }
    std::vector<std::int16_t> x = speech(kSpeechRun);
    if (x.empty()) {
        return 0;
    }
    // Trims a source that returned more than it was asked for.
    x.resize(std::min(x.size(), kSpeechRun));
    std::vector<std::int16_t> y(x.size());
    bandPass(x, y, F, B);
    // Taken only now, so loading and filtering the speech do not hold up other calls.
    const std::lock_guard lock(mutex);
    // Up to 187270 samples are filtered, but only the first 80000 fit the buffer.
    publish(std::span<const std::int16_t>(y).first(std::min(y.size(), kBufferLength)));
    return 0;
}

BeepToneLibrary::BeepToneLibrary(std::unique_ptr<LoopDevice> device_, MessageSink message_,
                                 std::uint32_t seed)
    : LoopingLibrary(kBufferLength, std::move(device_), std::move(message_), seed) {}

int BeepToneLibrary::SN(double f, double snr, double vol) {
    if (!(snr >= 0.5)) {
        // The frequency is replaced too, so with a low ratio a bad f is not reported.
        return SN(1000.0, 0.5, vol);
    }
    if (!validVolume(vol)) {
        report(kVolumeMessage, kSnCaption);
        return 0;
    }
    if (!(f > 0.0 && std::isfinite(f))) {
        report(kFrequencyMessage, kSnCaption);
        return 0;
    }
    const double v = vol * 0.001;
    const std::lock_guard lock(mutex);
    synthesizeBeep(scratch, f, snr, v, random);
    publish(scratch);
    // While playing, LoopLength stays what the device was opened with, even if f has changed.
    if (Playing) {
        return 0;
    }
    LoopLength = beepLoopLength(f, static_cast<int>(SampleRate), kBufferLength);
    Playing = device && device->start(PlayBuffer.data(), LoopLength, SampleRate, kLoops);
    return 0;
}

std::size_t BeepToneLibrary::loopLength() const {
    const std::lock_guard lock(mutex);
    return LoopLength;
}

}  // namespace lab::sound
