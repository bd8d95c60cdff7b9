#include "platform/core/SafeName.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeName, NamesBecomeOneHarmlessPathComponent)
{
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"Иванов", "Иванов"},
        {"РТ-21", "РТ-21"},
        {"  Петров  ", "Петров"},
        {"", "_"},
        {"   ", "_"},
        {"..", "_"},
        {".", "_"},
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
        {std::string(300, 'a'), nullptr},
    };
    for (const auto& c : cases) {
        const std::string got = lab::makeSafeFileName(c.in);
        if (c.out)
            EXPECT_EQ(got, c.out) << c.in;
        EXPECT_FALSE(got.empty());
        EXPECT_EQ(got.find('/'), std::string::npos);
        EXPECT_EQ(got.find('\\'), std::string::npos);
        EXPECT_EQ(got.find(".."), std::string::npos);
        EXPECT_LE(got.size(), 100u);
    }
}

TEST(SafeName, LongNamesAreCutOnACharacterBoundary)
{
    std::string longName;
    for (int i = 0; i < 80; ++i)
        longName += "Ж";  // two bytes each
    const std::string got = lab::makeSafeFileName("x" + longName);
    EXPECT_EQ(got.size(), 99u);  // 'x' and 49 whole letters
    EXPECT_EQ(got.substr(1, 2), "Ж");
    EXPECT_EQ(got.substr(got.size() - 2), "Ж");
}

}  // namespace
