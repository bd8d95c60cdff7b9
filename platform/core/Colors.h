#pragma once
// Colours as the old forms wrote them, Qt-free: &H00BBGGRR& values (red in
// the low byte) and the classic 16-colour palette of QBColor.
#include <cstdint>

namespace lab {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Background of the selected button of a button row, and of the others.
inline constexpr std::uint32_t kSelectedButtonColor = 0x00C0C0C0;
inline constexpr std::uint32_t kButtonRowColor = 0x00E0E0E0;

// &H00BBGGRR& to red, green, blue.  Values with the high bit set are system
// colours (&H80000000& + index): they give the classic Windows scheme
// (&H8000000F& button face C0C0C0, &H80000005& window white, ...); an
// unknown system index gives button-face grey.  Other high bytes are ignored.
Rgb rgbFromVb(std::uint32_t value);
// Red, green, blue back to &H00BBGGRR&.
std::uint32_t vbFromRgb(Rgb c);

// Entry 0..15 of the 16-colour palette (0 black, 10 light green 00FF00,
// 12 light red FF0000, 15 white); other numbers are taken modulo 16.
Rgb qbColorRgb(int index);
// The same entry as an &H00BBGGRR& value (what QBColor returned).
std::uint32_t qbColorValue(int index);

}  // namespace lab
