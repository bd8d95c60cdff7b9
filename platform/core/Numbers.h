#pragma once
// Constants of the suite's formulas.  Only the standard library.

namespace lab {

// π as the programs write it, 3.14159265358979: the double nearest to that
// decimal lies 3.1e-15 below the double nearest to π, and the models keep it.
// A program whose formulas write a shorter π keeps its own constant, named
// as written (kPiAsWritten).
inline constexpr double kPi = 3.14159265358979;
// 2π as written, 6.28318530717958: exactly twice kPi.
inline constexpr double kTwoPi = 2 * kPi;
static_assert(kTwoPi == 6.28318530717958);

}  // namespace lab
