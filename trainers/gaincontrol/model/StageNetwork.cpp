/*
 * Reduces the bias resistors to one equivalent towards the supply and one towards ground, removing
 * one inner node at a time. inner() does the steps the three public functions share; each of them
 * then folds in its own branches.
 */
#include "trainers/gaincontrol/model/StageNetwork.h"

namespace gaincontrol {

namespace {

// Resistance between the far ends of p and q when the node joining p, q
// and r is eliminated.
double delta(double p, double q, double r)
{
    // Three equal arms of 1 kΩ give 1 + 1 + 1 = 3 kΩ; r must not be 0.
    return p + q + p * q / r;
}

double par(double p, double q)
{
    return p * q / (p + q);
}

struct Inner {
    double X2, Y1, Z, W;
};

Inner inner(const StageNetworkResistors& r)
{
    const double N1 = r.C + r.D;
    const double X1 = delta(r.A, N1, r.B);
    const double Y1 = delta(r.B, N1, r.A);
    const double X2 = par(X1, r.E);
    return {X2, Y1, delta(X2, r.F, Y1), delta(Y1, r.F, X2)};
}

}  // namespace

StageBias Stage1NetworkBias(const StageNetworkResistors& r)
{
    const Inner n = inner(r);
    const double P = par(n.Z, r.G + r.Rs2);
    const double Q = par(n.W, r.H);
    return {delta(P, r.Rb1, Q), delta(Q, r.Rb1, P)};
}

StageBias Stage2NetworkBias(const StageNetworkResistors& r)
{
    const Inner n = inner(r);
    const double Q = par(n.W, r.H);
    // The emitter resistor appears at the base multiplied by beta: with beta 100, Re1 1 kΩ and Rb1
    // 10 kΩ the load is 110 kΩ.
    const double T = par(r.beta * r.Re1 + r.Rb1, Q);
    const double U = delta(n.Z, r.G, T);
    const double V = delta(T, r.G, n.Z);
    return {par(U, r.Rs2), V};
}

StageBias Stage2NetworkBiasR8(const StageNetworkResistors& r)
{
    const Inner n = inner(r);
    const double M = delta(r.H, r.F, r.G);
    const double K = delta(r.G, r.F, r.H);
    const double L = delta(r.G, r.H, r.F);
    const double P2 = par(n.Y1, M);
    const double U = delta(n.X2, K, P2);
    const double V = delta(P2, K, n.X2);
    return {par(U, r.Rs2), par(V, L)};
}

}  // namespace gaincontrol
