/*
 * Checks that makeSafeFileName turns any text into a single file name component. A table pins
 * exact results for separators, dots, invisible characters, reserved device names and broken
 * UTF-8, and every row must also keep the general rules on length, dots and slashes. A second test
 * covers cutting within multi-byte letters.
 */
#include "platform/core/SafeName.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeName, NamesBecomeOneHarmlessPathComponent)
{
    // A run of dots is taken in pairs: "name..." becomes "name_" plus a last dot, which is
    // dropped. "../../etc/passwd" gets four underscores, one for each pair and one for each slash.
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"Иванов", "Иванов"},
        {"РТ-21", "РТ-21"},
        {"  Петров  ", "Петров"},
        {"", "без_имени"},
        {"   ", "без_имени"},
        {"..", "_"},
        {".", "без_имени"},
        {"...", "_"},
        {".hidden", "hidden"},
        {" .. x", "_ x"},
        {"._", "_"},
        {"\xE2\x80\xAE" "gpj.exe", "gpj.exe"},             // right-to-left override
        {"a\xE2\x80\x8F" "b\xE2\x81\xA6" "c\xE2\x81\xA9", "abc"},  // RLM, LRI, PDI
        {"\xE2\x80\x8B\xEF\xBB\xBF", "без_имени"},          // zero-width space, BOM only
        {"Ива\xC2\xADнов", "Иванов"},                        // soft hyphen
        {"\xF3\xA0\x80\x81tag", "tag"},                     // U+E0001 language tag
        {"\xE2\x80\xAE.hidden", "hidden"},                  // the override cannot shield a dot
        {"\x01\x1F", "без_имени"},
        {"../../etc/passwd", "____etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"ab\tc\nd\x01" "e\x7f", "abcde"},
        {"name...", "name_"},
        {"name.", "name"},
        {"x..y", "x_y"},
        {"CON", "_CON"},
        {"nul.txt", "_nul.txt"},
        {"COM1", "_COM1"},
        {"COM10", "COM10"},
        {"Console", "Console"},
        {"bad\xFFutf8\xD0", "badutf8"},
        {"\xC2\x85x", "x"},  // C1 control character
        {"Петров-Водкин", "Петров-Водкин"},
        {"Жанна д'Арк", "Жанна д'Арк"},
        {"ЭР-21 (2)", "ЭР-21 (2)"},
        {std::string(300, 'a'), nullptr},
    };
    for (const auto& c : cases) {
        const std::string got = lab::makeSafeFileName(c.in);
        // A null result marks a row that is held to the general rules only.
        if (c.out) {
            EXPECT_EQ(got, c.out) << c.in;
        }
        EXPECT_FALSE(got.empty());
        EXPECT_NE(got.front(), '.') << c.in;
        EXPECT_EQ(got.find('/'), std::string::npos);
        EXPECT_EQ(got.find('\\'), std::string::npos);
        EXPECT_EQ(got.find(".."), std::string::npos);
        // The limit counts bytes, not characters.
        EXPECT_LE(got.size(), 100u);
    }
}

TEST(SafeName, LongNamesAreCutOnACharacterBoundary)
{
    std::string longName;
    for (int i = 0; i < 80; ++i)
        longName += "Ж";  // two bytes each
    // The leading 'x' puts the letters at odd offsets, so 100 bytes would end in the middle of the
    // 50th letter; the cut falls back to 1 + 49 * 2 = 99.
    const std::string got = lab::makeSafeFileName("x" + longName);
    EXPECT_EQ(got.size(), 99u);  // 'x' and 49 whole letters
    EXPECT_EQ(got.substr(1, 2), "Ж");
    EXPECT_EQ(got.substr(got.size() - 2), "Ж");
}

}  // namespace
