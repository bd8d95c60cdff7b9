/*
 * Formats numbers as text, reads the leading number of a text, and finds the regional decimal
 * separator. Floating-point output starts from toDecimal, which gives rounded digits and an
 * exponent; generalForm lays these out as they are, while vbFormat rounds them once more to the
 * decimals of its pattern. The digit conversions ignore the C locale, so only the separator handed
 * to vbFormat varies with the region.
 */
#include "platform/core/VbRuntime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <langinfo.h>
#include <locale.h>

namespace lab {

namespace {

// Digits and decimal exponent of |v| rounded to `digits` significant digits:
// |v| = d0.d1d2... x 10^exponent.  v must be finite and non-zero.
struct Decimal {
    // No point is stored and the first digit is not '0': 1234.5 at 7 digits is "1234500" with
    // exponent 3.
    std::string digits;
    int exponent = 0;
};

template <typename T>
Decimal toDecimal(T v, int digits)
{
    std::array<char, 64> buf{};
    // The precision counts digits after the point, hence digits - 1. A carry from rounding is
    // already in the exponent: 9.9996 at 4 digits comes out as 1.000e+01.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                             std::chars_format::scientific, digits - 1);
    std::string_view s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    Decimal d;
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.')
            d.digits.push_back(c);
    auto exp = s.substr(e + 1);
    // to_chars writes "e+05", but from_chars accepts no plus sign.
    if (!exp.empty() && exp.front() == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
    return d;
}

template <typename T>
std::string generalForm(T v, int digits, int exponentLimit)
{
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? " Inf" : "-Inf";
    // -0 compares equal to 0, so it leaves here too and gets no minus sign.
    if (v == 0)
        return " 0";
    Decimal d = toDecimal(v, digits);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::string out(1, v < 0 ? '-' : ' ');
    const int e = d.exponent;
    // e belongs to the rounded value: 999999999999999.9 rounds up to 1E+15 at 15 digits and so
    // takes the exponent form.
    if (e < -4 || e >= exponentLimit) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        const int a = std::abs(e);
        if (a < 10)
            out += '0';
        out += std::to_string(a);
        return out;
    }
    if (e < 0) {
        out += '.';
        // For 0.05 the exponent is -2, so one zero goes between the point and the digit: " .05".
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d.digits;
        return out;
    }
    // 1200 has digits "12" and exponent 3, so two of its four places are refilled with zeros; 12.5
    // has "125" and exponent 1, so the point goes after two digits.
    const auto intDigits = static_cast<std::size_t>(e + 1);
    if (d.digits.size() <= intDigits) {
        out += d.digits;
        out.append(intDigits - d.digits.size(), '0');
    } else {
        out.append(d.digits, 0, intDigits);
        out += '.';
        out.append(d.digits, intDigits);
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The exponent limit equals the digit count, so the plain form refills only trailing zeros that
// were stripped, never places beyond the rounded digits.
std::string vbStr(double v) { return generalForm(v, 15, 15); }
std::string vbStr(float v) { return generalForm(v, 7, 7); }
std::string vbStr(long long v)
{
    return (v < 0 ? "" : " ") + std::to_string(v);
}

std::string vbFormat(double v, std::string_view pattern, char decimalSeparator)
{
    const auto point = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    bool valid = !intPattern.empty();
    std::size_t minIntDigits = 0;
    // Only the number of '0's matters before the point, not their place: "#0" and "0#" both demand
    // one digit.
    for (char c : intPattern) {
        if (c == '0')
            ++minIntDigits;
        else if (c != '#')
            valid = false;
    }
    // Fraction digits: '0' always shown, then '#' shown only when not a
    // trailing zero.
    std::size_t minFracDigits = 0;
    // Comparing the count with i accepts a '0' only while no '#' came before it: "0#" passes, "#0"
    // fails.
    for (std::size_t i = 0; i < fracPattern.size(); ++i) {
        if (fracPattern[i] == '0' && minFracDigits == i)
            ++minFracDigits;
        else if (fracPattern[i] != '#')
            valid = false;
    }
    if (point != std::string_view::npos && fracPattern.empty())
        valid = false;
    if (!valid)
        throw std::invalid_argument("unsupported format pattern: " + std::string(pattern));

    // The pattern is checked first, so a bad one throws for NaN and infinities as well.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Inf" : "-Inf";

    const int decimals = static_cast<int>(fracPattern.size());
    // Digits of round(|v| * 10^decimals), most significant first.
    std::string scaled;
    if (v != 0) {
        const Decimal d = toDecimal(v, 15);
        // How many leading digits survive. 1.005 in "0.00" has exponent 0, so 3 are kept: "100",
        // and the next digit '5' rounds it to "101", shown as 1.01. The binary value lies just
        // below 1.005; the 15-digit step is what makes this a half.
        const int keep = d.exponent + decimals + 1;
        // At 0 no digit is kept, yet the first may still round up: 0.06 in "0.0" becomes "1",
        // shown as 0.1. Below 0 the value is too small to round to anything but zero.
        if (keep >= 0) {
            for (int i = 0; i < keep; ++i)
                scaled += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
            const bool up = keep < static_cast<int>(d.digits.size()) &&
                            d.digits[static_cast<std::size_t>(keep)] >= '5';
            if (up) {
                // The carry runs leftwards through nines: 9.99 in "0.0" keeps "99", turns it into
                // "00" and gets a '1' in front, giving 10.0.
                int i = keep - 1;
                for (; i >= 0; --i) {
                    if (scaled[static_cast<std::size_t>(i)] == '9') {
                        scaled[static_cast<std::size_t>(i)] = '0';
                    } else {
                        ++scaled[static_cast<std::size_t>(i)];
                        break;
                    }
                }
                if (i < 0)
                    scaled.insert(scaled.begin(), '1');
            }
        }
    }
    // Guarantees at least `decimals` digits, without which the size subtractions below would wrap
    // around: 0.05 in "0.00" goes from "5" to "05".
    if (scaled.size() < static_cast<std::size_t>(decimals))
        scaled.insert(0, static_cast<std::size_t>(decimals) - scaled.size(), '0');
    // Judged after rounding, so -0.04 in "0.0" loses its minus. An empty string counts as zero
    // too.
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;

    std::string intPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string{} : intPart.substr(firstNonZero);
    if (intPart.size() < minIntDigits)
        intPart.insert(0, minIntDigits - intPart.size(), '0');

    std::string out;
    if (v < 0 && !zero)
        out += '-';
    out += intPart;
    if (decimals > 0) {
        std::string frac = scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
        while (frac.size() > minFracDigits && frac.back() == '0')
            frac.pop_back();
        out += decimalSeparator;
        out += frac;
    }
    return out;
}

std::string vbFormat(double v, std::string_view pattern)
{
    return vbFormat(v, pattern, decimalSeparator());
}

char decimalSeparatorForLocale(std::string_view name)
{
    // "ru_RU.UTF-8" yields "ru_RU" for the region table and "ru" for the language table.
    const auto end = name.find_first_of(".@");
    const std::string_view full = name.substr(0, end);
    const std::string_view lang = full.substr(0, full.find('_'));
    static constexpr std::string_view pointRegions[] = {"de_CH", "it_CH", "es_MX", "es_US",
                                                        "es_PR", "es_GT", "es_HN", "es_NI",
                                                        "es_PA", "es_SV", "es_DO"};
    // Regions must be tried before languages, or "de_CH" would match "de" and get a comma.
    for (auto r : pointRegions)
        if (full == r)
            return '.';
    static constexpr std::string_view commaLanguages[] = {
        "ru", "uk", "be", "kk", "ky", "tg", "uz", "az", "hy", "ka", "de", "fr", "es",
        "it", "pt", "pl", "cs", "sk", "nl", "sv", "fi", "da", "nb", "nn", "no", "is",
        "tr", "el", "hu", "ro", "bg", "sr", "hr", "bs", "sl", "mk", "lt", "lv", "et",
        "id", "vi", "ca", "eu", "gl", "sq", "af", "fo", "lb"};
    for (auto l : commaLanguages)
        if (lang == l)
            return ',';
    return '.';
}

char decimalSeparator()
{
    // Initialised by the first call, safely with several threads; later changes to the environment
    // have no effect.
    static const char separator = [] {
        const char* name = nullptr;
        for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(var);
            // A variable set to an empty string counts as unset, and the next one is tried.
            if (value && *value) {
                name = value;
                break;
            }
        }
        if (!name)
            return '.';
        // A separate locale object leaves the program's global locale untouched. When the system
        // lacks that locale, or its separator is longer than one byte, the name table decides.
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, name, locale_t{})) {
            const char* radix = nl_langinfo_l(RADIXCHAR, loc);
            // Copied before freelocale, because the string may belong to the locale.
            const char c = radix && radix[0] && !radix[1] ? radix[0] : '\0';
            freelocale(loc);
            if (c)
                return c;
        }
        return decimalSeparatorForLocale(name);
    }();
    return separator;
}

double vbVal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only digits and one point are collected, so from_chars never sees an exponent, "inf" or
    // "nan".
    std::string number;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroBeforePoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            seenDigit = true;
            nonZeroBeforePoint = nonZeroBeforePoint || (c != '0' && !seenPoint);
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    if (number.back() == '.')
        number.pop_back();
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports overflow and underflow with this same code and leaves value unset. A
    // non-zero digit before the point means the number is at least 1, so it can only be too large.
    if (res.ec == std::errc::result_out_of_range)
        value = nonZeroBeforePoint ? HUGE_VAL : 0.0;  // too large or too small
    return negative ? -value : value;
}

bool vbValReadsWhole(std::string_view text)
{
    // Follows the scan in vbVal step by step; change the two together, or the answer no longer
    // matches where vbVal stops.
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !seenPoint)
            seenPoint = true;
        else if (c < '0' || c > '9')
            break;
    }
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i == text.size();
}

double vbValComma(std::string_view text)
{
    // Every comma is replaced, so "1,2,3" becomes "1.2.3" and reads as 1.2.
    std::string s(text);
    for (char& ch : s)
        if (ch == ',') ch = '.';
    return vbVal(s);
}

namespace detail {

void throwIntegerOverflow(double v, int bits)
{
    throw OverflowError("Overflow: " + vbStr(v) + " does not fit " + std::to_string(bits) + "-bit integer");
}

}  // namespace detail

float cSng(double v)
{
    // Infinities are refused here with NaN, so an infinite f below can only come from a finite v.
    // Values too small for a single pass and become zero.
    if (!std::isfinite(v))
        throw OverflowError("Overflow: " + vbStr(v) + " is no single-precision number");
    const auto f = static_cast<float>(v);
    if (std::isinf(f))
        throw OverflowError("Overflow: " + vbStr(v) + " is beyond single precision");
    return f;
}

}  // namespace lab
