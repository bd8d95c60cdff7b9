// The transfer coefficient of the input circuit, split into the terms of one
// set-up (computed once, when a switch, the knob or the instance changes) and
// the part that depends on frequency.  No Qt.
//
// Two evaluations give the same bits: a fast one in plain floating point,
// several frequencies at a time, which also adds up everything the checked
// complex operations would test; and the checked one, every complex step
// through lab's Complex operations.  Where the fast one cannot show that no
// step overflowed, divided by zero or met a NaN, the checked one is run and
// raises what it raises.
#pragma once

#include <cstddef>
#include <cstdint>

namespace frontend {

class InputCircuitBench;

class TransferSetup {
public:
    TransferSetup() = default;
    explicit TransferSetup(const InputCircuitBench& b);

    // Were these terms computed from the same model variables, bit for bit?
    bool Matches(const InputCircuitBench& b) const;

    // |transfer| at f Hz.
    float At(float f) const;
    // K at f[0..n) into k[0..n), in order; stops before the first point the
    // fast evaluation cannot prove finite and returns its index (n when all
    // are done).  The caller evaluates that point with At or Checked.
    std::size_t Fill(const float* f, float* k, std::size_t n) const;
    // The checked evaluation of one point.
    float Checked(float f) const;

    // Fill on a chosen instruction set: Base runs everywhere, Wide (four
    // lanes, AVX2) only where WideAvailable(); Fill takes the widest there is.
    enum class Kernel { Base, Wide };
    static bool WideAvailable();
    std::size_t FillWith(Kernel kernel, const float* f, float* k, std::size_t n) const;

    // The model variables and fixed values the terms come from.
    struct Inputs {
        int32_t Mode = 0;
        float Angle = 0;
        float AntennaR = 0, AntennaC = 0, TrapC = 0, CouplingC = 0, CouplingL = 0, PrimaryC = 0;
        float CircuitL = 0, CircuitFixedC = 0, CombinedC = 0, LoadR = 0, LoadC = 0;
        float C15Min = 0, C15Max = 0, CouplingK = 0, LoadTap = 0;
        double TrapL = 0;
    };

    // Frequency-independent terms.  Names as in the circuit: P(G, C, L) is G,
    // C and L in parallel; GG is G squared.
    struct Terms {
        int Mode = 0;       // 1..4, anything else gives 0
        double Pi = 0;      // ω = (f + f) × π
        double Ra = 0;      // dummy antenna R
        double Ca = 0;      // dummy antenna C
        double GTrap = 0, GGTrap = 0, TrapC = 0, TrapL = 0;
        double Cc = 0;      // mode 1: coupling capacitor
        double RaPlus0 = 0; // mode 1: Re(Za + Zc)
        double G2 = 0, GG2 = 0, Ck = 0, L2 = 0;   // the tuned circuit P(G2, Ck, L2)
        double Delta = 0, M = 0;                  // modes 2, 3: series branch jωΔ/M
        double GSh = 0, GGSh = 0, CSh = 0, LSh = 0;   // coupling-coil-side shunt
        double GSer = 0, GGSer = 0, CSer = 0, LSer = 0;  // mode 4: series branch
        double Tap = 0;
    };

    const Terms& terms() const { return t_; }

private:
    Inputs in_;
    Terms t_;
};

}  // namespace frontend
