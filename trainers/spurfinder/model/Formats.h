#pragma once
// Number texts of this program beyond the runtime's vbFormat: patterns whose
// decimals are '#' (shown only when significant; the point always stays).
#include <string>

namespace spurfinder {

// Format(v, "0.####"): 2 -> "2.", 0.25 -> "0.25", 0 -> "0.".
std::string formatUpTo4(double v, char decimalSeparator);
// Format(v, "#.####"): 0.25 -> ".25", 2 -> "2.".
std::string formatUpTo4NoZero(double v, char decimalSeparator);

}  // namespace spurfinder
