#pragma once
// Code page 1251 (Windows Cyrillic) <-> UTF-8, with the code page's own table.
// Encoding: a character the code page lacks becomes '?'; so does every
// invalid UTF-8 sequence (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, a value above U+10FFFF), one '?' per bad sequence.
// Decoding: the one unassigned byte 0x98 becomes '?'.
#include <string>
#include <string_view>

namespace lab {

std::string utf8ToCp1251(std::string_view utf8);
std::string cp1251ToUtf8(std::string_view cp1251);

}  // namespace lab
