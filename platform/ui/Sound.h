#pragma once
// Synchronous WAV sounds through ALSA.  Sounds never fail loudly: no device,
// no file, a bad file or LAB_SOUND=off in the environment all mean silence at
// once.  The device is opened non-blocking and every wait is bounded, so a
// stuck device cannot hang the program.
#include <QString>

namespace lab {

enum class SoundOutcome {
    Played,    // the whole sound went to the device
    Off,       // LAB_SOUND=off
    NoFile,    // the file does not exist
    BadFile,   // not a sound file libsndfile can read, or empty
    NoDevice,  // the device could not be opened, set up or written
};

// Plays "Звуки/<fileName>" from the program folder on the output
// LAB_SOUND_DEVICE names ("default" when unset) and returns when it ends
// ("click.WAV", "tada.WAV", "finish.WAV").  A name whose letter case differs
// from the file on disk is still found.  The device is opened through
// platform/sound/PcmOutput.h, as the tone libraries' is.
SoundOutcome playSound(const QString& fileName);

// Plays any WAV file on the given ALSA device ("default", "null", ...).
SoundOutcome playSoundFile(const QString& path, const char* device = "default");

}  // namespace lab
