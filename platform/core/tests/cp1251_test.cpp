/*
 * Checks the conversion between UTF-8 and the single-byte code page 1251. One table runs its rows
 * in both directions, a loop takes the assigned bytes to UTF-8 and back, and the last table feeds
 * characters and byte sequences that have no code-page byte, where a question mark must stand in.
 */
#include "platform/core/Cp1251.h"

#include <gtest/gtest.h>

namespace {

using lab::cp1251ToUtf8;
using lab::utf8ToCp1251;

TEST(Cp1251, CyrillicAndPunctuationBothWays)
{
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {
        {"", ""},
        {"Abc 123", "Abc 123"},
        {"А", "\xC0"},
        {"Я", "\xDF"},
        {"а", "\xE0"},
        {"я", "\xFF"},
        {"Ё", "\xA8"},
        {"ё", "\xB8"},
        {"№", "\xB9"},
        {"Ґ", "\xA5"},
        {"ї", "\xBF"},
        {"€", "\x88"},
        {"—", "\x97"},
        {"«»", "\xAB\xBB"},
        {"\xC2\xA0", "\xA0"},  // no-break space
        {"Иванов", "\xC8\xE2\xE0\xED\xEE\xE2"},
        {"Ошибка!", "\xCE\xF8\xE8\xE1\xEA\xE0!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, EveryAssignedByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        // 0x98 is unassigned: it decodes to '?', which would encode as 0x3F and so never come
        // back.
        if (b == 0x98)
            continue;
        // The explicit length keeps byte 0 as a one-character string; read as a C string it would
        // be empty.
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(one)), one) << "byte " << b;
    }
    EXPECT_EQ(cp1251ToUtf8("\x98"), "?");
}

TEST(Cp1251, CharactersOutsideTheCodePageAndBadUtf8BecomeQuestionMarks)
{
    // One direction only, since a '?' cannot lead back. A malformed sequence may give one mark for
    // several bytes.
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {
        {"é", "?"},                    // Latin-1 letter the code page lacks
        {"中文", "??"},
        {"😀", "?"},                   // four-byte sequence
        {"a\x80" "b", "a?b"},          // stray continuation byte
        {"\xD0", "?"},                 // truncated at the end
        {"\xD0" "A", "?A"},            // truncated before an ASCII byte
        {"\xC0\xAF", "?"},             // overlong '/'
        {"\xED\xA0\x80", "?"},         // surrogate
        {"\xF4\x90\x80\x80", "?"},     // above U+10FFFF
        {"\xFF\xFE", "??"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

}  // namespace
