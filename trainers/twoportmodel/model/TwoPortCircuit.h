#pragma once
// The linear two-port between a generator (internal conductance Gг) and a
// parallel tank Lк, Cк, Rн: Y11 = G11 + jωC11, Y12 = -jωCбк, Y21 = S,
// Y22 = G22.  Cбк also counts as part of the tank's capacitance.
// The course writes 2π as 6.28 everywhere in this program.

namespace twoportmodel {

inline constexpr double kTwoPiAsWritten = 6.28;

// SI values of the entries.
struct Circuit {
    double Gg = 0;   // generator conductance 1 / Rг
    double w = 0;    // working angular frequency
    double G11 = 0;
    double C11 = 0;
    double S = 0;    // transconductance Y21
    double Cbk = 0;  // feedback capacitance
    double G22 = 0;
    double Lk = 0;
    double Ck = 0;
    double Gn = 0;   // load conductance 1 / Rн
};

// What the stage gives at one angular frequency.
struct StagePoint {
    double G = 0;     // conductance loading the output
    double Be = 0;    // susceptance of the output node
    double Gsum = 0;  // input node conductance, generator included
    double Bin = 0;   // input susceptance
    double Gin = 0;   // input conductance of the two-port
    double Kin = 0;   // |EMF -> input|
    double K = 0;     // |EMF -> output|
};

StagePoint stageAt(const Circuit& c, double w);

// Working-point results as the form shows them.
struct WorkingPoint {
    double f0 = 0;  // tank resonance, Hz
    StagePoint stage;
    double ReRin = 0;
    double ImRin = 0;
};

WorkingPoint workingPoint(const Circuit& c);

}  // namespace twoportmodel
