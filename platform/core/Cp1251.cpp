/*
 * Converts text between UTF-8 and code page 1251 through kHigh, the one table both directions
 * share: decoding indexes it by byte, encoding searches it by code point. utf8ToCp1251 decodes and
 * checks each sequence itself and passes only valid code points to encodeOne, while cp1251ToUtf8
 * hands table entries to appendUtf8. ASCII bytes are copied in the two loops without reaching
 * either helper. Input that cannot be converted ends as '?', so a caller gets no other sign of a
 * loss.
 */
#include "platform/core/Cp1251.h"

#include <array>
#include <cstdint>

namespace lab {

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the unassigned 0x98.
constexpr std::array<char32_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Only the first 64 entries of kHigh need a search, because the bytes 0xC0..0xFF hold
// U+0410..U+044F without gaps. U+0416 gives 0xC0 + 6 = 0xC6; U+20AC is found at index 8 and gives
// 0x88.
char encodeOne(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F)  // the two alphabets in order
        return static_cast<char>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < 0x40; ++i)
        if (kHigh[i] == cp && cp != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are the longest form needed, since the largest code point in kHigh is U+2122. U+0410
// becomes D0 90 and U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string utf8ToCp1251(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        int len = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length; a smaller result is an overlong form, as
        // C0 80 is for zero.
        char32_t minimum = 0;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, minimum = 0x10000;
        } else {
            out += '?';  // stray continuation byte or invalid lead byte
            ++i;
            continue;
        }
        int got = 1;
        // Stops before the first byte that is no continuation, so that byte is read afresh as a
        // lead: D0 41 gives '?' and then 'A'.
        while (got < len && i + static_cast<std::size_t>(got) < in.size() &&
               (static_cast<unsigned char>(in[i + static_cast<std::size_t>(got)]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(in[i + static_cast<std::size_t>(got)]) & 0x3F);
            ++got;
        }
        i += static_cast<std::size_t>(got);
        const bool bad = got < len || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out += bad ? '?' : encodeOne(cp);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view in)
{
    std::string out;
    // Two bytes suffice for each Cyrillic letter; signs that take three, such as U+2116, may make
    // the string grow further.
    out.reserve(in.size() * 2);
    for (char c : in) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
            continue;
        }
        const char32_t cp = kHigh[b - 0x80];
        if (cp == 0)
            out += '?';
        else
            appendUtf8(out, cp);
    }
    return out;
}

}  // namespace lab
