#pragma once
// Number conversions with the semantics of the old Basic runtime, Qt-free.
//
// Decisions (the old runtime left them to its own internals):
// - vbStr: general number form.  A blank before a value >= 0, "-" before a
//   negative one, no zero before the point (" .5", "-.25"), trailing zeros
//   dropped.  Double keeps 15 significant digits, single 7.  The exponent
//   form is used when the decimal exponent of the rounded value is below -4
//   or at least 15 (7 for single): " 1E-05", " 1.5E+16", "-1.234568E+07".
//   The exponent has a sign and at least two digits.  -0 is " 0".  Values
//   the old runtime could not hold: NaN is "NaN", infinities " Inf"/"-Inf".
// - vbFormat: patterns made of '0' / '#' digits with an optional point and
//   decimals, '0' ones first, then '#' ones ("0", "0.0", "0.00", "###",
//   "##.#").  A '#' decimal that would be a trailing zero is left out; the
//   point stays (5 in "##.#" is "5.", 0 is ".").  The value
//   is first taken to 15 significant decimal digits (as the runtime did), then
//   rounded at the last shown decimal, halves away from zero.  '#' shows no
//   leading zero: "###" of 0 (or of anything that rounds to 0) is "".  A value
//   that rounds to zero has no minus sign.  NaN gives "NaN", infinities "Inf"
//   and "-Inf".  Any other pattern throws std::invalid_argument.
// - vbVal: leading blanks (space, tab, CR, LF) skipped, optional sign, digits
//   with at most one point; reading stops at the first other character, so
//   "1e3" is 1 and "12abc" is 12.  No number at all gives 0.  Never throws:
//   a value beyond the double range gives an infinity of its sign.
// - cint / clng: round halves to even, then range-check; NaN, infinities and
//   results outside the type throw OverflowError.
// - cSng: double to single; a finite value beyond the single range throws
//   OverflowError; NaN throws OverflowError too.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace lab {

// Arithmetic faults of the old runtime (overflow, division by zero, invalid
// operation).  Callers catch ArithmeticError for any of them.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class OverflowError : public ArithmeticError {
public:
    using ArithmeticError::ArithmeticError;
};
class DivisionByZeroError : public ArithmeticError {
public:
    using ArithmeticError::ArithmeticError;
};
class InvalidOperationError : public ArithmeticError {
public:
    using ArithmeticError::ArithmeticError;
};

// The model's single-precision storage type.
using Single = float;

std::string vbStr(double v);
std::string vbStr(float v);
std::string vbStr(long long v);
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::string vbStr(T v)
{
    return vbStr(static_cast<long long>(v));
}

std::string vbFormat(double v, std::string_view pattern, char decimalSeparator);
// Uses decimalSeparator().
std::string vbFormat(double v, std::string_view pattern);

// Decimal separator of the user's regional settings, read once from the
// environment (LC_ALL, LC_NUMERIC, LANG in that order); '.' when none is set
// or the locale is unknown.
char decimalSeparator();
// The separator for one locale name such as "ru_RU.UTF-8" (table of
// languages that write a comma; "C", "POSIX" and unknown names give '.').
char decimalSeparatorForLocale(std::string_view localeName);

double vbVal(std::string_view text);
// The same for a number the user typed as he reads it on screen: a comma
// (the regional decimal separator) counts as the point.
double vbValComma(std::string_view text);
// Whether vbVal reads the whole text: nothing but blanks follows the number
// it reads ("1.5", " 2", "3 " yes; "1e40", "12abc", "1.2.3" no).  A text
// with no number at all is not read whole either, unless it is blank.
bool vbValReadsWhole(std::string_view text);

// Inline: the plots round every sample they draw.
inline double roundHalfEven(double v)
{
    // Below 2^52, adding and taking away 2^52 rounds to the nearest whole
    // number with halves to even; the sign is put back (−0.3 gives −0).  From
    // 2^52 on every number is whole (and infinities and NaN stay as they are).
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < kTwo52))
        return v;
    return std::copysign((a + kTwo52) - kTwo52, v);
}

namespace detail {
// The overflow of a value that does not fit a `bits`-bit integer.
[[noreturn]] void throwIntegerOverflow(double v, int bits);
}  // namespace detail

inline std::int16_t cint(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0))  // NaN and infinities too
        detail::throwIntegerOverflow(v, 16);
    return static_cast<std::int16_t>(r);
}
inline std::int32_t clng(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        detail::throwIntegerOverflow(v, 32);
    return static_cast<std::int32_t>(r);
}
float cSng(double v);

}  // namespace lab
