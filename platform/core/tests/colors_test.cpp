/*
 * Compares colour conversions with fixed expected values: packed numbers with red in the low byte
 * against Rgb triples, and the sixteen palette entries in both forms. Packed values with the top
 * bit set stand for system colours and must not be split into bytes.
 */
#include "platform/core/Colors.h"

#include <gtest/gtest.h>

namespace {

using lab::Rgb;

TEST(Colors, VbValuesKeepRedInTheLowByte)
{
    const struct {
        std::uint32_t value;
        Rgb rgb;
    } cases[] = {
        {0x000000FF, {0xFF, 0x00, 0x00}},
        {0x0000FF00, {0x00, 0xFF, 0x00}},
        {0x00FF0000, {0x00, 0x00, 0xFF}},
        {0x00C0C0C0, {0xC0, 0xC0, 0xC0}},
        {0x00123456, {0x56, 0x34, 0x12}},
        {0x8000000F, {0xC0, 0xC0, 0xC0}},  // system: button face
        {0x80000005, {0xFF, 0xFF, 0xFF}},  // system: window background
        {0x80000012, {0x00, 0x00, 0x00}},  // system: button text
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::rgbFromVb(c.value), c.rgb) << std::hex << c.value;
    // Three different bytes, so swapping red and blue would show.
    EXPECT_EQ(lab::vbFromRgb({0x56, 0x34, 0x12}), 0x00123456u);
    EXPECT_EQ(lab::kSelectedButtonColor, 0x00C0C0C0u);
    EXPECT_EQ(lab::kButtonRowColor, 0x00E0E0E0u);
}

TEST(Colors, SixteenColourPalette)
{
    // The classic QBColor table as RGB.
    const std::uint32_t rgb[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                   0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                   0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = lab::qbColorRgb(i);
        // The table is written 0xRRGGBB, so red is shifted to the top, the reverse of the packed
        // order.
        EXPECT_EQ((c.r << 16) | (c.g << 8) | c.b, static_cast<int>(rgb[i])) << i;
    }
    EXPECT_EQ(lab::qbColorValue(12), 0x000000FFu);  // light red as &H000000FF&
    EXPECT_EQ(lab::qbColorValue(10), 0x0000FF00u);
    EXPECT_EQ(lab::qbColorValue(9), 0x00FF0000u);
    // Indexes wrap by sixteen, negative ones too: -4 must give 12, whereas -4 % 16 is -4 in C++.
    EXPECT_EQ(lab::qbColorRgb(16 + 12), lab::qbColorRgb(12));
    EXPECT_EQ(lab::qbColorRgb(-4), lab::qbColorRgb(12));
}

}  // namespace
