// libtonesynth.so: SN, BP and PlayEnd over one play buffer and one device.

#include "sound/core/SpeechFile.h"
#include "sound/core/ToneLibraries.h"
#include "sound/exports/LibraryExports.h"

#include <cstdint>
#include <ctime>

namespace {

using lab::sound::ToneSynthLibrary;

std::vector<std::int16_t> speechBesideLibrary(std::size_t maxSamples);

// The library's one state, made when the library is loaded.
ToneSynthLibrary theLibrary(std::make_unique<lab::sound::AlsaLoopDevice>(),
                            lab::sound::showParameterMessage, speechBesideLibrary,
                            static_cast<std::uint32_t>(std::time(nullptr)));

std::vector<std::int16_t> speechBesideLibrary(std::size_t maxSamples) {
    const std::string folder =
        lab::sound::libraryFolder(reinterpret_cast<const void*>(&speechBesideLibrary));
    return lab::sound::readRawSamples(folder + lab::sound::kSpeechFileName, maxSamples);
}

}  // namespace

LAB_SOUND_EXPORT int PlayEnd() { return theLibrary.PlayEnd(); }

LAB_SOUND_EXPORT int SN(double f, double snr, double vol, double kg) {
    return theLibrary.SN(f, snr, vol, kg);
}

LAB_SOUND_EXPORT int BP(double f0, double bw) { return theLibrary.BP(f0, bw); }

// For tests: the play buffer and its length in samples.
LAB_SOUND_EXPORT const std::int16_t* LabPlayBuffer(int* length) {
    return lab::sound::playBufferOf(theLibrary, length);
}

LAB_SOUND_EXPORT int LabPlaying() { return theLibrary.playing() ? 1 : 0; }
