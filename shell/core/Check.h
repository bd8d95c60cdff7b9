#pragma once
// The 10 % check of an entered value against its expected value, the runs of
// it over a list of cells, and the display forms of the report cells.  No Qt.
#include "platform/core/Colors.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lab {

// Text colours of the verdicts (16-colour palette numbers).
inline constexpr int kColorBlack = 0;       // pass at a recheck
inline constexpr int kColorLightGreen = 10; // pass at finalisation
inline constexpr int kColorLightRed = 12;   // fail, or no positive expected value

struct CheckRule {
    float tolerance = 10;           // percent; exactly the tolerance passes
    int passColor = kColorLightGreen;
    // The report checks round the deviation to single precision before the
    // comparison; a bench's own results check (hissbench) compares it as
    // computed, in double precision.
    bool singleDeviation = true;
    // Colour of a failing entry, and of one whose expected value is no
    // positive number (the FM report paints the latter black).
    int failColor = kColorLightRed;
    int nonPositiveColor = kColorLightRed;
    // A signed expected value: any P but 0 is judged, against |P|, so that a
    // correct negative entry passes.
    bool signedExpected = false;
    // An expected value of 0 is a division by zero (DivisionByZeroError),
    // which ends a check that lacks the P ≤ 0 rule (the converter's review).
    bool zeroExpectedFails = false;
};
// The finalised-table check and the recheck of a whole report part.
inline constexpr CheckRule kFinalisationCheck{10, kColorLightGreen};
inline constexpr CheckRule kRecheck{10, kColorBlack};

struct CellVerdict {
    int color = kColorLightRed;  // palette number for the entry's text
    bool mismatch = false;       // raises MismatchFound (only for P > 0)
};

// One cell: P > 0 and |E - P| * 100 / P (double, then rounded to single
// unless the rule says otherwise) greater than the tolerance fails and
// raises the flag; P <= 0 fails without the flag.  Rounded to single, a
// deviation beyond the single range throws OverflowError; kept in double, a
// deviation that is no finite number fails.  E is a single where the report
// record holds it, a double where a bench reads it from its text.
CellVerdict checkCell(double entered, float expected, const CheckRule& rule);

// The scale factor s of a second-generation cell, which brings an expected
// value from the record's unit (V, A, Hz) to the entry's (mV, mA, kHz):
// s = factor, or 1/factor where it divides (Hz to kHz is a division by
// 1000, not a product with 0.001).  factor is an exact power of ten.
struct CellScale {
    double factor = 1;
    bool divides = false;
    // The expected value in the entry's unit (s * P).
    double toEntryUnit(double p) const { return divides ? p / factor : p * factor; }
    // The entry in the record's unit (E / s).
    double toRecordUnit(double e) const { return divides ? e * factor : e / factor; }
    friend bool operator==(const CellScale&, const CellScale&) = default;
};
inline constexpr CellScale kUnscaled{1, false};
inline constexpr CellScale kMilli{1000, false};      // V to mV, A to mA
inline constexpr CellScale kMicro{1000000, false};   // V to uV
inline constexpr CellScale kKilo{1000, true};        // Hz to kHz

// Where a scaled check compares: the expected value brought to the entry's
// unit (|E - s*P| * 100 / (s*P)), or the entry brought to the record's
// (|E/s - P| * 100 / P).
enum class ScaledComparison : std::uint8_t { InEntryUnit, InRecordUnit };

// The 10 % rule of checkCell with a scale: both values in double, the
// deviation rounded to single or kept as the rule says.
CellVerdict checkScaledCell(float entered, float expected, CellScale scale, ScaledComparison where,
                            const CheckRule& rule);

// A band-edge cell ("F1-F2"): each edge against its expected value brought
// to the entry's unit and rounded to a whole number (halves to even, no
// 16-bit limit); the deviation in double.  An edge whose rounded expected
// value is not positive fails without the flag; the entered upper edge is
// judged by its magnitude (it is stored negated).  The cell fails, in the
// rule's fail colour, when either edge fails; the flag rises for either
// edge that deviates.
CellVerdict checkBandEdges(float lowerEntered, float upperEntered, float lowerExpected, float upperExpected,
                           CellScale scale, const CheckRule& rule);
// The whole-number expected value of a band edge that checkBandEdges compares.
double bandEdgeExpected(float expected, CellScale scale);

// Palette colour as red, green, blue.
inline Rgb verdictRgb(int color) { return qbColorRgb(color); }

// A cell as a check sees it: its values, and whether it is compared at all
// (a cell that is only enabled keeps its colour).
struct CheckedCell {
    float entered = 0;
    float expected = 0;
    bool compare = true;
};

struct CheckRun {
    // Verdicts of the cells reached, in order; a cell that is not compared
    // has none (its entry holds the colour -1: left as it was).
    std::vector<int> colors;
    bool mismatch = false;  // some compared cell raised the flag
    bool failed = false;    // a run-time error ended the run at colors.size()
};

// The check over cells in order; stops at the first error.
CheckRun checkCells(std::span<const CheckedCell> cells, const CheckRule& rule);

// How an expected value is shown in its label (and an entry in review).
enum class DisplayForm : std::uint8_t {
    IntegerSpaced,  // " 465", "-3": rounded, halves to even, 16-bit
    Integer,        // "465"
    Fixed1,         // "0.0"
    Fixed2,         // "0.00"
    Fixed3,         // "0.000"
    Fixed0,         // "0": rounded, halves away from zero, any size
};

// The value in its form, with the given decimal separator.  An integer form
// whose rounded value lies outside -32768..32767 throws OverflowError.
std::string displayValue(float v, DisplayForm form, char decimalSeparator);
// The same with the separator of the regional settings.
std::string displayValue(float v, DisplayForm form);

}  // namespace lab
