#pragma once
// UTF-8 read one sequence at a time, and written one code point at a time.
#include <cstddef>
#include <string>
#include <string_view>

namespace lab {

struct Utf8Sequence {
    char32_t codePoint = 0;
    // Bytes taken: the whole sequence; for a bad one its lead byte and the
    // continuation bytes that follow it (one byte for a stray continuation
    // byte or an invalid lead byte).
    std::size_t length = 1;
    // Complete, in its shortest form, no surrogate, at most U+10FFFF.
    bool valid = false;
};

// The sequence that starts at s[at]; at < s.size().
Utf8Sequence readUtf8(std::string_view s, std::size_t at);

// The code point as one to four bytes.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace lab
