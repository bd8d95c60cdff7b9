// libbeeptone.so: SN and PlayEnd of the simple tone.

#include "sound/core/ToneLibraries.h"
#include "sound/exports/LibraryExports.h"

#include <cstdint>
#include <ctime>

namespace {

// The library's one state, made when the library is loaded.
lab::sound::BeepToneLibrary theLibrary(std::make_unique<lab::sound::AlsaLoopDevice>(),
                                       lab::sound::showParameterMessage,
                                       static_cast<std::uint32_t>(std::time(nullptr)));

}  // namespace

LAB_SOUND_EXPORT int PlayEnd() { return theLibrary.PlayEnd(); }

LAB_SOUND_EXPORT int SN(double f, double snr, double vol) { return theLibrary.SN(f, snr, vol); }

// For tests: the play buffer and its length in samples, the loop length.
LAB_SOUND_EXPORT const std::int16_t* LabPlayBuffer(int* length) {
    return lab::sound::playBufferOf(theLibrary, length);
}

LAB_SOUND_EXPORT int LabPlaying() { return theLibrary.playing() ? 1 : 0; }

LAB_SOUND_EXPORT int LabLoopLength() { return static_cast<int>(theLibrary.loopLength()); }
