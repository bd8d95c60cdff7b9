/*
 * Reads a file as bare samples, building each from its low and high byte so that the host's byte
 * order does not matter.
 */
#include "sound/core/SpeechFile.h"

#include <fstream>

namespace lab::sound {

std::vector<std::int16_t> readRawSamples(const std::string& path, std::size_t maxSamples) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::vector<unsigned char> bytes(maxSamples * 2);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Counts what was really read: 5 bytes give 2 samples, the odd byte dropped.
    const std::size_t count = static_cast<std::size_t>(in.gcount()) / 2;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(
            static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
    return samples;
}

}  // namespace lab::sound
