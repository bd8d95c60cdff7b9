#pragma once
// What the two shared libraries add around their state: the export macro,
// the parameter message box and the folder the library was loaded from.

#include "sound/core/ToneLibraries.h"

#include <cstdint>
#include <string>

#define LAB_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

namespace lab::sound {

// A plain box with an OK button when a Qt application runs on this thread,
// otherwise one line on standard error.
void showParameterMessage(const char* text, const char* caption);

// The folder of the shared object that holds `anchor`, with a trailing '/'.
std::string libraryFolder(const void* anchor);

// The play buffer and its length in samples, for tests.
inline const std::int16_t* playBufferOf(const LoopingLibrary& library, int* length) {
    if (length != nullptr) {
        *length = static_cast<int>(library.playBuffer().size());
    }
    return library.playBuffer().data();
}

}  // namespace lab::sound
