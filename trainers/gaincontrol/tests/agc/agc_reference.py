#!/usr/bin/env python3
"""Independent recomputation of the AGC loop of the gain-control model.

The loop equation F(x) = x - x*Kd*G*K3*S(x) - (U0 - T)*G*Kd is solved two
ways for every case below:
  - the step search with reversal as the model runs it (from 0 in steps of
    0.01 V, the step reversed and quartered when F leaves the sign it had at
    0 or regains it stepping back, ending when |s| < 1e-5 * x; a search that
    reaches 15 V gives 15 V, F(0) = 0 gives 0), then the regulated transfers
    and outputs from the found voltage;
  - plain bisection of F over its first sign change on [0, 15] (the root
    the search must be close to).
Values the model keeps in single precision (the inputs, the sensitivities,
the control voltage and the results) are rounded to float32 where it stores
them.

Writes cases.txt beside this script:
  name  U Kin Ka K1 K2 K3 a0 a1 a2 G T m A B n SA4  Ur Kar K1r K2r Hf Lf  root
Run: python3 agc_reference.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def sign(v):
    return (v > 0) - (v < 0)


def loop(U, Kin, Ka, K1, K2, K3, a0, a1, a2, G, T, m, A, B, n, SA4):
    Kd = 1.0
    Kdet = 1.0
    U0 = Kin * U * Ka * K1 * K2 * K3

    def sens(x):
        S0 = -U * Kin * a0
        S1 = -U * Kin * (Ka - a0 * x) * a1
        S2 = -U * Kin * (Ka - a0 * x) * (K1 - a1 * x) * a2
        return S0, S1, S2

    def F(x):
        S0, S1, S2 = sens(x)
        S = S1 * K2 + S2 + S0 * K1 * K2
        return x - x * Kd * G * K3 * S - (U0 - T) * G * Kd

    if f32(U0 - T) <= 0:
        Ur, Kar, K1r, K2r, Uout = 0.0, Ka, K1, K2, U0
        root = 0.0
    else:
        x, s = 0.0, 0.01
        sigma = sign(F(0.0))
        found = 0.0 if sigma == 0 else 15.0
        while x - s < 15:
            x += s
            if F(x) * sigma / s < 0:
                s = -s / 4
                if abs(s) < 1e-5 * x:
                    found = abs(x)
                    break
        Ur = f32(found)
        S0, S1, S2 = (f32(v) for v in sens(Ur))
        S = S1 * K2 + S2 + S0 * K1 * K2
        Uout = (U0 - S * (Kd * T * G * K3)) / (1 - S * (G * Kd * K3))
        N2 = Kin * U * Ka * K1 * K2 - S * (Kd * T * G)
        N1 = (1 - G * Kd * K3 * S2) * (Kin * U * Ka * K1) - (S0 * K1 + S1) * (Kd * T * G)
        N0 = (1 - (S1 * K2 + S2) * (G * Kd * K3)) * (Kin * U * Ka) - (Kd * T * G) * S0
        K2r, K1r = f32(N2 / N1), f32(N1 / N0)
        Kar = f32(N0 / ((1 - S * (G * Kd * K3)) * (Kin * U)))
        # The first sign change of F over a 1 mV grid, then bisection (F
        # is quadratic in x through the regulated transfers and may change
        # sign again further on).
        lo, hi = 0.0, None
        for i in range(1, 15001):
            if sign(F(i * 1e-3)) != sign(F(0.0)):
                lo, hi = (i - 1) * 1e-3, i * 1e-3
                break
        if hi is None:
            root = 15.0
        else:
            for _ in range(200):
                mid = (lo + hi) / 2
                if sign(F(mid)) == sign(F(lo)):
                    lo = mid
                else:
                    hi = mid
            root = (lo + hi) / 2
    X = Kin * U * Kar * K1r * K2r * K3 * Kdet * m
    g = A - 0.75 * B * X * X
    Hf = f32(Uout / n)
    Lf = Uout * m * Kdet * g
    if SA4 == 2:
        Lf /= (Ur + 1)
    return Ur, Kar, K1r, K2r, Hf, f32(Lf), root


# A chain of the size the bench has: Kin 0.9, K1 18, K2 11, K3 4.2, the
# slopes K/(Re*y21*phi) of stages 1 and 2, the LF amplifier at Eк = 12 V.
BASE = dict(Kin=0.9, Ka=1.0, K1=18.0, K2=11.0, K3=4.2, a0=0.7, a1=38.0, a2=33.0,
            m=0.3, A=5.0, B=1.763, n=0.798)
VARIANTS = {
    'simple': dict(G=1, T=0, a0=0, a2=0),
    'amplified': dict(G=10, T=1, a0=0, a2=0),
    'relay': dict(G=1, T=0, a0=0),
    'twostage': dict(G=10, T=1, a0=0),
    'attenuator': dict(G=10, T=1, a1=0, a2=0, Ka=0.55),
    'combined': dict(G=10, T=1, Ka=0.55),
    'simple_sa4_2': dict(G=1, T=0, a0=0, a2=0, SA4=2),
}
LEVELS = [1e-5, 1e-4, 1e-3, 1e-2, 1e-1]
ORDER = ['U', 'Kin', 'Ka', 'K1', 'K2', 'K3', 'a0', 'a1', 'a2', 'G', 'T', 'm', 'A', 'B', 'n', 'SA4']


def main():
    lines = []
    for vname, over in VARIANTS.items():
        for U in LEVELS:
            p = dict(BASE, SA4=1, U=U)
            p.update(over)
            for k in ORDER:
                if k != 'SA4':
                    p[k] = f32(p[k])
            out = loop(*(p[k] for k in ORDER))
            name = f"{vname}_{U:g}"
            lines.append(name + ' ' + ' '.join(repr(float(p[k])) for k in ORDER) + ' ' +
                         ' '.join(repr(float(v)) for v in out))
    with open(os.path.join(HERE, 'cases.txt'), 'w') as fh:
        fh.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
