/*
 * Decodes one UTF-8 sequence at an offset and encodes one code point, keeping no state between
 * calls. The reported length is at least 1 even for bad input, so a caller stepping by it moves
 * on.
 */
#include "platform/core/Utf8.h"

namespace lab {

Utf8Sequence readUtf8(std::string_view s, std::size_t at)
{
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80)
        return {b, 1, true};
    std::size_t len;
    char32_t cp;
    char32_t minimum;
    if ((b & 0xE0) == 0xC0)
        len = 2, cp = b & 0x1F, minimum = 0x80;
    else if ((b & 0xF0) == 0xE0)
        len = 3, cp = b & 0x0F, minimum = 0x800;
    else if ((b & 0xF8) == 0xF0)
        len = 4, cp = b & 0x07, minimum = 0x10000;
    else
        return {};  // a stray continuation byte or an invalid lead byte
    // Stops before the first byte that is no continuation byte, so a cut sequence does not swallow
    // its neighbour: E2 82 41 gives length 2, not valid, and 41 is read next.
    std::size_t got = 1;
    while (got < len && at + got < s.size() && (static_cast<unsigned char>(s[at + got]) & 0xC0) == 0x80) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + got]) & 0x3F);
        ++got;
    }
    // The minimum refuses overlong forms: C0 AF decodes to 0x2F, below 0x80.
    const bool valid = got == len && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    return {cp, got, valid};
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0x416 gives D0 96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace lab
