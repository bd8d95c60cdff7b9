#include "platform/core/SafeName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace lab {

namespace {

constexpr std::size_t kMaxBytes = 100;

// Length of the valid UTF-8 sequence at s[i], or 0 if it is invalid.
std::size_t sequenceLength(const std::string& s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t cp;
    char32_t minimum;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        len = 2, cp = b & 0x1F, minimum = 0x80;
    else if ((b & 0xF0) == 0xE0)
        len = 3, cp = b & 0x0F, minimum = 0x800;
    else if ((b & 0xF8) == 0xF0)
        len = 4, cp = b & 0x07, minimum = 0x10000;
    else
        return 0;
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    // C1 control characters U+0080..U+009F count as invalid here.
    if (cp >= 0x80 && cp <= 0x9F)
        return 0;
    return len;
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
