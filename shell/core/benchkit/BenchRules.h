#pragma once
// Qt-free rules of the bench instruments that the trainers' benches share:
// the generator's attenuator and band tables, its level and frequency, the
// analog voltmeter's ranges and needle, the digital voltmeter's text.  A
// bench picks its tables and rules; nothing here knows a trainer.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Numbers.h"

namespace lab::bench {

// --- generator -------------------------------------------------------------

// One attenuator step: caption above the button, tooltip, level multiplier
// and the level scroll bar's Min, Max and the value the step sets.
struct AttenuatorStep {
    const char* caption;
    const char* tooltip;
    std::int16_t multiplier;
    int min, max, value;
};

// One frequency band: band multiplier and the frequency scroll bar's Min,
// Max and the value the band sets.
struct BandStep {
    std::int16_t multiplier;
    int min, max, value;
};

// How a band's scroll value becomes a frequency: the band's kHz are
// value × multiplier / divisor, and the bench keeps the frequency in units
// of kHz / perKHz (perKHz 1000: Hz; 1: kHz).
struct BandRule {
    double divisor;
    double perKHz;
};

// The six steps from -80 dB to +20 dB; `step6Caption` replaces the caption
// of the last step where a bench labels it otherwise (the RF amplifier
// bench writes "+10 дБ" over the same ×100 step).
std::array<AttenuatorStep, 6> attenuatorSteps(const char* step6Caption = "+20 дБ");

// The input-circuit bench's bands: 100..30000 kHz, the scroll value in kHz,
// the frequency kept in Hz.
inline constexpr std::array<BandStep, 5> kBandsInKHz = {{
    {1, 100, 300, 100}, {1, 300, 1000, 300}, {1, 1000, 3000, 1000}, {1, 3000, 10000, 3000},
    {1, 10000, 30000, 10000},
}};
inline constexpr BandRule kKHzValueInHz{1, 1000};

// The band-pass bench's bands: the scroll value in tenths of a kHz for bands
// 1..3 and in whole kHz for bands 4..5, the frequency kept in kHz.
inline constexpr std::array<BandStep, 5> kBandsInTenthsKHz = {{
    {1, 1000, 3000, 1000}, {1, 3000, 10000, 3000}, {1, 10000, 30000, 10000}, {10, 3000, 10000, 3000},
    {10, 10000, 30000, 10000},
}};
inline constexpr BandRule kTenthsKHzValueInKHz{10, 1};

// The gain-control bench's bands: the scroll value in tenths of a kHz in
// every band, bands 4 and 5 repeating bands 2 and 3 (nothing above 3 MHz),
// the frequency kept in Hz.
inline constexpr std::array<BandStep, 5> kBandsInTenthsKHzRepeated = {{
    {1, 1000, 3000, 1000}, {1, 3000, 10000, 3000}, {1, 10000, 30000, 10000}, {1, 3000, 10000, 3000},
    {1, 10000, 30000, 10000},
}};
inline constexpr BandRule kTenthsKHzValueInHz{10, 1000};

// Generator level in V: value × 10^-6 × multiplier in double, rounded to
// single once (the table buttons compare it exactly with 1 V).
float generatorLevel(std::int32_t scrollValue, std::int32_t attenuatorMultiplier);
// The level display: value × multiplier µV in the Str form (" 1").
std::string levelText(std::int32_t scrollValue, std::int32_t attenuatorMultiplier);

// The band's kHz in double: value × multiplier / divisor.
double bandKHz(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier);
// The generator frequency in the bench's unit, rounded to single once.
float generatorFrequency(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier);
// The frequency display: the band's kHz as the default number-to-text
// conversion writes it ("100", "100,5" with a comma locale).
std::string frequencyText(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier);

// The default number-to-text conversion: no leading blank, a zero before
// the separator of a number below 1, the user's decimal separator.
std::string defaultNumberText(double v, char decimalSeparator);
std::string defaultNumberText(double v);

// --- analog voltmeter -------------------------------------------------------

// One range button: caption above it and full scale in V.
struct RangeStep {
    const char* caption;
    float fullScale;
};

// The seven ranges 3 mV .. 3 V (the 1 – 3.16 – 10 sequence).
inline constexpr std::array<RangeStep, 7> kSevenRanges = {{
    {"3 мВ", 0.00316f}, {"10 мВ", 0.01f}, {"30 мВ", 0.0316f}, {"100 мВ", 0.1f},
    {"300 мВ", 0.316f}, {"1 В", 1.0f}, {"3 В", 3.16f},
}};

// The eight ranges 3 mV .. 10 V of the gain-control bench, captioned in
// volts from 0.1 V on.
inline constexpr std::array<RangeStep, 8> kEightRanges = {{
    {"3 мВ", 0.00316f}, {"10 мВ", 0.01f}, {"30 мВ", 0.0316f}, {"0,1 В", 0.1f},
    {"0,3 В", 0.316f}, {"1 В", 1.0f}, {"3 В", 3.16f}, {"10 В", 10.0f},
}};

// How a bench draws its needle.
struct NeedleRule {
    double pi;                // π as the bench writes it (also for π / 4)
    bool writeBackClip;       // the clipped reading is stored back
    bool deflectionInSingle;  // d = s × (reading − start) rounded to single before θ
    // A negative reading swings at most this many degrees left of the arc's
    // start (0: no limit; the FM bench: 10).
    float leftSwingLimit = 0;
    // The needle rests at the arc's start whatever the reading (the FM bench's
    // limiter in DC); the clip above still applies to the reading.
    bool restAtStart = false;
};
// FM receiver units bench: the single-precision deflection, a negative DC
// reading swinging at most 10° left of the arc.
inline constexpr NeedleRule kNeedleLeftSwing10{kPi, true, true, 10.0f, false};
// Input-circuit bench: θ = π × float(s × x) / 180 + π / 4.
inline constexpr NeedleRule kNeedleSingleDeflection{kPi, true, true};
// Band-pass bench: θ = π × s × x / 180 + π / 4, all in double.
inline constexpr NeedleRule kNeedleDoubleDeflection{kPi, true, false};
// RF amplifier bench: π written 3.14159, the reading kept unclipped.
inline constexpr NeedleRule kNeedleShortPiUnclipped{3.14159, false, false};

// One needle redraw: a line from the pivot to the tip, in the dial's twips.
struct NeedleLine {
    float Deflection = 0;  // degrees from the left end of the scale, 0 … 99 (−10 with a left swing)
    std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct NeedlePivot {
    std::int16_t X = 0, Y = 0;
};

// The pivot below the dial: (width / 2 − 20, height + 230), rounded.
NeedlePivot needlePivot(float dialWidth, float dialHeight);

// The needle for `reading` (V): clipped at 1.1 × full scale (the limit
// rounded to single); the clipped value goes back into `reading` when the
// rule says so.
NeedleLine needleLine(float& reading, float fullScale, float scaleStart, std::int16_t length, NeedlePivot pivot,
                      const NeedleRule& rule);

// --- digital voltmeter -------------------------------------------------------

enum class DigitalRule {
    // "0.00000", read back as a number, Str form, first 8 characters.
    StrOfFormatted,
    // The first 8 characters of the "0.00000" text itself.
    Formatted,
};

// The display's text for a value in the display's unit (reading × multiplier).
// The Formatted rule writes the user's decimal separator.
std::string digitalDisplayText(float value, DigitalRule rule);
std::string digitalDisplayText(float value, DigitalRule rule, char decimalSeparator);

}  // namespace lab::bench
