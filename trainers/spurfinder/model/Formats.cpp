#include "trainers/spurfinder/model/Formats.h"

#include "platform/core/VbRuntime.h"

namespace spurfinder {

namespace {

// The fixed four decimals with the trailing zeros of the fraction dropped.
std::string dropTrailingZeros(std::string s, char sep)
{
    if (s.find(sep) == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

}  // namespace

std::string formatUpTo4(double v, char sep)
{
    return dropTrailingZeros(lab::vbFormat(v, "0.0000", sep), sep);
}

std::string formatUpTo4NoZero(double v, char sep)
{
    return dropTrailingZeros(lab::vbFormat(v, "#.0000", sep), sep);
}

}  // namespace spurfinder
