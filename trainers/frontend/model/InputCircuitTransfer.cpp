/*
 * Computes the magnitude of the input circuit's transfer coefficient at one frequency or a run of
 * them. The constructor copies the bench's variables and reduces them to terms that do not depend
 * on frequency. The evaluations read only those terms, so once the bench changes, Matches returns
 * false and a new object is needed. At and Fill use the fast kernel: At repeats a doubtful point
 * through Checked itself, while Fill stops there and leaves it to its caller.
 */
#include "trainers/frontend/model/InputCircuitTransfer.h"

#include <bit>
#include <cmath>
#include <cstring>


#include "shell/core/Complx.h"
#include "trainers/frontend/model/InputCircuitBench.h"

// The vectors of the fast evaluation never cross this file: their passing
// convention is no concern.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace frontend {

namespace {

// Conductances in siemens: 1/50000 is 50 kΩ in parallel. None is zero, which keeps the divisor in
// parallelGCL above zero at exact resonance, where B vanishes and the impedance is 1/G.
constexpr double kTrapLossG = 1.0 / 50000.0;      // across the trap
constexpr double kCouplingLossG = 1.0 / 50000.0;  // across the coupling coil
constexpr double kCircuitLossG = 1.0 / 100000.0;  // across the tuned circuit
constexpr double kCombinedLossG = 1e-9;           // across the combined series branch

// Impedance of G, C and L in parallel, formed from its admittance G + jB.
lab::Complex parallelGCL(double G, double C, double L, double w)
{
    const double B = w * C - 1.0 / (w * L);
    const double den = G * G + B * B;
    return lab::Complex{G / den, -B / den};
}

// The fast evaluation: two lanes on the base instruction set (SSE2 on
// x86-64), four where the processor has AVX2.  Neither enables fused
// multiply-add: every product is rounded before its sum, as in the checked
// path.
namespace base {
#define KERNEL_LANES 2
#define KERNEL_AVX2 0
#include "trainers/frontend/model/InputCircuitTransferKernel.inc"
#undef KERNEL_AVX2
#undef KERNEL_LANES
}  // namespace base

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// The target option holds only between push and pop, so the rest of the file does not require
// AVX2. Code in avx2 may be entered only after haveAvx2 has returned true.
#define FRONTEND_AVX2_KERNEL 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
#define KERNEL_LANES 4
#define KERNEL_AVX2 1
#include "trainers/frontend/model/InputCircuitTransferKernel.inc"
#undef KERNEL_AVX2
#undef KERNEL_LANES
}  // namespace avx2
#pragma GCC pop_options
#endif

bool haveAvx2()
{
#if defined(FRONTEND_AVX2_KERNEL)
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
#else
    return false;
#endif
}

}  // namespace

namespace {

TransferSetup::Inputs inputsOf(const InputCircuitBench& b)
{
    // A field read here has to be compared in Matches as well, or a change to it would leave stale
    // terms in use.
    TransferSetup::Inputs in;
    in.Mode = b.CircuitMode;
    in.Angle = b.C15Angle;
    in.AntennaR = b.AntennaR;
    in.AntennaC = b.AntennaC;
    in.TrapC = b.TrapC;
    in.CouplingC = b.CouplingC;
    in.CouplingL = b.CouplingL;
    in.PrimaryC = b.PrimaryC;
    in.CircuitL = b.CircuitL;
    in.CircuitFixedC = b.CircuitFixedC;
    in.CombinedC = b.CombinedC;
    in.LoadR = b.LoadR;
    in.LoadC = b.LoadC;
    in.C15Min = b.C15Min;
    in.C15Max = b.C15Max;
    in.CouplingK = b.CouplingK;
    in.LoadTap = b.LoadTap;
    in.TrapL = b.TrapL;
    return in;
}

}  // namespace

TransferSetup::TransferSetup(const InputCircuitBench& b) : in_(inputsOf(b))
{
    const Inputs& v = in_;
    Terms& t = t_;
    // in_ keeps the mode as given, so a bench in mode 9 is evaluated as mode 0 and still matches.
    t.Mode = (v.Mode >= 1 && v.Mode <= 4) ? v.Mode : 0;
    t.Pi = lab::Pi();
    const double Lc = v.CircuitL;
    const double Lp = v.CouplingL;
    const double K = v.CouplingK;
    t.M = K * std::sqrt(Lc * Lp);
    t.Delta = static_cast<float>((1.0 - K * K) * Lc * Lp);
    const double angle = v.Angle / 180.0;
    // The variable part grows with the square of the angle: 90° adds a quarter of C15Max − C15Min.
    // The load's capacitance counts by the square of the tap, so a tap of 0.5 brings in a quarter
    // of it.
    t.Ck = static_cast<float>(angle * angle * (double(v.C15Max) - v.C15Min) +
                              (double(v.C15Min) + v.CircuitFixedC) +
                              double(v.LoadTap) * v.LoadC * v.LoadTap);
    t.Ra = v.AntennaR;
    t.Ca = v.AntennaC;
    t.GTrap = kTrapLossG;
    t.GGTrap = kTrapLossG * kTrapLossG;
    t.TrapC = v.TrapC;
    t.TrapL = v.TrapL;
    // The load's conductance also counts by the tap squared: a tap of 0.5 with 10 kΩ gives
    // 0.25/10000 = 25 µS.
    t.G2 = kCircuitLossG + static_cast<float>(double(v.LoadTap) * v.LoadTap / v.LoadR);
    t.GG2 = t.G2 * t.G2;
    t.Tap = v.LoadTap;
    if (t.Mode == 1) {
        t.Cc = v.CouplingC;
        t.RaPlus0 = t.Ra + 0.0;
        t.L2 = Lc;
    } else if (t.Mode != 0) {
        // The sign of m decides the size of both outer arms. With two coils of 100 µH and K = 0.1,
        // M is 10 µH and Delta 9900 µH²; each arm is 9900/90 = 110 µH in modes 2 and 3, but
        // 9900/110 = 90 µH in mode 4.
        const double m = t.Mode == 4 ? -t.M : t.M;
        t.L2 = t.Delta / (Lp - m);
        t.GSh = kCouplingLossG;
        t.GGSh = kCouplingLossG * kCouplingLossG;
        t.CSh = v.PrimaryC;
        t.LSh = t.Delta / (Lc - m);
        t.GSer = kCombinedLossG;
        t.GGSer = kCombinedLossG * kCombinedLossG;
        t.CSer = v.CombinedC;
        // Negative for a positive M, so with a positive CSer both parts of B have the same sign
        // and this branch cannot resonate.
        t.LSer = t.Delta / -t.M;
    }
}

bool TransferSetup::Matches(const InputCircuitBench& b) const
{
    // Field by field from the bench, bit for bit, without early exits.
    const auto d = [](float x, float y) { return std::bit_cast<uint32_t>(x) ^ std::bit_cast<uint32_t>(y); };
    const Inputs& v = in_;
    uint32_t diff = uint32_t(v.Mode ^ int32_t(b.CircuitMode)) | d(v.Angle, b.C15Angle) |
                    d(v.AntennaR, b.AntennaR) | d(v.AntennaC, b.AntennaC) | d(v.TrapC, b.TrapC) |
                    d(v.CouplingC, b.CouplingC) | d(v.CouplingL, b.CouplingL) |
                    d(v.PrimaryC, b.PrimaryC) | d(v.CircuitL, b.CircuitL) |
                    d(v.CircuitFixedC, b.CircuitFixedC) | d(v.CombinedC, b.CombinedC) |
                    d(v.LoadR, b.LoadR) | d(v.LoadC, b.LoadC) | d(v.C15Min, b.C15Min) |
                    d(v.C15Max, b.C15Max) | d(v.CouplingK, b.CouplingK) | d(v.LoadTap, b.LoadTap);
    // One differing bit anywhere leaves the result non-zero. Hence 0.0 and −0.0 count as
    // different, while a NaN matches the same NaN.
    return (diff | (std::bit_cast<uint64_t>(v.TrapL) ^ std::bit_cast<uint64_t>(b.TrapL))) == 0;
}

float TransferSetup::Checked(float f) const
{
    const Terms& t = t_;
    const double w = (double(f) + double(f)) * t.Pi;
    const lab::Complex Za{t.Ra, -1.0 / (w * t.Ca)};
    const lab::Complex Ztrap = parallelGCL(t.GTrap, t.TrapC, t.TrapL, w);
    lab::Complex Z2{};
    lab::Complex Zsum{};
    switch (t.Mode) {
    case 1: {
        const lab::Complex Zc{0.0, -1.0 / (w * t.Cc)};
        Z2 = parallelGCL(t.G2, t.Ck, t.L2, w);
        Zsum = lab::ComplexAdd(lab::ComplexAdd(Za, Zc), lab::ComplexAdd(Ztrap, Z2));
        break;
    }
    case 2:
    case 3:
    case 4: {
        // The coupled coils as their Π equivalent; combined coupling winds them
        // against each other (M → −M) and bridges the series branch with C8.
        const lab::Complex Zs = lab::ComplexAdd(Za, Ztrap);
        const lab::Complex Zser = t.Mode == 4 ? parallelGCL(t.GSer, t.CSer, t.LSer, w)
                                              : lab::Complex{0.0, w * t.Delta / t.M};
        Z2 = parallelGCL(t.G2, t.Ck, t.L2, w);
        const lab::Complex Zsh = parallelGCL(t.GSh, t.CSh, t.LSh, w);
        const lab::Complex Zb = lab::ComplexAdd(Zser, Z2);
        // Zs feeds Zsh in parallel with Zb, and this sum folds both voltage dividers into one.
        // With Zs = Zb = Zsh = 100 and Z2 = 50 it is 300, so Z2/Zsum = 1/6: a third of the input
        // reaches Zb and half of that falls on Z2.
        Zsum = lab::ComplexAdd(lab::ComplexAdd(Zs, Zb),
                               lab::ComplexDiv(lab::ComplexMul(Zs, Zb), Zsh));
        break;
    }
    default:
        return 0.0f;
    }
    const double k = lab::ComplexAbs(lab::ComplexDiv(Z2, Zsum)) * t.Tap;
    return static_cast<float>(k);
}

float TransferSetup::At(float f) const
{
    if (t_.Mode == 0)
        return 0.0f;
    double k = 0;
    if (!base::transferAt(t_, f, k)) [[unlikely]]
        return Checked(f);
    return static_cast<float>(k);
}

bool TransferSetup::WideAvailable()
{
    return haveAvx2();
}

std::size_t TransferSetup::FillWith(Kernel kernel, const float* f, float* k, std::size_t n) const
{
    if (t_.Mode == 0) {
        for (std::size_t i = 0; i < n; ++i)
            k[i] = 0.0f;
        return n;
    }
#if defined(FRONTEND_AVX2_KERNEL)
    // A request for Wide on a processor without AVX2 falls through to the base kernel.
    if (kernel == Kernel::Wide && haveAvx2())
        return avx2::fill(t_, f, k, n);
#endif
    return base::fill(t_, f, k, n);
}

std::size_t TransferSetup::Fill(const float* f, float* k, std::size_t n) const
{
    return FillWith(haveAvx2() ? Kernel::Wide : Kernel::Base, f, k, n);
}

}  // namespace frontend
