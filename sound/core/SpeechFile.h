#pragma once
// The speech recording of the band-pass function: a file "SPEECH.WAV" beside
// the library, read as raw 16-bit little-endian samples from its first byte
// (a file header included).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lab::sound {

inline constexpr const char* kSpeechFileName = "SPEECH.WAV";

// At most maxSamples samples of the file; empty when it is missing or
// holds no whole sample.
std::vector<std::int16_t> readRawSamples(const std::string& path, std::size_t maxSamples);

}  // namespace lab::sound
