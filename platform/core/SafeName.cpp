#include "platform/core/SafeName.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace lab {

namespace {

constexpr std::size_t kMaxBytes = 100;

// Length of the valid UTF-8 sequence at s[i], or 0 if it is invalid.
// C1 control characters U+0080..U+009F count as invalid here.
std::size_t sequenceLength(const std::string& s, std::size_t i)
{
    const Utf8Sequence seq = readUtf8(s, i);
    const bool c1 = seq.codePoint >= 0x80 && seq.codePoint <= 0x9F;
    return seq.valid && !c1 ? seq.length : 0;
}

bool isReservedDeviceName(const std::string& s)
{
    std::string stem = s.substr(0, s.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    for (auto r : plain)
        if (stem == r)
            return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string makeSafeFileName(std::string name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t len = sequenceLength(name, i);
        if (len == 0) {
            ++i;
            continue;
        }
        if (len == 1) {
            const char c = name[i];
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F) {
                // dropped
            } else if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
                out += '_';
            } else {
                out += c;
            }
        } else {
            out.append(name, i, len);
        }
        i += len;
    }
    for (std::size_t p; (p = out.find("..")) != std::string::npos;)
        out.replace(p, 2, "_");
    const auto isTrimmed = [](char c) { return c == ' ' || c == '\t'; };
    while (!out.empty() && isTrimmed(out.front()))
        out.erase(out.begin());
    while (!out.empty() && (isTrimmed(out.back()) || out.back() == '.'))
        out.pop_back();
    if (out.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
        while (!out.empty() && (isTrimmed(out.back()) || out.back() == '.'))
            out.pop_back();
    }
    if (isReservedDeviceName(out))
        out.insert(out.begin(), '_');
    if (out.empty() || out == ".")
        out = "_";
    return out;
}

}  // namespace lab
